#pragma once

#include <QTextFormat>

class QTextBlockFormat;

// The eight paragraph metrics of the program's rich text, in points, as properties of a
// QTextBlockFormat. Five are Qt's own fields, as the RTF codec reads them:
//   headIndent             leftMargin (\li)
//   firstLineHeadIndent    leftMargin + textIndent (\fi is relative to \li)
//   paragraphSpacingBefore topMargin (\sb)
//   paragraphSpacing       bottomMargin (\sa)
//   tailIndent             -rightMargin (\ri), unless TailIndent is present
// The other three, and the tail indent with its sign (positive counts from the leading
// margin, zero or negative from the trailing one), have no Qt field and are user
// properties of the block format.
class ParagraphMetrics
{
public:
    enum Property {
        // double: extra space between the lines of the paragraph.
        LineSpacing = QTextFormat::UserProperty + 101,
        // double: the least and the most height a line takes; 0 means no bound.
        MinimumLineHeight = QTextFormat::UserProperty + 102,
        MaximumLineHeight = QTextFormat::UserProperty + 103,
        // double: the tail indent with its sign.
        TailIndent = QTextFormat::UserProperty + 104,
    };

    // Multiplies each metric the format carries by the factor, once; a format without
    // any of them stays without.
    static void scale(QTextBlockFormat &format, double factor);
};
