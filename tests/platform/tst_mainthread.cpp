#include "platform/MainThread.h"

#include <QtConcurrent/QtConcurrent>
#include <QtTest>

class TestMainThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onTheGuiThreadWorkRunsInPlace();
    void fromAWorkerWorkRunsOnTheGuiThread();
    // Last: the main loop ends here for the rest of the run.
    void workersAreRefusedOnceTheMainLoopHasQuit();
};

void TestMainThread::onTheGuiThreadWorkRunsInPlace()
{
    bool ran = false;
    QVERIFY(MainThread::runSync([&ran] { ran = true; }));
    QVERIFY(ran);
    QVERIFY(MainThread::isCurrent());
}

void TestMainThread::fromAWorkerWorkRunsOnTheGuiThread()
{
    QThread *seen = nullptr;
    bool accepted = false;
    QFuture<void> done = QtConcurrent::run([&] {
        accepted = MainThread::runSync([&seen] { seen = QThread::currentThread(); });
    });
    QTRY_VERIFY(done.isFinished());
    QVERIFY(accepted);
    QCOMPARE(seen, QThread::currentThread());
}

// Nothing runs queued work once the main loop has ended; a worker that waited for it
// would wait for ever, and so would a GUI thread that waits for that worker.
void TestMainThread::workersAreRefusedOnceTheMainLoopHasQuit()
{
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    bool ran = false;
    bool accepted = true;
    QFuture<void> done = QtConcurrent::run([&] { accepted = MainThread::runSync([&ran] { ran = true; }); });
    QTRY_VERIFY(done.isFinished());
    QVERIFY(!accepted);
    QVERIFY(!ran);
    QVERIFY(MainThread::runSync([&ran] { ran = true; }));
    QVERIFY(ran);
}

QTEST_GUILESS_MAIN(TestMainThread)
#include "tst_mainthread.moc"
