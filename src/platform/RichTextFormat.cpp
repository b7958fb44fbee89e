#include "platform/RichTextFormat.h"

#include <QTextCharFormat>

namespace {

// The patterns Qt draws itself; the others draw as a solid line.
const struct {
    int pattern;
    QTextCharFormat::UnderlineStyle qtStyle;
} patternStyles[] = {
    {RichTextFormat::PatternDot, QTextCharFormat::DotLine},
    {RichTextFormat::PatternDash, QTextCharFormat::DashUnderline},
    {RichTextFormat::PatternDashDot, QTextCharFormat::DashDotLine},
    {RichTextFormat::PatternDashDotDot, QTextCharFormat::DashDotDotLine},
};

int patternOfQtStyle(QTextCharFormat::UnderlineStyle style)
{
    for (const auto &entry : patternStyles) {
        if (entry.qtStyle == style)
            return entry.pattern;
    }
    return RichTextFormat::PatternSolid;
}

QTextCharFormat::UnderlineStyle qtStyleOfPattern(int pattern)
{
    for (const auto &entry : patternStyles) {
        if (entry.pattern == pattern)
            return entry.qtStyle;
    }
    return QTextCharFormat::SingleUnderline;
}

} // namespace

int RichTextFormat::underlineStyle(const QTextCharFormat &format)
{
    if (format.hasProperty(UnderlineStyle)) {
        const int style = format.intProperty(UnderlineStyle);
        return style >= UnderlineSingle && style <= UnderlineDouble ? style : UnderlineNone;
    }
    const bool qtUnderline = format.underlineStyle() != QTextCharFormat::NoUnderline
        || format.boolProperty(QTextFormat::FontUnderline);
    return qtUnderline ? UnderlineSingle : UnderlineNone;
}

int RichTextFormat::underlinePattern(const QTextCharFormat &format)
{
    if (underlineStyle(format) == UnderlineNone)
        return PatternSolid;
    if (format.hasProperty(UnderlinePattern)) {
        const int pattern = format.intProperty(UnderlinePattern);
        return pattern >= PatternSolid && pattern <= PatternByWord ? pattern : PatternSolid;
    }
    return patternOfQtStyle(format.underlineStyle());
}

void RichTextFormat::setUnderline(QTextCharFormat &format, int style, int pattern)
{
    if (style <= UnderlineNone || style > UnderlineDouble) {
        format.clearProperty(UnderlineStyle);
        format.clearProperty(UnderlinePattern);
        format.setUnderlineStyle(QTextCharFormat::NoUnderline);
        return;
    }
    if (pattern < PatternSolid || pattern > PatternByWord)
        pattern = PatternSolid;
    format.setProperty(UnderlineStyle, style);
    format.setProperty(UnderlinePattern, pattern);
    format.setUnderlineStyle(qtStyleOfPattern(pattern));
}
