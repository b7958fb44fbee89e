/*
 * Copies the source into a new image, then draws the records over it one after another, so later
 * ones cover earlier ones. The text of a record is worked out once and shared by its whole grid,
 * while random colours, scale and angle are drawn anew in each cell. A cell picks a font size from
 * the height it has to fill, has the text picture made at that size, fits it into the record's box
 * and then scales and turns it. Positions stay in image coordinates with y up until the last step,
 * which flips them for the painter.
 */
#include "imaging/TextWatermarkRenderer.h"

#include "imaging/BivoFileOperation.h"
#include "imaging/BivoMath.h"
#include "imaging/ImageMethods.h"
#include "imaging/WatermarkTextPicture.h"

#include <QFileInfo>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

// A real number cut to a whole one; what is not a number counts as 0 and the range is
// kept well inside 64 bits so the random span cannot overflow.
qint64 wholeNumber(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Both ends of a range are at most 2147483647 from zero, so their difference stays below 2^32.
    constexpr double limit = double(std::numeric_limits<qint32>::max());
    return qint64(std::trunc(std::clamp(value, -limit, limit)));
}

// How many cells a grid line holds: the count rounded up, none for what is not a
// number, and never more cells than the line has pixels, so a record read from a file
// cannot make the loop endless.
qint64 cellCount(double count, double pixels)
{
    if (!std::isfinite(count) || !(count > 0.0))
        return 0;
    // A count of 2.5 gives 3 cells, the last one running past the edge; a count of 5000 on a line
    // of 800 pixels is cut to 800.
    return qint64(std::ceil(std::min(count, std::max(pixels, 1.0))));
}

// The last path component without its last extension; a leading dot is no extension.
QString baseNameOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

QString shotTime(const std::optional<QVariantMap> &metadata)
{
    if (!metadata || !metadata->contains(QStringLiteral("{TIFF}")))
        return QString();
    return metadata->value(QStringLiteral("{TIFF}")).toMap().value(QStringLiteral("DateTime")).toString();
}

QString creationTime(const std::optional<QVariantMap> &attributes)
{
    if (!attributes)
        return QString();
    const QDateTime created = attributes->value(BivoFileOperation::NSFileCreationDate).toDateTime();
    return created.isValid() ? BivoMath::getDateString(created) : QString();
}

QString coordinate(const QVariantMap &gps, const QString &reference, const QString &value)
{
    // A missing entry reads as an empty reference and 0, so the output keeps its shape; longitude
    // E 10.5 and latitude N 59.25 give "E 10.50000,N 59.25000". The value passes through single
    // precision, which limits how many of the digits are exact.
    return gps.value(reference).toString() + QLatin1Char(' ')
        + QString::number(double(float(gps.value(value).toDouble())), 'f', 5);
}

QString gpsStamp(const std::optional<QVariantMap> &metadata)
{
    if (!metadata || !metadata->contains(QStringLiteral("{GPS}")))
        return QString();
    const QVariantMap gps = metadata->value(QStringLiteral("{GPS}")).toMap();
    return coordinate(gps, QStringLiteral("LongitudeRef"), QStringLiteral("Longitude")) + QLatin1Char(',')
        + coordinate(gps, QStringLiteral("LatitudeRef"), QStringLiteral("Latitude"));
}

RgbaColor textColourOf(const TavWatermarkTextProperty &record)
{
    const RgbaColor &user = record.colorFont();
    // Only red, green and blue can be random; the opacity is taken from the record in both modes.
    // This runs once per cell, so each copy draws its own random colour.
    const RgbaColor rgb = record.modeColorFont() == WatermarkColorModeRandom ? BivoMath::colorGetRandomColor() : user;
    return RgbaColor(rgb.redComponent(), rgb.greenComponent(), rgb.blueComponent(), user.alphaComponent());
}

RgbaColor backgroundOf(const TavWatermarkTextProperty &record)
{
    return record.modeColorBackground() == WatermarkColorModeRandom ? BivoMath::colorGetRandomColor()
                                                                    : record.colorBackground();
}

// The largest size of the picture's proportions inside the box.
QSizeF fitted(const QSizeF &picture, const QSizeF &box)
{
    // A 200 x 50 picture has ratio 4; in a 100 x 100 box the width is the limit, giving 100 x 25.
    // The picture's height must not be 0 here, which the caller ensures by leaving when no picture
    // was made.
    const double ratio = picture.width() / picture.height();
    if (ratio > box.width() / box.height())
        return QSizeF(box.width(), box.width() / ratio);
    return QSizeF(ratio * box.height(), box.height());
}

double alignmentShift(WatermarkTextAlignMode mode, double spare)
{
    switch (mode) {
    case WatermarkTextAlignModeCenter:
        return spare / 2.0;
    case WatermarkTextAlignModeRight:
        return spare;
    default:
        return 0.0;
    }
}

// Grows or shrinks the rectangle about its centre.
QRectF scaledAboutCentre(const QRectF &rect, double factor)
{
    const QSizeF size = rect.size() * factor;
    return QRectF(rect.x() - (size.width() - rect.width()) / 2.0, rect.y() - (size.height() - rect.height()) / 2.0,
                  size.width(), size.height());
}

