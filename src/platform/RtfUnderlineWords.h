#pragma once

#include <QByteArray>

#include <optional>

// The RTF control words of underlines and the program's underline style and pattern
// (WatermarkTextPropertyUnderlineStyle, WatermarkTextPropertyUnderlineStylePattern)
// each stands for. One table serves the reader and the writer, so the two cannot
// disagree; words that other programs write for lines this program does not draw
// (waves, long dashes) read as the nearest line it does.
class RtfUnderlineWords
{
public:
    struct Underline
    {
        int style;
        int pattern;
    };

    // What the word sets, or none when it is no underline word of the table.
    static std::optional<Underline> underlineOfWord(const QByteArray &name);
    // The standard word of the style and pattern, or empty when RTF has none.
    static QByteArray wordOf(int style, int pattern);
};
