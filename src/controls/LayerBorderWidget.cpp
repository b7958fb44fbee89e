/*
 * Draws a border above the content of its host, whose child it is and with which it is deleted. It
 * filters the host's events to follow its size and to rise above children added later, and lets
 * mouse events through.
 */
#include "controls/LayerBorderWidget.h"

#include <QEvent>
#include <QPainter>

LayerBorderWidget::LayerBorderWidget(QWidget *host, const RgbaColor &color, double width)
    : QWidget(host), m_color(color), m_width(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(host->rect());
    host->installEventFilter(this);
    raise();
}

bool LayerBorderWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    else if (event->type() == QEvent::ChildAdded)
        raise();
    return QWidget::eventFilter(watched, event);
}

void LayerBorderWidget::paintEvent(QPaintEvent *)
{
    if (m_width <= 0.0)
        return;
    // The border lies inside the bounds, like a layer's.
    const double half = m_width / 2;
    QPainter painter(this);
    QPen pen(m_color.toQColor(), m_width);
    // Gives square corners; the pen's default bevel join would cut them off.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // With width 1 the outline runs 0.5 inside each edge, so its stroke covers 0 to 1.
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}
