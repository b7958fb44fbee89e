#pragma once

#include <QByteArray>

class QTextDocument;

// Writes rich text as RTF: the attributes the program's text objects carry (font
// family and size, bold, italic, colours with their alpha, underline style, pattern
// and colour, outline, shadow, paragraph alignment, indents and spacing) and nothing
// of the document itself. The output is 7-bit ASCII; every run stands in a group of
// its own with all its attributes, so other readers need no state across runs.
//
// Beside standard RTF it writes two conventions that other readers skip or ignore:
// {\*\orvcolortbl ...} repeats the colour table with 16-bit components and alpha
// (\red \green \blue \alpha, 0 to 65535), and \orvulpatN gives the underline pattern
// where standard RTF has no word for the combination (thick by word, double with a
// pattern). Outline and shadow follow the usual word processor extensions:
// \outl0\strokewidthN\strokecN (N is the width times 20) and \shad\shadxN\shadyN
// \shadrN\shadcN (offset and blur in twips, y upwards). Font sizes are kept to a
// thousandth of a point: \fsN in half points, followed by \fsmilliN where the size is
// finer. Sizes go from 0.5 to 16384 points and lengths to a twip within 16384 points
// either way; values beyond are bounded.
class RtfWriter
{
public:
    static QByteArray write(const QTextDocument &document);
};