double randomScale(const TavWatermarkTextProperty &record)
{
    // The range is drawn in whole thousandths: limits 0.5 and 1.5 become 500 and 1500, and a draw
    // of 750 gives 0.75.
    const qint64 n = BivoMath::getRandomNumberInZone(wholeNumber(record.ratioScaleRandomMin() * 1000.0),
                                                     wholeNumber(record.ratioScaleRandomMax() * 1000.0));
    return double(n) / 1000.0;
}

// A rectangle of the image (y up) in the painter's coordinates (y down).
QRectF toPainter(const QRectF &rect, const QSizeF &canvas)
{
    return QRectF(rect.x(), canvas.height() - rect.y() - rect.height(), rect.width(), rect.height());
}

} // namespace

QImage TextWatermarkRenderer::render(const QImage &source, const ImageSetting &imageSetting,
                                     const QList<TavWatermarkTextProperty> &arrayWatermarks)
{
    if (source.isNull())
        return QImage();
    QImage output = ImageMethods::newImageWithColorSize(RgbaColor::clear(), source.size());
    QPainter painter(&output);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(output.rect()), source, QRectF(source.rect()));
    for (const TavWatermarkTextProperty &record : arrayWatermarks)
        drawRecord(painter, output.size(), record, textToDraw(record, imageSetting));
    painter.end();
    return output;
}

QString TextWatermarkRenderer::textToDraw(const TavWatermarkTextProperty &record, const ImageSetting &imageSetting)
{
    // The space keeps the text from being empty when a name, date or position is missing.
    return content(record, imageSetting) + QLatin1Char(' ');
}

QString TextWatermarkRenderer::content(const TavWatermarkTextProperty &record, const ImageSetting &imageSetting)
{
    switch (record.tavWatermarkTextContentType()) {
    case TavWatermarkTextContentTypeUserText:
        return record.watermarkContent();
    case TavWatermarkTextContentTypeFileName:
        return baseNameOf(imageSetting.fileFullPath());
    case TavWatermarkTextContentTypeImageShotTime:
        return shotTime(imageSetting.dictMetadata());
    case TavWatermarkTextContentTypeFileCreateTime:
        return creationTime(imageSetting.dictFileAttr());
    case TavWatermarkTextContentTypeGPStamp:
        return gpsStamp(imageSetting.dictMetadata());
    default:
        return QStringLiteral("Not supported");
    }
}

void TextWatermarkRenderer::drawRecord(QPainter &painter, const QSizeF &canvas,
                                       const TavWatermarkTextProperty &record, const QString &text)
{
    const QSizeF grid = record.sizeGridNumsCols();
    const qint64 rows = cellCount(grid.height(), canvas.height());
    const qint64 columns = cellCount(grid.width(), canvas.width());
    // For a zero grid size this division yields no finite size, but the cell count is then 0 and
    // nothing is drawn.
    const double cellWidth = canvas.width() / grid.width();
    const double cellHeight = canvas.height() / grid.height();
    for (qint64 i = 0; i < rows; ++i)
        for (qint64 j = 0; j < columns; ++j)
            drawCell(painter, canvas, QRectF(j * cellWidth, i * cellHeight, cellWidth, cellHeight), record, text);
}

void TextWatermarkRenderer::drawCell(QPainter &painter, const QSizeF &canvas, const QRectF &cell,
                                     const TavWatermarkTextProperty &record, const QString &text)
{
    const QRectF position = record.rectPositionInDesignerCanvas();
    const double wantedHeight = position.height() * cell.height();
    QRectF measured;
    // The size is found from the height the text is to fill: a cell 400 high and a position height
    // of 0.1 ask for 40. The call also fills in the measured bounds, which set the picture's size
    // and its proportions.
    const double fontSize = BivoMath::getFontDrawingSizeByDesiredHeight(
        std::isfinite(wantedHeight) ? wantedHeight : 0.0, record.nameFont(), text, &measured);
    const QImage picture = WatermarkTextPicture::make(text, record, fontSize, measured.size(),
                                                      textColourOf(record), backgroundOf(record));
    if (picture.isNull())
        return;
    const QSizeF box(position.width() * cell.width(), position.height() * cell.height());
    const QSizeF size = fitted(measured.size(), box);
    // Only a picture narrower than its box leaves room to align; one limited by the width has a
    // spare of 0. Vertically it sits on the box's lower edge, since y points up.
    const double shift = alignmentShift(record.modeTextAlign(), box.width() - size.width());
    QRectF target(cell.x() + position.x() * cell.width() + shift, cell.y() + position.y() * cell.height(),
                  size.width(), size.height());
    target = scaledAboutCentre(target, randomScale(record));
    QImage drawn = picture;
    const qint64 degrees = BivoMath::getRandomNumberInZone(wholeNumber(record.angleRotateRandomFrom()),
                                                           wholeNumber(record.angleRotateRandomTo()));
    if (degrees != 0) {
        drawn = ImageMethods::imageRotatedByDegrees(picture, double(degrees));
        // Turning can change the pixel size of the image, so the target changes by the same ratios
        // and the text keeps its scale. If a 200 x 50 picture comes back as 50 x 200, a target of
        // 100 x 25 becomes 25 x 100 about the same centre.
        const QSizeF grown(target.width() * drawn.width() / picture.width(),
                           target.height() * drawn.height() / picture.height());
        target = QRectF(target.center() - QPointF(grown.width() / 2.0, grown.height() / 2.0), grown);
    }
    painter.drawImage(toPainter(target, canvas), drawn, QRectF(drawn.rect()));
}
