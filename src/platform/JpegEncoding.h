#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>

// What a JPEG encoder writes besides the pixels: the quality, the resolution in the
// JFIF header, and the marker segments (EXIF, IPTC) and colour profile to embed.
struct JpegEncoding
{
    struct Segment
    {
        int marker = 0;
        QByteArray payload;
    };

    // libjpeg's quality scale, 1 to 100.
    int quality = 100;
    // Dots per inch for the JFIF header; an empty size writes no resolution.
    QSize density;
    QList<Segment> segments;
    QByteArray iccProfile;

    // The quality from a compression factor of 0 to 1, as the image writer maps it.
    static int qualityForFactor(double factor);
};
