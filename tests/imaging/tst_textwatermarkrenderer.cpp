/*
 * Draws text watermarks through BivoGraphic::watermarkImage and judges them by the pixels that
 * come out, so no reference pictures are needed. Helpers build a record, draw it on a transparent
 * image and reduce the result to the rectangle of painted pixels, which the cases compare with the
 * box that the record's position asks for. Positions count upwards from the bottom edge while
 * QImage rows run downwards, so expected boxes are converted first. The content cases bypass
 * drawing and compare the string from TextWatermarkRenderer::textToDraw.
 */
#include "imaging/BivoGraphic.h"
#include "imaging/TextWatermarkRenderer.h"
#include "support/TestEnvironment.h"

#include <QtTest>

namespace {

// A new QImage has uninitialised pixels; without the fill, stray alpha values would count as
// painted.
QImage transparent(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The pixels that hold anything, within the area, in Qt's y-down coordinates.
QRect paintedBounds(const QImage &image, const QRect &area, int threshold = 0)
{
    // The bounds start inside out, so the first pixel found sets all four of them. If left is
    // still INT_MAX at the end, nothing was painted and the result is an empty rectangle.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // The constructor from two points includes both corners, so a single painted pixel gives a
    // width and height of 1.
    return left == INT_MAX ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where the record's copies land on a transparent 1000 x 800 image.
QRect renderedBounds(const TavWatermarkTextProperty &record)
{
    const QImage output = BivoGraphic::watermarkImage(transparent(QSize(1000, 800)), ImageSetting(), {record});
    return paintedBounds(output, output.rect());
}

// Allows one pixel each way, because QRect::center() rounds to whole pixels and smoothed edges can
// move a bound by one.
bool sameCentre(const QRect &a, const QRect &b)
{
    return qAbs(a.center().x() - b.center().x()) <= 1 && qAbs(a.center().y() - b.center().y()) <= 1;
}

// A copy on an opaque red background, so the painted pixels show the copy's rectangle.
TavWatermarkTextProperty boxedRecord(const QString &text)
{
    TavWatermarkTextProperty record;
    record.setWatermarkContent(text);
    record.setNameFont(TestEnvironment::pinnedFontFamily());
    record.setColorBackground(RgbaColor(1, 0, 0, 1));
    // A shadow could paint beyond the background rectangle and widen the measured bounds.
    record.setBUseShadow(false);
    return record;
}

// The same in the middle of the image, where a grown or turned copy is not cut off.
TavWatermarkTextProperty centredRecord(const QString &text)
{
    TavWatermarkTextProperty record = boxedRecord(text);
    // The fractions centre the box: 0.25 + 0.5 / 2 and 0.4 + 0.2 / 2 are both 0.5. On 1000 x 800
    // pixels it is 500 x 160, which leaves room for a copy scaled by 1.5 (750 x 240) or turned
    // upright.
    record.setRectPositionInDesignerCanvas(QRectF(0.25, 0.4, 0.5, 0.2));
    return record;
}

// A single solid square without a background box, so that the painted pixels come from the glyph's
// own fill and outline, plus the shadow where a case turns it on.
TavWatermarkTextProperty glyphRecord()
{
    TavWatermarkTextProperty record;
    record.setWatermarkContent(QStringLiteral("\u25A0"));
    record.setNameFont(TestEnvironment::pinnedFontFamily());
    record.setBUseShadow(false);
    return record;
}

// One pixel of slack for rounding and smoothed edges.
bool near(int a, int b)
{
    return qAbs(a - b) <= 1;
}

// Passing {} for a map leaves the optional empty, which stands for a file whose metadata or
// attributes are absent, as opposed to present but lacking the wanted entry.
ImageSetting settingFor(const QString &path, const std::optional<QVariantMap> &metadata,
                        const std::optional<QVariantMap> &attributes)
{
    ImageSetting setting;
    setting.setFileFullPath(path);
    setting.setDictMetadata(metadata);
    setting.setDictFileAttr(attributes);
    return setting;
}

} // namespace

class TestTextWatermarkRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitsTheBoxOfItsPosition_data();
    void fitsTheBoxOfItsPosition();
    void contentKinds_data();
    void contentKinds();
    void gridDrawsOneCopyPerCell();
    void gridWithoutRowsDrawsNothing();
    void randomScaleKeepsTheCentre();
    void rotationTurnsTheCopyAboutItsCentre();
    void fillAndOutline_data();
    void fillAndOutline();
    void randomTextColourKeepsTheUsersAlpha();
    void noSourceGivesNoImage();
};

void TestTextWatermarkRenderer::fitsTheBoxOfItsPosition_data()
{
    QTest::addColumn<QString>("text");
    // The mode travels through the table as an int and is cast back in the test, so the enum
    // itself does not have to be a column type.
    QTest::addColumn<int>("align");
    QTest::newRow("short, left") << QStringLiteral("Hi") << int(WatermarkTextAlignModeLeft);
    QTest::newRow("short, centre") << QStringLiteral("Hi") << int(WatermarkTextAlignModeCenter);
    QTest::newRow("short, right") << QStringLiteral("Hi") << int(WatermarkTextAlignModeRight);
    QTest::newRow("long, centre") << QStringLiteral("A rather long line of watermark text")
                                  << int(WatermarkTextAlignModeCenter);
}

void TestTextWatermarkRenderer::fitsTheBoxOfItsPosition()
{
    QFETCH(QString, text);
    QFETCH(int, align);
    // The position is left at the record's default, which is what the box below describes: half
    // the image's width, a fifth of its height, and 8 of 800 pixels up from the bottom.
    TavWatermarkTextProperty record = boxedRecord(text);
    record.setModeTextAlign(WatermarkTextAlignMode(align));
    const QImage output = BivoGraphic::watermarkImage(transparent(QSize(1000, 800)), ImageSetting(), {record});
    QCOMPARE(output.size(), QSize(1000, 800));
    // The box: 500 wide and 160 high, its lower left corner at (500, 8) with y up.
    const QRect box(500, 800 - 8 - 160, 500, 160);
    const QRect painted = paintedBounds(output, output.rect());
    QVERIFY(!painted.isEmpty());
    // On failure the message gives the painted rectangle as x,y and width x height, since a bare
    // false would not show which side went over.
    QVERIFY2(box.adjusted(-1, -1, 1, 1).contains(painted), qPrintable(QStringLiteral("%1,%2 %3x%4")
        .arg(painted.x()).arg(painted.y()).arg(painted.width()).arg(painted.height())));
    // The copy rests on the bottom of the box, even when it is less high than the box.
    QVERIFY(near(painted.bottom(), box.bottom()));
    // The text is scaled until it meets the box in one direction; which one depends on the text's
    // proportions, so either will do.
    QVERIFY(near(painted.width(), box.width()) || near(painted.height(), box.height()));
    if (align == WatermarkTextAlignModeLeft)
        QVERIFY(near(painted.left(), box.left()));
    if (align == WatermarkTextAlignModeRight)
        QVERIFY(near(painted.right(), box.right()));
    // Centred text leaves equal margins on both sides. Text that fills the width passes as well,
    // with both margins near 0.
    if (align == WatermarkTextAlignModeCenter)
        QVERIFY(near(painted.left() - box.left(), box.right() - painted.right()));
}

void TestTextWatermarkRenderer::contentKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<ImageSetting>("setting");
    QTest::addColumn<QString>("expected");
    const QString path = QStringLiteral("/pictures/holiday.final.jpg");
    // The outer key names the metadata group and the inner map holds its entries, so a lookup can
    // fail at either level; the shot time row that is given the GPS map covers a missing group.
    const QVariantMap tiff{{QStringLiteral("{TIFF}"), QVariantMap{{QStringLiteral("DateTime"),
                                                                   QStringLiteral("2023:07:14 10:20:30")}}}};
    const QVariantMap gps{{QStringLiteral("{GPS}"),
                           QVariantMap{{QStringLiteral("LongitudeRef"), QStringLiteral("E")},
                                       {QStringLiteral("Longitude"), 12.3456789},
                                       {QStringLiteral("LatitudeRef"), QStringLiteral("N")},
                                       {QStringLiteral("Latitude"), 45.6789}}}};
    // The single-digit month, day, hour, minute and second and the 4 milliseconds show the zero
    // padding: the text ends in 09:05:07:004, with a colon before the milliseconds.
    const QDateTime created(QDate(2024, 3, 3), QTime(9, 5, 7, 4));
    const QVariantMap attributes{{QStringLiteral("NSFileCreationDate"), created}};
    // The expected texts in this table end in one space, and a missing value leaves just that
    // space rather than an empty string.
    QTest::newRow("user text") << int(TavWatermarkTextContentTypeUserText) << ImageSetting()
                               << QStringLiteral("Mine ");
    QTest::newRow("file name loses its last extension")
        << int(TavWatermarkTextContentTypeFileName) << settingFor(path, {}, {}) << QStringLiteral("holiday.final ");
    QTest::newRow("shot time without metadata") << int(TavWatermarkTextContentTypeImageShotTime)
                                                << settingFor(path, {}, {}) << QStringLiteral(" ");
    QTest::newRow("shot time as stored") << int(TavWatermarkTextContentTypeImageShotTime)
                                         << settingFor(path, tiff, {}) << QStringLiteral("2023:07:14 10:20:30 ");
    QTest::newRow("shot time without its group") << int(TavWatermarkTextContentTypeImageShotTime)
                                                 << settingFor(path, gps, {}) << QStringLiteral(" ");
    QTest::newRow("creation time") << int(TavWatermarkTextContentTypeFileCreateTime)
                                   << settingFor(path, {}, attributes) << QStringLiteral("2024-03-03 09:05:07:004 ");
    QTest::newRow("creation time without attributes") << int(TavWatermarkTextContentTypeFileCreateTime)
                                                      << settingFor(path, {}, {}) << QStringLiteral(" ");
    // Coordinates are rounded to five decimals and padded with zeros: 12.3456789 becomes 12.34568
    // and 45.6789 becomes 45.67890.
    QTest::newRow("GPS stamp, longitude first") << int(TavWatermarkTextContentTypeGPStamp)
                                                << settingFor(path, gps, {}) << QStringLiteral("E 12.34568,N 45.67890 ");
    QTest::newRow("GPS stamp without metadata") << int(TavWatermarkTextContentTypeGPStamp)
                                                << settingFor(path, {}, {}) << QStringLiteral(" ");
    // 9 is cast to the content type in the test and must reach the fallback text, although
    // metadata and attributes are both present.
    QTest::newRow("unknown kind") << 9 << settingFor(path, gps, attributes) << QStringLiteral("Not supported ");
}

