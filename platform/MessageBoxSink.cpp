#include "MessageBoxSink.h"

#include <QString>

#include "MessageBox.h"
#include "UiThread.h"

void MessageBoxSink::ShowMessage(const std::string& text) {
    RunOnUiThread([&text] { MessageBox::Show(QString::fromStdString(text)); });
}
