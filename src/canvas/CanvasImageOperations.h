#pragma once

#include <QImage>

// The picture operations the picture holder needs: a Gaussian blur and a turn. Results
// have one pixel per point.
class CanvasImageOperations
{
public:
    CanvasImageOperations() = delete;

    // A blurred copy at the picture's pixel size; what the blur spreads beyond the
    // picture is cut off, so the edges fade. A radius of 0 or less gives a copy.
    static QImage gaussianBlur(const QImage &image, double radius);
    // The picture turned clockwise about its centre on a transparent canvas of the
    // turned bounds.
    static QImage rotatedByDegrees(const QImage &image, double degrees);
};
