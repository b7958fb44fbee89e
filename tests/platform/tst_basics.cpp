/*
 * Checks that a colour keeps its components as doubles and how they turn into the 8-bit channels
 * of a QColor. The table covers rounding, clamping and values that aren't finite.
 */
#include "platform/RgbaColor.h"

#include <QtTest>

#include <limits>

class TestBasics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colorKeepsComponentsExactly();
    void colorConvertsToQColor_data();
    void colorConvertsToQColor();
};

void TestBasics::colorKeepsComponentsExactly()
{
    const RgbaColor color(0.8, 0.1234567890123, 1.0 / 3.0, 0.25);
    const RgbaColor copy = color;
    QCOMPARE(copy.redComponent(), 0.8);
    QCOMPARE(copy.greenComponent(), 0.1234567890123);
    QCOMPARE(copy.blueComponent(), 1.0 / 3.0);
    QVERIFY(copy == color);
    QVERIFY(copy != color.withAlpha(0.5));
}

void TestBasics::colorConvertsToQColor_data()
{
    QTest::addColumn<RgbaColor>("color");
    QTest::addColumn<QColor>("expected");
    // 0.4 x 255 is 102 exactly, so this row doesn't depend on rounding.
    QTest::newRow("pink") << RgbaColor(1.0, 0.4, 1.0, 1.0) << QColor(255, 102, 255, 255);
    QTest::newRow("transparent white") << RgbaColor(1.0, 1.0, 1.0, 0.0) << QColor(255, 255, 255, 0);
    // 2.0 and -1.0 stop at 255 and 0, and 0.5 x 255 = 127.5 rounds up to 128.
    QTest::newRow("out of range clamps") << RgbaColor(2.0, -1.0, 0.5, 1.0) << QColor(255, 0, 128, 255);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity becomes 0 and is not clamped to 255 like other large values.
    QTest::newRow("nan and inf are black") << RgbaColor(nan, inf, 0.0, 1.0) << QColor(0, 0, 0, 255);
}

void TestBasics::colorConvertsToQColor()
{
    QFETCH(RgbaColor, color);
    QFETCH(QColor, expected);
    QCOMPARE(color.toQColor().rgba(), expected.rgba());
    // The way back starts from the expected QColor, because clamping has already lost the original
    // components.
    const RgbaColor back = RgbaColor::fromQColor(expected);
    QCOMPARE(back.toQColor().rgba(), expected.rgba());
}

QTEST_GUILESS_MAIN(TestBasics)
#include "tst_basics.moc"
