/*
 * Converts between a document and a plain value of paragraphs and runs. Reading walks the blocks
 * and copies the property maps of their formats; writing rebuilds typed formats from those maps
 * and inserts the paragraphs in order through one cursor. The text queries work on the stored runs
 * alone.
 */
#include "design/RichText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <QStringList>

namespace {

// A property map does not carry the format's type, so the caller names it.
template <class Format>
Format formatOf(const QMap<int, QVariant> &properties)
{
    Format format;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        format.setProperty(it.key(), it.value());
    return format;
}

} // namespace

RichText RichText::fromDocument(const QTextDocument &document)
{
    RichText text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph{block.blockFormat().properties(), block.charFormat().properties(), {}};
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (piece.isValid())
                paragraph.runs.append(Run{piece.text(), piece.charFormat().properties()});
        }
        text.m_paragraphs.append(paragraph);
    }
    return text;
}

void RichText::writeTo(QTextDocument &document) const
{
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < m_paragraphs.size(); ++i) {
        const Paragraph &paragraph = m_paragraphs.at(i);
        const auto blockFormat = formatOf<QTextBlockFormat>(paragraph.blockFormat);
        const auto blockCharFormat = formatOf<QTextCharFormat>(paragraph.charFormat);
        // A cleared document still has one block. The first paragraph takes it over, as inserting
        // a block here would leave an empty line on top.
        if (i == 0) {
            cursor.setBlockFormat(blockFormat);
            cursor.setBlockCharFormat(blockCharFormat);
        } else {
            cursor.insertBlock(blockFormat, blockCharFormat);
        }
        for (const Run &run : paragraph.runs)
            cursor.insertText(run.text, formatOf<QTextCharFormat>(run.format));
    }
    cursor.endEditBlock();
}

QString RichText::plainText() const
{
    QStringList lines;
    for (const Paragraph &paragraph : m_paragraphs) {
        QString line;
        for (const Run &run : paragraph.runs)
            line += run.text;
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

bool RichText::isEmpty() const
{
    // One paragraph without text counts as empty, but two are joined by a newline and so do not.
    return plainText().isEmpty();
}
