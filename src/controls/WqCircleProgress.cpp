/*
 * Paints progress as a wedge: paintEvent() turns the value's share of the range into an end angle,
 * and drawTheArcWithColor() builds the path, then fills and strokes it.
 */
#include "controls/WqCircleProgress.h"

#include "records/AppGlobals.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kRadiusShare = 0.35;
constexpr double kArcOutset = 2.0;
constexpr double kFillAlpha = 0.3;
} // namespace

WqCircleProgress::WqCircleProgress(QWidget *parent) : DoubleProgressIndicator(parent) {}

void WqCircleProgress::paintEvent(QPaintEvent *)
{
    // Written negated so that a NaN value draws nothing either.
    if (!(doubleValue() > minValue()))
        return;
    const std::optional<double> done = fraction(doubleValue() - minValue(), maxValue() - minValue());
    if (!done)
        return;
    QPainterPath path;
    // A quarter done runs from -90 to 0 degrees, from the bottom to the right-hand side.
    drawTheArcWithColor(&path, kStartAngle, *done * 360.0 + kStartAngle, colorAccentPink().toQColor(), kLineWidth);
}

// Qt's arcs turn counter-clockwise on the screen for positive angles just as the y-up
// angles do, so the angles go in unchanged; only the closing point's y is flipped.
void WqCircleProgress::drawTheArcWithColor(QPainterPath *path, double startAngle, double endAngle,
                                           const QColor &color, double lineWidth)
{
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double radius = kRadiusShare * std::min(width(), height());
    const double arcRadius = radius + kArcOutset;
    path->moveTo(centre);
    path->arcTo(QRectF(centre.x() - arcRadius, centre.y() - arcRadius, 2 * arcRadius, 2 * arcRadius), startAngle,
                endAngle - startAngle);
    // The turn is measured from the bottom, so this edge fits only a wedge starting at -90
    // degrees. A sweep of 90 gives sin -1 and cos 0, a point straight right of the centre.
    const double turn = -(endAngle - startAngle) * M_PI / 180.0;
    // Meets the end of the arc only while lineWidth equals kArcOutset, as both are 2 now.
    const double edge = radius + lineWidth;
    path->moveTo(centre.x() - std::sin(turn) * edge, centre.y() + std::cos(turn) * edge);
    path->lineTo(centre);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = color;
    fill.setAlphaF(float(kFillAlpha));
    painter.fillPath(*path, fill);
    painter.strokePath(*path, QPen(color, lineWidth));
}
