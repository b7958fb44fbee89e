#pragma once

#include "platform/PixelLayout.h"

#include <QImage>
#include <QString>

// Apple icon files: a list of entries, each one picture (PNG, JPEG 2000, or an older
// bitmap kind with its mask in a neighbouring entry). The largest picture the readers
// can decode is used, the deeper one between two of a size, never a mask; PNG and JPEG
// 2000 entries are read by their own decoders, with the size their data claims checked
// against the limits first. Qt's icon reader decodes the older kinds.
class IcnsReader
{
public:
    // A null image, with the reason in error, on failure.
    static QImage read(const QString &path, int maxPixelSize, QString *error);
    // The layout of the picture read would use; invalid when there is none.
    static PixelLayout layout(const QString &path);
};
