/*
 * Checks BivoGraphic's rendering of a view into an image, its screen scale factor and its
 * horizontal colour gradients. View tests draw a small stand-alone view and probe pixels on both
 * sides of its rectangle's edge. Gradient tests compare raw bytes instead of converted colours, so
 * byte order, rounding and alpha handling all count. The tests share constants and helpers but no
 * changing state, so their order does not matter.
 */
#include "imaging/BivoGraphic.h"
#include "imaging/RenderableView.h"
#include "records/ScreenScale.h"

#include <QPainter>
#include <QtTest>

#include <limits>
#include <vector>

namespace {

using Bytes = std::array<int, 4>;

// A view with a filled child rectangle, laid out at (10, 20) and 30 x 40 in its bounds.
class FramedView : public RenderableView
{
public:
    explicit FramedView(const QSizeF &size) : m_size(size) {}
    QSizeF boundsSize() const override { return m_size; }
    void renderTree(QPainter &painter) const override
    {
        // Covers columns 10 to 39 and rows 20 to 59, so (39, 59) is the last red pixel and (40,
        // 60) lies just outside.
        painter.fillRect(QRectF(10, 20, 30, 40), Qt::red);
    }

private:
    QSizeF m_size;
};

Bytes bytesAt(const QImage &image, int x, int y)
{
    // Assumes four bytes per pixel. Going through constScanLine finds the row start even if rows
    // are padded.
    const uchar *p = image.constScanLine(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

const RgbaColor red(1, 0, 0, 1);
const RgbaColor yellow(1, 1, 0, 1);
const RgbaColor green(0, 1, 0, 1);

} // namespace

// Lets Bytes serve as a test data column. The macro specialises a Qt template, so it must stand at
// global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Bytes)

class TestBivoGraphic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void viewImageHasThePixelsOfTheBounds();
    void noViewGivesNoImage();
    void scaleFactorIsTheScreensLargest();
    void gradientColumns_data();
    void gradientColumns();
    void gradientRowsAreAlike();
    void singleColourFillsEverything();
    void noColourGivesTransparency();
    void unusableComponentsCountAsZero();
    void threeBytePixelsGetNoFourthByte();
};

void TestBivoGraphic::viewImageHasThePixelsOfTheBounds()
{
    const FramedView view(QSizeF(300, 200));
    const QImage image = BivoGraphic::imageOfView(&view);
    QCOMPARE(image.size(), QSize(300, 200));
    // One pixel per unit of the bounds is expected, whatever the scale of the screen.
    QCOMPARE(image.devicePixelRatio(), 1.0);
    QCOMPARE(image.pixel(10, 20), qRgba(255, 0, 0, 255));
    QCOMPARE(image.pixel(39, 59), qRgba(255, 0, 0, 255));
    QCOMPARE(image.pixel(40, 60), qRgba(0, 0, 0, 0));
}

void TestBivoGraphic::noViewGivesNoImage()
{
    QVERIFY(BivoGraphic::imageOfView(nullptr).isNull());
    const FramedView empty(QSizeF(0, 0));
    QVERIFY(BivoGraphic::imageOfView(&empty).isNull());
}

void TestBivoGraphic::scaleFactorIsTheScreensLargest()
{
    QCOMPARE(BivoGraphic::displaySystemScaleFactor(), maxScreenBackingScaleFactor());
    QVERIFY(BivoGraphic::displaySystemScaleFactor() >= 1.0f);
}

void TestBivoGraphic::gradientColumns_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("column");
    QTest::addColumn<Bytes>("expected");
    // Three colours make two segments of 300 / 2 = 150 columns. Column 75 is half way through the
    // first, so green is 127.5, cut to 127. Column 299 is 149/150 through the second, which leaves
    // red at 1.7, cut to 1.
    QTest::newRow("300: first is red") << 300 << 0 << Bytes{255, 0, 0, 255};
    QTest::newRow("300: middle is yellow") << 300 << 150 << Bytes{255, 255, 0, 255};
    QTest::newRow("300: last nearly green") << 300 << 299 << Bytes{1, 255, 0, 255};
    QTest::newRow("300: half way to yellow") << 300 << 75 << Bytes{255, 127, 0, 255};
    QTest::newRow("301: middle is yellow") << 301 << 150 << Bytes{255, 255, 0, 255};
    // 301 / 2 is cut to 150, so the segments cover columns 0 to 299 and column 300 has to take the
    // last colour.
    QTest::newRow("301: left-over column is green") << 301 << 300 << Bytes{0, 255, 0, 255};
}

