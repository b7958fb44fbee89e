#pragma once

#include "design/RichText.h"

class QTextDocument;

// Scaling styled text by a factor. Sizes stay within TextFontSize's bounds, and a factor
// that is not a finite number changes nothing.
class TextScaling
{
public:
    // A copy in which every font size and each of the eight paragraph metrics
    // (platform/ParagraphMetrics) is multiplied by the scale; with a scale of exactly 1
    // the text as it is. Runs without a size and paragraphs without metrics keep what
    // they have.
    static RichText attributedStringWithScale(const RichText &text, double scale);
    // Multiplies the size of every run from the first position up to the last one (the
    // end of the text when it is -1) that sets a size, in one edit of the document.
    static void scaleFontSize(QTextDocument &document, double factor, int from = 0, int to = -1);
};
