/*
 * Checks how a highlighted view picks its background from its resting, hover and selected colours,
 * and that it tells its delegate when the pointer enters and leaves. The hover test sets the
 * colours and flags first, then moves the pointer outside, inside and outside again, comparing the
 * background after the last two moves. Selection outranks hovering, and turning recolouring off
 * does not silence the delegate.
 */
#include "canvas/TavViewMouseLighted.h"
#include "canvas/TavViewMouseLightedDelegate.h"
#include "support/SceneDriver.h"

#include <QtTest>

namespace {

// Logs entries and exits in one list, so that their order is checked as well as their number.
class HoverRecorder : public TavViewMouseLightedDelegate
{
public:
    void tavViewMouseLightedDelegateMouseEntered(TavViewMouseLighted *) override { events.append("in"); }
    void tavViewMouseLightedDelegateMouseExited(TavViewMouseLighted *) override { events.append("out"); }
    QStringList events;
};

// The three colours differ from one another and from clear, so a match shows which setter the
// background came from.
const RgbaColor kRest(0.1, 0.1, 0.1, 1.0);
const RgbaColor kHover(0.9, 0.2, 0.2, 1.0);
const RgbaColor kSelected(0.2, 0.9, 0.2, 1.0);

} // namespace

class TestTavViewMouseLighted : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithDefaults();
    void hoverChangesColour_data();
    void hoverChangesColour();
};

void TestTavViewMouseLighted::startsWithDefaults()
{
    TavViewMouseLighted view(QRectF(0, 0, 10, 10));
    QCOMPARE(view.colorMouseIn(), TavViewMouseLighted::systemYellow());
    QCOMPARE(view.colorSelected(), TavViewMouseLighted::systemYellow());
    QCOMPARE(view.colorMouseOut(), RgbaColor::clear());
    QVERIFY(view.bEnableChangeColorWhenMouseInOut());
    QVERIFY(!view.bSelected());
    QCOMPARE(view.layerBackgroundColor(), RgbaColor::clear());
    // Selecting must recolour the view at once, with no pointer movement to trigger it.
    view.setBSelected(true);
    QCOMPARE(view.layerBackgroundColor(), TavViewMouseLighted::systemYellow());
}

void TestTavViewMouseLighted::hoverChangesColour_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<RgbaColor>("inside");
    QTest::addColumn<RgbaColor>("afterwards");
    QTest::newRow("plain") << false << true << kHover << kRest;
    // A selected view keeps its selected colour both under the pointer and after it leaves;
    // neither the hover nor the resting colour may replace it.
    QTest::newRow("selected") << true << true << kSelected << kSelected;
    QTest::newRow("recolouring off") << false << false << kRest << kRest;
}

void TestTavViewMouseLighted::hoverChangesColour()
{
    QFETCH(bool, selected);
    QFETCH(bool, enabled);
    QFETCH(RgbaColor, inside);
    QFETCH(RgbaColor, afterwards);
    SceneDriver driver;
    auto *view = new TavViewMouseLighted(QRectF(100, 100, 50, 50));
    HoverRecorder recorder;
    view->setDelegate(&recorder);
    // The resting colour is set while recolouring is still on, which is its default. The row that
    // turns it off therefore expects this colour throughout.
    view->setColorMouseOut(kRest);
    view->setColorMouseIn(kHover);
    view->setColorSelected(kSelected);
    view->setBSelected(selected);
    view->setBEnableChangeColorWhenMouseInOut(enabled);
    driver.addView(view);
    // (-20, -20) is outside the view. Starting there makes the next hover a real entry, so exactly
    // one "in" is logged.
    driver.hover(driver.viewportPoint(view, QPointF(-20, -20)));
    driver.hover(driver.viewportPoint(view, QPointF(25, 25)));
    QCOMPARE(view->layerBackgroundColor(), inside);
    driver.hover(driver.viewportPoint(view, QPointF(-20, -20)));
    QCOMPARE(view->layerBackgroundColor(), afterwards);
    // Expected in each row, including the one with recolouring off: the flag governs the colour
    // and not the delegate calls.
    QCOMPARE(recorder.events, (QStringList{"in", "out"}));
}

QTEST_MAIN(TestTavViewMouseLighted)
#include "tst_tavviewmouselighted.moc"
