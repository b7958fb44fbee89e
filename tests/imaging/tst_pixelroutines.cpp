/*
 * Checks the routine that replaces or tints a colour in raw pixel bytes and then applies alpha and
 * brightness. Most cases are rows of the chain test, which packs numbers into bytes, changes them
 * in place and compares them within 1. The others cover three-byte pixels, sizes that must be
 * refused, and the packed copy of a QImage. The work buffers are one shared object, so their
 * capacity carries over from test to test.
 */
#include "imaging/PixelRoutines.h"
#include "imaging/PixelWorkBuffers.h"

#include <QtTest>

#include <limits>
#include <vector>

namespace {

using Pixels = std::vector<int>;

// Only the low eight bits of a value are kept, so the numbers must lie between 0 and 255.
QByteArray packed(const Pixels &values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(quint8(v)));
    return bytes;
}

Pixels unpacked(const QByteArray &bytes)
{
    Pixels values;
    // char may be signed, in which case 255 would come back as -1 without the cast.
    for (char c : bytes)
        values.push_back(quint8(c));
    return values;
}

// Lists of different length never match. The tolerance, passed as 1 by the chain test, absorbs the
// difference between rounding and cutting off.
bool within(const Pixels &actual, const Pixels &expected, int tolerance)
{
    if (actual.size() != expected.size())
        return false;
    for (size_t i = 0; i < actual.size(); ++i)
        if (qAbs(actual[i] - expected[i]) > tolerance)
            return false;
    return true;
}

QString describe(const Pixels &values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

using OptionalColour = std::optional<RgbaColor>;
// Qt has to know these types as metatypes before they can serve as test table columns.
Q_DECLARE_METATYPE(Pixels)
Q_DECLARE_METATYPE(OptionalColour)

class TestPixelRoutines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chain_data();
    void chain();
    void threeBytePixelsOnlyChangeBrightness();
    void imagesBeyondTheLimitAreRefused();
    void tooFewBytesAreRefused();
    void workBuffersGrowToTheImageOnly();
    void packedCopyOfAnImage();
};

