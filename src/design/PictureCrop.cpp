/*
 * Renders a picture as its holder shows it, from the stored frame, turn and sizes alone. The
 * output size is checked before an image is allocated; the source is then turned, the bounds of
 * its turned frame are scaled from panel to output, and whatever falls outside the image is cut
 * off. Optionally a small copy of the whole picture goes on top, near a corner.
 */
#include "design/PictureCrop.h"

#include "design/YUpGeometry.h"
#include "imaging/ImageMethods.h"
#include "platform/ImageFileReader.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kThumbnailShare = 0.25;
constexpr double kThumbnailMargin = 5.0;

QSizeF pointSize(const QImage &image)
{
    return QSizeF(image.size()) / image.devicePixelRatio();
}

} // namespace

QSize PictureCrop::allocatableSize(const QSizeF &pixels)
{
    // Rounding comes first, so 0.5 passes as one pixel and 0.4 is refused. The range tests must
    // precede the casts, since converting a double that does not fit an int is undefined.
    const double width = std::round(pixels.width());
    const double height = std::round(pixels.height());
    if (!std::isfinite(width) || !std::isfinite(height) || width < 1.0 || height < 1.0
        || width > ImageFileReader::maxSide || height > ImageFileReader::maxSide)
        return QSize();
    const QSize size(static_cast<int>(width), static_cast<int>(height));
    return ImageFileReader::isWithinLimits(size) ? size : QSize();
}

QImage PictureCrop::croppedImage(const QImage &source, double screenScale) const
{
    const QSize pixels = allocatableSize(sizeOutput);
    if (pixels.isEmpty())
        return QImage();
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull())
        return QImage();
    result.fill(Qt::transparent);
    if (source.isNull())
        return result;
    const QImage turned =
        pictureRotation == 0.0 ? source : ImageMethods::imageRotatedByDegrees(source, -pictureRotation);
    const QRectF covered = YUpGeometry::turnedBounds(pictureFrame, pictureRotation);
    const QSizeF output = sizeOutput / screenScale;
    // From panel units to output points, each axis by itself: 800 pixels at a scale of 2 are 400
    // points, so a panel 200 wide gives an sx of 2.
    const double sx = output.width() / panelSize.width();
    const double sy = output.height() / panelSize.height();

    QPainter painter(&result);
    painter.scale(screenScale, screenScale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target(covered.x() * sx, covered.y() * sy, covered.width() * sx, covered.height() * sy);
    painter.drawImage(YUpGeometry::toItemRect(target, output.height()), turned);
    if (bPrintThumbnailAtCorner) {
        // The thumbnail's longer side is a quarter of the shorter output side: an output of 400 by
        // 300 gives 75, and a 3 to 2 picture becomes 75 by 50.
        const double t = std::min(output.width(), output.height()) * kThumbnailShare;
        const QSizeF size = pointSize(turned);
        const QSizeF thumb = size.width() >= size.height() ? QSizeF(t, t * size.height() / size.width())
                                                           : QSizeF(t * size.width() / size.height(), t);
        const QRectF place(QPointF(kThumbnailMargin, kThumbnailMargin), thumb);
        painter.drawImage(YUpGeometry::toItemRect(place, output.height()), cornerThumbnail(turned, covered));
    }
    return result;
}

// The whole picture with the visible part outlined in white and black.
QImage PictureCrop::cornerThumbnail(const QImage &picture, const QRectF &covered) const
{
    QImage thumbnail(picture.size(), QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::transparent);
    QPainter painter(&thumbnail);
    const QSizeF size = pointSize(picture);
    painter.drawImage(QRectF(QPointF(0, 0), size), picture);
    const double lineWidth = std::max(1.0, std::min(size.width(), size.height()) * 0.01);
    // From panel to thumbnail: a picture 600 wide that covers x from -50 to 250 gives a k of 2, so
    // a panel 200 wide is outlined from 100 to 500.
    const double k = size.width() / covered.width();
    const QRectF visible(-covered.x() * k, -covered.y() * k, panelSize.width() * k, panelSize.height() * k);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, lineWidth));
    painter.drawRect(YUpGeometry::toItemRect(visible, size.height()));
    painter.setPen(QPen(Qt::black, lineWidth));
    // Moved in by one line width, the black line lies beside the white one, so the outline shows
    // on light and dark pictures.
    const QRectF inner = visible.adjusted(lineWidth, lineWidth, -lineWidth, -lineWidth);
    painter.drawRect(YUpGeometry::toItemRect(inner, size.height()));
    return thumbnail;
}
