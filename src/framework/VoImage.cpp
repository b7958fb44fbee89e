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
    QImage layer = overlay;
    layer.setDevicePixelRatio(1.0);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(qBound(0.0, imageAdded * alphaImageAdded, 1.0));
    painter.drawImage(QRect(QPoint(0, 0), result.size()), layer);
    painter.end();
    return result;
}
