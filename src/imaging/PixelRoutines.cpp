/*
 * Recolours 8-bit pixels in place, with bytes 0 to 2 as red, green and blue and byte 3 as alpha.
 * The entry points turn colours into finite fractions and give runChain a colour step,
 * replaceColor or tint. That step only reads the pixels: it leaves its results as doubles in
 * leased buffers and returns the largest, from which rescaleRatio finds one divisor for the whole
 * picture. writeBack then stores the bytes, and brightness works on those stored bytes last.
 */
#include "imaging/PixelRoutines.h"

#include "imaging/PixelByte.h"
#include "imaging/PixelWorkBuffers.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The largest distance between two colours of 8-bit channels, 255 x sqrt(3).
constexpr float largestDistance = 441.6729431152344f;

// A view of the caller's bytes, not an owner. Pixels lie back to back without row padding.
struct Pixels
{
    quint8 *bytes;
    qint64 count;
    int bytesPerPixel;

    quint8 *at(qint64 pixel) const { return bytes + pixel * bytesPerPixel; }
};

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// The largest multiple of the filter colour that every channel of the pixel holds.
void storeFilterContent(const Pixels &pixels, const double filter[3], quint8 *content)
{
    for (qint64 p = 0; p < pixels.count; ++p) {
        const quint8 *pixel = pixels.at(p);
        double ratio[3];
        float smallest = std::numeric_limits<float>::infinity();
        bool any = false;
        for (int c = 0; c < 3; ++c) {
            // A pixel of 0 against a filter channel of 0 gives 0/0, a NaN, which has no say in the
            // smallest ratio. A brighter pixel there gives infinity, which loses to a finite ratio
            // and later divides that channel's content down to 0.
            ratio[c] = pixel[c] / (255.0 * filter[c]);
            if (!std::isnan(ratio[c])) {
                smallest = any ? std::min(smallest, float(ratio[c])) : float(ratio[c]);
                any = true;
            }
        }
        quint8 *out = content + p * pixels.bytesPerPixel;
        // Filter (1, 0.5, 0.5) and pixel (200, 100, 50) have ratios of about 0.78, 0.78 and 0.39,
        // so 0.39 of the filter fits and the content is (100, 50, 50).
        for (int c = 0; c < 3; ++c)
            out[c] = (pixel[c] == 0 || !any) ? 0 : PixelByte::wholeByte(pixel[c] * double(smallest) / ratio[c]);
    }
}

// How steeply the weight falls off with distance: the power 11 - 10 x scope.
struct Steepness
{
    // Scope 0 gives power 11; scope 1 gives power 1, where the falloff is linear.
    explicit Steepness(double scope)
        : power(float(11.0 - 10.0 * scope)), twoToPower(std::pow(2.0f, power))
    {
    }
    // Must stay declared before twoToPower, whose initialiser reads it.
    float power;
    float twoToPower;
};

// 1 for the filter colour itself, falling to 0 for the farthest colour, steeper for a
// smaller scope.
float likeness(const quint8 *pixel, const double filter[3], const Steepness &steepness)
{
    float squares = 0.0f;
    for (int c = 0; c < 3; ++c) {
        const float difference = float(pixel[c] - 255.0 * filter[c]);
        squares += difference * difference;
    }
    float similarity = 1.0f - std::sqrt(squares) / largestDistance;
    // Amounts to (similarity + 1) / 2 raised to the power: similarity 0.5 at scope 0.5 has power 6
    // and weighs 0.75^6, about 0.18. Similarity 0 still weighs 1/2048 at scope 0.
    if (steepness.power > 1.0f)
        similarity = std::pow(similarity + 1.0f, steepness.power) / steepness.twoToPower;
    return similarity;
}

float largestOfThree(const double *values)
{
    return std::max({float(values[0]), float(values[1]), float(values[2])});
}

// Divides every value by the largest over 255 when some value exceeds 255.
float rescaleRatio(float largest)
{
    // A largest value of 510 gives 2. One divisor for all pixels keeps their relative brightness,
    // where clipping single channels would shift hues.
    const float ratio = largest > 255.0f ? largest / 255.0f : 1.0f;
    qCDebug(lcOrvalen, "scaleRatio = %f,maxValue = %f", double(ratio), double(largest));
    return ratio;
}

