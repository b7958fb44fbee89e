/*
 * Checks the image helpers that create, tint, scale, fade, blur, rotate and save pictures. Sources
 * are mostly plain fills or simple shapes, so the expected pixels can be stated exactly or
 * computed. Blurs are instead compared with the Gaussian integral within a tolerance. Several
 * tests also set a device pixel ratio on the source to show that the helpers work in real pixels
 * and return a ratio of 1.
 */
#include "imaging/ImageMethods.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

QImage filled(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// An image without pixels passes, so the size needs its own check where that matters. The expected
// colours used here are opaque or fully transparent, which read the same premultiplied or not.
bool everyPixelIs(const QImage &image, QRgb expected)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != expected)
                return false;
    return true;
}

// Left half opaque white, right half transparent.
QImage halfPlane(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The temporary painter ends with this statement, so the image is complete before it is
    // returned.
    QPainter(&image).fillRect(0, 0, size / 2, size, Qt::white);
    return image;
}

// The share of a standard normal distribution below x: 0.5 at 0 and about 0.84 at 1. Blurring a
// sharp edge with a Gaussian gives exactly this curve, with x as the distance from the edge
// divided by sigma.
double normalCdf(double x)
{
    return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

} // namespace

class TestImageMethods : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newImageTakesIntegerPartsAndTheColour();
    void newImageOfUnusableColourIsTransparent();
    void tintWithoutColourIsAnUnchangedCopy();
    void tintKeepsEveryAlpha();
    void resizingDrawsOverTheWholeNewSize();
    void opacityScalesAlphaAtThePixelSize();
    void blurOfRadiusZeroIsAnUnblurredPixelSizedCopy_data();
    void blurOfRadiusZeroIsAnUnblurredPixelSizedCopy();
    void blurFollowsTheGaussianEdgeProfile();
    void blurFadesAtThePictureEdges();
    void blurFarWiderThanThePictureLeavesNothing();
    void rotationCanvasIsTheRotatedBounds_data();
    void rotationCanvasIsTheRotatedBounds();
    void positiveRotationTurnsClockwise();
    void rotationLeavesUncoveredCornersTransparent();
    void savingReportsItsOutcome();
};

void TestImageMethods::newImageTakesIntegerPartsAndTheColour()
{
    // Both sizes tell truncation from rounding up: 10.7 must give 10 and 5.2 must give 5.
    const QImage image = ImageMethods::newImageWithColorSize(RgbaColor(1, 0, 0, 1), QSizeF(10.7, 5.2));
    QCOMPARE(image.size(), QSize(10, 5));
    QCOMPARE(image.devicePixelRatio(), 1.0);
    QVERIFY(everyPixelIs(image, qRgba(255, 0, 0, 255)));
}

void TestImageMethods::newImageOfUnusableColourIsTransparent()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One unusable component is not enough to judge by, so NaN and both infinities are mixed; the
    // result must be clear in all channels.
    const QImage image = ImageMethods::newImageWithColorSize(RgbaColor(nan, inf, -inf, nan), QSizeF(3, 3));
    QVERIFY(everyPixelIs(image, qRgba(0, 0, 0, 0)));
    // No pixel count can be taken from a NaN width, so the result is a null image even with a
    // usable colour.
    QVERIFY(ImageMethods::newImageWithColorSize(RgbaColor::white(), QSizeF(nan, 4)).isNull());
}

void TestImageMethods::tintWithoutColourIsAnUnchangedCopy()
{
    QImage source = filled(QSize(4, 4), QColor(10, 20, 30, 255));
    source.setPixel(1, 1, qRgba(0, 0, 0, 0));
    const QImage tinted = ImageMethods::imageTintedWithColor(source, std::nullopt);
    QCOMPARE(tinted, source);
}

void TestImageMethods::tintKeepsEveryAlpha()
{
    QImage source = filled(QSize(3, 1), QColor(10, 20, 30, 255));
    // setPixel stores the value as given in this format, so a translucent colour has to be
    // premultiplied first.
    source.setPixel(1, 0, qPremultiply(qRgba(200, 100, 50, 128)));
    source.setPixel(2, 0, qRgba(0, 0, 0, 0));
    // A deep copy, so that a tint writing into the source's own pixels would be noticed.
    const QImage before = source.copy();
    const QImage tinted = ImageMethods::imageTintedWithColor(source, RgbaColor(0, 0, 1, 1));
    QCOMPARE(source, before);
    QCOMPARE(tinted.pixel(0, 0), qRgba(0, 0, 255, 255));
    QCOMPARE(qAlpha(tinted.pixel(1, 0)), 128);
    // Full blue at alpha 128 reads as 128 because the colour is stored premultiplied.
    QCOMPARE(qBlue(tinted.pixel(1, 0)), 128);
    QCOMPARE(tinted.pixel(2, 0), qRgba(0, 0, 0, 0));
}