void TestTextWatermarkRenderer::contentKinds()
{
    QFETCH(int, kind);
    QFETCH(ImageSetting, setting);
    QFETCH(QString, expected);
    TavWatermarkTextProperty record;
    // The content is set for all kinds, so a row for another kind would fail if the user's text
    // slipped in.
    record.setWatermarkContent(QStringLiteral("Mine"));
    record.setTavWatermarkTextContentType(TavWatermarkTextContentType(kind));
    QCOMPARE(TextWatermarkRenderer::textToDraw(record, setting), expected);
}

void TestTextWatermarkRenderer::gridDrawsOneCopyPerCell()
{
    TavWatermarkTextProperty record = boxedRecord(QStringLiteral("Hi"));
    // The width of this size is the number of columns and the height the number of rows, so 900 x
    // 600 splits into six cells of 300 x 300.
    record.setSizeGridNumsCols(QSizeF(3, 2));
    const QImage output = BivoGraphic::watermarkImage(transparent(QSize(900, 600)), ImageSetting(), {record});
    int copies = 0;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Row 0 is the bottom one; with y down it is the lower half.
            const QRect cell(column * 300, 600 - (row + 1) * 300, 300, 300);
            // The default position applied to the cell instead of the image: half of 300 is 150, a
            // fifth is 60, and the gap below is 3. QRect::bottom() is the last row inside, hence
            // the + 1; for row 0 the box covers rows 537 to 596.
            const QRect box(cell.x() + 150, cell.bottom() + 1 - 3 - 60, 150, 60);
            const QRect painted = paintedBounds(output, cell);
            QVERIFY(!painted.isEmpty());
            QVERIFY(box.adjusted(-1, -1, 1, 1).contains(painted));
            QVERIFY(near(painted.bottom(), box.bottom()));
            // The left half of the cell must stay empty, so a neighbour's copy cannot spill into
            // it. The strip is 149 wide, which leaves one column of slack before the box at 150.
            QVERIFY(paintedBounds(output, QRect(cell.x(), cell.y(), 149, 300)).isEmpty());
            ++copies;
        }
    }
    QCOMPARE(copies, 6);
}

