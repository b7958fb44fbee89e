#include "canvas/LayerBorderItem.h"

#include "canvas/ViewItem.h"

#include <QPainter>

#include <algorithm>
#include <limits>

LayerBorderItem::LayerBorderItem(ViewItem *view) : QGraphicsItem(view), m_view(view)
{
    setAcceptedMouseButtons(Qt::NoButton);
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
    const double width = m_view->layerBorderWidth();
    if (width <= 0.0)
        return;
    // The border lies inside the bounds, its outer edge following the corner radius.
    const QRectF bounds = boundingRect();
    const double half = width / 2;
    const double innerRadius = std::max(0.0, m_view->clampedCornerRadius() - half);
    QPen pen(m_view->layerBorderColor().toQColor(), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawRoundedRect(bounds.adjusted(half, half, -half, -half), innerRadius, innerRadius);
}