void TestImageMethods::resizingDrawsOverTheWholeNewSize()
{
    const QImage source = filled(QSize(4, 2), Qt::green);
    const QImage resized = ImageMethods::imageWithNewSize(source, QSizeF(8, 4));
    QCOMPARE(resized.size(), QSize(8, 4));
    // Checking the border pixels too shows that smoothing does not mix in transparency from
    // outside the source.
    QVERIFY(everyPixelIs(resized, qRgba(0, 255, 0, 255)));
    QCOMPARE(ImageMethods::imageByScalingToSize(source, QSizeF(8, 4)), resized);
}

void TestImageMethods::opacityScalesAlphaAtThePixelSize()
{
    QImage source = filled(QSize(6, 4), Qt::white);
    // At ratio 2 the picture's logical size is only 3 by 2. A result of that size would mean that
    // the ratio had been applied.
    source.setDevicePixelRatio(2.0);
    const QImage faded = ImageMethods::imageWithAlpha(source, 0.5);
    QCOMPARE(faded.size(), QSize(6, 4));
    QCOMPARE(faded.devicePixelRatio(), 1.0);
    // 255 × 0.5 is 127.5, so rounding either way is accepted.
    QVERIFY(qAbs(qAlpha(faded.pixel(3, 2)) - 128) <= 1);
    QVERIFY(ImageMethods::imageWithAlpha(QImage(), 1.0).isNull());
}

void TestImageMethods::blurOfRadiusZeroIsAnUnblurredPixelSizedCopy_data()
{
    QTest::addColumn<double>("radius");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -3.0;
    // NaN is neither above nor below 0, so a plain test for a negative radius would miss it.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestImageMethods::blurOfRadiusZeroIsAnUnblurredPixelSizedCopy()
{
    QFETCH(double, radius);
    QImage source = halfPlane(20);
    source.setDevicePixelRatio(2.0);
    const QImage blurred = ImageMethods::gaussianBlurOfRadiusWithImage(source, radius);
    QCOMPARE(blurred.size(), QSize(20, 20));
    QCOMPARE(blurred.devicePixelRatio(), 1.0);
    source.setDevicePixelRatio(1.0);
    // The result's format is left open, but images compare equal only in the same format, hence
    // the conversion.
    QCOMPARE(blurred.convertToFormat(QImage::Format_ARGB32_Premultiplied), source);
}

void TestImageMethods::blurFollowsTheGaussianEdgeProfile()
{
    const double sigma = 5.0;
    // The edge is 100 pixels, or 20 sigma, from each side border, so the borders do not affect the
    // columns measured.
    const QImage blurred = ImageMethods::gaussianBlurOfRadiusWithImage(halfPlane(200), sigma);
    QCOMPARE(blurred.size(), QSize(200, 200));
    for (int x = 90; x < 110; ++x) {
        // The edge lies between columns 99 and 100; column x's centre is x + 0.5.
        const double expected = 255.0 * normalCdf((100.0 - (x + 0.5)) / sigma);
        // For column 99 the distance is 0.5 / 5 = 0.1, which gives about 138, and column 100
        // mirrors it with about 117. The tolerance of 8 leaves room for an approximated Gaussian.
        QVERIFY2(qAbs(qAlpha(blurred.pixel(x, 100)) - expected) <= 8.0,
                 qPrintable(QStringLiteral("column %1: %2 against %3")
                                .arg(x).arg(qAlpha(blurred.pixel(x, 100))).arg(expected)));
    }
}

void TestImageMethods::blurFadesAtThePictureEdges()
{
    const double sigma = 4.0;
    const QImage blurred = ImageMethods::gaussianBlurOfRadiusWithImage(filled(QSize(60, 60), Qt::white), sigma);
    // The centre is about 30 pixels, or 7.5 sigma, from every side, too far for the fading to
    // reach.
    QCOMPARE(qAlpha(blurred.pixel(30, 30)), 255);
    // Everything outside the picture counts as transparent. The centre of column 0 is half a pixel
    // inside, so it keeps about 0.55 of its alpha, or 140.
    const double edge = normalCdf(0.5 / sigma);
    QVERIFY(qAbs(qAlpha(blurred.pixel(0, 30)) - 255.0 * edge) <= 8.0);
    QVERIFY(qAbs(qAlpha(blurred.pixel(59, 30)) - 255.0 * edge) <= 8.0);
    // A Gaussian works on each axis separately, so a corner fades by both factors: 0.55 × 0.55 ×
    // 255 is about 77.
    QVERIFY(qAbs(qAlpha(blurred.pixel(0, 0)) - 255.0 * edge * edge) <= 8.0);
}

void TestImageMethods::blurFarWiderThanThePictureLeavesNothing()
{
    // Spread this widely, each pixel keeps far less than one alpha step, so all round to 0 while
    // the size stays.
    const QImage blurred = ImageMethods::gaussianBlurOfRadiusWithImage(filled(QSize(8, 8), Qt::white), 1e9);
    QCOMPARE(blurred.size(), QSize(8, 8));
    QVERIFY(everyPixelIs(blurred, qRgba(0, 0, 0, 0)));
}

void TestImageMethods::rotationCanvasIsTheRotatedBounds_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QSize>("canvas");
    // The cosine of 90 degrees is not exactly 0 in floating point, and that remainder must not add
    // a pixel when the bounds are rounded up.
    QTest::newRow("quarter of a wide picture") << QSize(200, 100) << 90.0 << QSize(100, 200);
    // Each side becomes 100 × √2 = 141.42, rounded up to 142 so that no corner is cut off.
    QTest::newRow("eighth of a square") << QSize(100, 100) << 45.0 << QSize(142, 142);
    QTest::newRow("half turn") << QSize(30, 10) << 180.0 << QSize(30, 10);
    QTest::newRow("no turn") << QSize(30, 10) << 0.0 << QSize(30, 10);
}

