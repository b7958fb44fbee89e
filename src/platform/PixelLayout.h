#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <optional>

class QImageReader;

// How a file stores its first picture: the stored size (before any orientation) and,
// where the format tells, the colour model ("RGB" or "Gray"), the bits a channel and
// whether there is an alpha channel. Read from headers, without decoding the pixels.
class PixelLayout
{
public:
    QSize size;
    QString colorModel;
    int depth = 0;
    std::optional<bool> hasAlpha;

    bool isValid() const { return size.width() > 0 && size.height() > 0; }
    // "PixelWidth", "PixelHeight" and whatever else is known, under the image
    // properties' key names.
    void addTo(QVariantMap *properties) const;

    // What Qt's reader for the format (its name, "bmp", "ico", ...) will decode, from the
    // header: Qt gives a top-down bitmap a negative height, knows no GIF's pixel format
    // before decoding, and takes an icon's size from its directory, while the picture
    // itself may claim another.
    static PixelLayout fromQtReader(const QImageReader &reader, const QString &path, const QByteArray &format);
    // From a PNG file's first bytes (signature, IHDR and the chunks up to the pixels).
    static PixelLayout fromPng(QByteArrayView data);
    // A GIF file's first picture, from its first bytes; the size is the logical screen's.
    static PixelLayout fromGif(QByteArrayView data);
};
