/*
 * Scales a design by building a new one from rescaled copies of its objects, and draws it by
 * letting the objects paint themselves in list order.
 */
#include "design/CanvasDesign.h"

#include "design/CanvasObjectGeometry.h"

CanvasDesign::CanvasDesign(const QSizeF &canvasSize, const QList<CanvasObjectModel> &objects)
    : m_canvasSize(canvasSize), m_objects(objects)
{
}

CanvasDesign CanvasDesign::scaledToSize(const QSizeF &size) const
{
    const std::optional<QSizeF> zoom = CanvasObjectGeometry::zoomRatio(m_canvasSize, size);
    if (!zoom)
        return CanvasDesign(size, m_objects);
    QList<CanvasObjectModel> scaled;
    scaled.reserve(m_objects.size());
    for (const CanvasObjectModel &object : m_objects)
        scaled.append(object.rescaled(*zoom));
    return CanvasDesign(size, scaled);
}

void CanvasDesign::renderTree(QPainter &painter) const
{
    // The objects' coordinates run y up, so each needs the canvas height to find its place from
    // the top.
    for (const CanvasObjectModel &object : m_objects)
        object.paint(painter, m_canvasSize.height());
}
