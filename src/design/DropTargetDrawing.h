#pragma once

#include <QRectF>

class QPainter;

// The marks of a view that takes dropped pictures, drawn within its bounds (y down).
class DropTargetDrawing
{
public:
    // An empty place for a picture: a dark rounded panel with a white outline of the
    // given width, and a white arrow into a tray when it takes drops.
    static void drawPlaceholder(QPainter &painter, const QRectF &bounds, double lineWidth, bool takesDrops);
    // The accent frame of a view that a picture is being dragged over.
    static void drawHighlight(QPainter &painter, const QRectF &bounds);

    static constexpr double kHighlightWidth = 4.0;
};
