#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QStringDecoder;
class QTextDocument;
class QTextCharFormat;
class QTextBlockFormat;
class QColor;

// Reads RTF into a QTextDocument, as far as the program's text attributes go (those
// RtfWriter writes), and skips everything else: ignorable and unknown destinations,
// pictures, binary data, style sheets, fields' instructions. Text bytes and \'hh
// escapes are decoded in the document's code page (\ansicpg, Windows-1252 when none)
// or in the code page of the font's character set; \uN takes its \ucN fallback. Font
// sizes are read as the program keeps them (TextFontSize), with their fraction.
//
// Files come from disk, so the reader walks the input once with an explicit stack of
// groups (no recursion) and stops with an error when the groups nest deeper than
// maximumGroupDepth. Truncated input and unbalanced braces give what was read.
class RtfReader
{
public:
    static constexpr int maximumGroupDepth = 1000;

    // Replaces the document's content. Returns false, with the reason in error and
    // the document emptied, for input that is no RTF or nests too deeply.
    static bool read(const QByteArray &rtf, QTextDocument *document, QString *error = nullptr);

private:
    enum class Destination { Text, FontTable, ColorTable, ExactColorTable, Skip };

    struct CharState
    {
        int font = -1;
        double size = 0.0;
        int bold = -1;
        int italic = -1;
        int color = -1;
        int underlineStyle = 0;
        int underlinePattern = 0;
        int underlineColor = -1;
        bool outline = false;
        bool hasStrokeWidth = false;
        double strokeWidth = 0.0;
        int strokeColor = -1;
        bool shadow = false;
        double shadowX = 0.0;
        double shadowY = 0.0;
        bool hasShadowBlur = false;
        double shadowBlur = 0.0;
        int shadowColor = -1;

        bool operator==(const CharState &other) const;
    };

    struct ParaState
    {
        int alignment = -1;
        int leftIndent = 0;
        int rightIndent = 0;
        int firstIndent = 0;
        int spaceBefore = 0;
        int spaceAfter = 0;
    };

    struct Group
    {
        Destination destination = Destination::Text;
        CharState chars;
        ParaState para;
        int unicodeSkip = 1;
    };

    struct Run
    {
        QString text;
        CharState chars;
    };

    struct Paragraph
    {
        ParaState para;
        std::vector<Run> runs;
    };

    struct FontEntry
    {
        QString name;
        int codePage = 0;
    };

    struct ColorEntry
    {
        bool automatic = true;
        int red = 0;
        int green = 0;
        int blue = 0;
        int alpha = 0;
    };

    explicit RtfReader(const QByteArray &rtf);
    ~RtfReader();

    bool parse(QString *error);
    void build(QTextDocument *document) const;

    void openGroup();
    void closeGroup();
    void readControl();
    void readHexByte();
    void readControlSymbol(char symbol);
    void handleWord(const QByteArray &name, bool hasParameter, int parameter);
    bool handleDestinationWord(const QByteArray &name);
    bool handleDocumentWord(const QByteArray &name, int parameter);
    bool handleTextWord(const QByteArray &name);
    bool handleCharacterWord(const QByteArray &name, bool hasParameter, int parameter);
    bool handleUnderlineWord(const QByteArray &name, bool hasParameter, int parameter);
    bool handleEffectWord(const QByteArray &name, bool hasParameter, int parameter);
    bool handleParagraphWord(const QByteArray &name, int parameter);
    void handleTableWord(const QByteArray &name, int parameter);
    void handleByte(char byte, bool escaped);
    void appendCharacter(char16_t character);
    void skipBinary(int length);
    bool consumeFallback();

    void flushBytes();
    void flushText();
    void finishFontEntry();
    void finishColorEntry();
    void endParagraph();
    int codePageOfCurrentFont() const;
    QStringDecoder &decoderFor(int codePage);

    QColor colorAt(int index) const;
    QTextCharFormat charFormat(const CharState &chars) const;
    static QTextBlockFormat blockFormat(const ParaState &para);

    Group &top() { return m_groups.back(); }

    const QByteArray m_input;
    qsizetype m_pos = 0;
    std::vector<Group> m_groups;
    bool m_starPending = false;
    int m_fallbackLeft = 0;

    int m_documentCodePage = 1252;
    int m_defaultFont = -1;
    std::map<int, FontEntry> m_fonts;
    int m_fontIndex = -1;
    int m_fontCodePage = 0;
    QByteArray m_fontNameBytes;
    QString m_fontName;
    std::vector<ColorEntry> m_colors;
    std::vector<ColorEntry> m_exactColors;
    ColorEntry m_colorEntry;

    QByteArray m_pendingBytes;
    QString m_pendingText;
    std::vector<Paragraph> m_paragraphs;
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};
