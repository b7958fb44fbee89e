#pragma once

#include <QImage>

class QWidget;

// A widget and its children drawn into a transparent image of the widget's size, one
// pixel per point, without the window background: what the widget paints itself.
class WidgetImage
{
public:
    static QImage render(QWidget *widget);
};
