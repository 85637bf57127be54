#include "UiThread.h"

#include <QCoreApplication>
#include <QThread>

bool IsUiThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

void PostToUiThread(std::function<void()> work) {
    PostToUiThread(*QCoreApplication::instance(), std::move(work));
}

void PostToUiThread(QObject& receiver, std::function<void()> work) {
    QMetaObject::invokeMethod(&receiver, std::move(work), Qt::QueuedConnection);
}

void RunOnUiThread(const std::function<void()>& work) {
    if (IsUiThread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), work, Qt::BlockingQueuedConnection);
}
