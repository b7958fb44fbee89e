#pragma once

#include <QRectF>

class QWidget;

// Widgets are placed with the program's frames: measured from the bottom-left corner of
// the parent, y up, in points. Qt's widget geometry is y-down from the top-left; the flip
// goes through canvas/YUpGeometry, the one conversion of the program.
class WidgetFrame
{
public:
    WidgetFrame() = delete;

    // Positions are rounded to whole points. A widget without a parent takes the size only.
    static void setFrame(QWidget *widget, const QRectF &frame);
    static QRectF frame(const QWidget *widget);
};
