/*
 * Turns RTF bytes into a list of paragraphs made of formatted runs, and only after a successful
 * parse writes that list into a QTextDocument. The main loop sends braces to the group stack,
 * backslashes to the control word handlers and other bytes to the destination of the innermost
 * group. Body text waits first as undecoded bytes, then as decoded text, and becomes a run with
 * the character state on top of the stack. For that reason pending text has to be flushed before a
 * group opens or closes and before formatting changes. Font and color numbers stay plain indexes
 * in the runs and are looked up when the document is built.
 */
#include "platform/RtfReader.h"

#include "platform/RichTextFormat.h"
#include "platform/RtfUnderlineWords.h"

#include <QColor>
#include <QPointF>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstring>

namespace {

// A longer control word is read to its end but handled under an empty name, which matches no
// handler.
constexpr int maximumNameLength = 32;
// Limits the decoder cache, since a file can name any number of code pages; one more entry for
// 1252 may still be added at the limit.
constexpr int maximumDecoders = 16;
constexpr double maximumFontSize = 16384.0;
// A twip is a twentieth of a point, so this is 16384 points.
constexpr int maximumTwips = 16384 * 20;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for a character that is no hex digit, which readHexByte uses as its stop sign.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A toggle word without a number switches on, as in \b, and \b0 switches off; any other number
// counts as on.
bool isOn(bool hasParameter, int parameter)
{
    return !hasParameter || parameter != 0;
}

// Clamps first, then divides: \li720 gives 36.0 points.
double points(int twips)
{
    return std::clamp(twips, -maximumTwips, maximumTwips) / 20.0;
}

double fontSize(double size)
{
    return size <= 0.0 ? 0.0 : std::clamp(size, 0.5, maximumFontSize);
}

// Returns 0 for a character set not in the table; the lookups then use the document's code page
// instead.
int codePageOfCharset(int charset)
{
    static const struct {
        int charset;
        int codePage;
    } table[] = {
        {77, 10000}, {128, 932}, {129, 949}, {130, 1361}, {134, 936}, {136, 950},
        {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
        {204, 1251}, {222, 874}, {238, 1250}, {255, 437},
    };
    for (const auto &entry : table) {
        if (entry.charset == charset)
            return entry.codePage;
    }
    return 0;
}

// Builds the name QStringDecoder is asked for, such as "windows-1252" or "IBM437". The name need
// not be one Qt knows; decoderFor handles that case.
QByteArray encodingName(int codePage)
{
    if (codePage == 10000)
        return "macintosh";
    if (codePage == 437 || codePage == 850 || codePage == 852 || codePage == 866)
        return "IBM" + QByteArray::number(codePage);
    return "windows-" + QByteArray::number(codePage);
}

bool isAscii(const QByteArray &bytes)
{
    // The cast matters where char is signed: a byte such as 0xe9 would be negative there and pass
    // as ASCII.
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; });
}

bool isNamed(const QByteArray &name, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *n) { return name == n; });
}

// Characters that would change the document's structure or are no text.
QString sanitized(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid surrogate pair is copied whole and the index moves past its second half; a
        // surrogate left alone becomes the replacement character below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate() || c.unicode() == 0xfdd0 || c.unicode() == 0xfdd1 || c.unicode() == 0xfffc) {
            out += QChar(QChar::ReplacementCharacter);
        } else if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar::ParagraphSeparator) {
            // QTextCursor::insertText starts a new block at a newline or paragraph separator,
            // which would break the match between blocks and parsed paragraphs. A line separator
            // keeps the break inside the block.
            out += QChar(QChar::LineSeparator);
        } else if (c.unicode() != 0) {
            out += c;
        }
    }
    return out;
}

} // namespace

// Decides in flushText whether new text joins the last run. A field missing here would let text
// take over the formatting of the run before it.
bool RtfReader::CharState::operator==(const CharState &o) const
{
    return font == o.font && size == o.size && bold == o.bold && italic == o.italic && color == o.color
        && underlineStyle == o.underlineStyle && underlinePattern == o.underlinePattern
        && underlineColor == o.underlineColor && outline == o.outline && hasStrokeWidth == o.hasStrokeWidth
        && strokeWidth == o.strokeWidth && strokeColor == o.strokeColor && shadow == o.shadow
        && shadowX == o.shadowX && shadowY == o.shadowY && hasShadowBlur == o.hasShadowBlur
        && shadowBlur == o.shadowBlur && shadowColor == o.shadowColor;
}

