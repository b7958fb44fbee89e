#pragma once

#include "platform/RgbaColor.h"
#include "records/ImageSetting.h"
#include "records/TavWatermarkTextProperty.h"

#include <QImage>
#include <QList>
#include <QSizeF>

class RenderableView;

// Rendering services: views into images, the screen scale, multi-stop gradients and
// text watermarks.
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

    // The picture at its own pixel size with every text watermark drawn over it, in
    // order; the setting describes the picture's file (path, properties, attributes).
    static QImage watermarkImage(const QImage &image, const ImageSetting &imageSetting,
                                 const QList<TavWatermarkTextProperty> &arrayWatermarks);
};
