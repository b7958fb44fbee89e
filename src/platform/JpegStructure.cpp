/*
 * Steps from marker to marker by the stored segment lengths and searches byte by byte only through
 * scan data, which has no length. Nothing is decoded, so the answer concerns structure and not
 * picture content. Running out of data before the end-of-image marker gives false.
 */
#include "platform/JpegStructure.h"

#include <QFile>

namespace {

constexpr uchar markerPrefix = 0xFF;
constexpr uchar startOfImage = 0xD8;
constexpr uchar endOfImage = 0xD9;
constexpr uchar startOfScan = 0xDA;

// These markers have no length field after them; 0xD0 to 0xD7 are the restart markers found inside
// scan data.
bool isStandalone(uchar marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// The offset of the marker that ends the entropy-coded data starting at pos, or -1.
qsizetype endOfScanData(QByteArrayView data, qsizetype pos)
{
    // FF 00 is an escaped data byte and restart markers belong to the scan, so FF 00 FF D3 FF D9
    // gives offset 4.
    while (pos + 1 < data.size()) {
        const auto next = uchar(data[pos + 1]);
        if (uchar(data[pos]) == markerPrefix && next != 0x00 && next != markerPrefix
            && !isStandalone(next))
            return pos;
        ++pos;
    }
    return -1;
}

} // namespace

bool JpegStructure::isComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4)
        return false;
    const uchar *mapped = file.map(0, file.size());
    if (mapped)
        return isComplete(QByteArrayView(mapped, file.size()));
    return isComplete(QByteArrayView(file.readAll()));
}

bool JpegStructure::isComplete(QByteArrayView data)
{
    if (data.size() < 4 || uchar(data[0]) != markerPrefix || uchar(data[1]) != startOfImage)
        return false;
    qsizetype pos = 2;
    while (pos + 1 < data.size()) {
        if (uchar(data[pos]) != markerPrefix)
            return false;
        const auto marker = uchar(data[pos + 1]);
        pos += 2;
        if (marker == markerPrefix) {
            // A doubled FF is padding; stepping back lets the second one begin the marker.
            --pos;
            continue;
        }
        if (marker == endOfImage)
            return true;
        if (isStandalone(marker))
            continue;
        if (pos + 1 >= data.size())
            return false;
        const int length = (uchar(data[pos]) << 8) | uchar(data[pos + 1]);
        if (length < 2)
            return false;
        // A length reaching past the data ends the walk with false.
        pos += length;
        if (marker == startOfScan) {
            pos = endOfScanData(data, pos);
            if (pos < 0)
                return false;
        }
    }
    return false;
}
