#include "controls/WidgetFrame.h"

#include "canvas/YUpGeometry.h"

#include <QWidget>

void WidgetFrame::setFrame(QWidget *widget, const QRectF &frame)
{
    const QWidget *parent = widget->parentWidget();
    if (parent == nullptr) {
        widget->resize(frame.size().toSize());
        return;
    }
    widget->setGeometry(YUpGeometry::toItemRect(frame, parent->height()).toRect());
}

QRectF WidgetFrame::frame(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    const QRectF geometry(widget->geometry());
    return parent == nullptr ? QRectF(QPointF(), geometry.size())
                             : YUpGeometry::fromItemRect(geometry, parent->height());
}
