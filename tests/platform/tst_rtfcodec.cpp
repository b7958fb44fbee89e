/*
 * Rich text goes from a QTextDocument to RTF bytes and back, and the formats on both sides are
 * compared. roundTrip() covers what the program writes itself, while hand-made RTF fed to
 * RtfReader covers other programs' files and damaged input. Where standard RTF cannot hold a value
 * exactly, the writer adds control words of its own (\\orvulpat, \\fsmilli, \\orvcolortbl) beside
 * the standard ones, and several tests pin down how the two work together. Sizes, colours and
 * widths are bounded so that extreme values still give a readable file.
 */
#include "platform/RichTextFormat.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "records/TextMeasure.h"
#include "support/TestEnvironment.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

QTextCharFormat underlined(int style, int pattern)
{
    QTextCharFormat format;
    RichTextFormat::setUnderline(format, style, pattern);
    return format;
}

// The copy belongs to parent, so callers may keep fragments and blocks of it after the call. A
// failed read is only logged; the incomplete copy is returned and the caller's comparisons fail.
QTextDocument *roundTrip(const QTextDocument &source, QObject *parent)
{
    auto *copy = new QTextDocument(parent);
    QString error;
    if (!RtfReader::read(RtfWriter::write(source), copy, &error))
        qWarning() << error;
    return copy;
}

// Each fragment is one run of text with the same format. Fragments refer to their document, which
// must outlive the list.
QList<QTextFragment> fragments(const QTextBlock &block)
{
    QList<QTextFragment> list;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        list.append(it.fragment());
    return list;
}

// The document is local, so only its plain text and the result in ok leave this function.
QString readText(const QByteArray &rtf, bool *ok, QString *error = nullptr)
{
    QTextDocument document;
    *ok = RtfReader::read(rtf, &document, error);
    return document.toPlainText();
}

} // namespace

class TestRtfCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void attributesRoundTrip_data();
    void attributesRoundTrip();
    void everyCharacterKeepsItsGradientColour();
    void paragraphsKeepTheirOwnFormats();
    void writingWhatWasReadGivesTheSameFile();
    void underlinesAreWrittenInStandardWords_data();
    void underlinesAreWrittenInStandardWords();
    void qtOnlyUnderlineReadsAsTheProgramsUnderline();
    void valuesBeyondTheFileRangeAreBounded();
    void fontOfTheProgramKeepsItsAttributes();
    void fractionalSizesAreKept_data();
    void fractionalSizesAreKept();
    void readingIsOneEditBlock();
    void readsWordProcessorFile();
    void decodesTheDocumentAndFontCodePages();
    void exactColoursGiveWayToAnEditedStandardTable();
    void malformedInput_data();
    void malformedInput();
};

