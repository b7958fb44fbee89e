/*
 * Stores four colour components as doubles exactly as given, without a range check, and converts
 * them to and from QColor. Only toQColor() clamps, so values outside 0 to 1 survive storage and
 * copying.
 */
#include "platform/RgbaColor.h"

#include <algorithm>
#include <cmath>

namespace {

// NaN or infinite components would poison QColor's integer conversion.
double clampedUnit(double value)
{
    // This test must come first, since std::clamp would let NaN through. Infinity also becomes 0,
    // not 1.
    if (!std::isfinite(value))
        return 0.0;
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

RgbaColor::RgbaColor(double red, double green, double blue, double alpha)
    : m_red(red), m_green(green), m_blue(blue), m_alpha(alpha)
{
}

RgbaColor RgbaColor::fromQColor(const QColor &color)
{
    // A QColor may hold another spec such as HSV, so it is converted before its channels are read.
    const QColor rgb = color.toRgb();
    return RgbaColor(rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF());
}

QColor RgbaColor::toQColor() const
{
    return QColor::fromRgbF(float(clampedUnit(m_red)), float(clampedUnit(m_green)),
                            float(clampedUnit(m_blue)), float(clampedUnit(m_alpha)));
}

RgbaColor RgbaColor::withAlpha(double alpha) const
{
    return RgbaColor(m_red, m_green, m_blue, alpha);
}

RgbaColor RgbaColor::white() { return RgbaColor(1.0, 1.0, 1.0, 1.0); }
RgbaColor RgbaColor::black() { return RgbaColor(0.0, 0.0, 0.0, 1.0); }
RgbaColor RgbaColor::lightGray() { return RgbaColor(2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1.0); }
RgbaColor RgbaColor::clear() { return RgbaColor(0.0, 0.0, 0.0, 0.0); }

bool RgbaColor::operator==(const RgbaColor &other) const
{
    // The comparison is exact, without tolerance; a colour with a NaN component is unequal even to
    // itself.
    return m_red == other.m_red && m_green == other.m_green && m_blue == other.m_blue
        && m_alpha == other.m_alpha;
}
