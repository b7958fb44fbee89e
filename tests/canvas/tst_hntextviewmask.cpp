/*
 * Tests a mask view that reports what the user does to a delegate. A recording delegate turns each
 * callback into a word in a list, so a test drives the mask and compares the list, which checks
 * both which callbacks came and in what order. The layout and menu tests work on a bare mask,
 * while the mouse and key tests put it into a scene through SceneDriver and aim at points given in
 * the mask's own coordinates.
 */
#include "canvas/DragDropImageView.h"
#include "canvas/HnTextViewMask.h"
#include "canvas/HnTextViewMaskDelegate.h"
#include "support/SceneDriver.h"

#include <QtTest>

#include <QApplication>
#include <QMenu>

#include <memory>

namespace {

// Keeps one shared list for all callbacks, so a missing, extra or reordered report changes the
// comparison. The mask argument is ignored, as each test has just one mask.
class RecordingMaskDelegate : public HnTextViewMaskDelegate
{
public:
    QStringList calls;

    void HnTextViewMaskDelegateRemove(HnTextViewMask *) override { calls << "Remove"; }
    void HnTextViewMaskDelegateDumplicate(HnTextViewMask *) override { calls << "Dumplicate"; }
    void HnTextViewMaskDelegateLayerTop(HnTextViewMask *) override { calls << "LayerTop"; }
    void HnTextViewMaskDelegateLayerUp(HnTextViewMask *) override { calls << "LayerUp"; }
    void HnTextViewMaskDelegateLayerDown(HnTextViewMask *) override { calls << "LayerDown"; }
    void HnTextViewMaskDelegateLayerBottom(HnTextViewMask *) override { calls << "LayerBottom"; }
    void HnTextViewMaskDelegateClickLeft(HnTextViewMask *, Qt::KeyboardModifiers modifiers) override
    {
        // Only Control is told apart; a click with another modifier is recorded as a plain
        // ClickLeft.
        calls << (modifiers.testFlag(Qt::ControlModifier) ? "ClickLeft with Control" : "ClickLeft");
    }
    void HnTextViewMaskDelegateDoubleClickLeft(HnTextViewMask *) override { calls << "DoubleClickLeft"; }
    void HnTextViewMaskDelegateKeyDownCommandC(HnTextViewMask *) override { calls << "KeyDownCommandC"; }
    void HnTextViewMaskDelegateKeyDownBackspace(HnTextViewMask *) override { calls << "KeyDownBackspace"; }
};

} // namespace

class TestHnTextViewMask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void removeButtonIsCentredAtMostFifteenPoints_data();
    void removeButtonIsCentredAtMostFifteenPoints();
    void menuHasSevenItemsThatReport();
    void clicksAndKeysReport();
    void secondaryClickOpensTheMenuAndNeverClicks();
    void removeButtonRemoves();
};

void TestHnTextViewMask::removeButtonIsCentredAtMostFifteenPoints_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QRectF>("button");
    // The side is the smallest of 15, the width and the height. For 100 by 50 it is 15, so the
    // corner is at (100 - 15) / 2 = 42.5 and (50 - 15) / 2 = 17.5. For 10 by 8 it is 8, at (1, 0).
    QTest::newRow("wide object") << QSizeF(100, 50) << QRectF(42.5, 17.5, 15, 15);
    QTest::newRow("small object") << QSizeF(10, 8) << QRectF(1, 0, 8, 8);
}

void TestHnTextViewMask::removeButtonIsCentredAtMostFifteenPoints()
{
    QFETCH(QSizeF, size);
    QFETCH(QRectF, button);
    HnTextViewMask mask(QRectF(QPointF(0, 0), QSizeF(300, 300)));
    // The mask starts at 300 by 300, so the button must follow a later frame change and not just
    // the size at construction.
    mask.setFrame(QRectF(QPointF(0, 0), size));
    QCOMPARE(mask.btnRemove()->frame(), button);
    // A radius of half the side makes the square button a circle, 7.5 for the wide object and 4
    // for the small one.
    QCOMPARE(mask.btnRemove()->layerCornerRadius(), button.width() / 2);
}

