#pragma once

#include "platform/JpegBandDecoder.h"
#include "platform/JpegBandEncoder.h"
#include "platform/JpegEncoding.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class QIODevice;

// JPEG to JPEG in bands of 16 rows: each band is decoded, handed to the caller to draw
// on, and encoded at once, so a 24-megapixel photograph needs well under a megabyte of
// pixels. The pixels are those that a whole-picture decode and the same encoder give.
// One transcoder serves one thread and keeps its buffers from file to file.
class JpegBandTranscoder
{
public:
    static constexpr int bandRows = 16;
    // Draws on one band: Format_RGB32 rows of the picture from row top downwards.
    using Composite = std::function<void(QImage &band, int top)>;
    using StopCheck = std::function<bool()>;

    // See JpegBandDecoder::open.
    bool open(const QByteArray &jpeg, QString *error);
    QSize size() const { return m_decoder.size(); }
    int orientation() const { return m_decoder.orientation(); }
    bool holdsWholeImage() const { return m_decoder.holdsWholeImage(); }

    // Writes the opened data, drawn on, to the device; the source's colour profile
    // replaces the encoding's. Between bands a true stop check ends the work with
    // false and the reason "Stopped".
    bool transcode(QIODevice *device, JpegEncoding encoding, const Composite &composite,
                   const StopCheck &stopped, QString *error);

    static const QString stoppedReason;

private:
    bool transcodeBands(const Composite &composite, const StopCheck &stopped, QString *error);
    void prepareBand(int width);

    JpegBandDecoder m_decoder;
    JpegBandEncoder m_encoder;
    QImage m_band;
    uchar *m_rows[bandRows] = {};
};
