#include "platform/ParagraphMetrics.h"

#include <QTextBlockFormat>

void ParagraphMetrics::scale(QTextBlockFormat &format, double factor)
{
    // Every metric is one of these properties or a sum of two of them, so scaling each
    // property that is present scales every metric exactly once.
    static const int lengths[] = {
        QTextFormat::BlockLeftMargin, QTextFormat::TextIndent, QTextFormat::BlockRightMargin,
        QTextFormat::BlockTopMargin,  QTextFormat::BlockBottomMargin, LineSpacing,
        MinimumLineHeight,            MaximumLineHeight,           TailIndent,
    };
    for (const int property : lengths) {
        if (format.hasProperty(property))
            format.setProperty(property, format.doubleProperty(property) * factor);
    }
}
