#pragma once

#include <QByteArrayView>
#include <QString>

// What a file's first bytes say it is. The extension names the format first; where the
// content is plainly another format (a PNG named .jpg, the JP2 data of a .jpm file), the
// content wins, and where the content says nothing certain (PICT, most camera RAW
// formats), the extension stands.
class ImageContent
{
public:
    // How many leading bytes the recognition looks at.
    static constexpr int headerBytes = 32;

    // The extension, in upper case, of the format the bytes begin, or an empty text.
    static QString formatOf(QByteArrayView header);
    // The extension of the format to read a file with that extension and header as.
    static QString readingFormat(const QString &extension, QByteArrayView header);
    static QString readingFormat(const QString &path);
};
