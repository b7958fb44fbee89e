/*
 * Converts between y-up frames and Qt's y-down widget geometry, using the parent's height for the
 * flip, so a frame holds only for the parent's height at that moment.
 */
#include "controls/WidgetFrame.h"

#include "design/YUpGeometry.h"

#include <QWidget>

QRect WidgetFrame::widgetRect(const QRectF &frame, qreal parentHeight)
{
    const QRectF rect = YUpGeometry::toItemRect(frame, parentHeight);
    const int left = qRound(rect.left());
    const int top = qRound(rect.top());
    // Edges at 10.4 and 20.8 become 10 and 21, a width of 11; rounding the width itself would give
    // 10 and leave a gap.
    return QRect(left, top, qRound(rect.right()) - left, qRound(rect.bottom()) - top);
}

void WidgetFrame::setFrame(QWidget *widget, const QRectF &frame)
{
    const QWidget *parent = widget->parentWidget();
    if (parent == nullptr) {
        widget->resize(widgetRect(QRectF(QPointF(), frame.size()), frame.height()).size());
        return;
    }
    widget->setGeometry(widgetRect(frame, parent->height()));
}

QRectF WidgetFrame::frame(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    const QRectF geometry(widget->geometry());
    return parent == nullptr ? QRectF(QPointF(), geometry.size())
                             : YUpGeometry::fromItemRect(geometry, parent->height());
}

QPointF WidgetFrame::pointFromGlobal(const QWidget *widget, const QPointF &globalPos)
{
    return YUpGeometry::fromItemPoint(widget->mapFromGlobal(globalPos), widget->height());
}
