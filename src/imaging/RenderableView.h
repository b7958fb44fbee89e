#pragma once

#include <QSizeF>

class QPainter;

// Something that can draw itself and everything inside it onto a painter, such as the
// design canvas. The painter's origin is the top left of the bounds, y pointing down,
// one unit per point.
class RenderableView
{
public:
    virtual ~RenderableView() = default;

    virtual QSizeF boundsSize() const = 0;
    virtual void renderTree(QPainter &painter) const = 0;
};
