#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Runs script in the next modal dialog of type Dialog, from the first event
// loop that turns after this call (the dialog's own, or the events a
// progress dialog lets through): queue it before the command that opens the
// dialog. A script that leaves the dialog open fails and closes it, so no
// test waits for ever.
template <class Dialog>
void InNextModal(std::function<void(Dialog&)> script) {
    QTimer::singleShot(0, [script = std::move(script)] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal " << Dialog::staticMetaObject.className();
            return;
        }
        script(*dialog);
        if (dialog->isVisible()) {
            ADD_FAILURE() << Dialog::staticMetaObject.className() << " is still open";
            dialog->done(QDialog::Rejected);
        }
    });
}
