/*
 * Turns a text document into RTF bytes in two stages. The body is built first, and its runs
 * register their fonts and colours in a shared Tables object; the header tables are then made from
 * that object and placed ahead of the body. Blocks become paragraphs, and fragments become brace
 * groups with the control words of one format and the escaped text. Numbers in the body are
 * positions in Tables, so entries may be appended but not reordered or removed during a write.
 */
#include "platform/RtfWriter.h"

#include "platform/RichTextFormat.h"
#include "platform/RtfUnderlineWords.h"

#include <QColor>
#include <QHash>
#include <QPointF>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Font and colour tables in order of first use; colour 0 is the automatic colour.
struct Tables
{
    QStringList fonts;
    std::vector<QColor> colors;
    QHash<quint64, int> colorIndex;

    // Returns the zero-based position that a run's font word and the font table share; an unknown
    // family is appended, so the first one becomes 0.
    int font(const QString &family)
    {
        int index = fonts.indexOf(family);
        if (index < 0) {
            index = int(fonts.size());
            fonts.append(family);
        }
        return index;
    }

    int color(const QColor &color)
    {
        const QColor rgb = color.toRgb();
        // The key has 16 bits a channel and includes alpha, so colours that differ only in alpha
        // or below 8-bit precision get separate entries.
        const quint64 key = rgb.rgba64();
        const auto found = colorIndex.constFind(key);
        if (found != colorIndex.constEnd())
            return found.value();
        colors.push_back(rgb);
        // The size after the push is the number: the first colour gets 1, which leaves 0 for the
        // empty entry that opens the colour tables.
        const int index = int(colors.size());
        colorIndex.insert(key, index);
        return index;
    }
};

QString familyOf(const QTextCharFormat &format)
{
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty())
        return families.first();
    return format.property(QTextFormat::FontFamily).toString();
}

QColor foregroundOf(const QTextCharFormat &format)
{
    // An invalid colour stands for none set; the caller then writes no colour word and adds
    // nothing to the tables.
    if (!format.hasProperty(QTextFormat::ForegroundBrush) || format.foreground().style() == Qt::NoBrush)
        return QColor();
    return format.foreground().color();
}

QColor colorProperty(const QTextFormat &format, int property)
{
    if (!format.hasProperty(property))
        return QColor();
    return format.colorProperty(property);
}

// The reader's range: lengths within 16384 points either way, sizes up to 16384 points.
constexpr double maximumLength = 16384.0;

double bounded(double value)
{
    // A NaN would pass through std::clamp, so non-finite values become 0 first, and lround gets a
    // number whose result fits an int.
    return std::isfinite(value) ? std::clamp(value, -maximumLength, maximumLength) : 0.0;
}

// A twip is a twentieth of a point: 1.5 points give 30, and the limit of 16384 points gives
// 327680.
int twips(double points)
{
    return int(std::lround(bounded(points) * 20.0));
}

QByteArray word(const char *name, qint64 value)
{
    return QByteArray("\\") + name + QByteArray::number(value);
}

QByteArray escapedText(const QString &text, bool inFontTable)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == ';' && inFontTable) {
            // A semicolon ends a font table entry, so one inside a name is written as its hex
            // code.
            out += "\\'3b";
        } else if (u == '\t' && !inFontTable) {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator && !inFontTable) {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x7f) {
            out += char(u);
        } else {
            // RTF takes the number as signed 16 bits: U+20AC gives 8364 and U+FFFD gives -3. The
            // question mark is the one fallback character that the uc1 word in the header
            // announces. A character outside the BMP becomes two such words, one for each
            // surrogate.
            out += word("u", qint16(u)) + '?';
        }
    }
    return out;
}

// Where RTF has no word for the combination (thick by word, double with a pattern),
// the style's solid word carries the pattern in a word of this program's own.
QByteArray underlineWords(int style, int pattern)
{
    const QByteArray standard = RtfUnderlineWords::wordOf(style, pattern);
    if (!standard.isEmpty())
        return "\\" + standard;
    return "\\" + RtfUnderlineWords::wordOf(style, WatermarkTextPropertyUnderlineStylePatternSolid)
        + word("orvulpat", pattern);
}

// Half points in the standard word; a finer size also in thousandths of a point, which
// readers without the word pass over.
QByteArray fontSizeWords(double points)
{
    points = std::clamp(points, 0.5, maximumLength);
    const qint64 halfPoints = std::llround(points * 2.0);
    const qint64 milli = std::llround(points * 1000.0);
    QByteArray out = word("fs", halfPoints);
    // Half a point is 500 thousandths: 12.5 gives 25 and 12500, which agree, so one word is
    // enough; 12.3 gives 25 and 12300, so the finer word follows.
    if (milli != halfPoints * 500)
        out += word("fsmilli", milli);
    return out;
}

