/*
 * Checks how AuxiliaryWindows makes, shows and keeps its preview, grid and output setting windows.
 * A table of command and getter pairs drives one shared test through first use, closing and
 * reopening, so that each window is held to the same rules. Two further tests cover what is
 * particular to one window: the grid window passes its button click to the delegate given to the
 * constructor, and the output setting window has its content in place once shown.
 */
#include "app/AuxiliaryWindows.h"
#include "app/VCOutputSetting.h"
#include "app/WCOutputSetting.h"
#include "app/WindowMatrixDuplicateSetting.h"
#include "app/WindowMatrixDuplicateSettingDelegate.h"
#include "app/WindowPreviewImage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

class GridCounter : public WindowMatrixDuplicateSettingDelegate
{
public:
    void WindowMatrixDuplicateSettingDelegateApply(WindowMatrixDuplicateSetting *) override { ++applied; }
    int applied = 0;
};

} // namespace

class TestAuxiliaryWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void madeOnFirstUseKeptAndClosingOnlyHides_data();
    void madeOnFirstUseKeptAndClosingOnlyHides();
    void gridWindowReportsToTheOpenersDelegate();
    void outputSettingShowsItsContent();
};

using Command = std::function<void(AuxiliaryWindows &)>;
using Made = std::function<QWidget *(const AuxiliaryWindows &)>;
// Test data columns keep their values in a QVariant, so both function types have to be declared to
// the meta type system before addColumn() names them.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Made)

void TestAuxiliaryWindows::madeOnFirstUseKeptAndClosingOnlyHides_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Made>("made");
    QTest::newRow("preview") << Command([](AuxiliaryWindows &w) { w.showPreviewWindow(); })
                             << Made([](const AuxiliaryWindows &w) -> QWidget * { return w.windowPreviewImage(); });
    QTest::newRow("rows and columns")
        << Command([](AuxiliaryWindows &w) { w.showMatrixDuplicateWindow(); })
        << Made([](const AuxiliaryWindows &w) -> QWidget * { return w.windowMatrixDuplicateSetting(); });
    QTest::newRow("output setting") << Command([](AuxiliaryWindows &w) { w.showOutputSetting(); })
                                    << Made([](const AuxiliaryWindows &w) -> QWidget * { return w.outputSetting(); });
}

void TestAuxiliaryWindows::madeOnFirstUseKeptAndClosingOnlyHides()
{
    QFETCH(Command, command);
    QFETCH(Made, made);
    QWidget opener;
    opener.show();
    AuxiliaryWindows windows(&opener, nullptr);
    // The constructor makes no window; the getter answers null until the command has run.
    QVERIFY(made(windows) == nullptr);
    command(windows);
    // A QPointer turns null when its widget is deleted, so the check after close() can tell a
    // hidden window from a destroyed one.
    QPointer<QWidget> first = made(windows);
    QVERIFY(first);
    QVERIFY(first->isWindow() && first->isVisible());
    QCOMPARE(first->parentWidget(), &opener);
    QVERIFY(first->close());
    QVERIFY(first && !first->isVisible());
    command(windows);
    QCOMPARE(made(windows), first.data());
    QVERIFY(first->isVisible());
    // A window with a parent is still a direct child of it, so a second window made by the
    // repeated command would raise this count to 2.
    const QList<QWidget *> children = opener.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(std::count_if(children.begin(), children.end(), [](const QWidget *child) { return child->isWindow(); }), 1);
}

void TestAuxiliaryWindows::gridWindowReportsToTheOpenersDelegate()
{
    QWidget opener;
    GridCounter counter;
    AuxiliaryWindows windows(&opener, &counter);
    windows.showMatrixDuplicateWindow();
    // The text typed here has to survive the close, which works because the same window is shown
    // again instead of a fresh one.
    windows.windowMatrixDuplicateSetting()->textFieldRows()->setText(QStringLiteral("5"));
    windows.windowMatrixDuplicateSetting()->close();
    windows.showMatrixDuplicateWindow();
    QCOMPARE(windows.windowMatrixDuplicateSetting()->textFieldRows()->text(), QStringLiteral("5"));
    windows.windowMatrixDuplicateSetting()->buttonApply()->click();
    // The window was shown twice before the click, so a count of 1 also rules out a report for
    // each time it was opened.
    QCOMPARE(counter.applied, 1);
}

void TestAuxiliaryWindows::outputSettingShowsItsContent()
{
    // The opener stays hidden in this test; a child that is a window of its own can be visible all
    // the same.
    QWidget opener;
    AuxiliaryWindows windows(&opener, nullptr);
    windows.showOutputSetting();
    WCOutputSetting *window = windows.outputSetting();
    QVERIFY(window->contentViewController() != nullptr);
    QCOMPARE(window->centralWidget(), window->contentViewController());
    QVERIFY(window->contentViewController()->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Output Setting"));
}

QTEST_MAIN(TestAuxiliaryWindows)
#include "tst_auxiliarywindows.moc"
