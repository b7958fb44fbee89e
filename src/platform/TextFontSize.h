#pragma once

class QTextCharFormat;

// The font size of the program's rich text: a real number of points (one point one
// device-independent pixel) kept in the format's QTextFormat::FontPointSize, the source
// of truth for every font drawn from it. Text documents resolve point sizes at 72 dots an
// inch, so such a size is a pixel size on every device; Qt draws whole pixel sizes, so a
// size stays exact in the text and is rounded only where a font is drawn. Text that
// carries a QTextFormat::FontPixelSize instead (as fonts made with a pixel size do, and
// the RTF reader's text with its fraction beside it, RichTextFormat::fontSize) reads as
// that many points.
class TextFontSize
{
public:
    // Sizes are held within these bounds, so no scaling makes a font vanish or overflow.
    static constexpr double kMinimum = 1.0;
    static constexpr double kMaximum = 16384.0;

    // The run's size, or 0 when the format sets none.
    static double of(const QTextCharFormat &format);
    // Sets the size, bounded, as FontPointSize and drops a pixel size and its fraction.
    static void set(QTextCharFormat &format, double size);
};
