/*
 * Turns copies of board cells into finished images, either one per cell or a single collage. Both
 * entry points send a cell through the same steps in the same order: read and crop the source,
 * frame it, add the watermark, then turn the result. The per-image render keeps the cropped
 * picture's pixel size and draws the design before the watermark, while the collage sizes each
 * piece from its panel frame. Drawing happens in points under a painter scaled by the screen
 * scale, and pixel sizes are used only to allocate images. A cell that fails is counted and passed
 * over, so the others still render.
 */
#include "board/BoardCollageRender.h"

#include "design/YUpGeometry.h"
#include "imaging/BivoFileOperation.h"
#include "imaging/BivoGraphic.h"
#include "imaging/ImageMethods.h"
#include "platform/ImageFileReader.h"
#include "platform/Localization.h"
#include "platform/Log.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// A new QImage holds uninitialised memory, so the transparent fill is what keeps the area outside
// a rounded outline clear.
QImage newImage(const QSize &pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        image.fill(Qt::transparent);
    return image;
}

void logSkipped(const QString &path, const char *reason)
{
    qCWarning(lcOrvalen).noquote() << "Board render skips" << path << "-" << reason;
}

// The source as the cell shows it, or a null image when the file gives none.
QImage croppedSource(const BoardCollageRender::Cell &cell, double screenScale)
{
    const QString &path = cell.imageSetting.fileFullPath();
    const QImage source = ImageFileReader::read(path);
    if (source.isNull() || source.width() == 0) {
        logSkipped(path, "no picture could be read");
        return QImage();
    }
    const QImage picture = cell.crop.croppedImage(source, screenScale);
    if (picture.isNull())
        logSkipped(path, "its output size is beyond what an image can hold");
    return picture;
}

