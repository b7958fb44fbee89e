/*
 * Paints the marks of a drop target straight onto the caller's painter: a dimmed empty place,
 * optionally with an arrow and tray centred in it, or an accent frame. Both entry points save the
 * painter before changing it and restore it afterwards, so the helper for the arrow may set pen
 * and brush freely and relies on its caller for antialiasing.
 */
#include "design/DropTargetDrawing.h"

#include "records/AppGlobals.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr double kHighlightInset = 4.0;
// Keeps an outline up to 4 wide inside the bounds, as half its width falls outside the inset
// rectangle.
constexpr double kPlaceholderInset = 2.0;
constexpr double kPlaceholderRadius = 2.0;
constexpr double kDropPictureShare = 0.8;

// A white arrow into a tray: an empty place that takes a picture.
void drawDropPicture(QPainter &painter, const QRectF &rect)
{
    const double w = rect.width();
    const double h = rect.height();
    // The line scales with the picture but stays at least 1 wide: 4.8 for a side of 80, 1 for a
    // side of 10.
    QPen pen(Qt::white, std::max(1.0, w * 0.06));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath tray;
    tray.moveTo(rect.left() + w * 0.1, rect.top() + h * 0.55);
    tray.lineTo(rect.left() + w * 0.1, rect.top() + h * 0.9);
    tray.lineTo(rect.left() + w * 0.9, rect.top() + h * 0.9);
    tray.lineTo(rect.left() + w * 0.9, rect.top() + h * 0.55);
    painter.drawPath(tray);
    QPainterPath arrow;
    arrow.moveTo(rect.left() + w * 0.5, rect.top() + h * 0.1);
    arrow.lineTo(rect.left() + w * 0.5, rect.top() + h * 0.7);
    arrow.moveTo(rect.left() + w * 0.3, rect.top() + h * 0.5);
    arrow.lineTo(rect.left() + w * 0.5, rect.top() + h * 0.7);
    arrow.lineTo(rect.left() + w * 0.7, rect.top() + h * 0.5);
    painter.drawPath(arrow);
}

} // namespace

void DropTargetDrawing::drawPlaceholder(QPainter &painter, const QRectF &bounds, double lineWidth, bool takesDrops)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF inset = bounds.adjusted(kPlaceholderInset, kPlaceholderInset, -kPlaceholderInset, -kPlaceholderInset);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.3f));
    painter.setPen(QPen(Qt::white, lineWidth));
    painter.drawRoundedRect(inset, kPlaceholderRadius, kPlaceholderRadius);
    if (takesDrops) {
        // The shorter side decides, so the picture stays square: bounds of 200 by 100 give a side
        // of 80, placed 60 from the left and 10 from the top.
        const double side = kDropPictureShare * std::min(bounds.width(), bounds.height());
        drawDropPicture(painter, QRectF(bounds.x() + (bounds.width() - side) / 2,
                                        bounds.y() + (bounds.height() - side) / 2, side, side));
    }
    painter.restore();
}

void DropTargetDrawing::drawHighlight(QPainter &painter, const QRectF &bounds)
{
    painter.save();
    painter.setPen(QPen(colorAccentPink().toQColor(), kHighlightWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(bounds.adjusted(kHighlightInset, kHighlightInset, -kHighlightInset, -kHighlightInset));
    painter.restore();
}