void writeBack(const Pixels &pixels, const double *values, float ratio, double alphaImage)
{
    for (qint64 p = 0; p < pixels.count; ++p) {
        quint8 *pixel = pixels.at(p);
        const double *value = values + p * pixels.bytesPerPixel;
        for (int c = 0; c < 3; ++c)
            pixel[c] = PixelByte::wholeByte(value[c] / ratio);
        // Alpha is scaled by alphaImage alone, not by the ratio, and truncated: 255 x 0.5 is 127.5
        // and stores 127.
        pixel[3] = PixelByte::wholeByte(pixel[3] * alphaImage);
    }
}

float replaceColor(const Pixels &pixels, const double filter[3], const double destination[3],
                   double intensity, double scope, const PixelWorkBuffers::Lease &buffers)
{
    storeFilterContent(pixels, filter, buffers.pixelWorkBytes());
    const Steepness steepness(scope);
    float largest = 0.0f;
    for (qint64 p = 0; p < pixels.count; ++p) {
        const quint8 *pixel = pixels.at(p);
        const qint64 offset = p * pixels.bytesPerPixel;
        const quint8 *content = buffers.pixelWorkBytes() + offset;
        double *value = buffers.pixelWorkDoubles() + offset;
        const double weight = intensity * likeness(pixel, filter, steepness);
        // The filter's share of the pixel is swapped for the destination in proportion to the
        // weight. At weight 0 the pixel stays as it is; at weight 1 a pixel of the filter colour
        // gives way to the destination.
        for (int c = 0; c < 3; ++c)
            value[c] = pixel[c] - content[c] * weight + 255.0 * destination[c] * weight;
        largest = std::max(largest, largestOfThree(value));
    }
    return largest;
}

float tint(const Pixels &pixels, const double filter[3], double intensity, const PixelWorkBuffers::Lease &buffers)
{
    double sum = 0.0;
    for (qint64 p = 0; p < pixels.count; ++p) {
        const quint8 *pixel = pixels.at(p);
        sum += pixel[0] + pixel[1] + pixel[2];
    }
    // The mean over pixels of the three-channel sum. An all-black picture gives 0, which must not
    // become the divisor below.
    double average = sum / double(pixels.count);
    if (average == 0.0)
        average = 1.0;
    float largest = 0.0f;
    for (qint64 p = 0; p < pixels.count; ++p) {
        const quint8 *pixel = pixels.at(p);
        double *value = buffers.pixelWorkDoubles() + p * pixels.bytesPerPixel;
        // Two pixels with sums 300 and 100 average 200 and get brightness 1.5 and 0.5. For a
        // filter channel of 1 at intensity 1 that is 382.5 and 127.5, which the later ratio of 1.5
        // brings to 255 and 85.
        const double brightness = (pixel[0] + pixel[1] + pixel[2]) / average;
        for (int c = 0; c < 3; ++c)
            value[c] = 255.0 * filter[c] * brightness * intensity + pixel[c] * (1.0 - intensity);
        largest = std::max(largest, largestOfThree(value));
    }
    return largest;
}

void rgbOf(const RgbaColor &color, double out[3])
{
    out[0] = finiteOrZero(color.redComponent());
    out[1] = finiteOrZero(color.greenComponent());
    out[2] = finiteOrZero(color.blueComponent());
}

// Whether the chain may touch these pixels at all.
bool chainAccepts(const quint8 *pixels, int width, int height, int bytesPerPixel)
{
    if (pixels == nullptr || bytesPerPixel < 3)
        return false;
    if (!PixelWorkBuffers::accepts(width, height, bytesPerPixel)) {
        qCWarning(lcOrvalen) << "colour chain refuses" << width << "x" << height << "x"
                             << bytesPerPixel;
        return false;
    }
    return true;
}

// Runs the colour step when it can write back, then the brightness.
template<typename ColourStep>
void runChain(quint8 *pixels, int width, int height, int bytesPerPixel, double alphaImage,
              double brightness, ColourStep colourStep)
{
    if (!chainAccepts(pixels, width, height, bytesPerPixel))
        return;
    // Writing back needs an alpha byte, so other pixel sizes skip the colour step and get
    // brightness alone. A refused lease, by contrast, ends the chain with the pixels untouched.
    if (bytesPerPixel == 4) {
        const PixelWorkBuffers::Lease buffers = PixelWorkBuffers::shared().lease(qint64(width) * height * bytesPerPixel);
        if (!buffers.isValid())
            return;
        const Pixels all{pixels, qint64(width) * height, bytesPerPixel};
        const float ratio = rescaleRatio(colourStep(all, buffers));
        writeBack(all, buffers.pixelWorkDoubles(), ratio, finiteOrZero(alphaImage));
    }
    PixelRoutines::applyBrightnessToPixels(pixels, width, height, bytesPerPixel, brightness);
}

} // namespace

