#pragma once

#include "platform/RgbaColor.h"

#include <QByteArray>
#include <QImage>

#include <optional>

// The colour chain on packed pixel rows (width x bytes-per-pixel bytes a row, no gaps;
// red, green, blue, alpha). With a destination colour the content of the filter colour
// is replaced by it, weighted by each pixel's likeness to the filter colour; without one
// the pixels are tinted towards the filter colour by their brightness. Both then scale
// the alpha by alphaImage and apply the brightness. Colours and alpha are written only
// at four bytes a pixel; at three only the brightness changes. Work memory comes from
// PixelWorkBuffers: images beyond its limit, and fewer than three bytes a pixel, are
// left untouched. Calls are serialised on the shared buffers.
class PixelRoutines
{
public:
    // Runs swapRGBForPixels when data holds width x height x bytesPerPixel bytes.
    static void swapRGBForData(QByteArray &data, int width, int height, int bytesPerPixel,
                               const RgbaColor &filter, const std::optional<RgbaColor> &destination,
                               double percentIntensity, double percentReplaceScope,
                               double alphaImage, double brightness);
    static void swapRGBForPixels(quint8 *pixels, int width, int height, int bytesPerPixel,
                                 const RgbaColor &filter, const std::optional<RgbaColor> &destination,
                                 double percentIntensity, double percentReplaceScope,
                                 double alphaImage, double brightness);
    static void replaceColorInPixels(quint8 *pixels, int width, int height, int bytesPerPixel,
                                     const RgbaColor &filter, const RgbaColor &destination,
                                     double percentIntensity, double percentReplaceScope,
                                     double alphaImage, double brightness);
    // Red, green and blue multiplied by 4^b - 1 (b = 0.5 keeps them), 255 at most.
    static void applyBrightnessToPixels(quint8 *pixels, int width, int height, int bytesPerPixel,
                                        double brightness);
    // Logs the image's geometry and copies it as packed rows of red, green, blue and
    // alpha bytes (not premultiplied) into destination, which holds 4 x width x height bytes.
    static void dumpImageInfoAndCopyPixels(const QImage &image, quint8 *destination);
};
