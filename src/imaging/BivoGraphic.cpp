/*
 * Paints a view tree into a new image, builds left-to-right colour gradients and hands text
 * watermarks to TextWatermarkRenderer. Both gradient functions rest on gradientRow, which computes
 * a single row: gradientColorBytes repeats it down a packed buffer, while gradientColorImage asks
 * for one row and copies it by scan line. No state is kept between calls.
 */
#include "imaging/BivoGraphic.h"

#include "imaging/ImageMethods.h"
#include "imaging/RenderableView.h"
#include "imaging/TextWatermarkRenderer.h"
#include "platform/Log.h"
#include "records/ScreenScale.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

// The integer part of 255 x component, reduced modulo 256 with its sign dropped; a
// component that is not a number, or infinite, counts as 0.
quint8 componentByte(double component)
{
    // For example, 0.5 gives 127.5 and so 127, 1.5 gives 382 and wraps to 126, and -0.5 gives 127.
    const double scaled = 255.0 * component;
    if (!std::isfinite(scaled))
        return 0;
    // The remainder is taken while still a double, because converting an out-of-range double to
    // quint8 is undefined.
    return quint8(std::abs(std::fmod(std::trunc(scaled), 256.0)));
}

// At t = 0 the result is from, at t = 1 it is to. The bytes come out as red, green, blue, alpha,
// with the colours not multiplied by alpha.
std::array<quint8, 4> blendBytes(const RgbaColor &from, const RgbaColor &to, double t)
{
    return {componentByte(to.redComponent() * t + from.redComponent() * (1.0 - t)),
            componentByte(to.greenComponent() * t + from.greenComponent() * (1.0 - t)),
            componentByte(to.blueComponent() * t + from.blueComponent() * (1.0 - t)),
            componentByte(to.alphaComponent() * t + from.alphaComponent() * (1.0 - t))};
}

// One row of the gradient; every other row is a copy of it.
void gradientRow(quint8 *row, int width, int bytesPerPixel, const QList<RgbaColor> &colors)
{
    const int count = int(colors.size());
    // With three bytes a pixel the alpha is left out; beyond four, the extra bytes of each pixel
    // are not touched.
    const size_t written = size_t(std::min(bytesPerPixel, 4));
    if (count == 0) {
        for (int x = 0; x < width; ++x)
            std::memset(row + qsizetype(x) * bytesPerPixel, 0, written);
        return;
    }
    // A single colour has no segments to divide the width into.
    int segment = count > 1 ? width / (count - 1) : width;
    // Three pixels and five colours give a segment of 0, which would divide by zero below. Using
    // the full width instead blends only the first two colours.
    if (segment == 0)
        segment = width;
    for (int x = 0; x < width; ++x) {
        // Ten pixels and four colours give segments of 3, so x = 9 has f = 3, past the last
        // segment. The modulo keeps both indexes inside the list by pairing the last colour with
        // the first.
        const int f = x / segment;
        const double t = double(x % segment) / segment;
        const std::array<quint8, 4> pixel =
            blendBytes(colors[f % count], colors[(f + 1) % count], count > 1 ? t : 0.0);
        std::memcpy(row + qsizetype(x) * bytesPerPixel, pixel.data(), written);
    }
}

} // namespace

QImage BivoGraphic::imageOfView(const RenderableView *view)
{
    if (view == nullptr)
        return QImage();
    // An image that could not be made is returned null before a painter is opened on it.
    QImage image = ImageMethods::newImageWithColorSize(RgbaColor::clear(), view->boundsSize());
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    view->renderTree(painter);
    return image;
}

float BivoGraphic::displaySystemScaleFactor()
{
    return maxScreenBackingScaleFactor();
}

QImage BivoGraphic::gradientColorImage(const QSizeF &size, const QList<RgbaColor> &arrayColors)
{
    const QImage blank = ImageMethods::newImageWithColorSize(RgbaColor::clear(), size);
    qCDebug(lcOrvalen, "image size:%f,%f", size.width(), size.height());
    // This format stores red, green, blue, alpha in memory on any platform, which is the order
    // gradientRow writes.
    QImage image = blank.convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull())
        return image;
    // Only the first row is computed here; scanLine finds the others, so the copy does not depend
    // on the image's line stride.
    gradientColorBytes(image.bits(), image.width(), 1, 4, arrayColors);
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    for (int y = 1; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), image.constScanLine(0), size_t(rowBytes));
    return image;
}

// The buffer must hold width x height x bytesPerPixel bytes with no padding between rows: 100 by
// 50 at 4 bytes needs 20000. A null buffer or a non-positive measure leaves everything untouched.
void BivoGraphic::gradientColorBytes(quint8 *bytes, int width, int height, int bytesPerPixel,
                                     const QList<RgbaColor> &arrayColors)
{
    if (bytes == nullptr || width <= 0 || height <= 0 || bytesPerPixel <= 0)
        return;
    gradientRow(bytes, width, bytesPerPixel, arrayColors);
    // Widened before multiplying, so neither the row size nor the offsets below are computed in
    // int.
    const qsizetype rowBytes = qsizetype(width) * bytesPerPixel;
    for (int y = 1; y < height; ++y)
        std::memcpy(bytes + y * rowBytes, bytes, size_t(rowBytes));
}

QImage BivoGraphic::watermarkImage(const QImage &image, const ImageSetting &imageSetting,
                                   const QList<TavWatermarkTextProperty> &arrayWatermarks)
{
    return TextWatermarkRenderer::render(image, imageSetting, arrayWatermarks);
}
