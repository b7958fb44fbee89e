#pragma once

#include "design/CanvasObjectModel.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSizeF>

// Canvas objects and pictures for the tests of what a design draws.
class DesignFixtures
{
public:
    // An opaque image object of one colour, its picture stretched over it, centred on the
    // point (from the canvas's bottom left), with no border.
    static CanvasObjectModel solidBlock(const QPointF &center, const QSizeF &size, const QColor &colour = Qt::red);
    // A 200 x 100 picture of three colours in quarters and halves, so a turned or moved
    // picture shows it.
    static QImage stripes();
};
