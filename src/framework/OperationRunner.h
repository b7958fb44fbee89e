#pragma once

#include "framework/OperationToken.h"

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>

class QEventLoop;

// Lets one long operation (an import, an export, a clearing of the board) run at a
// time. A request claims the runner on the GUI thread before any work is dispatched
// and is refused while another operation holds it. A stop is a separate request: the
// stopped operation keeps the claim until its own last step releases it with its
// token, so a new request made right after a stop is refused instead of running
// beside the old one.
//
// Work started here runs on the runner's own thread pool and reports to the GUI
// thread asynchronously, or synchronously through MainThread::runSync; the GUI thread
// never waits for it, except on quit and in the destructor, where the work is stopped
// and seen to its end while its hand-overs to the GUI thread are still served. The
// global pool is left free because Qt lends it short jobs and waits for them, also on
// the GUI thread (smooth image scaling): long work there would stall the window.
class OperationRunner : public QObject
{
    Q_OBJECT

public:
    using Work = std::function<void(const OperationToken &token)>;
    using Finish = std::function<void()>;

    explicit OperationRunner(QObject *parent = nullptr);
    // Stops the running operation and waits for work started here; its finish step is
    // then left out, since what it would report to may be going too.
    ~OperationRunner() override;

    // GUI thread. A valid token when the runner was free, an invalid one while busy.
    // The holder must release it on every path, also when MainThread::runSync refuses.
    OperationToken claim();
    // GUI thread. Releases the claim when the token is the one that holds it; any other
    // token changes nothing and gives false.
    bool release(const OperationToken &token);
    // GUI thread. Claims the runner and runs work on the thread pool; when work returns,
    // the claim is released and then finish runs on the GUI thread. False, with nothing
    // run, while busy.
    bool start(Work work, Finish finish);

    // Where work started here runs; work may spread over it (one thread per core).
    QThreadPool *threadPool() { return &m_pool; }

    bool isBusy() const;
    // True while the running operation has been asked to stop and has not ended yet.
    bool isStopRequested() const;
    // Any thread. Asks the running operation to stop at its next check; no effect when
    // idle, and never on an operation claimed later.
    void requestStop();

Q_SIGNALS:
    void busyChanged(bool busy);

private:
    void endWork(const OperationToken &token, const Finish &finish);
    void stopAndWaitForWork();

    QThreadPool m_pool;
    std::shared_ptr<OperationToken::Claim> m_claim;
    quint64 m_lastId = 0;
    // GUI thread only: work started and not yet ended, and the loop waiting for it.
    int m_working = 0;
    QEventLoop *m_waiting = nullptr;
    bool m_closing = false;
};
