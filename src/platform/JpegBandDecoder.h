#pragma once

#include "platform/JpegErrorManager.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// A JPEG decoder that hands out a few rows at a time as 32-bit pixels in QImage's
// Format_RGB32 layout, so a whole picture never has to be held. One decoder serves one
// thread and is reused from file to file.
class JpegBandDecoder
{
public:
    JpegBandDecoder();
    ~JpegBandDecoder();
    JpegBandDecoder(const JpegBandDecoder &) = delete;
    JpegBandDecoder &operator=(const JpegBandDecoder &) = delete;

    // Reads the header of the data, which must stay unchanged until the image is
    // finished or another is opened. False for data that is no JPEG or whose colours
    // cannot be given as RGB (CMYK).
    bool open(const QByteArray &jpeg, QString *error);
    QSize size() const;
    // The EXIF orientation, 1 to 8; 1 when the data names none.
    int orientation() const { return m_orientation; }
    // Progressive and multi-scan data can only be decoded with all its coefficients
    // held, about two bytes a pixel and component.
    bool holdsWholeImage() const;
    QByteArray iccProfile() const { return m_iccProfile; }

    bool start(QString *error);
    // Decodes the next count rows (fewer at the end) into the given rows, each
    // size().width() × 4 bytes; the number decoded, or -1 on failure.
    int readRows(uchar *const *rows, int count, QString *error);
    bool finish(QString *error);
    void abort();

private:
    bool readHeader();
    bool fail(QString *error);

    jpeg_decompress_struct m_info{};
    JpegErrorManager m_errors{};
    QByteArray m_data;
    QByteArray m_iccProfile;
    int m_orientation = 1;
    bool m_open = false;
};
