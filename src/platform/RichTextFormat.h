#pragma once

#include "records/TavWatermarkTextProperty.h"

#include <QTextFormat>

// Character attributes of the program's rich text that QTextCharFormat has no field of
// its own for, kept as user properties of the format. The RTF codec reads and writes
// them; painting code draws them.
//
// Units: sizes and lengths are points, one point being one device-independent pixel.
// The font size itself is kept as TextFontSize says.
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
    };


    // The underline as this program's style and pattern, also for formats that only
    // carry a Qt underline style.
    static int underlineStyle(const QTextCharFormat &format);
    static int underlinePattern(const QTextCharFormat &format);
    // Sets both the program's underline and the nearest Qt underline style, so Qt's
    // own text drawing shows a line as well; style 0 removes the underline.
    static void setUnderline(QTextCharFormat &format, int style, int pattern);
};
