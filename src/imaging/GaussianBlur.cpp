#include "imaging/GaussianBlur.h"

#include <QtConcurrent>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

using Pixel = quint32;
constexpr int passCount = 3;
// Spread over more than ten times the picture's size, no pixel keeps even half a
// step of any channel, so such blurs leave a transparent picture.
constexpr double vanishingSpread = 10.0;

// Row access through plain pointers, so worker threads never call into QImage.
struct Plane
{
    uchar *bits;
    qsizetype bytesPerLine;
    int width;
    int height;

    explicit Plane(QImage &image)
        : bits(image.bits()), bytesPerLine(image.bytesPerLine()), width(image.width()),
          height(image.height())
    {
    }
    Pixel *row(int y) const { return reinterpret_cast<Pixel *>(bits + y * bytesPerLine); }
};

// Box radii whose three passes give the variance of the wanted Gaussian.
std::array<int, passCount> boxRadii(double sigma)
{
    const double variance12 = 12.0 * sigma * sigma;
    int lower = int(std::floor(std::sqrt(variance12 / passCount + 1.0)));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double lowerPasses = (variance12 - passCount * lower * lower - 4.0 * passCount * lower
                                - 3.0 * passCount)
        / (-4.0 * lower - 4.0);
    const int m = int(std::lround(lowerPasses));
    std::array<int, passCount> radii{};
    for (int i = 0; i < passCount; ++i)
        radii[size_t(i)] = ((i < m ? lower : upper) - 1) / 2;
    return radii;
}

// Running channel sums of a box window. Averages multiply by a fixed-point reciprocal
// of the window instead of dividing: the error stays far below half a step.
struct Sums
{
    quint64 c[4] = {0, 0, 0, 0};

    void add(Pixel p)
    {
        for (int k = 0; k < 4; ++k)
            c[k] += (p >> (8 * k)) & 0xff;
    }
    void remove(Pixel p)
    {
        for (int k = 0; k < 4; ++k)
            c[k] -= (p >> (8 * k)) & 0xff;
    }
    Pixel average(quint64 reciprocal) const
    {
        Pixel p = 0;
        for (int k = 0; k < 4; ++k)
            p |= Pixel((c[k] * reciprocal + (quint64(1) << 31)) >> 32) << (8 * k);
        return p;
    }
};

quint64 reciprocalOf(int radius)
{
    const quint64 window = quint64(2 * radius + 1);
    return ((quint64(1) << 32) + window / 2) / window;
}

// One box pass along a line of n pixels, zeros beyond both ends.
void boxLine(const Pixel *src, Pixel *dst, int n, int radius)
{
    const quint64 reciprocal = reciprocalOf(radius);
    Sums sums;
    for (int k = 0; k <= radius && k < n; ++k)
        sums.add(src[k]);
    for (int x = 0; x < n; ++x) {
        dst[x] = sums.average(reciprocal);
        if (x - radius >= 0)
            sums.remove(src[x - radius]);
        if (x + radius + 1 < n)
            sums.add(src[x + radius + 1]);
    }
}

// How far beyond the picture the passes must keep what they spread: the values the last
// pass reads for pixels inside (up to r3 out) and the first pass's spill the second one
// reads for those (up to r2 + r3 out); nothing reaches further than r1 + r2 and r1.
int spreadOf(const std::array<int, passCount> &radii)
{
    const int r1 = radii[0], r2 = radii[1], r3 = radii[2];
    return std::max(std::min(r3, r1 + r2), std::min(r2 + r3, r1));
}

// Each line is blurred inside a margin of zeros wide enough for everything the passes
// spread beyond the picture, so nothing is lost before the result is cut back.
void blurRows(const Plane &plane, const std::array<int, passCount> &radii)
{
    const int margin = spreadOf(radii);
    const int length = plane.width + 2 * margin;
    std::vector<int> rows(size_t(plane.height));
    std::iota(rows.begin(), rows.end(), 0);
    QtConcurrent::blockingMap(rows, [&](int y) {
        std::vector<Pixel> a(size_t(length), 0);
        std::vector<Pixel> b(size_t(length), 0);
        Pixel *line = plane.row(y);
        std::copy(line, line + plane.width, a.begin() + margin);
        boxLine(a.data(), b.data(), length, radii[0]);
        boxLine(b.data(), a.data(), length, radii[1]);
        boxLine(a.data(), b.data(), length, radii[2]);
        std::copy(b.begin() + margin, b.begin() + margin + plane.width, line);
    });
}

// One vertical box pass over a strip of rows x columns pixels, walking rows so memory
// is read in order.
void boxStrip(const Pixel *src, Pixel *dst, int rows, int columns, int radius)
{
    const quint64 reciprocal = reciprocalOf(radius);
    std::vector<Sums> sums(static_cast<size_t>(columns));
    auto row = [&](int y) { return src + qsizetype(y) * columns; };
    for (int k = 0; k <= radius && k < rows; ++k)
        for (int x = 0; x < columns; ++x)
            sums[size_t(x)].add(row(k)[x]);
    for (int y = 0; y < rows; ++y) {
        Pixel *out = dst + qsizetype(y) * columns;
        for (int x = 0; x < columns; ++x)
            out[x] = sums[size_t(x)].average(reciprocal);
        if (y - radius >= 0)
            for (int x = 0; x < columns; ++x)
                sums[size_t(x)].remove(row(y - radius)[x]);
        if (y + radius + 1 < rows)
            for (int x = 0; x < columns; ++x)
                sums[size_t(x)].add(row(y + radius + 1)[x]);
    }
}

void blurColumns(const Plane &plane, const std::array<int, passCount> &radii)
{
    const int margin = spreadOf(radii);
    const int rows = plane.height + 2 * margin;
    // Narrower strips when the margins are tall keep each worker's copy small.
    constexpr qsizetype stripPixels = qsizetype(1) << 22;
    const int stripWidth = int(std::clamp<qsizetype>(stripPixels / rows, 1, 64));
    std::vector<int> strips;
    for (int x = 0; x < plane.width; x += stripWidth)
        strips.push_back(x);
    QtConcurrent::blockingMap(strips, [&](int x0) {
        const int columns = std::min(stripWidth, plane.width - x0);
        std::vector<Pixel> a(size_t(rows) * size_t(columns), 0);
        std::vector<Pixel> b(a.size(), 0);
        for (int y = 0; y < plane.height; ++y)
            std::copy_n(plane.row(y) + x0, columns, a.begin() + qsizetype(y + margin) * columns);
        boxStrip(a.data(), b.data(), rows, columns, radii[0]);
        boxStrip(b.data(), a.data(), rows, columns, radii[1]);
        boxStrip(a.data(), b.data(), rows, columns, radii[2]);
        for (int y = 0; y < plane.height; ++y)
            std::copy_n(b.begin() + qsizetype(y + margin) * columns, columns, plane.row(y) + x0);
    });
}

} // namespace

QImage GaussianBlur::blurred(const QImage &image, double sigma)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(1.0);
    if (result.isNull() || !(sigma > 0.0) || !std::isfinite(sigma))
        return result;
    if (sigma > vanishingSpread * std::max(result.width(), result.height())) {
        result.fill(Qt::transparent);
        return result;
    }
    const std::array<int, passCount> radii = boxRadii(sigma);
    const Plane plane(result);
    blurRows(plane, radii);
    blurColumns(plane, radii);
    return result;
}
