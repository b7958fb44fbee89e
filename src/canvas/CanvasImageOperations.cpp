/*
 * Blurs and turns pictures after bringing them to premultiplied ARGB with a device pixel ratio of
 * 1. The blur builds one normalised row of weights and applies it along the rows, then along the
 * columns of that result.
 */
#include "canvas/CanvasImageOperations.h"

#include <QTransform>

#include <cmath>
#include <vector>

namespace {

// Needs a sigma above 0, which gaussianBlur ensures. Weights reach three sigmas to each side:
// sigma 1 gives 7 weights, the middle one 1 / 2.506 = 0.399 after division by the sum. A sum of 1
// keeps evenly coloured areas unchanged.
std::vector<double> gaussianKernel(double sigma)
{
    const int half = int(std::ceil(3 * sigma));
    std::vector<double> kernel(size_t(2 * half + 1));
    double sum = 0.0;
    for (int i = -half; i <= half; ++i) {
        const double weight = std::exp(-(i * i) / (2 * sigma * sigma));
        kernel[size_t(i + half)] = weight;
        sum += weight;
    }
    for (double &weight : kernel)
        weight /= sum;
    return kernel;
}

// One pass along rows (horizontal) or columns, over premultiplied pixels; outside the
// picture everything is transparent.
QImage blurPass(const QImage &source, const std::vector<double> &kernel, bool horizontal)
{
    const int half = int(kernel.size() / 2);
    const int width = source.width();
    const int height = source.height();
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double channels[4] = {0, 0, 0, 0};
            for (int k = -half; k <= half; ++k) {
                const int sx = horizontal ? x + k : x;
                const int sy = horizontal ? y : y + k;
                // The skipped weight is not made up for, which fades the edges: with sigma 1, one
                // pass leaves an opaque edge pixel an alpha of about 178.
                if (sx < 0 || sy < 0 || sx >= width || sy >= height)
                    continue;
                const QRgb pixel = reinterpret_cast<const QRgb *>(source.constScanLine(sy))[sx];
                const double weight = kernel[size_t(k + half)];
                channels[0] += weight * qRed(pixel);
                channels[1] += weight * qGreen(pixel);
                channels[2] += weight * qBlue(pixel);
                channels[3] += weight * qAlpha(pixel);
            }
            out[x] = qRgba(int(std::lround(channels[0])), int(std::lround(channels[1])),
                           int(std::lround(channels[2])), int(std::lround(channels[3])));
        }
    }
    return result;
}

} // namespace

QImage CanvasImageOperations::gaussianBlur(const QImage &image, double radius)
{
    // Premultiplied channels keep the hidden colour of transparent pixels from bleeding into their
    // neighbours.
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    source.setDevicePixelRatio(1.0);
    if (radius <= 0.0 || source.isNull())
        return source;
    const std::vector<double> kernel = gaussianKernel(radius);
    // Two passes equal one square kernel apart from rounding, at 14 instead of 49 weights per
    // pixel for sigma 1.
    return blurPass(blurPass(source, kernel, true), kernel, false);
}

QImage CanvasImageOperations::rotatedByDegrees(const QImage &image, double degrees)
{
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    source.setDevicePixelRatio(1.0);
    return source.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
}
