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
    QList<const CanvasObjectModel *> drawn;
    QList<QRect> boxes;
    QRect united;
    qint64 boxPixels = 0;
    for (const CanvasObjectModel &object : scaled.objects()) {
        const QRect box = coveredPixels(object.drawnBounds(height), pixelSize);
        if (box.isEmpty())
            continue;
        drawn.append(&object);
        boxes.append(box);
        united |= box;
        boxPixels += qint64(box.width()) * box.height();
    }
    // Objects crowded so that their boxes hold more pixels than the box around them all
    // (a dense grid of copies) cost less drawn together.
    if (boxPixels > qint64(united.width()) * united.height())
        return {piece(united, drawn, height)};
    QList<ExportOverlayPiece> pieces;
    for (qsizetype i = 0; i < drawn.size(); ++i)
        pieces.append(piece(boxes.at(i), {drawn.at(i)}, height));
    return pieces;
}

ExportOverlayPiece CanvasDesignOverlaySource::piece(const QRect &box, const QList<const CanvasObjectModel *> &objects,
                                                    double canvasHeight)
{
    QImage pixels(box.size(), QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull())
        throw std::runtime_error("There is not enough memory to draw the design");
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-box.topLeft());
    for (const CanvasObjectModel *object : objects)
        object->paint(painter, canvasHeight);
    painter.end();
    return {box.topLeft(), pixels};
}
