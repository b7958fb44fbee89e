/*
 * Lets the metadata writer embed the properties in a tiny JPEG, then cuts the resulting APP1 and
 * APP13 segments out in file order.
 */
#include "platform/JpegMetadataSegments.h"

#include "platform/ImageMetadata.h"
#include "platform/JpegBandEncoder.h"

#include <QBuffer>
#include <QImage>

#include <jpeglib.h>

namespace {

constexpr uchar markerPrefix = 0xFF;
constexpr uchar startOfScan = 0xDA;
constexpr int app1 = JPEG_APP0 + 1;
constexpr int app13 = JPEG_APP0 + 13;

// A JPEG of one grey block for the metadata writer to work on.
QByteArray shell()
{
    // Encoded on the first call only; later calls share the bytes.
    static const QByteArray bytes = [] {
        QImage pixel(8, 8, QImage::Format_RGB32);
        pixel.fill(Qt::gray);
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QString error;
        JpegBandEncoder().encodeImage(&buffer, pixel, JpegEncoding(), &error);
        return encoded;
    }();
    return bytes;
}

// The APP1 and APP13 segments before the first scan of well-formed JPEG data.
QList<JpegEncoding::Segment> segmentsOf(const QByteArray &jpeg)
{
    QList<JpegEncoding::Segment> segments;
    // Skips the two-byte start-of-image marker.
    qsizetype pos = 2;
    while (pos + 4 <= jpeg.size() && uchar(jpeg[pos]) == markerPrefix) {
        const auto marker = uchar(jpeg[pos + 1]);
        // The big-endian length counts its own two bytes but not the marker: 00 10 means 16, so
        // the payload is 14 bytes from pos + 4 and the next marker lies 18 bytes on.
        const int length = (uchar(jpeg[pos + 2]) << 8) | uchar(jpeg[pos + 3]);
        if (marker == startOfScan || length < 2 || pos + 2 + length > jpeg.size())
            break;
        if (marker == app1 || marker == app13)
            segments.append({marker, jpeg.mid(pos + 4, length - 2)});
        pos += 2 + length;
    }
    return segments;
}

} // namespace

bool JpegMetadataSegments::build(const QVariantMap &properties, const QSize &pixelSize,
                                 QList<JpegEncoding::Segment> *segments, QString *error)
{
    // QByteArray copies on write, so embedding changes this carrier and leaves the shared shell as
    // it was.
    QByteArray carrier = shell();
    if (carrier.isEmpty()) {
        *error = QStringLiteral("No JPEG encoder for the metadata");
        return false;
    }
    if (!ImageMetadata::embedProperties(&carrier, pixelSize, properties, error))
        return false;
    *segments = segmentsOf(carrier);
    return true;
}