void TestPixelRoutines::chain_data()
{
    QTest::addColumn<Pixels>("pixels");
    QTest::addColumn<RgbaColor>("filter");
    QTest::addColumn<OptionalColour>("destination");
    QTest::addColumn<double>("intensity");
    QTest::addColumn<double>("scope");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("brightness");
    QTest::addColumn<Pixels>("expected");

    const RgbaColor red(1, 0, 0, 1);
    const RgbaColor blue(0, 0, 1, 1);
    const RgbaColor white(1, 1, 1, 1);
    const RgbaColor black(0, 0, 0, 1);
    const RgbaColor slate(0.2, 0.4, 0.6, 1);
    // An empty destination selects tinting with the filter colour, while a set one selects
    // replacing the filter colour.
    const OptionalColour none;

    // Brightness 0.5 is the neutral value, so rows that use it show the effect of the other
    // settings alone.
    QTest::newRow("replacing a colour by itself keeps it")
        << Pixels{51, 102, 153, 255} << slate << OptionalColour(slate) << 1.0 << 1.0 << 1.0 << 0.5
        << Pixels{51, 102, 153, 255};
    QTest::newRow("red becomes blue, green gains blue by likeness")
        << Pixels{255, 0, 0, 255, 0, 255, 0, 255} << red << OptionalColour(blue) << 1.0 << 1.0 << 1.0
        << 0.5 << Pixels{0, 0, 255, 255, 0, 255, 46, 255};
    // This row and the next two name the exponents 11, 6 and 1 for scopes 0, 0.5 and 1, which fits
    // 11 - 10 × scope. Likeness is at most 1, so a smaller exponent gives it more weight, and the
    // same grey falls from 122 to 105 to 63.
    QTest::newRow("scope 0 weighs likeness to the power 11")
        << Pixels{128, 128, 128, 255} << white << OptionalColour(black) << 1.0 << 0.0 << 1.0 << 0.5
        << Pixels{122, 122, 122, 255};
    QTest::newRow("scope 0.5 weighs likeness to the power 6")
        << Pixels{128, 128, 128, 255} << white << OptionalColour(black) << 1.0 << 0.5 << 1.0 << 0.5
        << Pixels{105, 105, 105, 255};
    QTest::newRow("full scope weighs likeness as it is")
        << Pixels{128, 128, 128, 255} << white << OptionalColour(black) << 1.0 << 1.0 << 1.0 << 0.5
        << Pixels{63, 63, 63, 255};
    QTest::newRow("tint of intensity 0 keeps the colours")
        << Pixels{10, 20, 30, 255, 200, 100, 50, 255} << red << none << 0.0 << 0.3 << 1.0 << 0.5
        << Pixels{10, 20, 30, 255, 200, 100, 50, 255};
    // 255 × 0.5 is 127.5 and is expected as 127; the colour bytes are not multiplied by the alpha.
    QTest::newRow("alpha factor 0.5 halves every alpha")
        << Pixels{10, 20, 30, 255, 200, 100, 50, 200} << red << none << 0.0 << 0.3 << 0.5 << 0.5
        << Pixels{10, 20, 30, 127, 200, 100, 50, 100};
    QTest::newRow("brightness 0 clears the colours")
        << Pixels{10, 20, 30, 255} << red << none << 0.0 << 1.0 << 1.0 << 0.0 << Pixels{0, 0, 0, 255};
    // The last colour would reach 300 and stops at 255. Alpha takes no part in brightness.
    QTest::newRow("brightness 1 triples up to 255")
        << Pixels{10, 20, 100, 255} << red << none << 0.0 << 1.0 << 1.0 << 1.0
        << Pixels{30, 60, 255, 255};
    // In the second pixel 510, 255 and 0 become 255, 127 and 0. Capping each channel by itself
    // would give 255, 255 and 0 and so change the hue. The black pixel is unaffected.
    QTest::newRow("values up to 510 are halved in every channel")
        << Pixels{0, 0, 0, 255, 85, 85, 85, 255} << RgbaColor(1, 0.5, 0, 1) << none << 1.0 << 1.0
        << 1.0 << 0.5 << Pixels{0, 0, 0, 255, 255, 127, 0, 255};
    QTest::newRow("tint of a black image") << Pixels{0, 0, 0, 255} << red << none << 1.0 << 1.0 << 1.0
                                           << 0.5 << Pixels{0, 0, 0, 255};
    // With nothing of the filter colour to remove, all channels rise by the same 195, so their
    // differences remain and the largest ends at 255.
    QTest::newRow("black filter holds no content")
        << Pixels{40, 50, 60, 255} << black << OptionalColour(white) << 1.0 << 1.0 << 1.0 << 0.5
        << Pixels{235, 245, 255, 255};
    // The NaN intensity leaves the colours as they were, and the NaN alpha factor clears the
    // alpha.
    QTest::newRow("unusable numbers count as 0")
        << Pixels{10, 20, 30, 200} << RgbaColor(notANumber, 0, 1, 1) << none << notANumber << notANumber << notANumber << 0.5
        << Pixels{10, 20, 30, 0};
}

void TestPixelRoutines::chain()
{
    QFETCH(Pixels, pixels);
    QFETCH(RgbaColor, filter);
    QFETCH(OptionalColour, destination);
    QFETCH(double, intensity);
    QFETCH(double, scope);
    QFETCH(double, alpha);
    QFETCH(double, brightness);
    QFETCH(Pixels, expected);
    QByteArray data = packed(pixels);
    // The pixels form a single row, four bytes each, so the width is the number of values divided
    // by 4.
    PixelRoutines::swapRGBForData(data, int(pixels.size() / 4), 1, 4, filter, destination, intensity,
                                  scope, alpha, brightness);
    const Pixels actual = unpacked(data);
    QVERIFY2(within(actual, expected, 1), qPrintable(describe(actual)));
}

void TestPixelRoutines::threeBytePixelsOnlyChangeBrightness()
{
    QByteArray data = packed({10, 20, 30, 40, 50, 60});
    // Neither the destination colour nor the alpha factor may act on three-byte pixels, and
    // brightness 0.5 is neutral, so the bytes stay equal.
    PixelRoutines::swapRGBForData(data, 2, 1, 3, RgbaColor(1, 0, 0, 1), RgbaColor(0, 0, 1, 1), 1.0, 1.0,
                                  0.5, 0.5);
    QCOMPARE(unpacked(data), (Pixels{10, 20, 30, 40, 50, 60}));
    // Brightness 1 is the one setting that shows here, tripling each byte.
    PixelRoutines::swapRGBForData(data, 2, 1, 3, RgbaColor(1, 0, 0, 1), std::nullopt, 1.0, 1.0, 0.5, 1.0);
    QCOMPARE(unpacked(data), (Pixels{30, 60, 90, 120, 150, 180}));
}