void TestRtfCodec::attributesRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    // The formats travel as plain QTextFormat, which keeps the format type, and the test turns
    // them back with toCharFormat() and toBlockFormat().
    QTest::addColumn<QTextFormat>("charFormat");
    QTest::addColumn<QTextFormat>("blockFormat");

    const QTextBlockFormat plainBlock;
    auto add = [&](const char *name, const QString &text, const QTextCharFormat &chars,
                   const QTextBlockFormat &block = QTextBlockFormat()) {
        QTest::newRow(name) << text << QTextFormat(chars) << QTextFormat(block);
    };

    add("no attributes", QStringLiteral("Hello"), QTextCharFormat());
    QTextCharFormat family;
    family.setFontFamilies({QStringLiteral("DejaVu Sans")});
    add("font family", QStringLiteral("Hello"), family);
    QTextCharFormat oddFamily;
    // A semicolon ends a font table entry, and braces and backslashes are RTF syntax, so this name
    // survives only if the writer escapes them.
    oddFamily.setFontFamilies({QStringLiteral("F\u00f6nt; {N\u00e4me}\\")});
    add("font family with specials", QStringLiteral("Hello"), oddFamily);
    // RTF counts sizes in half units, so 13 becomes \\fs26. 16384 is the largest size the writer
    // lets through.
    for (const int size : {1, 12, 13, 400, 16384}) {
        QTextCharFormat sized;
        sized.setProperty(QTextFormat::FontPixelSize, size);
        QTest::newRow(qPrintable(QStringLiteral("size %1").arg(size))) << QStringLiteral("Aa") << QTextFormat(sized)
                                                                       << QTextFormat(plainBlock);
    }
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    add("bold", QStringLiteral("Bold"), bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    add("italic", QStringLiteral("Italic"), italic);
    QTextCharFormat opaque;
    opaque.setForeground(QColor(255, 0, 0));
    add("opaque colour", QStringLiteral("Red"), opaque);
    QTextCharFormat translucent;
    // The standard colour table has 8 bits per channel and no alpha, so neither 0x1234 nor the
    // half transparency fits in it. They have to come back through the table of exact colours.
    translucent.setForeground(QColor::fromRgba64(0x1234, 0xabcd, 0x0001, 0x8000));
    add("16-bit colour with alpha", QStringLiteral("Glass"), translucent);
    // The loops start at Single, so each visible style meets each pattern, including pairs for
    // which RTF has no word of its own.
    for (int style = int(WatermarkTextPropertyUnderlineStyleSingle); style <= int(WatermarkTextPropertyUnderlineStyleDouble); ++style) {
        for (int pattern = int(WatermarkTextPropertyUnderlineStylePatternSolid); pattern <= int(WatermarkTextPropertyUnderlineStylePatternUnderlineByWord); ++pattern) {
            QTest::newRow(qPrintable(QStringLiteral("underline %1 pattern %2").arg(style).arg(pattern)))
                << QStringLiteral("under line") << QTextFormat(underlined(style, pattern)) << QTextFormat(plainBlock);
        }
    }
    QTextCharFormat underlineColour = underlined(WatermarkTextPropertyUnderlineStyleSingle, WatermarkTextPropertyUnderlineStylePatternSolid);
    underlineColour.setUnderlineColor(QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.8f));
    add("underline colour", QStringLiteral("under"), underlineColour);
    QTextCharFormat outline;
    outline.setProperty(RichTextFormat::StrokeWidth, 3.0);
    outline.setProperty(RichTextFormat::StrokeColor, QColor(0, 0, 255));
    add("outline", QStringLiteral("Hollow"), outline);
    QTextCharFormat filledOutline;
    // The sign carries meaning, since a negative width is an outline with the fill kept, so it
    // must survive the file.
    filledOutline.setProperty(RichTextFormat::StrokeWidth, -2.5);
    add("outline over fill", QStringLiteral("Filled"), filledOutline);
    QTextCharFormat shadow;
    shadow.setProperty(RichTextFormat::ShadowOffset, QPointF(2.0, -2.0));
    shadow.setProperty(RichTextFormat::ShadowBlurRadius, 2.0);
    shadow.setProperty(RichTextFormat::ShadowColor, QColor::fromRgba64(0, 0, 0, 0x5555));
    add("shadow", QStringLiteral("Shade"), shadow);
    QTextCharFormat bareShadow;
    // Only the offset is set. The reader must not add a default blur or colour, because the test
    // compares complete property maps.
    bareShadow.setProperty(RichTextFormat::ShadowOffset, QPointF(-1.5, 0.25));
    add("shadow without blur or colour", QStringLiteral("Shade"), bareShadow);

    const struct {
        const char *name;
        Qt::Alignment alignment;
    } alignments[] = {{"left", Qt::AlignLeft}, {"centre", Qt::AlignHCenter}, {"right", Qt::AlignRight},
                      {"justified", Qt::AlignJustify}};
    for (const auto &entry : alignments) {
        QTextBlockFormat aligned;
        aligned.setAlignment(entry.alignment);
        add(entry.name, QStringLiteral("Aligned"), QTextCharFormat(), aligned);
    }
    QTextBlockFormat indented;
    indented.setLeftMargin(10.0);
    indented.setRightMargin(5.5);
    // RTF lengths are twentieths of a point, so -3.0 is -60 and the 5.5 above is 110. A negative
    // first-line indent must keep its sign.
    indented.setTextIndent(-3.0);
    indented.setTopMargin(2.0);
    indented.setBottomMargin(12.0);
    add("indents and spacing", QStringLiteral("Indented"), QTextCharFormat(), indented);

    // Backslash and braces need escapes, the tab has its own control word, and U+2028 is a line
    // break inside the paragraph that must not start a new block.
    add("escapes and breaks", QStringLiteral("a\\b{c}d\te\u2028f"), QTextCharFormat());
    add("non-ASCII", QStringLiteral("\u20ac \u00e9 \u4e2d\u6587 \U0001F600"), QTextCharFormat());

    QTextCharFormat everything = underlined(WatermarkTextPropertyUnderlineStyleDouble, WatermarkTextPropertyUnderlineStylePatternDashDot);
    everything.setFontFamilies({QStringLiteral("DejaVu Serif")});
    everything.setProperty(QTextFormat::FontPixelSize, 27);
    everything.setFontWeight(QFont::Bold);
    everything.setFontItalic(true);
    everything.setForeground(QColor::fromRgbF(1.0f, 0.5f, 0.25f, 0.75f));
    everything.setUnderlineColor(QColor(10, 20, 30));
    everything.setProperty(RichTextFormat::StrokeWidth, 1.5);
    everything.setProperty(RichTextFormat::StrokeColor, QColor(40, 50, 60, 70));
    everything.setProperty(RichTextFormat::ShadowOffset, QPointF(3.0, 4.0));
    everything.setProperty(RichTextFormat::ShadowBlurRadius, 0.5);
    everything.setProperty(RichTextFormat::ShadowColor, QColor(1, 2, 3));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    add("every attribute at once", QStringLiteral("All of it"), everything, centred);
}

