#include "platform/RichTextFormat.h"

#include <QTextCharFormat>

namespace {

int patternOfQtStyle(QTextCharFormat::UnderlineStyle style)
{
    switch (style) {
    case QTextCharFormat::DotLine:
        return RichTextFormat::PatternDot;
    case QTextCharFormat::DashUnderline:
        return RichTextFormat::PatternDash;
    case QTextCharFormat::DashDotLine:
        return RichTextFormat::PatternDashDot;
    case QTextCharFormat::DashDotDotLine:
        return RichTextFormat::PatternDashDotDot;
    default:
        return RichTextFormat::PatternSolid;
    }
}

QTextCharFormat::UnderlineStyle qtStyleOfPattern(int pattern)
{
    switch (pattern) {
    case RichTextFormat::PatternDot:
        return QTextCharFormat::DotLine;
    case RichTextFormat::PatternDash:
        return QTextCharFormat::DashUnderline;
    case RichTextFormat::PatternDashDot:
        return QTextCharFormat::DashDotLine;
    case RichTextFormat::PatternDashDotDot:
        return QTextCharFormat::DashDotDotLine;
    default:
        return QTextCharFormat::SingleUnderline;
    }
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
