#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <Qt>

// The geometry of the eight resize handles: where each sits and how dragging it changes
// a frame. Coordinates have y up.
class EdgeDragGeometry
{
public:
    enum Handle {
        EdgeBottom,
        EdgeRight,
        EdgeTop,
        EdgeLeft,
        CornerLeftBottom,
        CornerRightBottom,
        CornerLeftTop,
        CornerRightTop,
    };
    // The sides of the frame that a handle moves.
    struct Sides
    {
        bool left = false;
        bool right = false;
        bool top = false;
        bool bottom = false;
    };

    EdgeDragGeometry() = delete;

    // The handle's frame in a view of that size, for handles widthEdge thick.
    static QRectF handleFrame(Handle handle, const QSizeF &size, double widthEdge);
    // The frame after the handle moved by delta: a side that would become minimum or
    // shorter leaves the frame as it is. Corners always keep the aspect ratio, edges only
    // when keepAspect is set; the sides opposite the handle stay where they are.
    static QRectF resizedFrame(Handle handle, const QRectF &frame, const QPointF &delta, double minimum,
                               bool keepAspect);
    static Sides sides(Handle handle);
    static Qt::CursorShape cursorShape(Handle handle);
};