void TestTextWatermarkRenderer::gridWithoutRowsDrawsNothing()
{
    TavWatermarkTextProperty record = boxedRecord(QStringLiteral("Hi"));
    // Zero rows means no cells, so the source must come back with its pixels unchanged, and the
    // zero must do no harm in the cell size calculation.
    record.setSizeGridNumsCols(QSizeF(3, 0));
    QImage source(200, 100, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::blue);
    QCOMPARE(BivoGraphic::watermarkImage(source, ImageSetting(), {record}), source);
}

void TestTextWatermarkRenderer::randomScaleKeepsTheCentre()
{
    TavWatermarkTextProperty record = centredRecord(QStringLiteral("Hi"));
    // Measured before the random range is set, as the reference for the scaled copies.
    const QRect fitted = renderedBounds(record);
    record.setRatioScaleRandomMin(0.5);
    record.setRatioScaleRandomMax(1.5);
    // The scale is drawn at random, so several runs are made and the test checks limits instead of
    // one size. A fitted width of 200 allows 99 to 301, which is half to one and a half times with
    // a pixel of slack.
    for (int run = 0; run < 8; ++run) {
        const QRect painted = renderedBounds(record);
        QVERIFY(sameCentre(painted, fitted));
        QVERIFY(painted.width() >= fitted.width() / 2 - 1 && painted.width() <= fitted.width() * 3 / 2 + 1);
    }
}

