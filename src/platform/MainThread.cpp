#include "platform/MainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

bool MainThread::isCurrent()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

bool MainThread::runSync(const std::function<void()> &work)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr || QCoreApplication::closingDown())
        return false;
    if (QThread::currentThread() == app->thread()) {
        work();
        return true;
    }
    return QMetaObject::invokeMethod(app, work, Qt::BlockingQueuedConnection);
}

void MainThread::runAsync(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}
