/*
 * Converts positions, rectangles and angles between coordinates with y pointing up and Qt's items
 * with y pointing down.
 */
#include "canvas/SpecGeometry.h"

// A frame's origin is its bottom corner and an item's its top one, so the height is subtracted
// too: y 10 and height 20 in a parent of 100 give 70.
QPointF SpecGeometry::itemPosition(const QRectF &frame, qreal parentHeight)
{
    return QPointF(frame.x(), parentHeight - frame.y() - frame.height());
}

QPointF SpecGeometry::rotationOrigin(const QSizeF &size)
{
    return QPointF(size.width() / 2, size.height() / 2);
}

qreal SpecGeometry::itemRotation(qreal degrees)
{
    return -degrees;
}

qreal SpecGeometry::rotationFromItem(qreal itemDegrees)
{
    return -itemDegrees;
}

QPointF SpecGeometry::toItemPoint(const QPointF &point, qreal height)
{
    return QPointF(point.x(), height - point.y());
}

QPointF SpecGeometry::fromItemPoint(const QPointF &itemPoint, qreal height)
{
    return QPointF(itemPoint.x(), height - itemPoint.y());
}

QRectF SpecGeometry::toItemRect(const QRectF &rect, qreal height)
{
    return QRectF(itemPosition(rect, height), rect.size());
}

// The flip is its own inverse: 100 - 70 - 20 leads back to 10.
QRectF SpecGeometry::fromItemRect(const QRectF &itemRect, qreal height)
{
    return QRectF(itemRect.x(), height - itemRect.y() - itemRect.height(), itemRect.width(),
                  itemRect.height());
}
