/*
 * Converts frames, points and angles between the y-up and y-down systems by mirroring y within a
 * given height and negating angles. The functions keep no state, and the height passed must be
 * that of the box the coordinates are relative to.
 */
#include "design/YUpGeometry.h"

#include <cmath>

QPointF YUpGeometry::itemPosition(const QRectF &frame, qreal parentHeight)
{
    // A y-up frame's y is its bottom edge, so the height comes off as well: y 10 and height 20 in
    // a parent of 100 put the top at 70.
    return QPointF(frame.x(), parentHeight - frame.y() - frame.height());
}

QPointF YUpGeometry::rotationOrigin(const QSizeF &size)
{
    return QPointF(size.width() / 2, size.height() / 2);
}

qreal YUpGeometry::itemRotation(qreal degrees)
{
    return -degrees;
}

qreal YUpGeometry::rotationFromItem(qreal itemDegrees)
{
    return -itemDegrees;
}

QTransform YUpGeometry::frameTransform(const QRectF &frame, qreal parentHeight, qreal degrees)
{
    const QPointF position = itemPosition(frame, parentHeight);
    const QPointF origin = rotationOrigin(frame.size());
    QTransform transform;
    // QTransform applies the last call to a point first: the centre moves to the origin, the turn
    // happens there, and the result moves into the parent. At 0 degrees only the shift by position
    // remains.
    transform.translate(position.x() + origin.x(), position.y() + origin.y());
    transform.rotate(itemRotation(degrees));
    transform.translate(-origin.x(), -origin.y());
    return transform;
}

QRectF YUpGeometry::turnedBounds(const QRectF &frame, qreal degrees)
{
    const double radians = degrees * M_PI / 180.0;
    // Absolute values keep the box's sides positive in every quadrant. A 100 by 50 frame turned by
    // 90 degrees gives about 50 by 100 around the same centre.
    const double c = std::abs(std::cos(radians));
    const double s = std::abs(std::sin(radians));
    const QSizeF size(frame.width() * c + frame.height() * s, frame.width() * s + frame.height() * c);
    return QRectF(frame.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

QPointF YUpGeometry::toItemPoint(const QPointF &point, qreal height)
{
    return QPointF(point.x(), height - point.y());
}

QPointF YUpGeometry::fromItemPoint(const QPointF &itemPoint, qreal height)
{
    return QPointF(itemPoint.x(), height - itemPoint.y());
}

QRectF YUpGeometry::toItemRect(const QRectF &rect, qreal height)
{
    return QRectF(itemPosition(rect, height), rect.size());
}

QRectF YUpGeometry::fromItemRect(const QRectF &itemRect, qreal height)
{
    // The same mirroring undoes itself: top 70 and height 20 in 100 give y 10 again.
    return QRectF(itemRect.x(), height - itemRect.y() - itemRect.height(), itemRect.width(),
                  itemRect.height());
}