void PixelRoutines::swapRGBForData(QByteArray &data, int width, int height, int bytesPerPixel,
                                   const RgbaColor &filter, const std::optional<RgbaColor> &destination,
                                   double percentIntensity, double percentReplaceScope,
                                   double alphaImage, double brightness)
{
    if (!PixelWorkBuffers::accepts(width, height, bytesPerPixel)
        || data.size() < qint64(width) * height * bytesPerPixel)
        return;
    // data() detaches the array from other QByteArrays sharing its bytes, so those keep the old
    // pixels.
    swapRGBForPixels(reinterpret_cast<quint8 *>(data.data()), width, height, bytesPerPixel, filter,
                     destination, percentIntensity, percentReplaceScope, alphaImage, brightness);
}

void PixelRoutines::swapRGBForPixels(quint8 *pixels, int width, int height, int bytesPerPixel,
                                     const RgbaColor &filter, const std::optional<RgbaColor> &destination,
                                     double percentIntensity, double percentReplaceScope,
                                     double alphaImage, double brightness)
{
    // Without a destination the picture is tinted with the filter and percentReplaceScope plays no
    // part.
    if (destination) {
        replaceColorInPixels(pixels, width, height, bytesPerPixel, filter, *destination,
                             percentIntensity, percentReplaceScope, alphaImage, brightness);
        return;
    }
    double f[3];
    rgbOf(filter, f);
    const double a = finiteOrZero(percentIntensity);
    runChain(pixels, width, height, bytesPerPixel, alphaImage, brightness,
             [&](const Pixels &all, const PixelWorkBuffers::Lease &buffers) { return tint(all, f, a, buffers); });
}

void PixelRoutines::replaceColorInPixels(quint8 *pixels, int width, int height, int bytesPerPixel,
                                         const RgbaColor &filter, const RgbaColor &destination,
                                         double percentIntensity, double percentReplaceScope,
                                         double alphaImage, double brightness)
{
    double f[3];
    double d[3];
    rgbOf(filter, f);
    rgbOf(destination, d);
    const double a = finiteOrZero(percentIntensity);
    const double s = finiteOrZero(percentReplaceScope);
    runChain(pixels, width, height, bytesPerPixel, alphaImage, brightness,
             [&](const Pixels &all, const PixelWorkBuffers::Lease &buffers) {
                 return replaceColor(all, f, d, a, s, buffers);
             });
}

void PixelRoutines::applyBrightnessToPixels(quint8 *pixels, int width, int height,
                                            int bytesPerPixel, double brightness)
{
    if (!chainAccepts(pixels, width, height, bytesPerPixel))
        return;
    // Brightness 0.5 is neutral, as 4^0.5 - 1 is 1; 0 gives factor 0 and black, 1 gives factor 3.
    // Below 0 the factor is negative and the colour bytes become 0.
    const float factor = std::pow(4.0f, float(finiteOrZero(brightness))) - 1.0f;
    const qint64 count = qint64(width) * height;
    for (qint64 p = 0; p < count; ++p) {
        quint8 *pixel = pixels + p * bytesPerPixel;
        for (int c = 0; c < 3; ++c)
            pixel[c] = PixelByte::wholeByte(std::min(255.0f, pixel[c] * factor));
    }
}

void PixelRoutines::dumpImageInfoAndCopyPixels(const QImage &image, quint8 *destination)
{
    qCDebug(lcOrvalen) << "image" << image.width() << "x" << image.height() << "format"
                       << image.format() << "depth" << image.depth() << "bytes per line"
                       << image.bytesPerLine();
    if (destination == nullptr || image.isNull())
        return;
    // RGBA8888 fixes the byte order in memory on any machine and undoes premultiplied alpha. If
    // the conversion fails, the image is null, has no rows and nothing is copied.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    const size_t rowBytes = size_t(rgba.width()) * 4;
    // Rows are packed at width x 4 bytes whatever the image's own line length, so destination must
    // hold width x height x 4 bytes.
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(destination + y * rowBytes, rgba.constScanLine(y), rowBytes);
}
