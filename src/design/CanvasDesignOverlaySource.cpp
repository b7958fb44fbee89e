#include "design/CanvasDesignOverlaySource.h"

#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace {

// The pixels of the picture that something drawn within bounds may touch: the bounds and
// one more pixel all round for the smoothing of edges, rounded outwards. Clipped before
// rounding, so an object far off the picture never overflows a pixel coordinate.
QRect coveredPixels(const QRectF &bounds, const QSize &pictureSize)
{
    const double edges[] = {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()};
    for (const double edge : edges) {
        if (!std::isfinite(edge))
            return QRect();
    }
    const QRectF clipped = bounds.adjusted(-1, -1, 1, 1).intersected(QRectF(QPointF(0, 0), QSizeF(pictureSize)));
    return clipped.isEmpty() ? QRect() : clipped.toAlignedRect();
}

} // namespace

CanvasDesignOverlaySource::CanvasDesignOverlaySource(CanvasDesign design) : m_design(std::move(design))
{
}

QList<ExportOverlayPiece> CanvasDesignOverlaySource::renderOverlay(const QSize &pixelSize) const
{
    if (pixelSize.isEmpty() || m_design.objects().isEmpty())
        return {};
    const CanvasDesign scaled = m_design.scaledToSize(QSizeF(pixelSize));
    const double height = pixelSize.height();
    QList<ExportOverlayPiece> pieces;
    for (const CanvasObjectModel &object : scaled.objects()) {
        const QRect box = coveredPixels(object.drawnBounds(height), pixelSize);
        if (box.isEmpty())
            continue;
        QImage pixels(box.size(), QImage::Format_ARGB32_Premultiplied);
        if (pixels.isNull())
            throw std::runtime_error("There is not enough memory to draw the design");
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(-box.topLeft());
        object.paint(painter, height);
        painter.end();
        pieces.append({box.topLeft(), pixels});
    }
    return pieces;
}
