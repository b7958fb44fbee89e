#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// The layout rules of canvas objects and of the canvas's rescale, in the program's
// coordinates (origin bottom-left, y up), shared by the live canvas and its snapshots.
class CanvasObjectGeometry
{
public:
    // Text sits this far in from either side of a text object.
    static constexpr double kTextPadding = 5.0;
    // A text object without text.
    static constexpr double kEmptyTextSide = 20.0;
    // No scaling makes a side smaller.
    static constexpr double kMinimumSide = 1.0;
    // Places and sides from outside the program (a stored design) stay within this far
    // from the origin, far beyond any picture, so every layout and drawing stays finite.
    static constexpr double kLargestCoordinate = 1.0e6;

    // A text object around its text: the text's width plus the padding by its height, or
    // kEmptyTextSide square without text.
    static QSizeF textObjectSize(const QSizeF &textSize, bool hasText);
    // The border of a frame width in percent of half the shorter side: none for 0 or less,
    // else at least one point.
    static double borderWidth(double widthImageFrame, const QSizeF &size);
    // Corner rounding as a fraction of half the shorter side.
    static double cornerRadius(double radiusPercent, const QSizeF &size);
    static QRectF frameAround(const QPointF &center, const QSizeF &size);
    // Sides held at kMinimumSide or more.
    static QSizeF atLeastMinimum(const QSizeF &size);
    // A coordinate from outside as the layout takes it: finite (0 for none) and within
    // kLargestCoordinate of the origin.
    static double laidOutCoordinate(double value);
    // A side from outside: finite and from kMinimumSide to kLargestCoordinate.
    static double laidOutSide(double value);

    // Both sides finite and above zero: a size that gives a ratio to scale objects by.
    static bool isUsableSize(const QSizeF &size);
    // New size over old per axis, or none when either size is not usable.
    static std::optional<QSizeF> zoomRatio(const QSizeF &from, const QSizeF &to);
    // The font factor of a rescale: the ratio farther from 1, the width's on a tie.
    static double fontFactor(const QSizeF &zoom);
    static QPointF scaledCenter(const QPointF &center, const QSizeF &zoom);

    // The frame of the copy in row `row` (0 at the bottom) and column `column` (0 at the
    // left) of a grid that divides the canvas: the frame as it would stand if the whole
    // canvas were shrunk into that cell.
    static QRectF gridCopyFrame(const QRectF &frame, const QSizeF &canvasSize, int row, int column, int rows,
                                int columns);
    // A text copy's fonts shrink by the larger of 1/rows and 1/columns.
    static double gridFontFactor(int rows, int columns);
    static QSizeF scaledSize(const QSizeF &size, const QSizeF &zoom);
};