void TestRtfCodec::attributesRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QTextFormat, charFormat);
    QFETCH(QTextFormat, blockFormat);

    QTextDocument source;
    QTextCursor cursor(&source);
    cursor.setBlockFormat(blockFormat.toBlockFormat());
    cursor.insertText(text, charFormat.toCharFormat());

    QTextDocument *copy = roundTrip(source, this);
    // The end of the last paragraph must not open an empty second block.
    QCOMPARE(copy->blockCount(), 1);
    QCOMPARE(copy->firstBlock().text(), text);
    // Comparing the whole property map catches additions as well as losses: an attribute that was
    // not set must stay unset.
    QCOMPARE(copy->firstBlock().blockFormat().properties(), blockFormat.properties());
    const QList<QTextFragment> runs = fragments(copy->firstBlock());
    // A single run shows that the reader did not split the text into pieces with differing
    // formats.
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().charFormat().properties(), charFormat.properties());
}

void TestRtfCodec::everyCharacterKeepsItsGradientColour()
{
    QTextDocument source;
    QTextCursor cursor(&source);
    const QString text = QStringLiteral("Gradient");
    for (int i = 0; i < text.size(); ++i) {
        QTextCharFormat format;
        // Red falls from 1.0 to 0.125 and blue rises from 0.0 to 0.875 in steps of an eighth. No
        // two neighbours share a colour, so the eight letters stay eight fragments.
        format.setForeground(QColor::fromRgbF(1.0f - i / 8.0f, 0.0f, i / 8.0f, 1.0f));
        cursor.insertText(text.at(i), format);
    }
    QTextDocument *copy = roundTrip(source, this);
    const QList<QTextFragment> original = fragments(source.firstBlock());
    const QList<QTextFragment> read = fragments(copy->firstBlock());
    QCOMPARE(read.size(), text.size());
    for (int i = 0; i < read.size(); ++i) {
        QCOMPARE(read.at(i).text(), original.at(i).text());
        // rgba64() compares 16 bits per channel, so a colour rounded to 8 bits would fail.
        QCOMPARE(read.at(i).charFormat().foreground().color().rgba64(),
                 original.at(i).charFormat().foreground().color().rgba64());
    }
}

