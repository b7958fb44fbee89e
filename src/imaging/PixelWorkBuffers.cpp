/*
 * Lends one shared pair of scratch arrays to one image at a time. Asking for a lease takes the
 * mutex first, then grows the arrays if they are too small, and the end of the lease trims them
 * before the mutex opens again. The recorded capacity is the entry count both arrays are sure to
 * hold, and it is 0 whenever they are absent.
 */
#include "imaging/PixelWorkBuffers.h"

#include "platform/Log.h"

#include <new>

// The lock member is declared before the validity flag, so the mutex is held by the time
// allocation touches the arrays.
PixelWorkBuffers::Lease::Lease(PixelWorkBuffers &buffers, qint64 entryCount)
    : m_buffers(buffers)
    , m_lock(&buffers.m_mutex)
    , m_valid(buffers.allocatePixelWorkBuffers(entryCount))
{
}

PixelWorkBuffers::Lease::~Lease()
{
    m_buffers.releaseBeyondKept();
}

PixelWorkBuffers &PixelWorkBuffers::shared()
{
    static PixelWorkBuffers buffers;
    return buffers;
}

bool PixelWorkBuffers::accepts(qint64 width, qint64 height, qint64 bytesPerPixel)
{
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0)
        return false;
    // Divide instead of multiplying so that huge dimensions cannot overflow.
    return width <= maxEntryCount / height / bytesPerPixel;
}

PixelWorkBuffers::Lease PixelWorkBuffers::lease(qint64 entryCount)
{
    return Lease(*this, entryCount);
}

qint64 PixelWorkBuffers::capacity() const
{
    const QMutexLocker lock(&m_mutex);
    return m_capacity;
}

bool PixelWorkBuffers::allocatePixelWorkBuffers(qint64 entryCount)
{
    if (entryCount < 0 || entryCount > maxEntryCount) {
        qCWarning(lcOrvalen) << "pixel work refused:" << entryCount << "entries";
        return false;
    }
    if (entryCount <= m_capacity)
        return true;
    // The old memory goes first, so growing never holds both.
    m_pixelWorkDoubles.reset();
    m_pixelWorkBytes.reset();
    // Zeroed before the attempt, so after a failure the next non-empty lease tries again.
    m_capacity = 0;
    std::unique_ptr<double[]> doubles(new (std::nothrow) double[size_t(entryCount)]);
    std::unique_ptr<quint8[]> bytes(new (std::nothrow) quint8[size_t(entryCount)]);
    if (!doubles || !bytes) {
        qCWarning(lcOrvalen) << "pixel work buffers unavailable for" << entryCount << "entries";
        return false;
    }
    m_pixelWorkDoubles = std::move(doubles);
    m_pixelWorkBytes = std::move(bytes);
    m_capacity = entryCount;
    return true;
}

void PixelWorkBuffers::releaseBeyondKept()
{
    if (m_capacity <= keptEntryCount)
        return;
    m_pixelWorkDoubles.reset();
    m_pixelWorkBytes.reset();
    m_capacity = 0;
}