// Builds the words in a fixed order, because blockRuns compares the results byte by byte to decide
// which fragments share a group.
QByteArray characterWords(const QTextCharFormat &format, Tables &tables)
{
    QByteArray out;
    const QString family = familyOf(format);
    if (!family.isEmpty())
        out += word("f", tables.font(family));
    const double size = RichTextFormat::fontSize(format);
    if (size > 0.0)
        out += fontSizeWords(size);
    if (format.fontWeight() >= QFont::DemiBold)
        out += "\\b";
    if (format.fontItalic())
        out += "\\i";
    const QColor foreground = foregroundOf(format);
    if (foreground.isValid())
        out += word("cf", tables.color(foreground));

    const int underline = RichTextFormat::underlineStyle(format);
    if (underline != WatermarkTextPropertyUnderlineStyleNone)
        out += underlineWords(underline, RichTextFormat::underlinePattern(format));
    const QColor underlineColor = colorProperty(format, QTextFormat::TextUnderlineColor);
    if (underlineColor.isValid())
        out += word("ulc", tables.color(underlineColor));

    if (format.hasProperty(RichTextFormat::StrokeWidth))
        out += "\\outl0" + word("strokewidth", twips(format.doubleProperty(RichTextFormat::StrokeWidth)));
    const QColor stroke = colorProperty(format, RichTextFormat::StrokeColor);
    if (stroke.isValid())
        out += word("strokec", tables.color(stroke));

    // Blur and colour depend on the offset: a format without one gets no shadow words, even if the
    // other two are set.
    if (format.hasProperty(RichTextFormat::ShadowOffset)) {
        const QPointF offset = format.property(RichTextFormat::ShadowOffset).toPointF();
        out += "\\shad" + word("shadx", twips(offset.x())) + word("shady", twips(offset.y()));
        if (format.hasProperty(RichTextFormat::ShadowBlurRadius))
            out += word("shadr", twips(format.doubleProperty(RichTextFormat::ShadowBlurRadius)));
        const QColor shadow = colorProperty(format, RichTextFormat::ShadowColor);
        if (shadow.isValid())
            out += word("shadc", tables.color(shadow));
    }
    return out;
}

QByteArray alignmentWord(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    if (horizontal & Qt::AlignJustify)
        return "\\qj";
    if (horizontal & Qt::AlignHCenter)
        return "\\qc";
    if (horizontal & Qt::AlignRight)
        return "\\qr";
    return "\\ql";
}

QByteArray paragraphWords(const QTextBlockFormat &format)
{
    // The pard word resets the paragraph settings, so nothing carries over from the previous block
    // and lengths that round to 0 twips can be left out.
    QByteArray out = "\\pard";
    if (format.hasProperty(QTextFormat::BlockAlignment))
        out += alignmentWord(format.alignment());
    const struct {
        const char *name;
        double value;
    } lengths[] = {
        {"li", format.leftMargin()},
        {"ri", format.rightMargin()},
        {"fi", format.textIndent()},
        {"sb", format.topMargin()},
        {"sa", format.bottomMargin()},
    };
    for (const auto &length : lengths) {
        if (twips(length.value) != 0)
            out += word(length.name, twips(length.value));
    }
    return out;
}

QByteArray runGroup(const QByteArray &words, const QString &text)
{
    QByteArray out = "{" + words;
    // The space ends the last control word; without it a size word of 24 before the text 5 would
    // read as 245. With no words, the space would become part of the text.
    if (!words.isEmpty())
        out += ' ';
    return out + escapedText(text, false) + '}';
}

// Neighbouring fragments whose formats differ only in what RTF does not carry share
// one group, so that a file read and written again stays the same.
QByteArray blockRuns(const QTextBlock &block, Tables &tables)
{
    QByteArray out;
    QString text;
    QByteArray words;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QByteArray fragmentWords = characterWords(fragment.charFormat(), tables);
        // A group is written only when the words change, so the last one is still pending after
        // the loop and is written there.
        if (!text.isEmpty() && fragmentWords != words) {
            out += runGroup(words, text);
            text.clear();
        }
        words = fragmentWords;
        text += fragment.text();
    }
    if (!text.isEmpty())
        out += runGroup(words, text);
    return out;
}

QByteArray body(const QTextDocument &document, Tables &tables)
{
    QByteArray out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        out += paragraphWords(block.blockFormat()) + ' ' + blockRuns(block, tables) + "\\par\n";
    return out;
}

QByteArray fontTable(const Tables &tables)
{
    QByteArray out = "{\\fonttbl";
    for (int i = 0; i < tables.fonts.size(); ++i)
        out += "{" + word("f", i) + "\\fnil\\fcharset0 " + escapedText(tables.fonts.at(i), true) + ";}";
    return out + "}\n";
}

// Both tables list the same colours in the same order, so a number means the same entry in either.
// Opaque red is 255, 0, 0 in the standard table and 65535, 0, 0 with alpha 65535 in the exact one.
QByteArray colorTables(const Tables &tables)
{
    QByteArray standard = "{\\colortbl;";
    QByteArray exact = "{\\*\\orvcolortbl;";
    for (const QColor &color : tables.colors) {
        standard += word("red", color.red()) + word("green", color.green()) + word("blue", color.blue()) + ';';
        const QRgba64 wide = color.rgba64();
        exact += word("red", wide.red()) + word("green", wide.green()) + word("blue", wide.blue())
            + word("alpha", wide.alpha()) + ';';
    }
    return standard + "}\n" + exact + "}\n";
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument &document)
{
    Tables tables;
    // Must run before the two table calls, since it is what fills the tables.
    const QByteArray text = body(document, tables);
    return "{\\rtf1\\ansi\\ansicpg1252\\uc1\n" + fontTable(tables) + colorTables(tables) + text + "}\n";
}
