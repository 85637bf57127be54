#include "MessageBoxSink.h"

#include <QString>

#include "MessageBox.h"
#include "UiThread.h"

void MessageBoxSink::ShowMessage(const std::string& text) {
    if (m_silenced.load())
        return;
    RunOnUiThread([this, &text] {
        if (!m_silenced.load())
            MessageBox::Show(m_owner, QString::fromStdString(text));
    });
}
