#pragma once

#include "platform/RgbaColor.h"

#include <QImage>
#include <QList>
#include <QSizeF>

class RenderableView;

// Rendering services: views into images, the screen scale and multi-stop gradients.
class BivoGraphic
{
public:
    // The view and everything inside it, drawn into a new image of exactly its bounds
    // size in pixels, one pixel per point on any screen.
    static QImage imageOfView(const RenderableView *view);
    static float displaySystemScaleFactor();

    // An image of the size whose every row blends left to right through the colours.
    static QImage gradientColorImage(const QSizeF &size, const QList<RgbaColor> &arrayColors);
    // The same gradient written into packed pixel rows (red, green, blue, alpha bytes,
    // not premultiplied; at most the first four bytes of each pixel are written).
    static void gradientColorBytes(quint8 *bytes, int width, int height, int bytesPerPixel,
                                   const QList<RgbaColor> &arrayColors);
};