RtfReader::RtfReader(const QByteArray &rtf)
    : m_input(rtf)
{
}

// Defined here because the header only declares QStringDecoder, and destroying the decoder map
// needs the complete type.
RtfReader::~RtfReader() = default;

// The error text is written only on failure, and the document is untouched until parsing has
// ended.
bool RtfReader::read(const QByteArray &rtf, QTextDocument *document, QString *error)
{
    RtfReader reader(rtf);
    QString reason;
    const bool ok = reader.parse(&reason);
    if (ok) {
        reader.build(document);
    } else {
        document->clear();
        if (error)
            *error = reason;
    }
    return ok;
}

bool RtfReader::parse(QString *error)
{
    qsizetype start = 0;
    while (start < m_input.size() && (m_input.at(start) == ' ' || m_input.at(start) == '\r' || m_input.at(start) == '\n'))
        ++start;
    if (!QByteArrayView(m_input).sliced(start).startsWith("{\\rtf")) {
        *error = QStringLiteral("no RTF data");
        return false;
    }
    m_pos = start;
    // The flush and paragraph methods use m_paragraphs.back(), so one paragraph has to exist
    // before the first group opens.
    m_paragraphs.emplace_back();
    while (m_pos < m_input.size()) {
        const char c = m_input.at(m_pos);
        if (c == '{') {
            ++m_pos;
            // Tested before the push: the 1000th open group is accepted and the 1001st ends the
            // parse with an error.
            if (int(m_groups.size()) >= maximumGroupDepth) {
                *error = QStringLiteral("RTF groups nested deeper than %1").arg(maximumGroupDepth);
                return false;
            }
            openGroup();
        } else if (c == '}') {
            ++m_pos;
            closeGroup();
            // The brace that closes the outermost group ends the document; bytes after it are not
            // read.
            if (m_groups.empty())
                break;
        } else if (c == '\\') {
            readControl();
        } else {
            ++m_pos;
            // Raw line breaks only wrap the RTF source and are not text. A backslash before one
            // makes it a paragraph end, see readControlSymbol.
            if (c != '\r' && c != '\n')
                handleByte(c, false);
        }
    }
    // Matters for truncated input, where groups are still open: the collected text and the
    // paragraph state of the innermost group are kept. After a regular end the stack is empty and
    // both steps do nothing.
    flushText();
    if (!m_groups.empty())
        m_paragraphs.back().para = top().para;
    return true;
}

void RtfReader::openGroup()
{
    // The waiting text belongs to the outer group, so it has to become a run before the new group
    // is pushed.
    flushText();
    m_fallbackLeft = 0;
    m_starPending = false;
    // The new group starts as a copy of its parent, so formatting, fallback count and destination
    // are inherited. A skipped group therefore skips the groups inside it too.
    m_groups.push_back(m_groups.empty() ? Group() : m_groups.back());
}

void RtfReader::closeGroup()
{
    // Has to come before the pop, because the run takes its formatting from the group being
    // closed.
    flushText();
    m_fallbackLeft = 0;
    m_starPending = false;
    // Stores a font whose name ends at the brace without a semicolon. After a semicolon nothing is
    // left and the call returns at once.
    if (top().destination == Destination::FontTable)
        finishFontEntry();
    // A last paragraph without \par gets its properties from the outermost group.
    if (m_groups.size() == 1)
        m_paragraphs.back().para = top().para;
    m_groups.pop_back();
}

