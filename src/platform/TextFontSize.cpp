#include "platform/TextFontSize.h"

#include <QTextCharFormat>

#include <algorithm>
#include <cmath>

double TextFontSize::of(const QTextCharFormat &format)
{
    if (format.hasProperty(QTextFormat::FontPointSize)) {
        const double size = format.doubleProperty(QTextFormat::FontPointSize);
        if (std::isfinite(size) && size > 0.0)
            return size;
    }
    if (format.hasProperty(QTextFormat::FontPixelSize))
        return std::max(0, format.intProperty(QTextFormat::FontPixelSize));
    return 0.0;
}

void TextFontSize::set(QTextCharFormat &format, double size)
{
    format.clearProperty(QTextFormat::FontPixelSize);
    format.setProperty(QTextFormat::FontPointSize, std::clamp(size, kMinimum, kMaximum));
}
