/*
 * Reads and writes font size and underline in a QTextCharFormat, each kept twice: as a property Qt
 * draws from and as a user property holding what Qt's cannot express. The setters update both
 * sides together. The getters prefer the user property where it is present and still applies, and
 * otherwise derive the answer from Qt's, so formats made elsewhere can be read too.
 */
#include "platform/RichTextFormat.h"

#include <QTextCharFormat>

#include <algorithm>
#include <cmath>

namespace {

// Qt's whole size for a real one; far beyond any drawable size the rounding stops.
int pixelSizeOf(double size)
{
    // The upper bound keeps the rounded number within int, and the lower one keeps tiny sizes
    // visible: 12.5 gives 13 and 0.3 gives 1. Callers rule out NaN beforehand.
    return std::max(1, int(std::lround(std::min(size, 1e9))));
}

constexpr int styleNone = WatermarkTextPropertyUnderlineStyleNone;
constexpr int styleSingle = WatermarkTextPropertyUnderlineStyleSingle;
constexpr int styleDouble = WatermarkTextPropertyUnderlineStyleDouble;
constexpr int patternSolid = WatermarkTextPropertyUnderlineStylePatternSolid;
constexpr int patternByWord = WatermarkTextPropertyUnderlineStylePatternUnderlineByWord;

// The patterns Qt draws itself; the others draw as a solid line.
const struct {
    int pattern;
    QTextCharFormat::UnderlineStyle qtStyle;
} patternStyles[] = {
    {WatermarkTextPropertyUnderlineStylePatternDot, QTextCharFormat::DotLine},
    {WatermarkTextPropertyUnderlineStylePatternDash, QTextCharFormat::DashUnderline},
    {WatermarkTextPropertyUnderlineStylePatternDashDot, QTextCharFormat::DashDotLine},
    {WatermarkTextPropertyUnderlineStylePatternDashDotDot, QTextCharFormat::DashDotDotLine},
};

bool isStyle(int style)
{
    // This range test, like the one for patterns, relies on the values being consecutive: 1 to 3
    // for styles, 0 to 5 for patterns.
    return style >= styleSingle && style <= styleDouble;
}

bool isPattern(int pattern)
{
    return pattern >= patternSolid && pattern <= patternByWord;
}

int patternOfQtStyle(QTextCharFormat::UnderlineStyle style)
{
    for (const auto &entry : patternStyles) {
        if (entry.qtStyle == style)
            return entry.pattern;
    }
    // Qt styles outside the table, such as a single or wavy line, count as solid.
    return patternSolid;
}

QTextCharFormat::UnderlineStyle qtStyleOfPattern(int pattern)
{
    for (const auto &entry : patternStyles) {
        if (entry.pattern == pattern)
            return entry.qtStyle;
    }
    return QTextCharFormat::SingleUnderline;
}

} // namespace

double RichTextFormat::fontSize(const QTextCharFormat &format)
{
    const bool hasPixelSize = format.hasProperty(QTextFormat::FontPixelSize);
    if (format.hasProperty(FontSize) && hasPixelSize) {
        const double size = format.doubleProperty(FontSize);
        // A fraction counts only while its rounding matches the pixel size. With 12.5 stored
        // beside 13, a later font of 20 pixels no longer matches, and 20 is returned.
        if (std::isfinite(size) && size > 0 && pixelSizeOf(size) == format.intProperty(QTextFormat::FontPixelSize))
            return size;
    }
    if (hasPixelSize)
        return format.intProperty(QTextFormat::FontPixelSize);
    if (format.hasProperty(QTextFormat::FontPointSize) && std::isfinite(format.fontPointSize()))
        return format.fontPointSize();
    return 0.0;
}

void RichTextFormat::setFontSize(QTextCharFormat &format, double size)
{
    format.clearProperty(QTextFormat::FontPointSize);
    if (!std::isfinite(size) || size <= 0) {
        format.clearProperty(QTextFormat::FontPixelSize);
        format.clearProperty(FontSize);
        return;
    }
    format.setProperty(QTextFormat::FontPixelSize, pixelSizeOf(size));
    // An old fraction must go when a whole size is set: 12.5 left beside a new 13 would still
    // match its rounding and be read back as 12.5.
    if (size == std::floor(size))
        format.clearProperty(FontSize);
    else
        format.setProperty(FontSize, size);
}

int RichTextFormat::underlineStyle(const QTextCharFormat &format)
{
    // When present, this property decides alone, and a value out of range reads as no underline
    // whatever Qt's style says.
    if (format.hasProperty(UnderlineStyle)) {
        const int style = format.intProperty(UnderlineStyle);
        return isStyle(style) ? style : styleNone;
    }
    // Qt can carry an underline in either of two properties, so both are asked.
    const bool qtUnderline = format.underlineStyle() != QTextCharFormat::NoUnderline
        || format.boolProperty(QTextFormat::FontUnderline);
    return qtUnderline ? styleSingle : styleNone;
}

int RichTextFormat::underlinePattern(const QTextCharFormat &format)
{
    // Without an underline the pattern is always solid, even if a pattern property is left in the
    // format.
    if (underlineStyle(format) == styleNone)
        return patternSolid;
    if (format.hasProperty(UnderlinePattern)) {
        const int pattern = format.intProperty(UnderlinePattern);
        return isPattern(pattern) ? pattern : patternSolid;
    }
    return patternOfQtStyle(format.underlineStyle());
}

void RichTextFormat::setUnderline(QTextCharFormat &format, int style, int pattern)
{
    if (!isStyle(style)) {
        // Both user properties are removed along with Qt's style, since underlineStyle() would
        // otherwise go on reporting the old one.
        format.clearProperty(UnderlineStyle);
        format.clearProperty(UnderlinePattern);
        format.setUnderlineStyle(QTextCharFormat::NoUnderline);
        return;
    }
    if (!isPattern(pattern))
        pattern = patternSolid;
    format.setProperty(UnderlineStyle, style);
    format.setProperty(UnderlinePattern, pattern);
    // Qt's style carries only the pattern: a double dotted underline draws there as a dotted line,
    // and by word as a plain one. The full choice stays in the two user properties.
    format.setUnderlineStyle(qtStyleOfPattern(pattern));
}