void RtfReader::readControl()
{
    ++m_pos;
    if (m_pos >= m_input.size())
        return;
    const char first = m_input.at(m_pos);
    if (first == '\'') {
        ++m_pos;
        readHexByte();
        return;
    }
    if (!isLetter(first)) {
        ++m_pos;
        readControlSymbol(first);
        return;
    }
    const qsizetype nameStart = m_pos;
    while (m_pos < m_input.size() && isLetter(m_input.at(m_pos)))
        ++m_pos;
    const qsizetype nameLength = m_pos - nameStart;
    const QByteArray name = nameLength <= maximumNameLength ? m_input.mid(nameStart, nameLength) : QByteArray();

    bool negative = false;
    // A minus sign belongs to the parameter only when a digit follows; otherwise it stays in the
    // input as text.
    if (m_pos + 1 < m_input.size() && m_input.at(m_pos) == '-' && isDigit(m_input.at(m_pos + 1))) {
        negative = true;
        ++m_pos;
    }
    bool hasParameter = false;
    qint64 value = 0;
    while (m_pos < m_input.size() && isDigit(m_input.at(m_pos))) {
        hasParameter = true;
        // The cap at 2^40 keeps the next multiplication by ten within 64 bits, however many digits
        // follow.
        value = std::min<qint64>(value * 10 + (m_input.at(m_pos) - '0'), qint64(1) << 40);
        ++m_pos;
    }
    // One space after a control word is its delimiter and is swallowed; a second one is text.
    if (m_pos < m_input.size() && m_input.at(m_pos) == ' ')
        ++m_pos;
    const int parameter = int(std::clamp<qint64>(negative ? -value : value, INT_MIN + 1, INT_MAX));

    // Comes before the fallback and destination checks, so binary data is jumped over in skipped
    // groups too. Its bytes may contain braces or backslashes, which would otherwise be parsed as
    // RTF.
    if (name == "bin") {
        skipBinary(parameter);
        return;
    }
    // A whole control word, parameter included, counts as one fallback character.
    if (consumeFallback())
        return;
    handleWord(name, hasParameter, parameter);
}

// Joins two hex digits into a byte: \'e9 gives 14 * 16 + 9 = 233. With fewer than two digits, no
// byte is passed on.
void RtfReader::readHexByte()
{
    int value = 0;
    int digits = 0;
    while (digits < 2 && m_pos < m_input.size() && hexValue(m_input.at(m_pos)) >= 0) {
        value = value * 16 + hexValue(m_input.at(m_pos));
        ++m_pos;
        ++digits;
    }
    if (digits == 2)
        handleByte(char(value), true);
}

