#pragma once

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// Runs the event loop until widget, shown and given time to lay itself out
// and paint, has been saved to path; returns the loop's exit code.
inline int SaveWhenShown(QWidget& widget, const char* path) {
    QTimer::singleShot(500, [&widget, path] {
        widget.grab().save(QString::fromLocal8Bit(path));
        QApplication::quit();
    });
    return QApplication::exec();
}
