/*
 * Reads and writes a run's size in points, with a usable FontPointSize taking precedence over the
 * size that RichTextFormat finds.
 */
#include "platform/TextFontSize.h"

#include "platform/RichTextFormat.h"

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
    return std::max(0.0, RichTextFormat::fontSize(format));
}

void TextFontSize::set(QTextCharFormat &format, double size)
{
    // The other two size properties are cleared so that the format holds a single size.
    format.clearProperty(QTextFormat::FontPixelSize);
    format.clearProperty(RichTextFormat::FontSize);
    format.setProperty(QTextFormat::FontPointSize, std::clamp(size, kMinimum, kMaximum));
}