void RtfReader::readControlSymbol(char symbol)
{
    if (symbol == '*') {
        // The group is skipped unless the next word names a destination handled here. Inside a
        // group already skipped the flag stays off, so a nested \* cannot bring reading back.
        m_starPending = top().destination != Destination::Skip;
        top().destination = Destination::Skip;
        return;
    }
    if (consumeFallback())
        return;
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        // Passed as escaped, so it is taken as a character and not as syntax.
        handleByte(symbol, true);
        break;
    case '~':
        appendCharacter(0x00a0);
        break;
    case '_':
        appendCharacter(0x2011);
        break;
    case '\n':
    case '\r':
        // Same effect as \par. For a CR LF pair the CR ends the paragraph and parse drops the LF,
        // so only one paragraph ends.
        if (top().destination == Destination::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

void RtfReader::skipBinary(int length)
{
    // A negative length skips nothing, and one beyond the input stops at its end, so m_pos never
    // passes the size.
    m_pos += std::clamp<qsizetype>(length, 0, m_input.size() - m_pos);
}

bool RtfReader::consumeFallback()
{
    if (m_fallbackLeft <= 0)
        return false;
    --m_fallbackLeft;
    return true;
}

void RtfReader::handleWord(const QByteArray &name, bool hasParameter, int parameter)
{
    // This word directly follows \*. Only the exact color table takes the group out of Skip; with
    // another word the group stays skipped to its closing brace.
    if (m_starPending) {
        m_starPending = false;
        if (name == "orvcolortbl") {
            top().destination = Destination::ExactColorTable;
            m_exactColors.clear();
            m_colorEntry = ColorEntry();
        }
        return;
    }
    const Destination destination = top().destination;
    if (destination == Destination::Skip)
        return;
    if (name == "uc") {
        top().unicodeSkip = std::clamp(parameter, 0, 64);
        return;
    }
    if (name == "u") {
        appendCharacter(char16_t(parameter < 0 ? parameter + 65536 : std::min(parameter, 0xffff)));
        m_fallbackLeft = top().unicodeSkip;
        return;
    }
    if (handleDestinationWord(name))
        return;
    // Here \f names the entry being defined, while in body text it selects a font; this branch
    // must therefore come before the character handlers.
    if (destination == Destination::FontTable) {
        if (name == "f")
            m_fontIndex = parameter;
        else if (name == "fcharset")
            m_fontCodePage = codePageOfCharset(parameter);
        else if (name == "cpg")
            m_fontCodePage = parameter;
        return;
    }
    if (destination == Destination::ColorTable || destination == Destination::ExactColorTable) {
        handleTableWord(name, parameter);
        return;
    }
    // The text so far keeps the old formatting, so it is flushed before a handler changes the
    // state. The handlers are tried in turn until one accepts the word, and a word none accepts
    // has no effect.
    flushText();
    if (!handleDocumentWord(name, parameter) && !handleTextWord(name)
        && !handleCharacterWord(name, hasParameter, parameter) && !handleUnderlineWord(name, hasParameter, parameter)
        && !handleEffectWord(name, hasParameter, parameter))
        handleParagraphWord(name, parameter);
}

// Changes the destination of the innermost group only, so the previous one returns when that group
// closes. A second font table adds to the fonts already known, but a second color table replaces
// the first.
bool RtfReader::handleDestinationWord(const QByteArray &name)
{
    if (name == "fonttbl") {
        top().destination = Destination::FontTable;
        m_fontIndex = -1;
        m_fontCodePage = 0;
        m_fontNameBytes.clear();
        m_fontName.clear();
        return true;
    }
    if (name == "colortbl") {
        top().destination = Destination::ColorTable;
        m_colors.clear();
        m_colorEntry = ColorEntry();
        return true;
    }
    // Text in these groups is not body text. A field loses its instruction this way, while its
    // result is still read as ordinary text.
    if (isNamed(name, {"stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer",
                       "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor", "fldinst",
                       "listtable", "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "themedata",
                       "colorschememapping", "latentstyles", "datastore", "generator", "filetbl", "pgdsctbl",
                       "nonshppict", "bkmkstart", "bkmkend", "xe", "tc", "txe", "template", "docvar", "private",
                       "userprops", "expandedcolortbl"})) {
        top().destination = Destination::Skip;
        return true;
    }
    return false;
}

bool RtfReader::handleDocumentWord(const QByteArray &name, int parameter)
{
    if (name == "ansicpg")
        m_documentCodePage = parameter > 0 ? parameter : 1252;
    else if (name == "ansi")
        m_documentCodePage = 1252;
    else if (name == "mac")
        m_documentCodePage = 10000;
    else if (name == "pc")
        m_documentCodePage = 437;
    else if (name == "pca")
        m_documentCodePage = 850;
    else if (name == "deff")
        m_defaultFont = parameter;
    else
        return false;
    return true;
}

bool RtfReader::handleTextWord(const QByteArray &name)
{
    static const struct {
        const char *name;
        char16_t character;
    } characters[] = {
        {"line", 0x2028}, {"tab", '\t'}, {"cell", '\t'}, {"emdash", 0x2014}, {"endash", 0x2013},
        {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005}, {"bullet", 0x2022},
        {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201c}, {"rdblquote", 0x201d},
    };
    if (isNamed(name, {"par", "page", "row", "sect"})) {
        endParagraph();
        return true;
    }
    for (const auto &entry : characters) {
        if (name == entry.name) {
            appendCharacter(entry.character);
            return true;
        }
    }
    return false;
}

bool RtfReader::handleCharacterWord(const QByteArray &name, bool hasParameter, int parameter)
{
    // A reference into the top group: changes last until the group closes and the parent's copy is
    // on top again.
    CharState &chars = top().chars;
    if (name == "plain")
        chars = CharState();
    else if (name == "f")
        chars.font = parameter;
    else if (name == "fs")
        chars.size = fontSize(parameter / 2.0);
    else if (name == "fsmilli")
        chars.size = fontSize(parameter / 1000.0);
    else if (name == "b")
        chars.bold = isOn(hasParameter, parameter) ? 1 : 0;
    else if (name == "i")
        chars.italic = isOn(hasParameter, parameter) ? 1 : 0;
    else if (name == "cf")
        chars.color = parameter;
    else
        return false;
    return true;
}

bool RtfReader::handleUnderlineWord(const QByteArray &name, bool hasParameter, int parameter)
{
    constexpr int none = WatermarkTextPropertyUnderlineStyleNone;
    constexpr int solid = WatermarkTextPropertyUnderlineStylePatternSolid;
    constexpr int byWord = WatermarkTextPropertyUnderlineStylePatternUnderlineByWord;
    CharState &chars = top().chars;
    if (name == "ulnone" || (isNamed(name, {"ul", "uld", "uldb", "ulw", "ulth"}) && !isOn(hasParameter, parameter))) {
        chars.underlineStyle = none;
        chars.underlinePattern = solid;
        return true;
    }
    if (name == "ulc") {
        chars.underlineColor = parameter;
        return true;
    }
    // Changes the pattern only while an underline is on, so it has to follow the underline word;
    // that word sets a pattern of its own.
    if (name == "orvulpat") {
        if (chars.underlineStyle != none)
            chars.underlinePattern = std::clamp(parameter, 0, byWord);
        return true;
    }
    const std::optional<RtfUnderlineWords::Underline> underline = RtfUnderlineWords::underlineOfWord(name);
    if (!underline)
        return false;
    chars.underlineStyle = underline->style;
    chars.underlinePattern = underline->pattern;
    return true;
}

bool RtfReader::handleEffectWord(const QByteArray &name, bool hasParameter, int parameter)
{
    CharState &chars = top().chars;
    if (name == "outl") {
        chars.outline = isOn(hasParameter, parameter);
    } else if (name == "strokewidth") {
        // The flag tells a given width of 0 from no width at all; without it charFormat would use
        // the default width for outlined text.
        chars.hasStrokeWidth = true;
        chars.strokeWidth = points(parameter);
    } else if (name == "strokec") {
        chars.strokeColor = parameter;
    } else if (name == "shad") {
        chars.shadow = isOn(hasParameter, parameter);
    } else if (name == "shadx") {
        chars.shadowX = points(parameter);
    } else if (name == "shady") {
        chars.shadowY = points(parameter);
    } else if (name == "shadr") {
        chars.hasShadowBlur = true;
        chars.shadowBlur = points(parameter);
    } else if (name == "shadc") {
        chars.shadowColor = parameter;
    } else {
        return false;
    }
    return true;
}

bool RtfReader::handleParagraphWord(const QByteArray &name, int parameter)
{
    ParaState &para = top().para;
    // Kept in twips here and turned into points in blockFormat.
    const int twips = std::clamp(parameter, -maximumTwips, maximumTwips);
    if (name == "pard")
        para = ParaState();
    else if (name == "ql")
        para.alignment = 0;
    else if (name == "qc")
        para.alignment = 1;
    else if (name == "qr")
        para.alignment = 2;
    else if (name == "qj")
        para.alignment = 3;
    else if (name == "li")
        para.leftIndent = twips;
    else if (name == "ri")
        para.rightIndent = twips;
    else if (name == "fi")
        para.firstIndent = twips;
    else if (name == "sb")
        para.spaceBefore = twips;
    else if (name == "sa")
        para.spaceAfter = twips;
    else
        return false;
    return true;
}

// A component word marks the entry as a real color. An entry with none stays automatic, as the
// empty first one often is.
void RtfReader::handleTableWord(const QByteArray &name, int parameter)
{
    const int maximum = top().destination == Destination::ExactColorTable ? 65535 : 255;
    const int value = std::clamp(parameter, 0, maximum);
    if (name == "red")
        m_colorEntry.red = value;
    else if (name == "green")
        m_colorEntry.green = value;
    else if (name == "blue")
        m_colorEntry.blue = value;
    else if (name == "alpha" && maximum == 65535)
        m_colorEntry.alpha = value;
    else
        return;
    m_colorEntry.automatic = false;
}

void RtfReader::handleByte(char byte, bool escaped)
{
    if (consumeFallback())
        return;
    switch (top().destination) {
    case Destination::Text:
        // Bytes are collected undecoded, because a character of a multibyte code page can be
        // spread over several \'hh escapes. Control bytes other than tab are dropped.
        if (uchar(byte) >= 0x20 || byte == '\t')
            m_pendingBytes += byte;
        break;
    case Destination::FontTable:
        // Only a plain semicolon ends the font entry; an escaped one is part of the name.
        if (byte == ';' && !escaped)
            finishFontEntry();
        else
            m_fontNameBytes += byte;
        break;
    case Destination::ColorTable:
    case Destination::ExactColorTable:
        if (byte == ';' && !escaped)
            finishColorEntry();
        break;
    case Destination::Skip:
        break;
    }
}

void RtfReader::appendCharacter(char16_t character)
{
    const Destination destination = top().destination;
    if (destination == Destination::Text) {
        // Earlier bytes have to be decoded first, or this character would land in front of them.
        // The font name branch keeps the same order.
        flushBytes();
        m_pendingText += QChar(character);
    } else if (destination == Destination::FontTable) {
        m_fontName += decoderFor(m_fontCodePage > 0 ? m_fontCodePage : m_documentCodePage).decode(m_fontNameBytes);
        m_fontNameBytes.clear();
        m_fontName += QChar(character);
    }
}

// Decoders are created on first use and kept by the requested code page, so a fallback choice is
// remembered too. The reference stays valid as long as the reader, since entries are not removed.
QStringDecoder &RtfReader::decoderFor(int codePage)
{
    if (m_decoders.size() >= maximumDecoders && !m_decoders.count(codePage))
        codePage = 1252;
    auto found = m_decoders.find(codePage);
    if (found == m_decoders.end()) {
        auto decoder = std::make_unique<QStringDecoder>(encodingName(codePage).constData());
        // Which encoding names are known depends on the Qt build; Latin-1 is built in and ends the
        // chain.
        if (!decoder->isValid())
            decoder = std::make_unique<QStringDecoder>("windows-1252");
        if (!decoder->isValid())
            decoder = std::make_unique<QStringDecoder>(QStringConverter::Latin1);
        found = m_decoders.emplace(codePage, std::move(decoder)).first;
    }
    // A cut-off multibyte character in earlier text would otherwise affect the first bytes of this
    // one.
    found->second->resetState();
    return *found->second;
}

int RtfReader::codePageOfCurrentFont() const
{
    // Without \f the default font counts. Its code page is known only if the font table came
    // before the text; else the document's code page is used.
    const int font = m_groups.back().chars.font >= 0 ? m_groups.back().chars.font : m_defaultFont;
    const auto found = m_fonts.find(font);
    if (found != m_fonts.end() && found->second.codePage > 0)
        return found->second.codePage;
    return m_documentCodePage;
}

void RtfReader::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    if (isAscii(m_pendingBytes))
        m_pendingText += QString::fromLatin1(m_pendingBytes);
    else
        m_pendingText += decoderFor(codePageOfCurrentFont()).decode(m_pendingBytes);
    m_pendingBytes.clear();
}

void RtfReader::flushText()
{
    // The first openGroup calls this while the stack is empty and top() has nothing to return.
    if (m_groups.empty())
        return;
    flushBytes();
    if (m_pendingText.isEmpty())
        return;
    std::vector<Run> &runs = m_paragraphs.back().runs;
    // Equal formatting continues the last run, so a skipped group in the middle of a sentence, as
    // in a{\*\x y}b, still gives the single run "ab".
    if (!runs.empty() && runs.back().chars == top().chars)
        runs.back().text += m_pendingText;
    else
        runs.push_back(Run{m_pendingText, top().chars});
    m_pendingText.clear();
}

void RtfReader::finishFontEntry()
{
    // Both the semicolon and the closing brace lead here; the second call finds the fields reset
    // and stops.
    if (m_fontIndex < 0 && m_fontNameBytes.isEmpty() && m_fontName.isEmpty())
        return;
    m_fontName += decoderFor(m_fontCodePage > 0 ? m_fontCodePage : m_documentCodePage).decode(m_fontNameBytes);
    // A name without an \f number has no index and is dropped; a repeated number replaces the
    // earlier entry.
    if (m_fontIndex >= 0)
        m_fonts[m_fontIndex] = FontEntry{m_fontName.trimmed(), m_fontCodePage};
    m_fontIndex = -1;
    m_fontCodePage = 0;
    m_fontNameBytes.clear();
    m_fontName.clear();
}

void RtfReader::finishColorEntry()
{
    // Automatic entries are stored too, because the position is the color number. In
    // ;\red255\green0\blue0; entry 0 is automatic and \cf1 selects the red one.
    if (top().destination == Destination::ExactColorTable)
        m_exactColors.push_back(m_colorEntry);
    else
        m_colors.push_back(m_colorEntry);
    m_colorEntry = ColorEntry();
}

void RtfReader::endParagraph()
{
    flushText();
    // A paragraph takes the properties in force at its end, so \qc after its text but before \par
    // still centers it.
    m_paragraphs.back().para = top().para;
    m_paragraphs.emplace_back();
}

// Returns an invalid color for an unset, automatic or out-of-range index, and charFormat then sets
// no color.
QColor RtfReader::colorAt(int index) const
{
    if (index < 0)
        return QColor();
    const bool hasStandard = size_t(index) < m_colors.size() && !m_colors[size_t(index)].automatic;
    if (size_t(index) < m_exactColors.size() && !m_exactColors[size_t(index)].automatic) {
        const ColorEntry &e = m_exactColors[size_t(index)];
        const QColor exact = QColor::fromRgba64(quint16(e.red), quint16(e.green), quint16(e.blue), quint16(e.alpha));
        const ColorEntry *s = hasStandard ? &m_colors[size_t(index)] : nullptr;
        // Another program may have rewritten the standard table and kept ours.
        if (!s || (exact.red() == s->red && exact.green() == s->green && exact.blue() == s->blue))
            return exact;
    }
    if (!hasStandard)
        return QColor();
    const ColorEntry &s = m_colors[size_t(index)];
    return QColor(s.red, s.green, s.blue);
}

// Sets only what the RTF stated, so other properties keep the document's defaults.
QTextCharFormat RtfReader::charFormat(const CharState &chars) const
{
    QTextCharFormat format;
    const auto font = m_fonts.find(chars.font >= 0 ? chars.font : m_defaultFont);
    if (font != m_fonts.end() && !font->second.name.isEmpty())
        format.setFontFamilies({font->second.name});
    if (chars.size > 0.0)
        RichTextFormat::setFontSize(format, chars.size);
    if (chars.bold >= 0)
        format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    if (chars.italic >= 0)
        format.setFontItalic(chars.italic != 0);
    const QColor foreground = colorAt(chars.color);
    if (foreground.isValid())
        format.setForeground(foreground);

    if (chars.underlineStyle != WatermarkTextPropertyUnderlineStyleNone)
        RichTextFormat::setUnderline(format, chars.underlineStyle, chars.underlinePattern);
    const QColor underline = colorAt(chars.underlineColor);
    if (underline.isValid())
        format.setUnderlineColor(underline);

    if (chars.hasStrokeWidth)
        format.setProperty(RichTextFormat::StrokeWidth, chars.strokeWidth);
    else if (chars.outline)
        format.setProperty(RichTextFormat::StrokeWidth, 3.0);
    const QColor stroke = colorAt(chars.strokeColor);
    if (stroke.isValid())
        format.setProperty(RichTextFormat::StrokeColor, stroke);

    // Offset, blur and color of a shadow count only while \shad is on.
    if (chars.shadow) {
        format.setProperty(RichTextFormat::ShadowOffset, QPointF(chars.shadowX, chars.shadowY));
        if (chars.hasShadowBlur)
            format.setProperty(RichTextFormat::ShadowBlurRadius, chars.shadowBlur);
        const QColor shadow = colorAt(chars.shadowColor);
        if (shadow.isValid())
            format.setProperty(RichTextFormat::ShadowColor, shadow);
    }
    return format;
}

QTextBlockFormat RtfReader::blockFormat(const ParaState &para)
{
    static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    QTextBlockFormat format;
    // The index is 0 to 3 as set by handleParagraphWord; -1 means no alignment word was read.
    if (para.alignment >= 0)
        format.setAlignment(alignments[para.alignment]);
    if (para.leftIndent != 0)
        format.setLeftMargin(points(para.leftIndent));
    if (para.rightIndent != 0)
        format.setRightMargin(points(para.rightIndent));
    if (para.firstIndent != 0)
        format.setTextIndent(points(para.firstIndent));
    if (para.spaceBefore != 0)
        format.setTopMargin(points(para.spaceBefore));
    if (para.spaceAfter != 0)
        format.setBottomMargin(points(para.spaceAfter));
    return format;
}

void RtfReader::build(QTextDocument *document) const
{
    document->clear();
    size_t count = m_paragraphs.size();
    // A final \par opens a paragraph that holds nothing, which would show as an extra empty line.
    // Just one is dropped, and a sole paragraph is kept.
    if (count > 1 && m_paragraphs.back().runs.empty())
        --count;
    QTextCursor cursor(document);
    // Outside an edit block every insertion would lay the growing paragraph out again.
    cursor.beginEditBlock();
    for (size_t i = 0; i < count; ++i) {
        const Paragraph &paragraph = m_paragraphs[i];
        // A cleared document already has one block, so the first paragraph reuses it; inserting
        // one would leave an empty block on top. Later blocks get an empty character format so
        // that they do not take over the previous run's.
        if (i == 0)
            cursor.setBlockFormat(blockFormat(paragraph.para));
        else
            cursor.insertBlock(blockFormat(paragraph.para), QTextCharFormat());
        for (const Run &run : paragraph.runs)
            cursor.insertText(sanitized(run.text), charFormat(run.chars));
    }
    cursor.endEditBlock();
}
