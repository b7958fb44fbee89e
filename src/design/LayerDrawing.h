#pragma once

#include "platform/RgbaColor.h"

#include <QRectF>

class QPainter;

// What a layer draws of itself: a background with rounded corners and a border that lies
// inside the bounds, its outer edge following the corner radius. The radius is clamped to
// half the shorter side.
class LayerDrawing
{
public:
    static double clampedRadius(double radius, const QRectF &bounds);
    static void fillBackground(QPainter &painter, const QRectF &bounds, double radius, const RgbaColor &color);
    static void strokeBorder(QPainter &painter, const QRectF &bounds, double radius, double width,
                             const RgbaColor &color);
};
