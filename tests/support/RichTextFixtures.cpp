/*
 * Builds, measures and inspects styled text through QTextDocument, with building and measuring
 * both starting from a document set up by RichTextDocument::prepare.
 */
#include "support/RichTextFixtures.h"

#include "design/RichTextDocument.h"
#include "platform/TextFontSize.h"
#include "support/TestEnvironment.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

RichText RichTextFixtures::textOf(const QString &plain, double size)
{
    QTextDocument document;
    RichTextDocument::prepare(document);
    QTextCharFormat format;
    format.setFontFamilies({TestEnvironment::pinnedFontFamily()});
    format.setForeground(QColor(Qt::white));
    TextFontSize::set(format, size);
    QTextCursor cursor(&document);
    // The block carries the format as well, because an empty text inserts no fragment that could
    // hold the font and size.
    cursor.setBlockCharFormat(format);
    cursor.insertText(plain, format);
    return RichText::fromDocument(document);
}

QSizeF RichTextFixtures::measured(const RichText &text)
{
    QTextDocument document;
    RichTextDocument::prepare(document);
    text.writeTo(document);
    return RichTextDocument::layOutUnwrapped(document);
}

QList<double> RichTextFixtures::sizesOf(const QTextDocument &document)
{
    QList<double> sizes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // An empty block has no fragments and adds no size, while neighbouring runs of equal size
        // that differ in another property add one each.
        for (auto it = block.begin(); !it.atEnd(); ++it)
            sizes.append(TextFontSize::of(it.fragment().charFormat()));
    }
    return sizes;
}
