#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "Application.h"

namespace {

QMessageBox::StandardButton Run(QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton escapeButton) {
    // A modal dialog owns the box even before the window system has activated it.
    QWidget* owner = QApplication::activeModalWidget();
    QMessageBox box(icon, kApplicationName, text, buttons,
                    owner ? owner : QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(escapeButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void MessageBox::Show(const QString& text, Icon icon) {
    Run(icon == Information ? QMessageBox::Information : QMessageBox::Warning, text,
        QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBox::AskOkCancel(const QString& text) {
    return Run(QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Cancel) == QMessageBox::Ok;
}
