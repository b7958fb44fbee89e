/*
 * Paints a view's border from a child item that reads size, radius, width and colour from the view
 * at each paint, so it stores no copy that could go stale.
 */
#include "canvas/LayerBorderItem.h"

#include "canvas/ViewItem.h"
#include "design/LayerDrawing.h"

#include <limits>

LayerBorderItem::LayerBorderItem(ViewItem *view) : QGraphicsItem(view), m_view(view)
{
    setAcceptedMouseButtons(Qt::NoButton);
    // The largest possible Z value keeps the border above siblings with lower values.
    setZValue(std::numeric_limits<qreal>::max());
}

void LayerBorderItem::viewChanged()
{
    prepareGeometryChange();
    update();
}

QRectF LayerBorderItem::boundingRect() const
{
    return m_view->boundingRect();
}

void LayerBorderItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The owner paints such a view itself, so this item draws nothing for it.
    if (m_view->isPaintedByOwner())
        return;
    LayerDrawing::strokeBorder(*painter, boundingRect(), m_view->layerCornerRadius(), m_view->layerBorderWidth(),
                               m_view->layerBorderColor());
}
