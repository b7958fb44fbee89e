/*
 * Checks that OperationRunner lets one operation run at a time and ends it in order. An operation
 * holds the runner through a token, got from claim or handed to the work that start runs on
 * another thread; a stop request reaches the work through that token. Semaphores hold the worker
 * at known points so that the order of events does not depend on timing. Waits with QTRY macros
 * keep the event loop turning, so what is handed to the main thread can arrive.
 */
#include "framework/OperationRunner.h"
#include "platform/MainThread.h"

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Long enough for any worker of these tests to reach its next step.
constexpr int stepTimeoutMs = 10000;

} // namespace

class TestOperationRunner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyTheClaimingTokenReleases();
    void stopThenNewRequestAtOnceNeverRunsTwo();
    void stopNeverReachesALaterOperation();
    void finishRunsOnGuiThreadAfterRelease();
    void endingWhileWorkerWaitsOnGuiThread_data();
    void endingWhileWorkerWaitsOnGuiThread();
};

void TestOperationRunner::onlyTheClaimingTokenReleases()
{
    OperationRunner runner;
    OperationRunner other;
    QSignalSpy busy(&runner, &OperationRunner::busyChanged);
    const OperationToken first = runner.claim();
    QVERIFY(first.isValid());
    QVERIFY(!first.isStopRequested());
    const OperationToken refused = runner.claim();
    QVERIFY(!refused.isValid());
    QVERIFY(!runner.release(refused));
    // This claims the other runner and offers its valid token here, which must be refused: a token
    // counts only for the runner that issued it. The other runner stays claimed, so the last check
    // of this test meets a busy runner too.
    QVERIFY(!runner.release(other.claim()));
    QVERIFY(runner.isBusy());
    QVERIFY(runner.release(first));
    QVERIFY(!runner.release(first));
    QVERIFY(!runner.isBusy());
    // A released operation that still runs is told to stop, and stays told so when
    // the next one claims the runner.
    QVERIFY(first.isStopRequested());
    const OperationToken second = runner.claim();
    QVERIFY(second.isValid());
    QVERIFY(first.isStopRequested());
    QVERIFY(!second.isStopRequested());
    // Claim, release and second claim make three changes. The refused claim and the failed
    // releases must not signal.
    QCOMPARE(busy.size(), 3);
    QVERIFY(runner.release(second));
    QVERIFY(!other.release(first));
}

void TestOperationRunner::stopThenNewRequestAtOnceNeverRunsTwo()
{
    OperationRunner runner;
    QSemaphore running;
    QSemaphore gate;
    std::atomic<int> active{0};
    std::atomic<int> mostActive{0};
    std::atomic<bool> sawStop{false};
    // The worker reports that it is inside, then waits at the gate. It reads the stop flag only
    // after the gate opens, so a stop requested in between is certain to be seen.
    const auto work = [&](const OperationToken &token) {
        mostActive = qMax(mostActive.load(), ++active);
        running.release();
        gate.acquire();
        sawStop = token.isStopRequested();
        --active;
    };
    QVERIFY(runner.start(work, {}));
    QVERIFY(running.tryAcquire(1, stepTimeoutMs));
    runner.requestStop();
    QVERIFY(runner.isStopRequested());
    // A stop request does not free the runner. The worker is still at the gate, so both start and
    // claim must fail until it has returned.
    QVERIFY(!runner.start(work, {}));
    QVERIFY(!runner.claim().isValid());
    gate.release();
    QTRY_VERIFY(!runner.isBusy());
    QVERIFY(sawStop);

    // The same work runs again without a stop request, so sawStop must turn false: the earlier
    // request may not carry over.
    QVERIFY(runner.start(work, {}));
    QVERIFY(running.tryAcquire(1, stepTimeoutMs));
    gate.release();
    QTRY_VERIFY(!runner.isBusy());
    QVERIFY(!sawStop);
    QCOMPARE(mostActive.load(), 1);
}

void TestOperationRunner::stopNeverReachesALaterOperation()
{
    OperationRunner runner;
    // Nothing is running yet, so this request must leave no trace for the claim that follows.
    runner.requestStop();
    const OperationToken token = runner.claim();
    QVERIFY(!token.isStopRequested());
    QVERIFY(!runner.isStopRequested());
    runner.requestStop();
    QVERIFY(token.isStopRequested());
    QVERIFY(runner.release(token));
    QVERIFY(!runner.isStopRequested());
    QVERIFY(!runner.claim().isStopRequested());
}

void TestOperationRunner::finishRunsOnGuiThreadAfterRelease()
{
    OperationRunner runner;
    QThread *gui = QThread::currentThread();
    // Atomic because the worker writes it. The two plain variables below are written by the finish
    // step, which is expected on this very thread.
    std::atomic<QThread *> workThread{nullptr};
    QThread *finishThread = nullptr;
    // Starts as true so that the check cannot pass unless the finish step has really run and found
    // the runner free.
    bool busyAtFinish = true;
    QVERIFY(runner.start([&](const OperationToken &) { workThread = QThread::currentThread(); },
                         [&] {
                             finishThread = QThread::currentThread();
                             busyAtFinish = runner.isBusy();
                         }));
    QTRY_COMPARE(finishThread, gui);
    QVERIFY(workThread.load() != gui);
    QVERIFY(!busyAtFinish);
}

void TestOperationRunner::endingWhileWorkerWaitsOnGuiThread_data()
{
    QTest::addColumn<bool>("quit");
    // Only on quit is there still a window for the finish step to report to.
    QTest::newRow("the program quits: the finish step runs") << true;
    QTest::newRow("the runner is destroyed: it does not") << false;
}

void TestOperationRunner::endingWhileWorkerWaitsOnGuiThread()
{
    QFETCH(bool, quit);
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("finished.txt"));
    // Held by pointer so that the test can destroy the runner while its worker is still under way.
    auto runner = std::make_unique<OperationRunner>();
    QSemaphore handingOver;
    bool finished = false;
    // As an export does: the file is composed, its progress step waits for the GUI
    // thread, and then it is written.
    QVERIFY(runner->start(
        [&](const OperationToken &) {
            // Released just before the worker asks for the main thread. That thread is not running
            // events at this point, so the worker cannot get past runSync until the ending below
            // begins.
            handingOver.release();
            MainThread::runSync([] {});
            QFile file(written);
            if (file.open(QIODevice::WriteOnly))
                file.write("done");
        },
        [&finished] { finished = true; }));
    QVERIFY(handingOver.tryAcquire(1, stepTimeoutMs));
    if (quit) {
        // The quit is queued because it has to take effect inside exec. By the time exec returns,
        // the runner must have let the worker through and be free.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(!runner->isBusy());
    }
    // Destroying the runner has to serve the worker's waiting call as well: simply waiting for the
    // thread to end would leave each side waiting for the other. The worker must also be done here
    // because it uses local variables by reference.
    runner.reset();
    QCOMPARE(finished, quit);
    // The work never looks at its token, so the file must be written in both cases; only the
    // finish step depends on how the operation ended.
    QVERIFY(QFile::exists(written));
}

QTEST_GUILESS_MAIN(TestOperationRunner)
#include "tst_operationrunner.moc"
