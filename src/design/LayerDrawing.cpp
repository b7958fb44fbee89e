/*
 * Fills and outlines a rounded rectangle for a layer. Both drawing methods pass the radius through
 * the same clamp, so the border's outer edge follows the background's corners, and both leave the
 * painter's state as it was.
 */
#include "design/LayerDrawing.h"

#include <QPainter>

#include <algorithm>

double LayerDrawing::clampedRadius(double radius, const QRectF &bounds)
{
    // A radius of 80 on bounds of 100 by 60 becomes 30.
    return std::clamp(radius, 0.0, std::min(bounds.width(), bounds.height()) / 2);
}

void LayerDrawing::fillBackground(QPainter &painter, const QRectF &bounds, double radius, const RgbaColor &color)
{
    if (!(color.alphaComponent() > 0.0))
        return;
    const double r = clampedRadius(radius, bounds);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color.toQColor());
    painter.drawRoundedRect(bounds, r, r);
    painter.restore();
}

void LayerDrawing::strokeBorder(QPainter &painter, const QRectF &bounds, double radius, double width,
                                const RgbaColor &color)
{
    if (!(width > 0.0))
        return;
    const double half = width / 2;
    // The pen is centred on its path, so the path moves in by half the width and its radius
    // shrinks alike: radius 10 and width 4 give a path radius of 8.
    const double inner = std::max(0.0, clampedRadius(radius, bounds) - half);
    QPen pen(color.toQColor(), width);
    // Keeps the corners square when the path radius is 0.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRoundedRect(bounds.adjusted(half, half, -half, -half), inner, inner);
    painter.restore();
}
