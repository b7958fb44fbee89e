#include "app/AppDelegate.h"
#include "app/MainWindowController.h"
#include "records/AppGlobals.h"

#include <QtTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void launchOpensTitledWindow();
};

void TestMainWindow::launchOpensTitledWindow()
{
    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    MainWindowController *window = delegate.mainWindowController();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Orvalen"));
    QVERIFY(window->minimumWidth() >= 1200);
    QVERIFY(window->minimumHeight() >= 400);
    QCOMPARE(arrayImportFileTypes().size(), 36);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
