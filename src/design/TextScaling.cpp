/*
 * Scales styled text through a temporary QTextDocument: the text is written in, font sizes and
 * then paragraph metrics are multiplied, and the result is read back as RichText. scaleFontSize
 * also works alone on a caller's document and range.
 */
#include "design/TextScaling.h"

#include "design/RichTextDocument.h"
#include "platform/ParagraphMetrics.h"
#include "platform/TextFontSize.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One pending format change. Changes are gathered first and applied afterwards, because setting
// formats while walking a block's fragments can split or merge them under the iterator.
struct RunChange
{
    int start;
    int end;
    QTextCharFormat format;
};

void scaleParagraphs(QTextDocument &document, double scale)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        ParagraphMetrics::scale(format, scale);
        if (format == block.blockFormat())
            continue;
        cursor.setPosition(block.position());
        // setBlockFormat replaces the whole format, so the scaled one must start as a copy of the
        // block's own to keep its other properties.
        cursor.setBlockFormat(format);
    }
}

} // namespace

RichText TextScaling::attributedStringWithScale(const RichText &text, double scale)
{
    if (scale == 1.0 || !std::isfinite(scale))
        return text;
    QTextDocument document;
    RichTextDocument::prepare(document);
    text.writeTo(document);
    scaleFontSize(document, scale);
    scaleParagraphs(document, scale);
    return RichText::fromDocument(document);
}

void TextScaling::scaleFontSize(QTextDocument &document, double factor, int from, int to)
{
    if (!std::isfinite(factor))
        return;
    // characterCount includes the final paragraph separator, so it lies beyond the last fragment,
    // and the min below trims it to each fragment's end.
    const int last = to < 0 ? document.characterCount() : to;
    std::vector<RunChange> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The fragment is cut to the requested range. One at 5 with length 10 and a range of 8
            // to 12 gives 8 to 12; with a range from 20 it gives start 20 and end 15, which is
            // skipped.
            const int start = std::max(from, fragment.position());
            const int end = std::min(last, fragment.position() + fragment.length());
            QTextCharFormat format = fragment.charFormat();
            const double size = TextFontSize::of(format);
            if (start >= end || size <= 0.0)
                continue;
            TextFontSize::set(format, size * factor);
            changes.push_back({start, end, format});
        }
    }
    if (changes.empty())
        return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    // Format changes move no characters, so the positions gathered earlier stay valid throughout
    // this loop.
    for (const RunChange &change : changes) {
        cursor.setPosition(change.start);
        cursor.setPosition(change.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
    cursor.endEditBlock();
}
