#pragma once

#include <QByteArrayView>

// Reads the orientation tag of a JPEG's EXIF segment without a metadata library: the
// band decoder needs only this one value, for every file, before anything is decoded.
class ExifOrientation
{
public:
    // The payload of an APP1 segment ("Exif\0\0" and a TIFF structure); the
    // orientation 1 to 8 of its first directory, or 0 when it holds none or is damaged.
    static int fromApp1(QByteArrayView payload);
};
