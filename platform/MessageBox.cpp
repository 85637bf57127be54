#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "Application.h"

namespace {

// A modal dialog owns the box even before the window system has activated it.
QWidget* BoxOwner(QWidget* owner) {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (owner != nullptr)
        return owner->window();
    return QApplication::activeWindow();
}

QMessageBox::StandardButton Run(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton escapeButton) {
    QMessageBox box(icon, kApplicationName, text, buttons, BoxOwner(owner));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(escapeButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void MessageBox::Show(QWidget* owner, const QString& text, Icon icon) {
    Run(owner, icon == Information ? QMessageBox::Information : QMessageBox::Warning, text,
        QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBox::AskOkCancel(QWidget* owner, const QString& text) {
    return Run(owner, QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Cancel) == QMessageBox::Ok;
}