void TestRtfCodec::paragraphsKeepTheirOwnFormats()
{
    QTextDocument source;
    QTextCursor cursor(&source);
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.setBlockFormat(right);
    cursor.insertText(QStringLiteral("first"), bold);
    // An empty paragraph in the middle and another at the end must both survive, which gives four
    // blocks with the text "first\n\nthird\n".
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertBlock(centred);
    cursor.insertText(QStringLiteral("third"), QTextCharFormat());
    cursor.insertBlock(QTextBlockFormat());

    QTextDocument *copy = roundTrip(source, this);
    QCOMPARE(copy->blockCount(), 4);
    QCOMPARE(copy->toPlainText(), source.toPlainText());
    QCOMPARE(copy->findBlockByNumber(0).blockFormat().alignment(), Qt::AlignRight);
    QCOMPARE(copy->findBlockByNumber(2).blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(fragments(copy->findBlockByNumber(0)).first().charFormat().fontWeight(), int(QFont::Bold));
    // The property must be absent, not merely normal: bold from the first paragraph may not leak
    // into the third.
    QVERIFY(!fragments(copy->findBlockByNumber(2)).first().charFormat().hasProperty(QTextFormat::FontWeight));
}

void TestRtfCodec::writingWhatWasReadGivesTheSameFile()
{
    QTextDocument source;
    QTextCursor cursor(&source);
    QTextCharFormat format = underlined(WatermarkTextPropertyUnderlineStyleThick, WatermarkTextPropertyUnderlineStylePatternUnderlineByWord);
    format.setFontFamilies({QStringLiteral("DejaVu Sans")});
    // The point size comes back as a pixel size, so the copy is not identical to the source, yet
    // it must give the same bytes.
    format.setFontPointSize(18.0);
    format.setForeground(QColor(12, 34, 56, 78));
    cursor.insertText(QStringLiteral("One \u00e9"), format);
    cursor.insertBlock();
    // Without a format argument the text takes the cursor's current format, so "Two" looks like
    // the run before it.
    cursor.insertText(QStringLiteral("Two"));
    const QByteArray first = RtfWriter::write(source);
    QTextDocument *copy = roundTrip(source, this);
    QCOMPARE(RtfWriter::write(*copy), first);
}

void TestRtfCodec::underlinesAreWrittenInStandardWords_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QByteArray>("words");
    constexpr int single = WatermarkTextPropertyUnderlineStyleSingle;
    constexpr int thick = WatermarkTextPropertyUnderlineStyleThick;
    constexpr int twice = WatermarkTextPropertyUnderlineStyleDouble;
    QTest::newRow("single solid") << single << int(WatermarkTextPropertyUnderlineStylePatternSolid)
                                  << QByteArray("\\ul");
    QTest::newRow("single by word") << single << int(WatermarkTextPropertyUnderlineStylePatternUnderlineByWord)
                                    << QByteArray("\\ulw");
    QTest::newRow("thick dash") << thick << int(WatermarkTextPropertyUnderlineStylePatternDash)
                                << QByteArray("\\ulthdash");
    // RTF has no word for thick by word. The nearest standard underline comes first, for other
    // readers, and \\orvulpat5 adds the pattern; a reader that does not know a control word skips
    // it. Thick dash above needs no such addition.
    QTest::newRow("thick by word") << thick << int(WatermarkTextPropertyUnderlineStylePatternUnderlineByWord)
                                   << QByteArray("\\ulth\\orvulpat5");
    QTest::newRow("double solid") << twice << int(WatermarkTextPropertyUnderlineStylePatternSolid)
                                  << QByteArray("\\uldb");
    QTest::newRow("double dot") << twice << int(WatermarkTextPropertyUnderlineStylePatternDot)
                                << QByteArray("\\uldb\\orvulpat1");
}

void TestRtfCodec::underlinesAreWrittenInStandardWords()
{
    QFETCH(int, style);
    QFETCH(int, pattern);
    QFETCH(QByteArray, words);
    QTextDocument source;
    QTextCursor(&source).insertText(QStringLiteral("line"), underlined(style, pattern));
    const QByteArray rtf = RtfWriter::write(source);
    QVERIFY2(rtf.contains(QByteArray("{" + words + " line}")), rtf.constData());
}

