#include "design/CharacterGradient.h"

#include <cmath>

QList<RgbaColor> CharacterGradient::colorsForRun(const QList<RgbaColor> &stops, int length)
{
    QList<RgbaColor> colors;
    const qsizetype n = stops.size();
    if (n < 2 || length <= 0)
        return colors;
    const qsizetype step = n - 1 > length ? 1 : length / (n - 1);
    colors.reserve(length);
    for (qsizetype k = 0; k < length; ++k) {
        const qsizetype segment = k / step;
        const double t = double(k % step) / double(step);
        const RgbaColor &a = stops.at(segment % n);
        const RgbaColor &b = stops.at((segment + 1) % n);
        colors.append(RgbaColor(blendComponent(a.redComponent(), b.redComponent(), t),
                                blendComponent(a.greenComponent(), b.greenComponent(), t),
                                blendComponent(a.blueComponent(), b.blueComponent(), t),
                                blendComponent(a.alphaComponent(), b.alphaComponent(), t)));
    }
    return colors;
}

// The remainder is taken on the whole number as a double, so a component far outside
// 0...1 wraps like any other instead of overflowing an integer; one that is no number
// gives 0.
double CharacterGradient::blendComponent(double from, double to, double t)
{
    const double scaled = (from * (1.0 - t) + to * t) * 255.0;
    const double wrapped = std::fabs(std::fmod(std::trunc(scaled), 256.0));
    return std::isfinite(wrapped) ? wrapped / 255.0 : 0.0;
}
