#include "imaging/PixelWorkBuffers.h"

#include "platform/Log.h"

#include <new>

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

bool PixelWorkBuffers::allocatePixelWorkBuffers(qint64 entryCount)
{
    if (entryCount < 0 || entryCount > maxEntryCount) {
        qCWarning(lcOrvalen) << "pixel work refused:" << entryCount << "entries";
        return false;
    }
    if (entryCount <= m_capacity)
        return true;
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
