/*
 * Checks which output sizes PictureCrop accepts and that rendering agrees with that answer. Each
 * row gives a requested size and the pixel size expected, an empty QSize standing for a refusal.
 * The test asks allocatableSize first and then renders a real crop with the same size.
 */
#include "design/PictureCrop.h"

#include <QtTest>

#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

class TestPictureCrop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outputSizesTheImageModuleHolds_data();
    void outputSizesTheImageModuleHolds();
};

void TestPictureCrop::outputSizesTheImageModuleHolds_data()
{
    QTest::addColumn<QSizeF>("sizeOutput");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("ordinary") << QSizeF(640, 480) << QSize(640, 480);
    // Sizes round to the nearest pixel with halves going up, so 0.5 still gives one pixel, while
    // the 0.4 further down gives none and is refused.
    QTest::newRow("rounded") << QSizeF(99.6, 0.5) << QSize(100, 1);
    QTest::newRow("widest") << QSizeF(32767, 100) << QSize(32767, 100);
    QTest::newRow("too wide") << QSizeF(32768, 10) << QSize();
    QTest::newRow("too many pixels") << QSizeF(16000, 16000) << QSize();
    QTest::newRow("no pixel") << QSizeF(0.4, 100) << QSize();
    QTest::newRow("negative") << QSizeF(-10, 100) << QSize();
    // Infinity and NaN have no integer value to round to, so they must be caught before any
    // conversion.
    QTest::newRow("endless") << QSizeF(kInfinity, 100) << QSize();
    QTest::newRow("not a number") << QSizeF(100, kNaN) << QSize();
}

// Nothing is allocated for a size the image module refuses: the render gives a null image.
void TestPictureCrop::outputSizesTheImageModuleHolds()
{
    QFETCH(QSizeF, sizeOutput);
    QFETCH(QSize, pixels);
    QCOMPARE(PictureCrop::allocatableSize(sizeOutput), pixels);
    PictureCrop crop;
    crop.pictureFrame = QRectF(0, 0, 10, 10);
    crop.panelSize = QSizeF(10, 10);
    crop.sizeOutput = sizeOutput;
    QImage source(10, 10, QImage::Format_ARGB32);
    source.fill(Qt::red);
    const QImage cropped = crop.croppedImage(source, 1.0);
    QCOMPARE(cropped.isNull(), pixels.isEmpty());
    // A null image reports 0 x 0 while a default QSize is -1 x -1, so sizes are compared only for
    // images that exist.
    if (!cropped.isNull())
        QCOMPARE(cropped.size(), pixels);
}

QTEST_MAIN(TestPictureCrop)
#include "tst_picturecrop.moc"
