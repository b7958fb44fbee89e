/*
 * Paints the bar as a single rectangle on each repaint: a fraction of 0.25 on a widget 200 wide
 * fills the left 50.
 */
#include "controls/WqProgressIndicator.h"

#include "records/AppGlobals.h"

#include <QPainter>

WqProgressIndicator::WqProgressIndicator(QWidget *parent) : DoubleProgressIndicator(parent) {}

void WqProgressIndicator::paintEvent(QPaintEvent *)
{
    const std::optional<double> filled = fraction(doubleValue(), maxValue());
    if (!filled || *filled <= 0.0)
        return;
    QPainter painter(this);
    painter.fillRect(QRectF(0.0, 0.0, width() * *filled, height()), colorAccentPink().toQColor());
}
