/*
 * Checks how WqEffectExposure turns brightness into alpha: the mean of the three colour channels,
 * inverted in negative mode, times the strength and cut to 0 to 255. The table runs single pixels
 * through exposureBytes, the in-place byte version. The image cases run exposureImage, which must
 * leave its source alone and return a picture of the same size with an alpha channel.
 */
#include "imaging/WqEffectExposure.h"

#include <QtTest>

#include <limits>
#include <vector>

namespace {

ExposureSetting setting(ExposureMode mode, double value)
{
    ExposureSetting exposure;
    exposure.setExposureMode(mode);
    exposure.setExposureValue(value);
    return exposure;
}

} // namespace

class TestWqEffectExposure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void alphaFromLuminance_data();
    void alphaFromLuminance();
    void pixelsWithoutAlphaAreLeftAlone();
    void imageKeepsItsColoursAndSize();
    void imageWithoutAlphaGetsOne();
};

void TestWqEffectExposure::alphaFromLuminance_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("value");
    QTest::addColumn<std::vector<int>>("pixel");
    QTest::addColumn<int>("alpha");
    // The alpha of 7 differs from the results expected below, so a pixel that was not written
    // fails its row.
    const std::vector<int> white{255, 255, 255, 7};
    const std::vector<int> black{0, 0, 0, 7};
    const std::vector<int> slate{30, 60, 90, 7};
    QTest::newRow("positive keeps white") << int(ExposureModePositive) << 1.0 << white << 255;
    QTest::newRow("positive clears black") << int(ExposureModePositive) << 1.0 << black << 0;
    QTest::newRow("negative clears white") << int(ExposureModeNegative) << 1.0 << white << 0;
    QTest::newRow("negative keeps black") << int(ExposureModeNegative) << 1.0 << black << 255;
    // 255 x 0.5 is 127.5, and the fraction is cut off rather than rounded up.
    QTest::newRow("half strength halves") << int(ExposureModePositive) << 0.5 << white << 127;
    QTest::newRow("negative at half strength") << int(ExposureModeNegative) << 0.5 << black << 127;
    // (30 + 60 + 90) / 3 is 60. The three values differ, so taking a single channel would fail for
    // two of them.
    QTest::newRow("mean of the channels") << int(ExposureModePositive) << 1.0 << slate << 60;
    QTest::newRow("any other mode counts as positive") << 7 << 1.0 << slate << 60;
    // 255 x 2 is 510, which must stop at 255 and not wrap around in a byte.
    QTest::newRow("strength above 1 saturates") << int(ExposureModePositive) << 2.0 << white << 255;
    // A NaN passes through ordinary range comparisons unnoticed, so it needs its own handling
    // before the conversion to a byte.
    QTest::newRow("unusable strength counts as 0")
        << int(ExposureModePositive) << std::numeric_limits<double>::quiet_NaN() << white << 0;
}

void TestWqEffectExposure::alphaFromLuminance()
{
    QFETCH(int, mode);
    QFETCH(double, value);
    QFETCH(std::vector<int>, pixel);
    QFETCH(int, alpha);
    std::vector<quint8> bytes(pixel.begin(), pixel.end());
    // One row of one pixel with four bytes; the fourth byte receives the alpha.
    WqEffectExposure::exposureBytes(bytes.data(), 1, 1, 4, setting(ExposureMode(mode), value));
    QCOMPARE(int(bytes[3]), alpha);
    // The colour bytes must come through untouched, not multiplied by the new alpha.
    QCOMPARE(std::vector<int>(bytes.begin(), bytes.begin() + 3), std::vector<int>(pixel.begin(), pixel.begin() + 3));
}

void TestWqEffectExposure::pixelsWithoutAlphaAreLeftAlone()
{
    // Exactly two three-byte pixels: writing a fourth byte would run past the end.
    std::vector<quint8> bytes{10, 20, 30, 40, 50, 60};
    WqEffectExposure::exposureBytes(bytes.data(), 2, 1, 3, setting(ExposureModePositive, 1.0));
    QCOMPARE(bytes, (std::vector<quint8>{10, 20, 30, 40, 50, 60}));
}

void TestWqEffectExposure::imageKeepsItsColoursAndSize()
{
    QImage source(3, 2, QImage::Format_ARGB32);
    source.fill(qRgba(255, 255, 255, 255));
    source.setPixel(1, 1, qRgba(30, 60, 90, 255));
    source.setDevicePixelRatio(2.0);
    // A deep copy: if exposureImage wrote into the source's pixels, this one would keep the old
    // values and the comparison would fail.
    const QImage before = source.copy();
    const QImage exposed = WqEffectExposure::exposureImage(source, setting(ExposureModeNegative, 1.0));
    QCOMPARE(source, before);
    QCOMPARE(exposed.size(), QSize(3, 2));
    // The pixel ratio of 2 must be carried over, or the result would be shown at twice the size, 3
    // x 2 instead of 1.5 x 1.
    QCOMPARE(exposed.deviceIndependentSize(), source.deviceIndependentSize());
    // White survives at alpha 0, which premultiplied pixels could not store. The slate pixel gets
    // 255 - 60 = 195.
    QCOMPARE(exposed.pixel(0, 0), qRgba(255, 255, 255, 0));
    QCOMPARE(exposed.pixel(1, 1), qRgba(30, 60, 90, 195));
}

void TestWqEffectExposure::imageWithoutAlphaGetsOne()
{
    // This format has no alpha byte, so the result must be in another one. Black in negative mode
    // at half strength gives 255 x 0.5, cut to 127.
    QImage source(2, 2, QImage::Format_RGB888);
    source.fill(QColor(0, 0, 0));
    const QImage exposed = WqEffectExposure::exposureImage(source, setting(ExposureModeNegative, 0.5));
    QVERIFY(exposed.hasAlphaChannel());
    QCOMPARE(exposed.pixel(1, 1), qRgba(0, 0, 0, 127));
    QVERIFY(WqEffectExposure::exposureImage(QImage(), setting(ExposureModePositive, 1.0)).isNull());
}

QTEST_GUILESS_MAIN(TestWqEffectExposure)
#include "tst_wqeffectexposure.moc"
