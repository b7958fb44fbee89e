/*
 * Checks a slider that keeps a real value and maps it onto whole knob steps. The tests cover the
 * mapping and its limits, the reports sent for mouse and keys, where a press puts the knob, and
 * the image drawn into the knob. Values set from code must stay silent; only user input is
 * reported. A slider starts at 0 in a range from 0 to 1, and several expected numbers depend on
 * that.
 */
#include "controls/TavSlider.h"
#include "support/WidgetImage.h"

#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// The slider's reports in the order they came, with their values.
class Reports : public QObject
{
public:
    // The connections are tied to this object and end with it. It adds no signals or slots of its
    // own, so it needs no Q_OBJECT.
    explicit Reports(TavSlider *slider)
    {
        connect(slider, &TavSlider::pressed, this, [this](double v) { record(QStringLiteral("pressed"), v); });
        connect(slider, &TavSlider::released, this, [this](double v) { record(QStringLiteral("released"), v); });
        connect(slider, &TavSlider::triggered, this, [this](double v) { record(QStringLiteral("triggered"), v); });
    }
    QStringList kinds;
    QList<double> values;

private:
    void record(const QString &kind, double value)
    {
        kinds.append(kind);
        values.append(value);
    }
};

QRect knobRect(TavSlider *slider)
{
    // The style works out the knob's place from this option, so it is filled from the slider's
    // present state. Call this after the size, range and value are set, or the rectangle will be
    // out of date.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

QImage solid(const QSize &size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

} // namespace

class TestTavSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsRealValueHeldToRange_data();
    void keepsRealValueHeldToRange();
    void valueFromCodeReportsNothing();
    void mouseReportsPressAndReleaseAroundTheValue_data();
    void mouseReportsPressAndReleaseAroundTheValue();
    void pressOnTheGroovePutsTheKnobThere_data();
    void pressOnTheGroovePutsTheKnobThere();
    void keysTriggerWithoutPress();
    void knobImageIsDrawnIntoTheKnob();
};

void TestTavSlider::keepsRealValueHeldToRange_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("knobStep");
    // 30 lies 390 into a span of 720, which is 0.54167 of 10000 steps and rounds to 5417. The real
    // value stays exactly 30 and is not read back from the knob.
    QTest::newRow("rotation 30") << -360.0 << 360.0 << 30.0 << 30.0 << 5417;
    QTest::newRow("frame width 0.125") << 0.0 << 0.5 << 0.125 << 0.125 << 2500;
    QTest::newRow("above the range") << 0.0 << 1.0 << 2.0 << 1.0 << TavSlider::kSteps;
    QTest::newRow("below the range") << 1.0 << 5.0 << -3.0 << 1.0 << 0;
    QTest::newRow("NaN") << 0.0 << 1.0 << std::nan("") << 0.0 << 0;
    QTest::newRow("empty range") << 5.0 << 5.0 << 7.0 << 5.0 << 0;
    // With no usable span the minimum wins over the maximum, and the knob rests at step 0.
    QTest::newRow("inverted range") << 1.0 << 0.0 << 0.5 << 1.0 << 0;
    // An infinite span gives no share to compute, so the value is kept but the knob stays at 0.
    QTest::newRow("unbounded range") << -std::numeric_limits<double>::infinity()
                                     << std::numeric_limits<double>::infinity() << 3.0 << 3.0 << 0;
}

void TestTavSlider::keepsRealValueHeldToRange()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(double, expected);
    QFETCH(int, knobStep);
    TavSlider slider;
    // The range goes in before the value, so that the value is held to the final limits and not to
    // the default 0 to 1.
    slider.setMinValue(minimum);
    slider.setMaxValue(maximum);
    slider.setDoubleValue(value);
    QCOMPARE(slider.doubleValue(), expected);
    QCOMPARE(slider.sliderPosition(), knobStep);
}

void TestTavSlider::valueFromCodeReportsNothing()
{
    TavSlider slider;
    Reports reports(&slider);
    slider.setDoubleValue(0.5);
    // Lowering the maximum below the value pulls the value down with it, from 0.5 to 0.25, and
    // that must stay silent too.
    slider.setMaxValue(0.25);
    QVERIFY(reports.kinds.isEmpty());
    QCOMPARE(slider.doubleValue(), 0.25);
}

