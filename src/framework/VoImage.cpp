#include "framework/VoImage.h"

#include "platform/ImageFileReader.h"

#include <QPainter>
#include <QtMath>

QImage VoImage::thumbnailWithContentsOfURL(const QUrl &url, double maxPixelSize)
{
    if (!url.isLocalFile() || !(maxPixelSize >= 1.0))
        return {};
    const int limit = maxPixelSize >= ImageFileReader::maxSide ? ImageFileReader::maxSide
                                                               : qFloor(maxPixelSize);
    return ImageFileReader::read(url.toLocalFile(), limit);
}

QImage VoImage::thumbnailFittedInBox(const QUrl &url, double maxPixelSize, double side)
{
    // Bounding to maxPixelSize and then fitting into the square box gives the picture
    // that bounding straight to the box gives, so the decoder is asked for the small
    // size at once and can skip most of its work (scaled JPEG decoding, RAW previews).
    const QImage thumbnail = thumbnailWithContentsOfURL(url, qMin(maxPixelSize, side));
    if (thumbnail.isNull())
        return {};
    return thumbnail.convertToFormat(thumbnail.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                 : QImage::Format_RGB32);
}

QImage VoImage::imageWithAddingImage(const QImage &base, const QImage &overlay, double imageAdded,
                                     double alphaImageAdded)
{
    if (base.isNull())
        return {};
    QImage result = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Pixels, not points: the result has exactly the base's pixel size.
    result.setDevicePixelRatio(1.0);
    if (overlay.isNull())
        return result;
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(qBound(0.0, imageAdded * alphaImageAdded, 1.0));
    // The source rectangle is in the overlay's pixels, whatever its device pixel ratio.
    painter.drawImage(QRectF(result.rect()), overlay, QRectF(overlay.rect()));
    painter.end();
    return result;
}
