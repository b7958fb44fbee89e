#pragma once

#include "platform/JpegEncoding.h"
#include "platform/JpegErrorManager.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

class QIODevice;
struct JpegDeviceDestination;

// A baseline JPEG encoder that takes its pixels a few rows at a time, straight from
// 32-bit rows in QImage's layout (Format_RGB32 or Format_ARGB32_Premultiplied; alpha
// is left out), so no converted copy of the picture is ever made. One encoder serves
// one thread and is reused from file to file.
class JpegBandEncoder
{
public:
    JpegBandEncoder();
    ~JpegBandEncoder();
    JpegBandEncoder(const JpegBandEncoder &) = delete;
    JpegBandEncoder &operator=(const JpegBandEncoder &) = delete;

    // Starts an image of the given size on the device and writes the header, the
    // segments and the colour profile.
    bool begin(QIODevice *device, const QSize &size, const JpegEncoding &encoding, QString *error);
    bool writeRows(const uchar *const *rows, int count, QString *error);
    // Writes the end of the image; false when any write to the device failed.
    bool finish(QString *error);
    // Drops an image that was begun.
    void abort();

    // The whole image at once, with the same settings as the rows.
    bool encodeImage(QIODevice *device, const QImage &image, const JpegEncoding &encoding, QString *error);

private:
    bool startCompress(const QSize &size, const JpegEncoding &encoding);
    void writeMarkers(const JpegEncoding &encoding);
    bool fail(QString *error);

    jpeg_compress_struct m_info{};
    JpegErrorManager m_errors{};
    std::unique_ptr<JpegDeviceDestination> m_destination;
    bool m_started = false;
};
