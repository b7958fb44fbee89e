/*
 * Works out, from plain numbers and without touching a view, where resize handles sit and what
 * frame results from dragging one. The same Handle value links the three uses: placing a handle,
 * resizing by it, and choosing the sides and cursor that go with it. Y grows upwards, so the
 * bottom edge lies at y and the top at y + height.
 */
#include "canvas/EdgeDragGeometry.h"

QRectF EdgeDragGeometry::handleFrame(Handle handle, const QSizeF &size, double widthEdge)
{
    const double w = size.width();
    const double h = size.height();
    const double e = widthEdge;
    switch (handle) {
    case EdgeBottom:
        // Edges stop widthEdge short of both ends so that they don't overlap the corner squares:
        // for a 100 by 60 view and 5 thick handles the bottom edge is (5, 0, 90, 5).
        return QRectF(e, 0, w - 2 * e, e);
    case EdgeRight:
        return QRectF(w - e, e, e, h - 2 * e);
    case EdgeTop:
        return QRectF(e, h - e, w - 2 * e, e);
    case EdgeLeft:
        return QRectF(0, e, e, h - 2 * e);
    case CornerLeftBottom:
        return QRectF(0, 0, e, e);
    case CornerRightBottom:
        return QRectF(w - e, 0, e, e);
    case CornerLeftTop:
        return QRectF(0, h - e, e, e);
    case CornerRightTop:
        return QRectF(w - e, h - e, e, e);
    }
    return QRectF();
}

QRectF EdgeDragGeometry::resizedFrame(Handle handle, const QRectF &frame, const QPointF &delta,
                                      double minimum, bool keepAspect)
{
    const double x = frame.x();
    const double y = frame.y();
    const double w = frame.width();
    const double h = frame.height();
    const double dx = delta.x();
    const double dy = delta.y();
    switch (handle) {
    case EdgeBottom:
        if (h - dy > minimum)
            return QRectF(x, y + dy, keepAspect ? w * (h - dy) / h : w, h - dy);
        break;
    case EdgeTop:
        if (h + dy > minimum)
            return QRectF(x, y, keepAspect ? w * (h + dy) / h : w, h + dy);
        break;
    case EdgeLeft:
        if (w - dx > minimum)
            return QRectF(x + dx, y, w - dx, keepAspect ? h * (w - dx) / w : h);
        break;
    case EdgeRight:
        if (w + dx > minimum)
            return QRectF(x, y, w + dx, keepAspect ? h * (w + dx) / w : h);
        break;
    case CornerLeftBottom:
        if (h - dy > minimum && w - dx > minimum) {
            // The vertical movement sets the size and dx is used just for the minimum test.
            // Dragging a 200 by 100 frame at (0, 0) by dy = -50 gives height 150, width 300 and x
            // = -100, so the right side stays at 200 and the top at 100.
            const double newWidth = w * (h - dy) / h;
            return QRectF(x - (newWidth - w), y + dy, newWidth, h - dy);
        }
        break;
    case CornerLeftTop:
        if (h + dy > minimum && w - dx > minimum) {
            const double newWidth = w * (h + dy) / h;
            return QRectF(x - (newWidth - w), y, newWidth, h + dy);
        }
        break;
    case CornerRightBottom:
        if (h - dy > minimum)
            return QRectF(x, y + dy, w * (h - dy) / h, h - dy);
        break;
    case CornerRightTop:
        // Here the horizontal movement sets the size and dy plays no part.
        if (w + dx > minimum)
            return QRectF(x, y, w + dx, h * (w + dx) / w);
        break;
    }
    return frame;
}

EdgeDragGeometry::Sides EdgeDragGeometry::sides(Handle handle)
{
    Sides sides;
    sides.left = handle == EdgeLeft || handle == CornerLeftBottom || handle == CornerLeftTop;
    sides.right = handle == EdgeRight || handle == CornerRightBottom || handle == CornerRightTop;
    sides.top = handle == EdgeTop || handle == CornerLeftTop || handle == CornerRightTop;
    sides.bottom = handle == EdgeBottom || handle == CornerLeftBottom || handle == CornerRightBottom;
    return sides;
}

// Linux cursor themes carry diagonal resize arrows, which stand in for a turned
// corner-arrow picture.
Qt::CursorShape EdgeDragGeometry::cursorShape(Handle handle)
{
    switch (handle) {
    case EdgeBottom:
    case EdgeTop:
        return Qt::SizeVerCursor;
    case EdgeLeft:
    case EdgeRight:
        return Qt::SizeHorCursor;
    case CornerLeftTop:
    case CornerRightBottom:
        return Qt::SizeFDiagCursor;
    case CornerRightTop:
    case CornerLeftBottom:
        return Qt::SizeBDiagCursor;
    }
    return Qt::ArrowCursor;
}
