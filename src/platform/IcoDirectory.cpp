/*
 * Opens an icon file, checks the directory header and follows the first entry's offset to its
 * picture, whose own header then gives the size, read as a PNG or else as a bitmap. The size
 * listed in the entry is the fallback when the picture cannot be reached or its header gives no
 * valid size. One read covers the directory header and the first entry, so later entries play no
 * part.
 */
#include "platform/IcoDirectory.h"

#include "platform/PixelLayout.h"

#include <QFile>
#include <QtEndian>

#include <cstdlib>

namespace {

constexpr int directoryHeaderBytes = 6;
constexpr int entryBytes = 16;
constexpr int pictureHeaderBytes = 64;

// A bitmap picture stores the colour rows and the mask rows, so its height is doubled.
QSize bitmapSize(const QByteArray &header)
{
    // Twelve bytes reach the end of the height at offset 8, the furthest field read below.
    if (header.size() < 12)
        return {};
    const quint32 headerSize = qFromLittleEndian<quint32>(header.constData());
    if (headerSize == 12)
        return QSize(qFromLittleEndian<quint16>(header.constData() + 4),
                     qFromLittleEndian<quint16>(header.constData() + 6) / 2);
    if (headerSize < 40)
        return {};
    const qint32 width = qFromLittleEndian<qint32>(header.constData() + 4);
    const qint32 height = qFromLittleEndian<qint32>(header.constData() + 8);
    // INT_MIN is turned away because std::abs has no int result for it. Other negative heights
    // mean rows stored top down and count by their magnitude, so -64 gives 32.
    if (width <= 0 || height == 0 || height == INT_MIN)
        return {};
    return QSize(width, std::abs(height) / 2);
}

} // namespace

QSize IcoDirectory::firstPictureSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(directoryHeaderBytes + entryBytes);
    if (head.size() < directoryHeaderBytes + entryBytes || qFromLittleEndian<quint16>(head.constData()) != 0
        || qFromLittleEndian<quint16>(head.constData() + 2) != 1 || qFromLittleEndian<quint16>(head.constData() + 4) == 0)
        return {};
    const char *entry = head.constData() + directoryHeaderBytes;
    // A side of 256 is stored as 0.
    const int listedWidth = quint8(entry[0]) == 0 ? 256 : quint8(entry[0]);
    const int listedHeight = quint8(entry[1]) == 0 ? 256 : quint8(entry[1]);
    const QSize listed(listedWidth, listedHeight);
    const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
    if (!file.seek(offset))
        return listed;
    const QByteArray picture = file.read(pictureHeaderBytes);
    const PixelLayout png = PixelLayout::fromPng(picture);
    if (png.isValid())
        return png.size;
    const QSize bitmap = bitmapSize(picture);
    return bitmap.isValid() ? bitmap : listed;
}
