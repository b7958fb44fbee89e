#pragma once

#include <QSize>
#include <QString>

// The directory of a Windows icon file. It gives each picture's size in one byte a side,
// while the picture itself (a PNG or a bitmap) may claim any size; the decoder goes by
// the picture, so the size limits must too.
class IcoDirectory
{
public:
    // The size the first picture's own header gives, else the directory's; empty when
    // the file is no icon.
    static QSize firstPictureSize(const QString &path);
};
