/*
 * Holds the arithmetic for placing, sizing and rescaling canvas objects, without any state. A
 * rescale first gets its per-axis ratio from zoomRatio, which refuses unusable sizes, and then
 * feeds that ratio to the centre, size and font rules. The grid rules do the same for copies, with
 * the cell counts as divisors, so rows and columns must be above zero.
 */
#include "design/CanvasObjectGeometry.h"

#include <algorithm>
#include <cmath>

QSizeF CanvasObjectGeometry::textObjectSize(const QSizeF &textSize, bool hasText)
{
    if (!hasText)
        return QSizeF(kEmptyTextSide, kEmptyTextSide);
    return QSizeF(textSize.width() + 2 * kTextPadding, textSize.height());
}

double CanvasObjectGeometry::borderWidth(double widthImageFrame, const QSizeF &size)
{
    // The negated test also sends NaN here, which a plain test for 0 or less would let through.
    if (!(widthImageFrame > 0.0))
        return 0.0;
    // A width of 10 on a 200 by 100 object gives 10 * 100 * 0.5 / 100 = 5; a width of 1 on a 40 by
    // 40 object gives 0.2, raised to 1.
    return std::max(1.0, widthImageFrame * std::min(size.width(), size.height()) * 0.5 / 100.0);
}

double CanvasObjectGeometry::cornerRadius(double radiusPercent, const QSizeF &size)
{
    return radiusPercent * std::min(size.width(), size.height()) * 0.5;
}

QRectF CanvasObjectGeometry::frameAround(const QPointF &center, const QSizeF &size)
{
    return QRectF(center.x() - size.width() / 2, center.y() - size.height() / 2, size.width(), size.height());
}

QSizeF CanvasObjectGeometry::atLeastMinimum(const QSizeF &size)
{
    return QSizeF(std::max(kMinimumSide, size.width()), std::max(kMinimumSide, size.height()));
}

double CanvasObjectGeometry::laidOutCoordinate(double value)
{
    // NaN is tested first because clamp cannot bound it; infinities end at the limits.
    return std::isnan(value) ? 0.0 : std::clamp(value, -kLargestCoordinate, kLargestCoordinate);
}

double CanvasObjectGeometry::laidOutSide(double value)
{
    return std::isnan(value) ? kMinimumSide : std::clamp(value, kMinimumSide, kLargestCoordinate);
}

bool CanvasObjectGeometry::isUsableSize(const QSizeF &size)
{
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0.0
        && size.height() > 0.0;
}

std::optional<QSizeF> CanvasObjectGeometry::zoomRatio(const QSizeF &from, const QSizeF &to)
{
    if (!isUsableSize(from) || !isUsableSize(to))
        return std::nullopt;
    return QSizeF(to.width() / from.width(), to.height() / from.height());
}

double CanvasObjectGeometry::fontFactor(const QSizeF &zoom)
{
    // A zoom of 2 by 0.5 lies 1 and 0.5 away from 1, so the fonts double.
    return std::abs(1.0 - zoom.width()) >= std::abs(1.0 - zoom.height()) ? zoom.width() : zoom.height();
}

QPointF CanvasObjectGeometry::scaledCenter(const QPointF &center, const QSizeF &zoom)
{
    return QPointF(center.x() * zoom.width(), center.y() * zoom.height());
}

QSizeF CanvasObjectGeometry::scaledSize(const QSizeF &size, const QSizeF &zoom)
{
    return atLeastMinimum(QSizeF(size.width() * zoom.width(), size.height() * zoom.height()));
}

QRectF CanvasObjectGeometry::gridCopyFrame(const QRectF &frame, const QSizeF &canvasSize, int row, int column,
                                           int rows, int columns)
{
    // On an 800 by 600 canvas with 2 rows and 2 columns, a 200 by 120 frame at (100, 60) copied to
    // row 1, column 1 lands at (450, 330), 100 by 60.
    return QRectF(column * canvasSize.width() / columns + frame.x() / columns,
                  row * canvasSize.height() / rows + frame.y() / rows, frame.width() / columns, frame.height() / rows);
}

double CanvasObjectGeometry::gridFontFactor(int rows, int columns)
{
    return std::max(1.0 / columns, 1.0 / rows);
}
