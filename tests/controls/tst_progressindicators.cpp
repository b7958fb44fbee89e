/*
 * Draws the bar and the pie indicator into images and reads single pixels to see how much is
 * filled. The two treat their range differently: the bar divides the value by the maximum and
 * ignores the minimum, while the pie measures from the minimum. Both must draw nothing when their
 * range leaves no valid share to compute. In both tests the range and value are set before the
 * widget is rendered.
 */
#include "controls/WqCircleProgress.h"
#include "controls/WqProgressIndicator.h"
#include "records/AppGlobals.h"
#include "support/WidgetImage.h"

#include <QtTest>

#include <cmath>

class TestProgressIndicators : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void barFillsValueOverMaximum_data();
    void barFillsValueOverMaximum();
    void pieGrowsCounterClockwiseFromTheBottom_data();
    void pieGrowsCounterClockwiseFromTheBottom();
};

void TestProgressIndicators::initTestCase()
{
    initAppGlobals();
}

void TestProgressIndicators::barFillsValueOverMaximum_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("filledWidth");
    QTest::newRow("half") << 0.0 << 100.0 << 50.0 << 100;
    // 50 of 100 fills 100 of the 200 pixels. Counting from the minimum would give 30 of 80, or 75
    // pixels.
    QTest::newRow("minimum ignored") << 20.0 << 100.0 << 50.0 << 100;
    QTest::newRow("fraction of one") << 0.0 << 1.0 << 0.25 << 50;
    QTest::newRow("nothing done") << 0.0 << 100.0 << 0.0 << 0;
    QTest::newRow("past the maximum") << 0.0 << 100.0 << 150.0 << 200;
    QTest::newRow("negative value") << 0.0 << 100.0 << -10.0 << 0;
    // There is nothing to divide by here, and the bar must stay empty instead of filling up.
    QTest::newRow("maximum zero") << 0.0 << 0.0 << 5.0 << 0;
    QTest::newRow("NaN value") << 0.0 << 100.0 << std::nan("") << 0;
}

void TestProgressIndicators::barFillsValueOverMaximum()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(int, filledWidth);
    WqProgressIndicator bar;
    bar.resize(200, 2);
    bar.setMinValue(minimum);
    bar.setMaxValue(maximum);
    bar.setDoubleValue(value);
    const QImage drawn = WidgetImage::render(&bar);
    const QColor pink = colorAccentPink().toQColor();
    for (int y = 0; y < bar.height(); ++y) {
        if (filledWidth > 0) {
            // Both sides of the edge are probed: for a width of 50, pixels 0 and 49 are pink and
            // pixel 50 is clear. A full bar has no pixel past its edge, hence the width check
            // below.
            QCOMPARE(drawn.pixelColor(0, y), pink);
            QCOMPARE(drawn.pixelColor(filledWidth - 1, y), pink);
        }
        if (filledWidth < bar.width())
            QCOMPARE(drawn.pixelColor(filledWidth, y), QColor(Qt::transparent));
    }
}

void TestProgressIndicators::pieGrowsCounterClockwiseFromTheBottom_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    // Which quarters of the pie are drawn, as seen on the screen.
    QTest::addColumn<bool>("lowerRight");
    QTest::addColumn<bool>("upperRight");
    QTest::addColumn<bool>("upperLeft");
    QTest::addColumn<bool>("lowerLeft");
    QTest::newRow("a quarter") << 0.0 << 1.0 << 0.25 << true << false << false << false;
    QTest::newRow("a half") << 0.0 << 1.0 << 0.5 << true << true << false << false;
    QTest::newRow("full disc") << 0.0 << 1.0 << 1.0 << true << true << true << true;
    // (20 - 10) / (50 - 10) is a quarter. Ignoring the minimum would give 20 / 50, which is 0.4
    // and reaches the upper right probe.
    QTest::newRow("a quarter above the minimum") << 10.0 << 50.0 << 20.0 << true << false << false << false;
    QTest::newRow("at the minimum") << 0.0 << 1.0 << 0.0 << false << false << false << false;
    QTest::newRow("below the minimum") << 0.5 << 1.0 << 0.2 << false << false << false << false;
    QTest::newRow("maximum equals minimum") << 1.0 << 1.0 << 2.0 << false << false << false << false;
}

void TestProgressIndicators::pieGrowsCounterClockwiseFromTheBottom()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(bool, lowerRight);
    QFETCH(bool, upperRight);
    QFETCH(bool, upperLeft);
    QFETCH(bool, lowerLeft);
    WqCircleProgress pie;
    pie.resize(100, 100);
    pie.setMinValue(minimum);
    pie.setMaxValue(maximum);
    pie.setDoubleValue(value);
    const QImage drawn = WidgetImage::render(&pie);

    // The radius is 35 points; each probe lies well inside one quarter.
    const auto drawnAt = [&drawn](int x, int y) { return drawn.pixelColor(x, y).alpha() > 0; };
    // The centre is (50, 50) and the probes lie 20 off it both ways, about 28 away and so inside
    // the radius. The last probe, 45 to the right, must stay clear even for a full disc.
    QCOMPARE(drawnAt(70, 70), lowerRight);
    QCOMPARE(drawnAt(70, 30), upperRight);
    QCOMPARE(drawnAt(30, 30), upperLeft);
    QCOMPARE(drawnAt(30, 70), lowerLeft);
    QVERIFY(!drawnAt(50 + 45, 50));
    if (lowerRight) {
        const QColor fill = drawn.pixelColor(70, 70);
        // 0.3 * 255 is 76.5, which rounds to 77.
        QCOMPARE(fill.alpha(), qRound(0.3 * 255));
        QCOMPARE(fill.red(), 255);
        QCOMPARE(fill.blue(), 255);
    }
}

QTEST_MAIN(TestProgressIndicators)
#include "tst_progressindicators.moc"
