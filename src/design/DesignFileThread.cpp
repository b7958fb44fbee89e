/*
 * Creates the design pool on first use, parented to the application object.
 */
#include "design/DesignFileThread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

QThreadPool *DesignFileThread::pool()
{
    // Turns null once the application object deletes the pool.
    static QPointer<QThreadPool> pool;
    if (pool == nullptr && QCoreApplication::instance() != nullptr) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return pool;
}
