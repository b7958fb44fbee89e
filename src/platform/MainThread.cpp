#include "platform/MainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <atomic>

namespace {

std::atomic<bool> s_mainLoopHasQuit{false};

// Runs as each application object is made: a new application starts with its main loop
// ahead of it.
void watchTheMainLoop()
{
    s_mainLoopHasQuit = false;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     [] { s_mainLoopHasQuit = true; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheMainLoop)

bool MainThread::isCurrent()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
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
    if (s_mainLoopHasQuit)
        return false;
    // A call event dropped unrun (the application ends first) still releases the caller.
    bool ran = false;
    QMetaObject::invokeMethod(
        app,
        [&] {
            work();
            ran = true;
        },
        Qt::BlockingQueuedConnection);
    return ran;
}

bool MainThread::runAsync(std::function<void()> work)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr || QCoreApplication::closingDown())
        return false;
    return QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}