void TestTextWatermarkRenderer::rotationTurnsTheCopyAboutItsCentre()
{
    TavWatermarkTextProperty record = centredRecord(QStringLiteral("Hi"));
    const QRect upright = renderedBounds(record);
    // Equal ends leave the random range a single angle, which makes the turn predictable.
    record.setAngleRotateRandomFrom(90);
    record.setAngleRotateRandomTo(90);
    const QRect turned = renderedBounds(record);
    // A quarter turn swaps width and height. Two pixels are allowed because both edges of a turned
    // copy can be smoothed.
    QVERIFY(qAbs(turned.width() - upright.height()) <= 2);
    QVERIFY(qAbs(turned.height() - upright.width()) <= 2);
    QVERIFY(sameCentre(turned, upright));
}

void TestTextWatermarkRenderer::fillAndOutline_data()
{
    QTest::addColumn<double>("strokeWidth");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<bool>("filled");
    // The sign of the stroke width picks the mode: 0 fills, a positive width draws the outline
    // alone, and a negative one fills and outlines.
    QTest::newRow("fill without shadow") << 0.0 << false << true;
    QTest::newRow("fill with shadow") << 0.0 << true << true;
    QTest::newRow("outline only") << 4.0 << false << false;
    QTest::newRow("fill and outline") << -4.0 << false << true;
}

void TestTextWatermarkRenderer::fillAndOutline()
{
    QFETCH(double, strokeWidth);
    QFETCH(bool, shadow);
    QFETCH(bool, filled);
    TavWatermarkTextProperty record = glyphRecord();
    record.setStrokeWidth(strokeWidth);
    record.setBUseShadow(shadow);
    const QImage output = BivoGraphic::watermarkImage(transparent(QSize(1000, 800)), ImageSetting(), {record});
    // The glyph is a solid square: its centre shows whether the inside was filled.
    const QRect glyph = paintedBounds(output, output.rect(), 200);
    QVERIFY(!glyph.isEmpty());
    const QRgb centre = output.pixel(glyph.center());
    if (filled)
        QCOMPARE(centre, qRgba(255, 255, 255, 255));
    else
        QCOMPARE(qAlpha(centre), 0);
}

void TestTextWatermarkRenderer::randomTextColourKeepsTheUsersAlpha()
{
    TavWatermarkTextProperty record = glyphRecord();
    record.setColorFont(RgbaColor(1, 1, 1, 0.5));
    // The random mode may change the colour, so the test looks at alpha alone.
    record.setModeColorFont(WatermarkColorModeRandom);
    const QImage output = BivoGraphic::watermarkImage(transparent(QSize(400, 300)), ImageSetting(), {record});
    // Edge pixels are partly covered and have less alpha; the largest value comes from inside the
    // glyph, where 0.5 x 255 gives 127 or 128.
    int largest = 0;
    for (int y = 0; y < output.height(); ++y)
        for (int x = 0; x < output.width(); ++x)
            largest = std::max(largest, qAlpha(output.pixel(x, y)));
    QVERIFY(qAbs(largest - 128) <= 1);
}

void TestTextWatermarkRenderer::noSourceGivesNoImage()
{
    // The record would draw something, so the null result is due to the missing source.
    QVERIFY(BivoGraphic::watermarkImage(QImage(), ImageSetting(), {glyphRecord()}).isNull());
}

// Drawing text needs a GUI application for the fonts, so the guiless main would not do here.
QTEST_MAIN(TestTextWatermarkRenderer)
#include "tst_textwatermarkrenderer.moc"