void TestPixelRoutines::imagesBeyondTheLimitAreRefused()
{
    // The sizes claim far more than the buffer holds: any access would reach past it.
    std::vector<quint8> pixels(16, 100);
    // Read before the calls, so that the last check shows that a refused image did not enlarge the
    // shared buffers either.
    const qint64 capacity = PixelWorkBuffers::shared().capacity();
    // One column more than a square of 10240 pixels. Both the replacing and the tinting path have
    // to refuse it.
    PixelRoutines::swapRGBForPixels(pixels.data(), 10241, 10240, 4, RgbaColor(1, 0, 0, 1),
                                    RgbaColor(0, 0, 1, 1), 1.0, 1.0, 0.5, 1.0);
    PixelRoutines::swapRGBForPixels(pixels.data(), 10241, 10240, 4, RgbaColor(1, 0, 0, 1), std::nullopt,
                                    1.0, 1.0, 0.5, 1.0);
    PixelRoutines::applyBrightnessToPixels(pixels.data(), 20000, 20000, 4, 1.0);
    QCOMPARE(pixels, std::vector<quint8>(16, 100));
    QCOMPARE(PixelWorkBuffers::shared().capacity(), capacity);
}

void TestPixelRoutines::tooFewBytesAreRefused()
{
    QByteArray shortData = packed({10, 20, 30, 255});
    // Two four-byte pixels need 8 bytes, but only 4 are there. Nothing may change, not even the
    // first pixel, which is complete.
    PixelRoutines::swapRGBForData(shortData, 2, 1, 4, RgbaColor(1, 0, 0, 1), std::nullopt, 1.0, 1.0, 0.5, 1.0);
    QCOMPARE(unpacked(shortData), (Pixels{10, 20, 30, 255}));
    QByteArray twoBytes = packed({10, 20, 30, 40});
    // Here the length is right for two pixels of two bytes, so it is the pixel size itself that is
    // refused.
    PixelRoutines::swapRGBForData(twoBytes, 2, 1, 2, RgbaColor(1, 0, 0, 1), std::nullopt, 1.0, 1.0, 0.5, 1.0);
    QCOMPARE(unpacked(twoBytes), (Pixels{10, 20, 30, 40}));
    // There is no result to compare; the test passes if the call returns.
    PixelRoutines::swapRGBForPixels(nullptr, 2, 1, 4, RgbaColor(1, 0, 0, 1), std::nullopt, 1, 1, 1, 1);
}

void TestPixelRoutines::workBuffersGrowToTheImageOnly()
{
    QByteArray data(3 * 5 * 4, char(100));
    PixelRoutines::swapRGBForData(data, 3, 5, 4, RgbaColor(1, 0, 0, 1), std::nullopt, 0.5, 1.0, 1.0, 0.5);
    // The image takes 3 × 5 × 4 = 60 bytes. The upper bound also covers what earlier tests in this
    // process requested, so an image of a megabyte or more sent through these buffers could break
    // it.
    QVERIFY(PixelWorkBuffers::shared().capacity() >= 60);
    QVERIFY(PixelWorkBuffers::shared().capacity() < 1024 * 1024);
}

void TestPixelRoutines::packedCopyOfAnImage()
{
    // Rows of a QImage are padded to a multiple of 4 bytes, so three RGB888 pixels take 12 bytes
    // instead of 9. The copy has to skip that padding and add an alpha byte to each pixel.
    QImage image(3, 2, QImage::Format_RGB888);
    image.fill(QColor(10, 20, 30));
    image.setPixel(2, 1, qRgb(200, 100, 50));
    std::vector<quint8> bytes(3 * 2 * 4);
    PixelRoutines::dumpImageInfoAndCopyPixels(image, bytes.data());
    QCOMPARE(int(bytes[0]), 10);
    QCOMPARE(int(bytes[3]), 255);
    // Pixel (2, 1) is number 1 × 3 + 2 = 5 and starts at byte 20, so its blue is byte 22.
    QCOMPARE(int(bytes[20]), 200);
    QCOMPARE(int(bytes[22]), 50);
}

QTEST_GUILESS_MAIN(TestPixelRoutines)
#include "tst_pixelroutines.moc"
