/*
 * Runs the work on a new thread while a local event loop keeps the calling thread responsive.
 */
#include "support/WorkerThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <memory>

void WorkerThread::runWhileSpinning(const std::function<void()> &work)
{
    std::unique_ptr<QThread> thread(QThread::create(work));
    QEventLoop loop;
    // Queued, so that when the thread finishes before exec() starts, the quit still waits for the
    // loop instead of being lost.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    loop.exec();
    thread->wait();
    QCoreApplication::sendPostedEvents();
}
