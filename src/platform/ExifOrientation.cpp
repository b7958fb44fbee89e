/*
 * Walks the first TIFF directory of an APP1 payload by hand and stops at the first orientation
 * entry. The reader is built over the bytes after the Exif prefix. Its readByteOrder must succeed
 * first, as it checks the eight header bytes, and has must approve a later range before u16 reads
 * it, since the number readers check nothing themselves.
 */
#include "platform/ExifOrientation.h"

namespace {

constexpr qsizetype exifHeaderLength = 6;
constexpr quint16 orientationTag = 0x0112;
constexpr quint16 shortType = 3;
constexpr qsizetype entryLength = 12;

class TiffReader
{
public:
    explicit TiffReader(QByteArrayView tiff) : m_tiff(tiff) {}

    bool readByteOrder()
    {
        if (m_tiff.size() < 8)
            return false;
        if (m_tiff.startsWith(QByteArrayView("II*\0", 4)))
            m_bigEndian = false;
        else if (m_tiff.startsWith(QByteArrayView("MM\0*", 4)))
            m_bigEndian = true;
        else
            return false;
        return true;
    }
    // The sum is 64-bit, so a 32-bit offset from the file plus a length cannot wrap around.
    bool has(qint64 offset, qint64 length) const { return offset >= 0 && offset + length <= m_tiff.size(); }
    quint16 u16(qint64 offset) const
    {
        const auto a = uchar(m_tiff[offset]);
        const auto b = uchar(m_tiff[offset + 1]);
        return m_bigEndian ? quint16((a << 8) | b) : quint16((b << 8) | a);
    }
    quint32 u32(qint64 offset) const
    {
        const quint32 first = u16(offset);
        const quint32 second = u16(offset + 2);
        return m_bigEndian ? (first << 16) | second : (second << 16) | first;
    }

private:
    QByteArrayView m_tiff;
    bool m_bigEndian = false;
};

} // namespace

int ExifOrientation::fromApp1(QByteArrayView payload)
{
    if (!payload.startsWith(QByteArrayView("Exif\0\0", exifHeaderLength)))
        return 0;
    TiffReader tiff(payload.sliced(exifHeaderLength));
    if (!tiff.readByteOrder())
        return 0;
    // Counted from the start of the TIFF header, not of the payload.
    const qint64 directory = tiff.u32(4);
    if (!tiff.has(directory, 2))
        return 0;
    const int entries = tiff.u16(directory);
    for (int i = 0; i < entries; ++i) {
        const qint64 entry = directory + 2 + i * entryLength;
        if (!tiff.has(entry, entryLength))
            return 0;
        if (tiff.u16(entry) != orientationTag)
            continue;
        // A short value fills the first two bytes of the four-byte value field: big-endian 00 06
        // 00 00 gives 6.
        const int value = tiff.u16(entry + 8);
        return tiff.u16(entry + 2) == shortType && value >= 1 && value <= 8 ? value : 0;
    }
    return 0;
}
