/*
 * Translates between RTF underline words and pairs of style and pattern by searching one table
 * from the top in both directions. Several words can share a pair, so reading a word and writing
 * its pair back may give a different word: "ulwave" reads as single and solid, which is written as
 * "ul".
 */
#include "platform/RtfUnderlineWords.h"

#include "platform/UnderlineStyles.h"

namespace {

constexpr int single = WatermarkTextPropertyUnderlineStyleSingle;
constexpr int thick = WatermarkTextPropertyUnderlineStyleThick;
constexpr int twice = WatermarkTextPropertyUnderlineStyleDouble;
constexpr int solid = WatermarkTextPropertyUnderlineStylePatternSolid;
constexpr int dot = WatermarkTextPropertyUnderlineStylePatternDot;
constexpr int dash = WatermarkTextPropertyUnderlineStylePatternDash;
constexpr int dashDot = WatermarkTextPropertyUnderlineStylePatternDashDot;
constexpr int dashDotDot = WatermarkTextPropertyUnderlineStylePatternDashDotDot;
constexpr int byWord = WatermarkTextPropertyUnderlineStylePatternUnderlineByWord;

// The standard word of a style and pattern stands before the words read as it.
const struct {
    const char *name;
    int style;
    int pattern;
} words[] = {
    {"ul", single, solid},
    {"uld", single, dot},
    {"uldash", single, dash},
    {"ulldash", single, dash},
    {"uldashd", single, dashDot},
    {"uldashdd", single, dashDotDot},
    {"ulw", single, byWord},
    {"ulwave", single, solid},
    {"ulth", thick, solid},
    {"ulhwave", thick, solid},
    {"ulthd", thick, dot},
    {"ulthdash", thick, dash},
    {"ulthldash", thick, dash},
    {"ulthdashd", thick, dashDot},
    {"ulthdashdd", thick, dashDotDot},
    {"uldb", twice, solid},
    {"ululdbwave", twice, solid},
};

} // namespace

// Compares the whole name, with case. Words such as "ulnone" and "ulc" are not in the table and
// give no value.
std::optional<RtfUnderlineWords::Underline> RtfUnderlineWords::underlineOfWord(const QByteArray &name)
{
    for (const auto &entry : words) {
        if (name == entry.name)
            return Underline{entry.style, entry.pattern};
    }
    return std::nullopt;
}

// The first matching row wins, so moving rows changes what is written. A pair without a row, such
// as thick with byWord, gives an empty array.
QByteArray RtfUnderlineWords::wordOf(int style, int pattern)
{
    for (const auto &entry : words) {
        if (entry.style == style && entry.pattern == pattern)
            return entry.name;
    }
    return {};
}
