/*
 * Checks that RichText, a value taken from a QTextDocument, carries text and formatting into
 * another document without loss. Most tests build a document, read it with fromDocument, write it
 * out with writeTo and compare, and styled() supplies the sample with many attributes. The others
 * cover emptiness, use on worker threads, and the normalizing and measuring done by
 * RichTextDocument. Documents that receive rich text go through RichTextDocument::prepare before
 * they are filled.
 */
#include "design/RichText.h"
#include "design/RichTextDocument.h"
#include "platform/ParagraphMetrics.h"
#include "platform/RichTextFormat.h"
#include "platform/TextFontSize.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtConcurrent>

class TestRichText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsEveryAttributeThroughADocument();
    void equalityFollowsTextAndAttributes();
    void emptiness_data();
    void emptiness();
    void workerBuildsItsOwnDocument();
    void normalizingGivesRealSizesAndAColour();
    void layoutIsTheWidestLineByTheLines();

private:
    static RichText styled();
};

// Builds two paragraphs, "Red" and "second". The first holds two runs, "Re" and "d", that differ
// in colour, stroke and shadow, so a round trip has to keep the boundary between runs as well as
// the attributes.
RichText TestRichText::styled()
{
    QTextDocument document;
    RichTextDocument::prepare(document);
    QTextCursor cursor(&document);
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignRight);
    block.setProperty(ParagraphMetrics::LineSpacing, 3.5);
    cursor.setBlockFormat(block);
    QTextCharFormat red;
    red.setFontFamilies({TestEnvironment::pinnedFontFamily()});
    TextFontSize::set(red, 20.25);
    red.setForeground(QColor::fromRgbF(1, 0, 0, 0.5f));
    RichTextFormat::setUnderline(red, 3, 2);
    red.setUnderlineColor(Qt::blue);
    cursor.insertText(QStringLiteral("Re"), red);
    // Starting from a copy of red keeps the font, size and underline, so the second run differs
    // only in what is set below.
    QTextCharFormat green = red;
    green.setForeground(QColor(Qt::green));
    green.setProperty(RichTextFormat::StrokeWidth, -3.0);
    green.setProperty(RichTextFormat::ShadowOffset, QPointF(2, -2));
    cursor.insertText(QStringLiteral("d"), green);
    // The new paragraph takes over the block format of the one before it, so it is right-aligned
    // with the same line spacing.
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("second"), red);
    return RichText::fromDocument(document);
}

void TestRichText::keepsEveryAttributeThroughADocument()
{
    const RichText text = styled();
    QTextDocument copy;
    RichTextDocument::prepare(copy);
    text.writeTo(copy);
    // Equality alone is not enough: styled() also goes through fromDocument, so an attribute
    // dropped there would be missing on both sides. The checks below therefore read the written
    // document directly.
    QCOMPARE(RichText::fromDocument(copy), text);
    QCOMPARE(copy.blockCount(), 2);
    const QTextBlock first = copy.begin();
    QCOMPARE(first.blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(first.blockFormat().doubleProperty(ParagraphMetrics::LineSpacing), 3.5);
    // A fragment is a stretch of text with one format, so the first paragraph must give exactly
    // two, "Re" and "d".
    QList<QTextCharFormat> formats;
    for (auto it = first.begin(); !it.atEnd(); ++it)
        formats.append(it.fragment().charFormat());
    QCOMPARE(formats.size(), 2);
    QCOMPARE(TextFontSize::of(formats.at(0)), 20.25);
    QCOMPARE(formats.at(0).foreground().color(), QColor::fromRgbF(1, 0, 0, 0.5f));
    QCOMPARE(RichTextFormat::underlineStyle(formats.at(0)), 3);
    QCOMPARE(RichTextFormat::underlinePattern(formats.at(0)), 2);
    QCOMPARE(formats.at(0).underlineColor(), QColor(Qt::blue));
    QCOMPARE(formats.at(1).foreground().color(), QColor(Qt::green));
    QCOMPARE(formats.at(1).doubleProperty(RichTextFormat::StrokeWidth), -3.0);
    QCOMPARE(formats.at(1).property(RichTextFormat::ShadowOffset).toPointF(), QPointF(2, -2));
    QCOMPARE(text.plainText(), QStringLiteral("Red\nsecond"));
}

void TestRichText::equalityFollowsTextAndAttributes()
{
    const RichText text = styled();
    QTextDocument document;
    RichTextDocument::prepare(document);
    text.writeTo(document);
    QTextCursor cursor(&document);
    // Positions lie between characters, so 1 to 2 selects just the "e" of "Red". Bold on a single
    // letter must be enough to make the texts unequal.
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
    QVERIFY(RichText::fromDocument(document) != text);
    // Merging an empty format sets no property, so the letter stays bold. It is writeTo that
    // restores equality, which requires it to replace what the document held rather than add to
    // it.
    cursor.mergeCharFormat(QTextCharFormat());
    text.writeTo(document);
    QCOMPARE(RichText::fromDocument(document), text);
}

void TestRichText::emptiness_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("empty");
    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("a character") << QStringLiteral("x") << false;
    // A lone line break makes two paragraphs without characters. That counts as content, so
    // isEmpty cannot just look for a paragraph with letters in it.
    QTest::newRow("an empty paragraph") << QStringLiteral("\n") << false;
}

