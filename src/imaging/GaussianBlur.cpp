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
// Far beyond any picture's size; keeps the box arithmetic in range.
constexpr double largestSigma = 1e6;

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
    Pixel average(quint64 window) const
    {
        Pixel p = 0;
        for (int k = 0; k < 4; ++k)
            p |= Pixel((c[k] + window / 2) / window) << (8 * k);
        return p;
    }
};

// One box pass along a line of n pixels, zeros beyond both ends.
void boxLine(const Pixel *src, Pixel *dst, int n, int radius)
{
    const quint64 window = quint64(2 * radius + 1);
    Sums sums;
    for (int k = 0; k <= radius && k < n; ++k)
        sums.add(src[k]);
    for (int x = 0; x < n; ++x) {
        dst[x] = sums.average(window);
        if (x - radius >= 0)
            sums.remove(src[x - radius]);
        if (x + radius + 1 < n)
            sums.add(src[x + radius + 1]);
    }
}

void blurRows(const Plane &plane, const std::array<int, passCount> &radii)
{
    std::vector<int> rows(size_t(plane.height));
    std::iota(rows.begin(), rows.end(), 0);
    QtConcurrent::blockingMap(rows, [&](int y) {
        std::vector<Pixel> a(size_t(plane.width));
        std::vector<Pixel> b(size_t(plane.width));
        Pixel *line = plane.row(y);
        boxLine(line, a.data(), plane.width, radii[0]);
        boxLine(a.data(), b.data(), plane.width, radii[1]);
        boxLine(b.data(), line, plane.width, radii[2]);
    });
}

// One vertical box pass over the columns [x0, x1), walking rows so memory is read in order.
void boxColumns(const Plane &src, const Plane &dst, int x0, int x1, int radius)
{
    const int height = src.height;
    const quint64 window = quint64(2 * radius + 1);
    std::vector<Sums> sums(size_t(x1 - x0));
    for (int k = 0; k <= radius && k < height; ++k)
        for (int x = x0; x < x1; ++x)
            sums[size_t(x - x0)].add(src.row(k)[x]);
    for (int y = 0; y < height; ++y) {
        Pixel *out = dst.row(y);
        for (int x = x0; x < x1; ++x)
            out[x] = sums[size_t(x - x0)].average(window);
        if (y - radius >= 0)
            for (int x = x0; x < x1; ++x)
                sums[size_t(x - x0)].remove(src.row(y - radius)[x]);
        if (y + radius + 1 < height)
            for (int x = x0; x < x1; ++x)
                sums[size_t(x - x0)].add(src.row(y + radius + 1)[x]);
    }
}

void blurColumns(QImage &image, const std::array<int, passCount> &radii)
{
    constexpr int stripWidth = 256;
    std::vector<int> strips;
    for (int x = 0; x < image.width(); x += stripWidth)
        strips.push_back(x);
    QImage other(image.size(), image.format());
    const Plane planes[2] = {Plane(image), Plane(other)};
    int from = 0;
    for (int radius : radii) {
        const Plane &src = planes[from];
        const Plane &dst = planes[1 - from];
        QtConcurrent::blockingMap(strips, [&](int x0) {
            boxColumns(src, dst, x0, std::min(x0 + stripWidth, src.width), radius);
        });
        from = 1 - from;
    }
    if (from == 1)
        image = other;
}

} // namespace

QImage GaussianBlur::blurred(const QImage &image, double sigma)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(1.0);
    if (result.isNull() || !(sigma > 0.0) || !std::isfinite(sigma))
        return result;
    const std::array<int, passCount> radii = boxRadii(std::min(sigma, largestSigma));
    blurRows(Plane(result), radii);
    blurColumns(result, radii);
    return result;
}
