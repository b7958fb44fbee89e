#pragma once

#include <QSizeF>

class QPainter;
class QTextDocument;

// How a text object's QTextDocument is set up, laid out and drawn, the same for the live
// object on the screen and for the copies that workers draw, so both give one picture:
// no undo stack of its own (the canvas history is the only one), no margin, design
// metrics so that a layout scales with its fonts, and point sizes resolved at 72 dots an
// inch so that a size in the program's points is a pixel size (platform/TextFontSize).
class RichTextDocument
{
public:
    // The size of text without a size of its own.
    static constexpr double kDefaultFontSize = 12.0;

    static void prepare(QTextDocument &document);
    // Brings text from elsewhere (a file, a text command) into the program's form: sizes
    // as real point sizes, and black where a run names no colour, so that no palette
    // decides how the text looks.
    static void normalizeFormats(QTextDocument &document);
    // Lays every paragraph out on one line and returns the size of the whole: the widest
    // line and the sum of the line heights. Aligned paragraphs align within that width.
    static QSizeF layOutUnwrapped(QTextDocument &document);
    // Draws the laid-out document with its top-left corner at the painter's origin.
    static void draw(const QTextDocument &document, QPainter &painter);
};