void TestRichText::emptiness()
{
    QFETCH(QString, plain);
    QFETCH(bool, empty);
    QTextDocument document;
    document.setPlainText(plain);
    QCOMPARE(RichText::fromDocument(document).isEmpty(), empty);
}

// The text a snapshot keeps is drawn on workers, each with a document of its own.
void TestRichText::workerBuildsItsOwnDocument()
{
    const RichText text = styled();
    // The numbers serve only to start four jobs. The lambda holds its own copy of the text, and
    // each job creates its document inside the worker, since a QTextDocument must not be shared
    // between threads. The call blocks until all four results are there, so the comparison runs on
    // the test's thread.
    const QList<RichText> rebuilt = QtConcurrent::blockingMapped(QList<int>{1, 2, 3, 4}, [text](int) {
        QTextDocument document;
        RichTextDocument::prepare(document);
        text.writeTo(document);
        return RichText::fromDocument(document);
    });
    for (const RichText &copy : rebuilt)
        QCOMPARE(copy, text);
}

void TestRichText::normalizingGivesRealSizesAndAColour()
{
    QTextDocument document;
    RichTextDocument::prepare(document);
    QTextCharFormat pixelSized;
    // The size is given in pixels only, with no point size beside it. Normalizing must move the 27
    // over as it is, without converting by screen resolution, and remove the pixel property.
    pixelSized.setProperty(QTextFormat::FontPixelSize, 27);
    QTextCursor(&document).insertText(QStringLiteral("read"), pixelSized);
    RichTextDocument::normalizeFormats(document);
    const QTextCharFormat format = document.begin().begin().fragment().charFormat();
    QVERIFY(!format.hasProperty(QTextFormat::FontPixelSize));
    QCOMPARE(format.doubleProperty(QTextFormat::FontPointSize), 27.0);
    QCOMPARE(format.foreground().color(), QColor(Qt::black));
}

// A size in points is a pixel size: a 40-point line is twice a 20-point one, and the
// layout's width is that of the widest paragraph.
void TestRichText::layoutIsTheWidestLineByTheLines()
{
    // Returns the unwrapped layout size of a text in the pinned font, using a fresh document each
    // time so that no earlier format or layout affects the result.
    auto measure = [](double size, const QString &plain) {
        QTextDocument document;
        RichTextDocument::prepare(document);
        QTextCharFormat format;
        format.setFontFamilies({TestEnvironment::pinnedFontFamily()});
        TextFontSize::set(format, size);
        QTextCursor(&document).insertText(plain, format);
        return RichTextDocument::layOutUnwrapped(document);
    };
    const QSizeF line = measure(20.0, QStringLiteral("Wm"));
    const QSizeF doubled = measure(40.0, QStringLiteral("Wm"));
    QVERIFY(line.height() > 20.0 && line.height() < 30.0);
    // Doubling holds only if nothing of fixed size is added. A margin of 4 on each side would give
    // 2w + 8 against 2w + 16 and fail the tolerance of 1, which is there for small differences in
    // glyph spacing.
    QVERIFY(std::abs(doubled.width() - 2 * line.width()) < 1.0);
    // The line break starts a second paragraph twice as wide as the first. The height must add up
    // over both, while the width must come from the wider one alone.
    const QSizeF twoLines = measure(20.0, QStringLiteral("Wm\nWmWm"));
    QVERIFY(std::abs(twoLines.height() - 2 * line.height()) < 0.5);
    QVERIFY(std::abs(twoLines.width() - 2 * line.width()) < 1.0);
}

QTEST_MAIN(TestRichText)
#include "tst_richtext.moc"