void TestBivoGraphic::gradientColumns()
{
    QFETCH(int, width);
    QFETCH(int, column);
    QFETCH(Bytes, expected);
    const QImage image = BivoGraphic::gradientColorImage(QSizeF(width, 4), {red, yellow, green});
    QCOMPARE(image.size(), QSize(width, 4));
    QCOMPARE(bytesAt(image, column, 0), expected);
}

void TestBivoGraphic::gradientRowsAreAlike()
{
    const QImage image = BivoGraphic::gradientColorImage(QSizeF(50, 7), {red, yellow, green});
    // gradientColumns looks at row 0 alone; this carries its result to the other rows. The length
    // of 50 * 4 bytes leaves out any padding at the row ends.
    for (int y = 1; y < image.height(); ++y)
        QVERIFY(memcmp(image.constScanLine(0), image.constScanLine(y), 50 * 4) == 0);
}

void TestBivoGraphic::singleColourFillsEverything()
{
    const RgbaColor halfBlue(0, 0, 1, 0.5);
    const QImage image = BivoGraphic::gradientColorImage(QSizeF(9, 3), {halfBlue});
    // Blue stays at 255 although alpha is half, so the bytes are not premultiplied; 0.5 * 255 =
    // 127.5 is cut to 127.
    for (int x = 0; x < 9; ++x)
        QCOMPARE(bytesAt(image, x, 2), (Bytes{0, 0, 255, 127}));
}

void TestBivoGraphic::noColourGivesTransparency()
{
    const QImage image = BivoGraphic::gradientColorImage(QSizeF(5, 2), {});
    QCOMPARE(image.size(), QSize(5, 2));
    for (int x = 0; x < 5; ++x)
        QCOMPARE(bytesAt(image, x, 1), (Bytes{0, 0, 0, 0}));
}

void TestBivoGraphic::unusableComponentsCountAsZero()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity has to become 0, not be clamped to full intensity.
    const QImage image = BivoGraphic::gradientColorImage(QSizeF(4, 1), {RgbaColor(nan, inf, 1, 1), RgbaColor(nan, inf, 1, 1)});
    QCOMPARE(bytesAt(image, 0, 0), (Bytes{0, 0, 255, 255}));
}

void TestBivoGraphic::threeBytePixelsGetNoFourthByte()
{
    // Exactly width x height x 3 bytes: the sanitizers see any write past the end.
    std::vector<quint8> bytes(size_t(4 * 2 * 3), 9);
    BivoGraphic::gradientColorBytes(bytes.data(), 4, 2, 3, {red, green});
    QCOMPARE(bytes[0], quint8(255));
    QCOMPARE(bytes[1], quint8(0));
    QCOMPARE(bytes[2], quint8(0));
    QCOMPARE(bytes[23], quint8(0));
    // The last pixel starts at byte (1 * 4 + 3) * 3 = 21, so byte 22 is its green: 3/4 * 255 =
    // 191.25, cut to 191. The fill value 9 would show a byte that was not written.
    QCOMPARE(bytes[22], quint8(191));
}

// Creates a GUI application first, which Qt needs before it can report screens.
QTEST_MAIN(TestBivoGraphic)
#include "tst_bivographic.moc"
