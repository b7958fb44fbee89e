#pragma once

#include <QPointF>
#include <QSizeF>

#include <memory>

class HnTextView;
class WqWatermarkView;

// Objects on a canvas for the canvas tests.
class CanvasFixtures
{
public:
    // An image object of that size about the centre, added as a click adds one.
    static std::shared_ptr<HnTextView> image(WqWatermarkView &canvas, const QPointF &center, const QSizeF &size);
    // The font size of the object's first run.
    static double fontSize(const HnTextView &object);
};
