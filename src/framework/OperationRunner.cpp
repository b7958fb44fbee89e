#include "framework/OperationRunner.h"

#include <QCoreApplication>
#include <QEventLoop>

OperationRunner::OperationRunner(QObject *parent)
    : QObject(parent)
    , m_claim(std::make_shared<OperationToken::Claim>())
{
    // Quitting must not leave a worker blocked on the GUI thread nor cut off a file
    // it is writing: the operation is stopped and seen to its end first.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &OperationRunner::stopAndWaitForWork);
}

OperationRunner::~OperationRunner()
{
    m_closing = true;
    stopAndWaitForWork();
}

OperationToken OperationRunner::claim()
{
    const quint64 id = m_lastId + 1;
    quint64 idle = 0;
    if (!m_claim->current.compare_exchange_strong(idle, id))
        return {};
    m_lastId = id;
    Q_EMIT busyChanged(true);
    return OperationToken(m_claim, id);
}

bool OperationRunner::release(const OperationToken &token)
{
    quint64 held = token.m_id;
    if (token.m_claim != m_claim || !token.isValid() || !m_claim->current.compare_exchange_strong(held, 0))
        return false;
    Q_EMIT busyChanged(false);
    return true;
}

bool OperationRunner::start(Work work, Finish finish)
{
    const OperationToken token = claim();
    if (!token.isValid())
        return false;
    ++m_working;
    m_pool.start([this, token, work = std::move(work), finish = std::move(finish)] {
        work(token);
        // The runner outlives the work (its destructor waits for this step), so it
        // can carry the step to the GUI thread.
        QMetaObject::invokeMethod(this, [this, token, finish] { endWork(token, finish); }, Qt::QueuedConnection);
    });
    return true;
}

bool OperationRunner::isBusy() const
{
    return m_claim->current.load() != 0;
}

bool OperationRunner::isStopRequested() const
{
    const quint64 current = m_claim->current.load();
    return current != 0 && m_claim->stopped.load() == current;
}

void OperationRunner::requestStop()
{
    m_claim->stopped.store(m_claim->current.load());
}

void OperationRunner::endWork(const OperationToken &token, const Finish &finish)
{
    --m_working;
    if (m_waiting)
        m_waiting->quit();
    if (m_closing)
        return;
    release(token);
    if (finish)
        finish();
}

void OperationRunner::stopAndWaitForWork()
{
    requestStop();
    while (m_working > 0) {
        QEventLoop loop;
        m_waiting = &loop;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_waiting = nullptr;
    }
}