void TestRtfCodec::qtOnlyUnderlineReadsAsTheProgramsUnderline()
{
    QTextDocument source;
    QTextCursor cursor(&source);
    QTextCharFormat format;
    // Only Qt's own underline is set here, as foreign code might do. The file has one form for
    // underlines, so reading it fills in the program's style and pattern, Single and Dash, as well
    // as Qt's property.
    format.setUnderlineStyle(QTextCharFormat::DashUnderline);
    cursor.insertText(QStringLiteral("dashed"), format);
    const QTextCharFormat read = fragments(roundTrip(source, this)->firstBlock()).first().charFormat();
    QCOMPARE(RichTextFormat::underlineStyle(read), int(WatermarkTextPropertyUnderlineStyleSingle));
    QCOMPARE(RichTextFormat::underlinePattern(read), int(WatermarkTextPropertyUnderlineStylePatternDash));
    QCOMPARE(read.underlineStyle(), QTextCharFormat::DashUnderline);
}

void TestRtfCodec::valuesBeyondTheFileRangeAreBounded()
{
    QTextDocument source;
    QTextCursor cursor(&source);
    QTextCharFormat format;
    // Converting NaN or an oversized double to an integer is undefined in C++, so the values must
    // be bounded before they become RTF parameters. The checks below fix the results: 1e9 gives
    // 16384, NaN gives 0, the offsets stop at 16384 either way, and the unknown style 42 gives no
    // underline.
    format.setFontPointSize(1e9);
    format.setProperty(RichTextFormat::StrokeWidth, std::numeric_limits<double>::quiet_NaN());
    format.setProperty(RichTextFormat::ShadowOffset, QPointF(-1e300, 1e300));
    format.setProperty(RichTextFormat::UnderlineStyle, 42);
    format.setProperty(RichTextFormat::UnderlinePattern, -7);
    cursor.insertText(QStringLiteral("far"), format);
    const QTextCharFormat read = fragments(roundTrip(source, this)->firstBlock()).first().charFormat();
    QCOMPARE(read.intProperty(QTextFormat::FontPixelSize), 16384);
    QCOMPARE(read.doubleProperty(RichTextFormat::StrokeWidth), 0.0);
    QCOMPARE(read.property(RichTextFormat::ShadowOffset).toPointF(), QPointF(-16384.0, 16384.0));
    QCOMPARE(RichTextFormat::underlineStyle(read), int(WatermarkTextPropertyUnderlineStyleNone));
}

void TestRtfCodec::fontOfTheProgramKeepsItsAttributes()
{
    QFont font = fontWithPointSize(TestEnvironment::pinnedFontFamily(), 30);
    font.setBold(true);
    font.setItalic(true);
    QTextDocument source;
    QTextCursor cursor(&source);
    QTextCharFormat format;
    // setFont() stores the properties of a whole QFont at once, a different way in than the single
    // setters used by the other tests.
    format.setFont(font);
    cursor.insertText(QStringLiteral("Font"), format);
    const QFont read = fragments(roundTrip(source, this)->firstBlock()).first().charFormat().font();
    QCOMPARE(read.family(), TestEnvironment::pinnedFontFamily());
    QCOMPARE(read.pixelSize(), 30);
    QVERIFY(read.bold());
    QVERIFY(read.italic());
}

void TestRtfCodec::fractionalSizesAreKept_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("asPointSize");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QByteArray>("words");
    QTest::newRow("whole") << 12.0 << false << 12.0 << QByteArray("\\fs24 ");
    QTest::newRow("half") << 12.5 << false << 12.5 << QByteArray("\\fs25 ");
    // 7.25 doubled is 14.5, and \\fs holds whole numbers only, so it gets the rounded 15.
    // \\fsmilli7250 adds the size in thousandths, and the reader prefers it. 12.5 above is exactly
    // 25 halves and needs no second word.
    QTest::newRow("quarter") << 7.25 << false << 7.25 << QByteArray("\\fs15\\fsmilli7250 ");
    QTest::newRow("tenth as point size") << 16.2 << true << 16.2 << QByteArray("\\fs32\\fsmilli16200 ");
    // 0.3 is raised to the smallest \\fs value of 1, which is 0.5. No \\fsmilli follows, so 0.5 is
    // what comes back.
    QTest::newRow("below the smallest") << 0.3 << true << 0.5 << QByteArray("\\fs1 ");
}

