#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

// The one place where the program's geometry (origin bottom-left, y up, angles in
// degrees counter-clockwise) meets Graphics View's (origin top-left, y down, angles
// clockwise). Frames are relative to the parent's bounds; an item's own coordinates in
// Graphics View have their origin at its top-left corner.
class YUpGeometry
{
public:
    YUpGeometry() = delete;

    // The item position of a frame: its top-left corner in the parent's item coordinates.
    static QPointF itemPosition(const QRectF &frame, qreal parentHeight);
    // Frames turn about their centre.
    static QPointF rotationOrigin(const QSizeF &size);
    static qreal itemRotation(qreal degrees);
    static qreal rotationFromItem(qreal itemDegrees);
    // From a frame's own item coordinates to its parent's, the frame turned by degrees
    // about its centre: what an item's position and rotation do, for painters without items.
    static QTransform frameTransform(const QRectF &frame, qreal parentHeight, qreal degrees);
    // The box a frame covers when turned by degrees about its centre; the same in y-up and
    // y-down coordinates.
    static QRectF turnedBounds(const QRectF &frame, qreal degrees);

    // Between a box's y-up coordinates and its item coordinates, for a box of that height.
    static QPointF toItemPoint(const QPointF &point, qreal height);
    static QPointF fromItemPoint(const QPointF &itemPoint, qreal height);
    static QRectF toItemRect(const QRectF &rect, qreal height);
    static QRectF fromItemRect(const QRectF &itemRect, qreal height);
};