void TestTavSlider::mouseReportsPressAndReleaseAroundTheValue_data()
{
    QTest::addColumn<bool>("continuous");
    QTest::addColumn<QStringList>("kinds");
    // The three triggers belong to the press, the move and the release. Without continuous reports
    // only the one after the release remains.
    QTest::newRow("continuous") << true
                                << QStringList{"pressed", "triggered", "triggered", "released", "triggered"};
    QTest::newRow("on release only") << false << QStringList{"pressed", "released", "triggered"};
}

// A press on the groove puts the knob there; a drag carries it on; the release ends it.
void TestTavSlider::mouseReportsPressAndReleaseAroundTheValue()
{
    QFETCH(bool, continuous);
    QFETCH(QStringList, kinds);
    TavSlider slider;
    slider.setContinuous(continuous);
    slider.resize(200, 25);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    Reports reports(&slider);
    const int y = slider.height() / 2;

    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(150, y));
    const double afterPress = slider.doubleValue();
    QTest::mouseMove(&slider, QPoint(100, y));
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, y));

    QCOMPARE(reports.kinds, kinds);
    QCOMPARE(reports.values.constLast(), slider.doubleValue());
    // The release at 100 of 200 pixels means 0.5, and the press at 150 means 0.75. The tolerance
    // allows for the knob's own width, which keeps its centre from reaching the ends.
    QVERIFY(qAbs(slider.doubleValue() - 0.5) < 0.05);
    if (continuous)
        QVERIFY(qAbs(afterPress - 0.75) < 0.05);
    else
        QCOMPARE(afterPress, 0.0);
    // The pressed report already carries the value after the jump, 0.75 when continuous. Otherwise
    // the value is still the old 0.0, because it changes only on release.
    QCOMPARE(reports.values.constFirst(), afterPress);
}

void TestTavSlider::pressOnTheGroovePutsTheKnobThere_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<double>("expected");
    QTest::newRow("horizontal, three quarters along") << Qt::Horizontal << QPoint(150, 12) << 0.75;
    // 50 pixels from the top leaves 150 of 200 below the press, hence 0.75.
    QTest::newRow("vertical, a quarter from the top") << Qt::Vertical << QPoint(12, 50) << 0.75;
    QTest::newRow("vertical, three quarters from the top") << Qt::Vertical << QPoint(12, 150) << 0.25;
}

// A vertical slider has its minimum at the bottom.
void TestTavSlider::pressOnTheGroovePutsTheKnobThere()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QPoint, press);
    QFETCH(double, expected);
    TavSlider slider;
    slider.setOrientation(orientation);
    slider.resize(orientation == Qt::Horizontal ? QSize(200, 25) : QSize(25, 200));
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, press);
    QVERIFY(qAbs(slider.doubleValue() - expected) < 0.05);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, press);
}

void TestTavSlider::keysTriggerWithoutPress()
{
    TavSlider slider;
    slider.setMinValue(-360);
    slider.setMaxValue(360);
    Reports reports(&slider);
    QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(reports.kinds, QStringList{"triggered"});
    // One key press moves a hundredth of the range. The value starts at 0, the middle of this
    // range, so 7.2 is also the result.
    QCOMPARE(slider.doubleValue(), 720.0 / 100);
}

void TestTavSlider::knobImageIsDrawnIntoTheKnob()
{
    // The image is just 5 by 5, so finding red at the knob's opposite corners as well as its
    // centre shows that it is scaled to fill the knob.
    TavSlider withImage(solid(QSize(5, 5), Qt::red));
    TavSlider plain;
    for (TavSlider *slider : {&withImage, &plain}) {
        slider->resize(200, 25);
        slider->setDoubleValue(0.5);
    }
    const QRect knob = knobRect(&withImage);
    QVERIFY(knob.width() > 2 && knob.height() > 2);

    const QImage drawn = WidgetImage::render(&withImage);
    QCOMPARE(drawn.pixelColor(knob.center()), QColor(Qt::red));
    QCOMPARE(drawn.pixelColor(knob.topLeft()), QColor(Qt::red));
    QCOMPARE(drawn.pixelColor(knob.bottomRight()), QColor(Qt::red));
    // Red just beyond the knob would mean that the image spills onto the groove. The plain slider
    // below shows that the red does not come from the style.
    QVERIFY(drawn.pixelColor(knob.right() + 3, knob.center().y()) != QColor(Qt::red));
    QVERIFY(WidgetImage::render(&plain).pixelColor(knobRect(&plain).center()) != QColor(Qt::red));
}

QTEST_MAIN(TestTavSlider)
#include "tst_tavslider.moc"