void TestRtfCodec::fractionalSizesAreKept()
{
    QFETCH(double, size);
    QFETCH(bool, asPointSize);
    QFETCH(double, expected);
    QFETCH(QByteArray, words);
    QTextDocument source;
    QTextCharFormat format;
    if (asPointSize)
        format.setFontPointSize(size);
    else
        RichTextFormat::setFontSize(format, size);
    QTextCursor(&source).insertText(QStringLiteral("sized"), format);
    const QByteArray rtf = RtfWriter::write(source);
    // The text directly after the words shows that no further control word was written, such as a
    // needless \\fsmilli.
    QVERIFY2(rtf.contains(QByteArray(words + "sized")), rtf.constData());
    const QTextCharFormat read = fragments(roundTrip(source, this)->firstBlock()).first().charFormat();
    QCOMPARE(RichTextFormat::fontSize(read), expected);
    // Qt's own drawing takes the nearest whole size.
    QCOMPARE(read.intProperty(QTextFormat::FontPixelSize), qMax(1, qRound(expected)));
    // Whether set as points or not, the size comes back as the program's size plus a pixel size.
    QVERIFY(!read.hasProperty(QTextFormat::FontPointSize));
}

// Outside an edit block every insertion lays the growing paragraph out again, which made
// a file of many runs take seconds; the whole build is one step.
void TestRtfCodec::readingIsOneEditBlock()
{
    const QByteArray rtf = "{\\rtf1\\ansi {\\b x}{\\b0 y}\\par {\\i z}{\\i0 w}}";
    QTextDocument document;
    QVERIFY(RtfReader::read(rtf, &document));
    QCOMPARE(document.toPlainText(), QStringLiteral("xy\nzw"));
    // Four runs and two paragraphs were inserted. One undo that empties the document proves they
    // were a single step.
    document.undo();
    QVERIFY(document.isEmpty());
}