// The picture over the background, blurred, faded and framed by the cell's frame style,
// in an image of that many pixels; null when it cannot be allocated.
QImage framedPicture(const QImage &picture, const QSize &pixels, const ImageSetting &setting, double opacity,
                     double screenScale)
{
    QImage image = newImage(pixels);
    if (image.isNull())
        return image;
    // Measures are in points: 400 by 200 pixels at scale 2 give 200 by 100, so the shorter side is
    // 100 and a radiusPercentX of 0.5 gives a corner radius of 25.
    const QSizeF size = QSizeF(pixels) / screenScale;
    const QRectF whole(QPointF(0, 0), size);
    const double shorter = std::min(size.width(), size.height());
    const double radius = setting.radiusPercentX() * shorter * 0.5;
    QPainterPath outline;
    outline.addRoundedRect(whole, radius, radius);

    QPainter painter(&image);
    painter.scale(screenScale, screenScale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The clip stays set for everything below, so background, picture and frame line all end at
    // the rounded outline.
    painter.setClipPath(outline);
    painter.fillRect(whole, setting.colorBackground().toQColor());
    // The blur works on the picture's own pixels, before drawImage stretches it to the target
    // size; a setting of 0.1 becomes a radius of 10.
    const QImage shown = setting.imageBlur() > 0.0
                             ? ImageMethods::gaussianBlurOfRadiusWithImage(picture, setting.imageBlur() * 100)
                             : picture;
    // Opacity covers the picture alone, so a faded picture lets the background colour show through
    // while background and frame stay at full strength.
    painter.setOpacity(opacity);
    painter.drawImage(whole, shown);
    painter.setOpacity(1.0);
    if (setting.widthImageFrame() > 0.0) {
        // The pen is centred on the outline and the clip cuts off its outer half: with a shorter
        // side of 100, a width of 10 gives a 5 point pen of which 2.5 points show.
        painter.setPen(QPen(setting.colorImageFrame().toQColor(), setting.widthImageFrame() / 100 * shorter * 0.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }
    return image;
}

// The design drawn over the whole image at the image's own pixel size.
void drawDesign(QImage &image, const CanvasDesign &design)
{
    // The design is scaled to the pixel size and this painter is left unscaled, so both use one
    // unit.
    const CanvasDesign scaled = design.scaledToSize(QSizeF(image.size()));
    const QImage drawn = BivoGraphic::imageOfView(&scaled);
    QPainter painter(&image);
    painter.drawImage(QPointF(0, 0), drawn);
}

// The text watermark drawn over the image, unless it is a user text without text; the
// setting's absent metadata and file attributes are read for it first.
QImage withWatermark(const QImage &image, ImageSetting &setting, const TavWatermarkTextProperty &watermark)
{
    if (watermark.tavWatermarkTextContentType() == TavWatermarkTextContentTypeUserText
        && watermark.watermarkContent().isEmpty())
        return image;
    const QString &path = setting.fileFullPath();
    // Only absent values are read, and they are stored in the caller's setting, which therefore
    // has to be a copy. When the file gives no attributes the setting stays without them and the
    // watermark is still drawn.
    if (!setting.dictMetadata())
        setting.setDictMetadata(BivoFileOperation::getImageExif(path));
    if (!setting.dictFileAttr()) {
        if (const std::optional<QVariantMap> attributes = BivoFileOperation::getFileAttr(path))
            setting.setDictFileAttr(BivoFileOperation::convertDictionaryToMutableDictionary(*attributes));
    }
    return BivoGraphic::watermarkImage(image, setting, {watermark});
}

// The angle is passed on with its sign reversed, 30 becoming -30; an unturned cell gets its image
// back without resampling.
QImage turnedLikeTheCell(const QImage &image, double frameCenterRotation)
{
    return frameCenterRotation == 0.0 ? image : ImageMethods::imageRotatedByDegrees(image, -frameCenterRotation);
}

// Unites the bounds of the turned frames, so the corners of a rotated cell are inside too. Uniting
// with the initial null rectangle yields the first cell's bounds, so the panel's origin is not
// drawn into the group.
QRectF groupRect(const QList<BoardCollageRender::Cell> &cells)
{
    QRectF group;
    for (const BoardCollageRender::Cell &cell : cells)
        group = group.united(YUpGeometry::turnedBounds(cell.frame, cell.frameCenterRotation));
    return group;
}

QString refusedSize(const QSizeF &pixels)
{
    return Localization::text("A collage of %1 by %2 pixels cannot be made: an image has at least 1 and at most %3 "
                              "pixels a side, and at most %4 megapixels")
        .arg(QString::number(pixels.width(), 'f', 0), QString::number(pixels.height(), 'f', 0),
             QString::number(ImageFileReader::maxSide), QString::number(ImageFileReader::maxPixelCount / 1000000));
}

} // namespace

qsizetype BoardCollageRender::cropAllImages(const QList<Cell> &cells, double screenScale,
                                            const ImageProgressBlock &progress)
{
    qsizetype skipped = 0;
    qsizetype reported = 0;
    bool stop = false;
    for (const Cell &cell : cells) {
        if (stop)
            break;
        const QImage picture = croppedSource(cell, screenScale);
        if (picture.isNull()) {
            ++skipped;
            continue;
        }
        QImage image =
            framedPicture(picture, picture.size(), cell.imageSetting, cell.imageSetting.imageAlpha(), screenScale);
        if (image.isNull()) {
            logSkipped(cell.imageSetting.fileFullPath(), "its image cannot be allocated");
            ++skipped;
            continue;
        }
        drawDesign(image, cell.design);
        // The copy receives the metadata read for the watermark, and the progress block gets that
        // same copy.
        ImageSetting setting = cell.imageSetting.copy();
        image = turnedLikeTheCell(withWatermark(image, setting, cell.watermarkProperty), cell.frameCenterRotation);
        // The fraction counts images handed on before this one: four cells without a skip report
        // 0, 0.25, 0.5 and 0.75. Skipped cells report nothing and do not advance it.
        if (progress)
            progress(double(reported) / double(cells.size()), image, setting, &stop);
        ++reported;
    }
    return skipped;
}

BoardCollageRender::Collage BoardCollageRender::composeCollage(const QList<Cell> &cells, const Board &board,
                                                               bool groupAndWatermarks, const ProgressBlock &progress)
{
    const CollageBoardSetting &setting = board.collageBoardSetting;
    const double scale = board.screenScale;
    const QSizeF panel = board.sizePanelDesign;
    QSizeF size = setting.sizeCanvas() / scale;
    // Collage points per panel unit, used for both axes, so places fit only when panel and canvas
    // share their proportions. A 2000 by 1000 canvas at scale 2 is 1000 by 500 points; on a 500 by
    // 250 panel f is 2.
    const double f = size.width() / panel.width();
    const bool group = groupAndWatermarks && setting.outputType() != OutputTypeCollage;
    QRectF groupFrame;
    Collage collage;
    if (group) {
        // Checked before the size is computed, because the empty bounds of no cells would
        // otherwise be reported as a refused size.
        if (cells.isEmpty())
            return collage;
        groupFrame = groupRect(cells);
        // Continuing that example, a group of 100 by 50 panel units becomes 200 by 100 points, or
        // 400 by 200 pixels.
        size = QSizeF(groupFrame.width() / panel.width() * size.width(),
                      groupFrame.height() / panel.height() * size.height());
    }
    const QSize pixels = PictureCrop::allocatableSize(size * scale);
    if (pixels.isEmpty()) {
        collage.reasonRefused = refusedSize(size * scale);
        qCWarning(lcOrvalen).noquote() << collage.reasonRefused;
        return collage;
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        collage.reasonRefused = Localization::text("There is not enough memory for the collage");
        qCWarning(lcOrvalen).noquote() << collage.reasonRefused;
        return collage;
    }
    image.fill(setting.colorCanvasBackground().toQColor());

    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    qsizetype reported = 0;
    bool stop = false;
    for (const Cell &cell : cells) {
        // The flag is looked at before the next cell is begun; stopping returns what is drawn so
        // far, without the canvas frame.
        if (stop) {
            painter.end();
            collage.image = image;
            return collage;
        }
        const QImage picture = croppedSource(cell, scale);
        if (picture.isNull()) {
            ++collage.skipped;
            continue;
        }
        // Panel units times f give points, and times scale give pixels, so the piece is made at
        // the resolution it is drawn with.
        const QSize piecePixels = PictureCrop::allocatableSize(cell.frame.size() * f * scale);
        // Opacity is 1 here because the cell's alpha is applied when the whole piece is drawn,
        // which fades its background, frame and watermark along with the picture.
        QImage piece =
            piecePixels.isEmpty() ? QImage() : framedPicture(picture, piecePixels, cell.imageSetting, 1.0, scale);
        if (piece.isNull()) {
            logSkipped(cell.imageSetting.fileFullPath(), "its piece of the collage cannot be allocated");
            ++collage.skipped;
            continue;
        }
        if (groupAndWatermarks) {
            ImageSetting pieceSetting = cell.imageSetting.copy();
            piece = withWatermark(piece, pieceSetting, cell.watermarkProperty);
        }
        piece = turnedLikeTheCell(piece, cell.frameCenterRotation);
        // The turned piece fills the bounds of the turned frame, not the frame itself, so the
        // target rectangle is taken from those bounds.
        const QRectF turned = YUpGeometry::turnedBounds(cell.frame, cell.frameCenterRotation);
        QRectF place(turned.topLeft() * f, turned.size() * f);
        // With y up, topLeft holds the smallest x and y, so this moves the group's lower left
        // corner to the origin.
        if (group)
            place.translate(-groupFrame.topLeft() * f);
        painter.setOpacity(cell.imageSetting.imageAlpha());
        painter.drawImage(YUpGeometry::toItemRect(place, size.height()), piece);
        painter.setOpacity(1.0);
        if (progress)
            progress(double(reported) / double(cells.size()), &stop);
        ++reported;
    }
    if (setting.widthCanvasFrame() > 0.0) {
        // The pen is centred on the image's edge, so half of it shows: a shorter side of 500
        // points and a width of 10 give a 25 point pen with 12.5 points visible.
        const double width = std::min(size.width(), size.height()) * 0.5 * setting.widthCanvasFrame() / 100;
        painter.setPen(QPen(setting.colorCanvasFrame().toQColor(), width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(QPointF(0, 0), size));
    }
    // Painting has to end before the image is copied into the result, since the painter still
    // holds it as its device.
    painter.end();
    collage.image = image;
    return collage;
}
