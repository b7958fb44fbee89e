#include "platform/MainThread.h"

#include <QtTest>

#include <thread>

// No application object exists in this test: there is no GUI thread to hand work to.
class TestMainThreadWithoutApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workIsRefusedOnEveryThread();
};

void TestMainThreadWithoutApp::workIsRefusedOnEveryThread()
{
    QVERIFY(QCoreApplication::instance() == nullptr);
    bool ran = false;
    QVERIFY(!MainThread::runSync([&ran] { ran = true; }));
    bool accepted = true;
    std::thread worker([&] { accepted = MainThread::runSync([&ran] { ran = true; }); });
    worker.join();
    QVERIFY(!accepted);
    QVERIFY(!ran);
    QVERIFY(!MainThread::isCurrent());
    QVERIFY(!MainThread::runAsync([&ran] { ran = true; }));
}

QTEST_APPLESS_MAIN(TestMainThreadWithoutApp)
#include "tst_mainthreadwithoutapp.moc"