void TestHnTextViewMask::menuHasSevenItemsThatReport()
{
    HnTextViewMask mask(QRectF(0, 0, 100, 50));
    RecordingMaskDelegate delegate;
    mask.setDelegate(&delegate);
    // The caller owns the returned menu, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(mask.operationMenu());
    QCOMPARE(menu->title(), QStringLiteral("Operation"));
    const QList<QAction *> actions = menu->actions();
    QStringList titles;
    QStringList keys;
    for (QAction *action : actions) {
        titles << action->text();
        keys << action->shortcut().toString();
        // Triggering inside the loop makes the recorded calls follow the menu order, so the three
        // lists below can be read side by side: the third item, Copy Object, reports
        // KeyDownCommandC, the same callback as the keyboard shortcut.
        action->trigger();
    }
    QCOMPARE(titles, (QStringList{"Remove", "Duplicate Object", "Copy Object", "Layer Top", "Layer Up", "Layer Down",
                                  "Layer Bottom"}));
    QCOMPARE(keys, (QStringList{"Ctrl+R", "Ctrl+Shift+D", "Ctrl+C", "Ctrl+T", "Ctrl+U", "Ctrl+D", "Ctrl+B"}));
    QCOMPARE(delegate.calls, (QStringList{"Remove", "Dumplicate", "KeyDownCommandC", "LayerTop", "LayerUp",
                                          "LayerDown", "LayerBottom"}));
}

void TestHnTextViewMask::clicksAndKeysReport()
{
    SceneDriver driver;
    auto *mask = new HnTextViewMask(QRectF(100, 100, 120, 60));
    RecordingMaskDelegate delegate;
    mask->setDelegate(&delegate);
    mask->hideAllSubviews(true);
    driver.addView(mask);
    const QPoint at = driver.viewportPoint(mask, QPointF(20, 20));
    driver.click(at);
    driver.click(at, 1, Qt::ControlModifier);
    driver.click(at, 2);
    // Three gestures give four reports, because a double click first reports its opening press as
    // a ClickLeft.
    QCOMPARE(delegate.calls, (QStringList{"ClickLeft", "ClickLeft with Control", "ClickLeft", "DoubleClickLeft"}));
    delegate.calls.clear();
    // The clicks must have left the mask focused, or the keys below would not reach it.
    QVERIFY(mask->hasFocus());
    driver.key(Qt::Key_Delete);
    driver.key(Qt::Key_C, Qt::ControlModifier);
    // C without Control must report nothing, so three key presses give two entries.
    driver.key(Qt::Key_C);
    QCOMPARE(delegate.calls, (QStringList{"KeyDownBackspace", "KeyDownCommandC"}));
}

void TestHnTextViewMask::secondaryClickOpensTheMenuAndNeverClicks()
{
    SceneDriver driver;
    auto *mask = new HnTextViewMask(QRectF(100, 100, 120, 60));
    RecordingMaskDelegate delegate;
    mask->setDelegate(&delegate);
    driver.addView(mask);
    driver.contextMenu(driver.viewportPoint(mask, QPointF(20, 20)));
    // The menu is found as the active popup, since the mask opens it itself and hands back no
    // pointer.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->actions().size(), 7);
    menu->close();
    QVERIFY(delegate.calls.isEmpty());
}

void TestHnTextViewMask::removeButtonRemoves()
{
    SceneDriver driver;
    auto *mask = new HnTextViewMask(QRectF(100, 100, 120, 60));
    RecordingMaskDelegate delegate;
    mask->setDelegate(&delegate);
    mask->hideAllSubviews(false);
    driver.addView(mask);
    // The point (60, 30) is the centre of the 120 by 60 mask, where the 15 point button covers
    // 52.5 to 67.5 across. The single entry also shows that the button's click is not reported as
    // a ClickLeft of the mask.
    driver.click(driver.viewportPoint(mask, QPointF(60, 30)));
    QCOMPARE(delegate.calls, (QStringList{"Remove"}));
}

QTEST_MAIN(TestHnTextViewMask)
#include "tst_hntextviewmask.moc"