void TestImageMethods::rotationCanvasIsTheRotatedBounds()
{
    QFETCH(QSize, source);
    QFETCH(double, degrees);
    QFETCH(QSize, canvas);
    QCOMPARE(ImageMethods::imageRotatedByDegrees(filled(source, Qt::white), degrees).size(), canvas);
}

void TestImageMethods::positiveRotationTurnsClockwise()
{
    QImage source = filled(QSize(200, 100), Qt::white);
    // Marks the bottom left corner. A clockwise quarter turn takes it to the top left of the 100
    // by 200 canvas, and an anticlockwise one to the bottom right.
    QPainter(&source).fillRect(0, 80, 20, 20, Qt::red);
    const QImage clockwise = ImageMethods::imageRotatedByDegrees(source, 90.0);
    QCOMPARE(clockwise.pixel(5, 5), qRgba(255, 0, 0, 255));
    QCOMPARE(clockwise.pixel(94, 194), qRgba(255, 255, 255, 255));
    const QImage anticlockwise = ImageMethods::imageRotatedByDegrees(source, -90.0);
    QCOMPARE(anticlockwise.pixel(94, 194), qRgba(255, 0, 0, 255));
}

void TestImageMethods::rotationLeavesUncoveredCornersTransparent()
{
    const QImage rotated = ImageMethods::imageRotatedByDegrees(filled(QSize(100, 100), Qt::white), 45.0);
    QCOMPARE(qAlpha(rotated.pixel(2, 2)), 0);
    QCOMPARE(qAlpha(rotated.pixel(139, 139)), 0);
    QCOMPARE(rotated.pixel(71, 71), qRgba(255, 255, 255, 255));
    // The turned square is a diamond whose top point is near column 71; ten rows down it is
    // already about 20 pixels wide.
    QCOMPARE(rotated.pixel(71, 10), qRgba(255, 255, 255, 255));
}

void TestImageMethods::savingReportsItsOutcome()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QImage image = filled(QSize(12, 8), Qt::blue);
    const QString jpeg = dir.filePath(QStringLiteral("a.jpg"));
    const QString png = dir.filePath(QStringLiteral("a.png"));
    QVERIFY(ImageMethods::saveAsJpegWithName(image, jpeg));
    QVERIFY(ImageMethods::saveAsPNGWithName(image, png));
    // JPEG is lossy, so only the size is compared, whereas PNG must return the exact colour.
    QCOMPARE(QImage(jpeg).size(), QSize(12, 8));
    QCOMPARE(QImage(png).pixel(3, 3), qRgba(0, 0, 255, 255));
    // The folder is never created, so saving has to fail and must not make it.
    const QString unreachable = dir.filePath(QStringLiteral("missing/a.png"));
    QVERIFY(!ImageMethods::saveAsPNGWithName(image, unreachable));
    // A null image must be refused without leaving an empty file, which the last check confirms.
    QVERIFY(!ImageMethods::saveAsJpegWithName(QImage(), dir.filePath(QStringLiteral("b.jpg"))));
    QVERIFY(!QFile::exists(unreachable));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("b.jpg"))));
}

QTEST_MAIN(TestImageMethods)
#include "tst_imagemethods.moc"
