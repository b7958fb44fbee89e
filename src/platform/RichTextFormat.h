#pragma once

#include "platform/UnderlineStyles.h"

#include <QTextFormat>

// Character attributes of the program's rich text that QTextCharFormat has no field of
// its own for, kept as user properties of the format. The RTF codec reads and writes
// them; painting code draws them.
//
// Units: sizes and lengths are points, one point being one device-independent pixel.
// Font sizes are real numbers: fontSize() and setFontSize() read and write them. A whole
// size is the format's QTextFormat::FontPixelSize, as QTextCharFormat::setFont() stores a
// font made by fontWithPointSize (a size of 12 draws a 12-pixel em on every paint
// device); a fractional one is kept in FontSize beside it.
// Colours are QColor in the RGB spec (the foreground, underline, stroke and shadow
// colours all keep their alpha).
class RichTextFormat
{
public:
    enum Property {
        // int, a WatermarkTextPropertyUnderlineStyle: 1 single, 2 thick, 3 double; absent
        // or 0: no underline of this program's own kind (a plain Qt underline style then
        // counts as single).
        UnderlineStyle = QTextFormat::UserProperty + 1,
        // int, a WatermarkTextPropertyUnderlineStylePattern: 0 solid, 1 dot, 2 dash,
        // 3 dash-dot, 4 dash-dot-dot, 5 by word.
        UnderlinePattern = QTextFormat::UserProperty + 2,
        // double: the outline's width in percent of the font size. Positive draws the
        // outline only, negative draws the outline over the filled glyphs, 0 none.
        StrokeWidth = QTextFormat::UserProperty + 3,
        // QColor: the outline's colour; absent means the foreground colour.
        StrokeColor = QTextFormat::UserProperty + 4,
        // QPointF: the shadow's offset in points, x to the right and y upwards. The
        // text has a shadow exactly when this property is present.
        ShadowOffset = QTextFormat::UserProperty + 5,
        // double: the shadow's blur radius in points; absent means 0.
        ShadowBlurRadius = QTextFormat::UserProperty + 6,
        // QColor: the shadow's colour; absent means opaque black.
        ShadowColor = QTextFormat::UserProperty + 7,
        // double: a font size that is no whole number of points. FontPixelSize holds it
        // rounded, for Qt's own drawing; the two together stand for the fraction.
        FontSize = QTextFormat::UserProperty + 8,
    };

    // The font size in points: FontSize where FontPixelSize still holds its rounding (a
    // font set later replaces the fraction), else FontPixelSize, else the format's
    // point size read as points; 0 when the format names none.
    static double fontSize(const QTextCharFormat &format);
    // Sets FontPixelSize to the rounded size (at least 1), FontSize when the size has a
    // fraction, and clears the point size, which would otherwise take precedence; a size
    // of 0 or less, or one that is no number, removes the size.
    static void setFontSize(QTextCharFormat &format, double size);

    // The underline as this program's style and pattern, also for formats that only
    // carry a Qt underline style.
    static int underlineStyle(const QTextCharFormat &format);
    static int underlinePattern(const QTextCharFormat &format);
    // Sets both the program's underline and the nearest Qt underline style, so Qt's
    // own text drawing shows a line as well; style 0 removes the underline.
    static void setUnderline(QTextCharFormat &format, int style, int pattern);
};
