/*
 * Checks the colours CharacterGradient::colorsForRun gives to the characters of a run from a list
 * of stops. Each data row pairs stops and a length with the expected bytes, and bytesOf turns the
 * result into the same form so that whole lists compare, their length included. A separate test
 * looks at the raw components, because the rounding in bytesOf would hide a stray fraction.
 */
#include "design/CharacterGradient.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

using Bytes = QList<QList<int>>;

const RgbaColor kRed(1, 0, 0, 1);
const RgbaColor kGreen(0, 1, 0, 1);
const RgbaColor kBlue(0, 0, 1, 1);
const RgbaColor kWhite(1, 1, 1, 1);

// Each colour as its red, green, blue and alpha bytes. The components are whole numbers
// of 255ths, which the rounding here only reads back.
Bytes bytesOf(const QList<RgbaColor> &colors)
{
    Bytes bytes;
    for (const RgbaColor &color : colors) {
        // A byte divided by 255 and multiplied back can land just below the whole number, so a
        // plain cast to int could lose one; lround does not.
        bytes.append({int(std::lround(color.redComponent() * 255)), int(std::lround(color.greenComponent() * 255)),
                      int(std::lround(color.blueComponent() * 255)), int(std::lround(color.alphaComponent() * 255))});
    }
    return bytes;
}

} // namespace

class TestCharacterGradient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colorsForRun_data();
    void colorsForRun();
    void componentsAreWholeNumbersOf255ths();
};

void TestCharacterGradient::colorsForRun_data()
{
    QTest::addColumn<QList<RgbaColor>>("stops");
    QTest::addColumn<int>("length");
    QTest::addColumn<Bytes>("expected");
    // Character i lies i/5 of the way to blue, so blue itself is not reached. The last red is 255
    // * (1 - 0.8), which comes out just under 51 in floating point and is cut to 50.
    QTest::newRow("red to blue, truncated at the end")
        << QList<RgbaColor>{kRed, kBlue} << 5
        << Bytes{{255, 0, 0, 255}, {204, 0, 51, 255}, {153, 0, 102, 255}, {102, 0, 153, 255}, {50, 0, 204, 255}};
    // The two spans get 7 / 2 = 3 characters each, in steps of a third: 255, 170, 85. The seventh
    // character is left over and takes the last stop itself.
    QTest::newRow("three stops over seven")
        << QList<RgbaColor>{kRed, kGreen, kBlue} << 7
        << Bytes{{255, 0, 0, 255}, {170, 85, 0, 255}, {85, 170, 0, 255}, {0, 255, 0, 255},
                 {0, 170, 85, 255}, {0, 85, 170, 255}, {0, 0, 255, 255}};
    // Here the spans get 8 / 2 = 4 characters each and none is left over, so the run ends three
    // quarters of the way to blue: 63 green, 191 blue.
    QTest::newRow("three stops over eight never reach blue")
        << QList<RgbaColor>{kRed, kGreen, kBlue} << 8
        << Bytes{{255, 0, 0, 255}, {191, 63, 0, 255}, {127, 127, 0, 255}, {63, 191, 0, 255},
                 {0, 255, 0, 255}, {0, 191, 63, 255}, {0, 127, 127, 255}, {0, 63, 191, 255}};
    // With fewer than two characters to a span nothing is blended: the stops are dealt out in
    // order, and the fifth character starts again at red.
    QTest::newRow("more stops than characters wrap")
        << QList<RgbaColor>{kRed, kGreen, kBlue, kWhite} << 5
        << Bytes{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}};
    QTest::newRow("four stops on two characters")
        << QList<RgbaColor>{kRed, kGreen, kBlue, kWhite} << 2 << Bytes{{255, 0, 0, 255}, {0, 255, 0, 255}};
    QTest::newRow("alpha blends too")
        << QList<RgbaColor>{RgbaColor(1, 1, 1, 0), kWhite} << 4
        << Bytes{{255, 255, 255, 0}, {255, 255, 255, 63}, {255, 255, 255, 127}, {255, 255, 255, 191}};
    QTest::newRow("out of range wraps to eight bits")
        << QList<RgbaColor>{RgbaColor(2, -1, 0.5, 1), RgbaColor(2, -1, 0.5, 1)} << 1
        << Bytes{{254, 255, 127, 255}};
    // Converting NaN or 1e300 straight to an integer is undefined in C++, so this row pins the
    // result to 0 for both.
    QTest::newRow("no number gives 0")
        << QList<RgbaColor>{RgbaColor(std::numeric_limits<double>::quiet_NaN(), 1e300, 0, 1), kRed} << 1
        << Bytes{{0, 0, 0, 255}};
    QTest::newRow("one stop gives nothing") << QList<RgbaColor>{kRed} << 5 << Bytes{};
    QTest::newRow("an empty run gives nothing") << QList<RgbaColor>{kRed, kBlue} << 0 << Bytes{};
}

void TestCharacterGradient::colorsForRun()
{
    QFETCH(QList<RgbaColor>, stops);
    QFETCH(int, length);
    QFETCH(Bytes, expected);
    QCOMPARE(bytesOf(CharacterGradient::colorsForRun(stops, length)), expected);
}

// The stops are chosen to fall between bytes: 0.3 * 255 is 76.5, and a component left at that
// value would differ from its rounded self and fail here.
void TestCharacterGradient::componentsAreWholeNumbersOf255ths()
{
    const QList<RgbaColor> colors
        = CharacterGradient::colorsForRun({RgbaColor(0.3, 0.7, 0.1, 0.9), RgbaColor(0.8, 0.2, 0.6, 0.4)}, 13);
    for (const RgbaColor &color : colors) {
        for (const double component :
             {color.redComponent(), color.greenComponent(), color.blueComponent(), color.alphaComponent()})
            QCOMPARE(component * 255, std::round(component * 255));
    }
}

QTEST_MAIN(TestCharacterGradient)
#include "tst_charactergradient.moc"
