#include "controls/WidgetFrame.h"

#include "canvas/YUpGeometry.h"

#include <QWidget>

namespace {

qreal parentHeightOf(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent != nullptr ? parent->height() : widget->height();
}

} // namespace

QRect WidgetFrame::widgetRect(const QRectF &frame, qreal parentHeight)
{
    const QRectF rect = YUpGeometry::toItemRect(frame, parentHeight);
    const int left = qRound(rect.left());
    const int top = qRound(rect.top());
    return QRect(left, top, qRound(rect.right()) - left, qRound(rect.bottom()) - top);
}

void WidgetFrame::setFrame(QWidget *widget, const QRectF &frame)
{
    widget->setGeometry(widgetRect(frame, parentHeightOf(widget)));
}

QRectF WidgetFrame::frame(const QWidget *widget)
{
    return YUpGeometry::fromItemRect(QRectF(widget->geometry()), parentHeightOf(widget));
}

QPointF WidgetFrame::pointFromGlobal(const QWidget *widget, const QPointF &globalPos)
{
    return YUpGeometry::fromItemPoint(widget->mapFromGlobal(globalPos), widget->height());
}