void TestRtfCodec::readsWordProcessorFile()
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fprq2\\fcharset0 Times New Roman{\\*\\falt Times};}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}{\\stylesheet{\\s0 Normal;}}{\\info{\\title Sample}{\\author Someone}}\r\n"
        "\\viewkind4\\uc1 \r\n"
        "\\pard\\sa200\\sl276\\slmult1\\qc\\f0\\fs28\\lang9 Caf\\'e9 costs 5 \\u8364?.\\par\r\n"
        "\\pard\\sa200\\sl276\\slmult1\\f1\\fs24{\\b Bold {\\i and italic}} plain \\cf1 red\\cf0  {\\ul under}"
        "{\\*\\bkmkstart x}{\\*\\bkmkend x}\\tab end\\line next\\par\r\n"
        "{\\pict\\wmetafile8\\picw10\\pich10\\bin6 }}{{{ 0a0b0c0d}"
        "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}\\par\r\n"
        "}\r\n";
    QTextDocument document;
    QString error;
    QVERIFY2(RtfReader::read(rtf, &document, &error), qPrintable(error));
    // Three \\par words give three blocks; the last one ends its paragraph without starting a
    // fourth.
    QCOMPARE(document.blockCount(), 3);
    QCOMPARE(document.findBlockByNumber(0).text(), QStringLiteral("Caf\u00e9 costs 5 \u20ac."));
    QCOMPARE(document.findBlockByNumber(1).text(), QStringLiteral("Bold and italic plain red under\tend\u2028next"));
    QCOMPARE(document.findBlockByNumber(2).text(), QStringLiteral("link"));

    const QTextBlock first = document.findBlockByNumber(0);
    QCOMPARE(first.blockFormat().alignment(), Qt::AlignHCenter);
    // \\sa200 is in twentieths of a point, hence 10.
    QCOMPARE(first.blockFormat().bottomMargin(), 10.0);
    const QTextCharFormat cafe = fragments(first).first().charFormat();
    QCOMPARE(cafe.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    // \\fs28 is in half points, hence 14.
    QCOMPARE(cafe.intProperty(QTextFormat::FontPixelSize), 14);

    const QList<QTextFragment> runs = fragments(document.findBlockByNumber(1));
    // \\pard resets the paragraph, so the centring of the first one does not carry over.
    QCOMPARE(document.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignLeft);
    QCOMPARE(runs.at(0).text(), QStringLiteral("Bold "));
    QCOMPARE(runs.at(0).charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(runs.at(0).charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
    QCOMPARE(runs.at(1).text(), QStringLiteral("and italic"));
    QVERIFY(runs.at(1).charFormat().fontItalic());
    // The inner group inherits bold from the group around it and adds only italic.
    QCOMPARE(runs.at(1).charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(runs.at(2).text(), QStringLiteral(" plain "));
    // Closing the group restores the state from before it, so bold ends there.
    QCOMPARE(runs.at(2).charFormat().fontWeight(), int(QFont::Normal));
    QCOMPARE(runs.at(3).text(), QStringLiteral("red"));
    QCOMPARE(runs.at(3).charFormat().foreground().color(), QColor(255, 0, 0));
    // Two blanks follow \\cf0: the first only ends the control word, the second is text. Colour 0
    // is the automatic one and sets no brush.
    QCOMPARE(runs.at(4).text(), QStringLiteral(" "));
    QVERIFY(!runs.at(4).charFormat().hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(runs.at(5).text(), QStringLiteral("under"));
    QCOMPARE(RichTextFormat::underlineStyle(runs.at(5).charFormat()), int(WatermarkTextPropertyUnderlineStyleSingle));
}

void TestRtfCodec::decodesTheDocumentAndFontCodePages()
{
    bool ok = false;
    // The bytes cf f0 e8 are Cyrillic letters only in code page 1251, which the header declares.
    QCOMPARE(readText("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}", &ok), QStringLiteral("\u041f\u0440\u0438"));
    QVERIFY(ok);
    // The same byte e1 is read twice. Font 1 has the Greek character set and gives alpha, while
    // font 0 names none and falls back to the document's code page, giving an accented a.
    QCOMPARE(readText("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset161 Greek;}}\\f1 \\'e1{\\f0 \\'e1}}", &ok),
             QStringLiteral("\u03b1\u00e1"));
    // Without \\ansicpg the code page is 1252, where 80, 93 and 94 are the euro sign and curly
    // quotes; in Latin-1 they would be control codes.
    QCOMPARE(readText("{\\rtf1\\ansi \\'80\\'93x\\'94}", &ok), QStringLiteral("\u20ac\u201cx\u201d"));
    // In this character set a letter takes two bytes, so the reader has to join two hex escapes
    // before decoding.
    QCOMPARE(readText("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 Gothic;}}\\f0 \\'82\\'a0\\'82\\'a2}", &ok),
             QStringLiteral("\u3042\u3044"));
    QCOMPARE(readText("{\\rtf1\\ansi\\uc2 \\u8364\\'80\\'80 and \\uc0\\u233 }", &ok), QStringLiteral("\u20ac and \u00e9"));
}

void TestRtfCodec::exactColoursGiveWayToAnEditedStandardTable()
{
    // Entry 1 agrees in both tables, as 255 in 8 bits equals 65535 in 16, so the exact colour with
    // its alpha is used. Entry 2 is blue in the standard table but red in the exact one: the
    // standard table was changed later, so it wins. Each table starts with an empty entry for the
    // automatic colour.
    const QByteArray rtf = "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                           "{\\*\\orvcolortbl;\\red65535\\green0\\blue0\\alpha32768;\\red65535\\green0\\blue0\\alpha32768;}"
                           "{\\cf1 a}{\\cf2 b}}";
    QTextDocument document;
    QVERIFY(RtfReader::read(rtf, &document));
    const QList<QTextFragment> runs = fragments(document.firstBlock());
    QCOMPARE(runs.at(0).charFormat().foreground().color().rgba64(), QRgba64::fromRgba64(65535, 0, 0, 32768));
    QCOMPARE(runs.at(1).charFormat().foreground().color(), QColor(0, 0, 255));
}

void TestRtfCodec::malformedInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << false << QString();
    QTest::newRow("not RTF") << QByteArray("Hello {\\b world}") << false << QString();
    // Input that starts as RTF and then breaks off is accepted with the text read so far; only
    // input without the RTF header or with too deep nesting is refused.
    QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 Hello {\\b world") << true << QStringLiteral("Hello world");
    // The brace that closes the outer group ends the document, and whatever follows is ignored.
    QTest::newRow("closing brace too many") << QByteArray("{\\rtf1 Hello}} tail {") << true << QStringLiteral("Hello");
    QTest::newRow("truncated after backslash") << QByteArray("{\\rtf1 A\\") << true << QStringLiteral("A");
    QTest::newRow("truncated hex escape") << QByteArray("{\\rtf1 A\\'e") << true << QStringLiteral("A");
    QTest::newRow("truncated control word") << QByteArray("{\\rtf1 A\\pa") << true << QStringLiteral("A");
    QTest::newRow("truncated font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari") << true << QString();
    // Only the backslash and quote are dropped; the characters that are no hex digits stay as
    // text.
    QTest::newRow("invalid hex escape") << QByteArray("{\\rtf1 A\\'zzB}") << true << QStringLiteral("AzzB");
    const QByteArray deep = QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "}";
    QTest::newRow("100000-deep nesting") << deep << false << QString();
    // The outer group counts as well, so one less than the maximum inside it reaches the limit
    // exactly.
    const int limit = RtfReader::maximumGroupDepth - 1;
    const QByteArray atLimit = QByteArray("{\\rtf1 ") + QByteArray(limit, '{') + "x" + QByteArray(limit, '}') + "}";
    QTest::newRow("nesting at the limit") << atLimit << true << QStringLiteral("x");
    // A length beyond the end of the input swallows the rest, closing brace included. The negative
    // length in the next row skips nothing.
    QTest::newRow("huge binary length") << QByteArray("{\\rtf1 A\\bin999999999999 xyz}") << true << QStringLiteral("A");
    QTest::newRow("negative binary length") << QByteArray("{\\rtf1 A\\bin-5 B}") << true << QStringLiteral("AB");
    QTest::newRow("huge parameters") << QByteArray("{\\rtf1\\fs99999999999999999999\\f-99999999999\\cf77777 x}") << true
                                     << QStringLiteral("x");
    // The fallback count exceeds the remaining text, so all of "abc" counts as fallback and is
    // dropped.
    QTest::newRow("huge fallback count") << QByteArray("{\\rtf1\\uc999999999\\u233 abc}") << true
                                         << QStringLiteral("\u00e9");
    // -10240 plus 65536 is 0xD800, half of a surrogate pair. It becomes U+FFFD, and the "?" is
    // skipped as its fallback.
    QTest::newRow("lone surrogate") << QByteArray("{\\rtf1 \\u-10240?x}") << true << QStringLiteral("\ufffdx");
    // -560 plus 65536 is 0xFDD0, which QTextDocument uses internally to mark the start of a frame.
    // Inserted as text it could upset the document's structure, so it is replaced.
    QTest::newRow("frame markers") << QByteArray("{\\rtf1 a\\u-560?b}") << true << QStringLiteral("a\ufffdb");
    QTest::newRow("overlong control word") << QByteArray("{\\rtf1 a\\") + QByteArray(5000, 'x') + " b}" << true
                                           << QStringLiteral("ab");
    QTest::newRow("NUL bytes") << QByteArray("{\\rtf1 a\0b\\u0?c}", 16) << true << QStringLiteral("abc");
    QTest::newRow("star without word") << QByteArray("{\\rtf1 a{\\*}b}") << true << QStringLiteral("ab");
    QTest::newRow("colour index out of range") << QByteArray("{\\rtf1{\\colortbl;}\\cf5\\ulc-3 red}") << true
                                               << QStringLiteral("red");
}

void TestRtfCodec::malformedInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, accepted);
    QFETCH(QString, text);
    bool ok = false;
    QString error;
    const QString read = readText(rtf, &ok, &error);
    QCOMPARE(ok, accepted);
    // For refused input the expected text is empty, so a failed read must not leave part of the
    // text in the document.
    QCOMPARE(read, text);
    // An error text is present exactly when the input was refused; tolerated damage is not
    // reported.
    QCOMPARE(error.isEmpty(), accepted);
}

// Fonts need a GUI application object, so the guiless main does not suffice here.
QTEST_MAIN(TestRtfCodec)
#include "tst_rtfcodec.moc"
