#pragma once

#include <QByteArrayView>
#include <QString>

// Walks the marker segments of a JPEG file. The JPEG decoder fills a cut-off file
// with grey and calls it success; a photograph copied only in part must not be
// watermarked and written out as if it were whole.
class JpegStructure
{
public:
    static bool isComplete(const QString &path);
    // True when the data starts with a start-of-image marker and reaches an
    // end-of-image marker through well-formed segments and scans.
    static bool isComplete(QByteArrayView data);
};
