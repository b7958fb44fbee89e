#pragma once

#include <QMutex>
#include <QtGlobal>

#include <memory>

// The scratch memory of the colour chain: one double and one byte per channel entry of
// the image being processed, indexed by the entry's own offset in the packed pixel rows.
// Memory is taken on first use, sized to the image, and kept for the next call; it only
// ever grows. Images beyond 10240 x 10240 pixels of four bytes are refused outright,
// so no call can reach past the buffers.
class PixelWorkBuffers
{
public:
    static constexpr qint64 maxEntryCount = qint64(10240) * 10240 * 4;

    // The one instance the chain shares; hold mutex() while using it.
    static PixelWorkBuffers &shared();

    // Whether an image of that geometry is within the limit (and not empty).
    static bool accepts(qint64 width, qint64 height, qint64 bytesPerPixel);

    // Makes room for entryCount entries in both buffers. False, with nothing changed,
    // when the count is beyond the limit or the memory cannot be had.
    bool allocatePixelWorkBuffers(qint64 entryCount);

    double *pixelWorkDoubles() { return m_pixelWorkDoubles.get(); }
    quint8 *pixelWorkBytes() { return m_pixelWorkBytes.get(); }
    qint64 capacity() const { return m_capacity; }
    QMutex &mutex() { return m_mutex; }

private:
    std::unique_ptr<double[]> m_pixelWorkDoubles;
    std::unique_ptr<quint8[]> m_pixelWorkBytes;
    qint64 m_capacity = 0;
    QMutex m_mutex;
};
