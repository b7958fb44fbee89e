/*
 * Runs a picture through decoder and encoder over one shared band buffer: the decoder fills it,
 * the composite callback changes it in place, and the encoder reads it. After a successful open,
 * transcode starts both sides, loops over the bands and finishes both. If a step fails once the
 * decoder has started, both are aborted and can be used again.
 */
#include "platform/JpegBandTranscoder.h"

const QString JpegBandTranscoder::stoppedReason = QStringLiteral("Stopped");

bool JpegBandTranscoder::open(const QByteArray &jpeg, QString *error)
{
    return m_decoder.open(jpeg, error);
}

// The buffer is replaced only when the width changes; m_rows then points into it for decoder and
// encoder alike.
void JpegBandTranscoder::prepareBand(int width)
{
    if (m_band.width() != width)
        m_band = QImage(width, bandRows, QImage::Format_RGB32);
    for (int row = 0; row < bandRows; ++row)
        m_rows[row] = m_band.scanLine(row);
}

bool JpegBandTranscoder::transcodeBands(const Composite &composite, const StopCheck &stopped, QString *error)
{
    const QSize size = m_decoder.size();
    for (int top = 0; top < size.height(); top += bandRows) {
        if (stopped && stopped()) {
            *error = stoppedReason;
            return false;
        }
        // For a height of 50 the bands start at 0, 16, 32 and 48, and the last asks for 2 rows.
        const int rows = m_decoder.readRows(m_rows, qMin(bandRows, size.height() - top), error);
        if (rows <= 0) {
            // A failed read brings its own message, whereas 0 rows come without one.
            if (error->isEmpty())
                *error = QStringLiteral("The JPEG data ends early");
            return false;
        }
        // A view of the decoded rows only: the last band may be shorter.
        QImage band(m_band.bits(), size.width(), rows, m_band.bytesPerLine(), QImage::Format_RGB32);
        if (composite)
            composite(band, top);
        if (!m_encoder.writeRows(m_rows, rows, error))
            return false;
    }
    return true;
}

bool JpegBandTranscoder::transcode(QIODevice *device, JpegEncoding encoding, const Composite &composite,
                                   const StopCheck &stopped, QString *error)
{
    const QSize size = m_decoder.size();
    if (size.isEmpty()) {
        *error = QStringLiteral("No JPEG data is open");
        return false;
    }
    if (!m_decoder.start(error))
        return false;
    prepareBand(size.width());
    encoding.iccProfile = m_decoder.iccProfile();
    const bool done = m_encoder.begin(device, size, encoding, error) && transcodeBands(composite, stopped, error)
        && m_encoder.finish(error) && m_decoder.finish(error);
    if (!done) {
        m_encoder.abort();
        m_decoder.abort();
    }
    return done;
}
