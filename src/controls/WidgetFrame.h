#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

class QWidget;

// Frames of ordinary widgets in the program's coordinates: relative to the parent's
// bottom-left corner, y up, in points. Widgets keep whole-pixel geometry, so a frame is
// placed with each edge rounded on its own, and neighbouring frames still meet exactly.
class WidgetFrame
{
public:
    WidgetFrame() = delete;

    // The widget's rectangle for a frame in a parent of the given height.
    static QRect widgetRect(const QRectF &frame, qreal parentHeight);
    // Places the widget in its parent; a widget without a parent takes the size only.
    static void setFrame(QWidget *widget, const QRectF &frame);
    static QRectF frame(const QWidget *widget);
    // A global pointer position in the widget's own coordinates, y up.
    static QPointF pointFromGlobal(const QWidget *widget, const QPointF &globalPos);
};
