#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <memory>

// The scratch memory of the colour chain: one double and one byte per channel entry of
// the image being processed, indexed by the entry's own offset in the packed pixel rows.
// The buffers are used only through a Lease, which holds their lock for as long as it
// lives. Memory is taken on first use and sized to the image; after a lease it is kept
// for the next one up to keptEntryCount entries and given back beyond that, so one large
// picture does not hold its work memory for the rest of the run. Images beyond
// 10240 x 10240 pixels of four bytes are refused outright, so no call can reach past the
// buffers.
class PixelWorkBuffers
{
public:
    static constexpr qint64 maxEntryCount = qint64(10240) * 10240 * 4;
    // 1024 x 1024 pixels of four bytes: 36 MiB stay allocated between leases.
    static constexpr qint64 keptEntryCount = qint64(1024) * 1024 * 4;

    // Sole use of the buffers for one image.
    class Lease
    {
    public:
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;
        ~Lease();

        // False when the room asked for was refused or could not be had; the buffers
        // are then not to be used.
        bool isValid() const { return m_valid; }
        double *pixelWorkDoubles() const { return m_buffers.m_pixelWorkDoubles.get(); }
        quint8 *pixelWorkBytes() const { return m_buffers.m_pixelWorkBytes.get(); }

    private:
        friend class PixelWorkBuffers;
        Lease(PixelWorkBuffers &buffers, qint64 entryCount);

        PixelWorkBuffers &m_buffers;
        QMutexLocker<QMutex> m_lock;
        bool m_valid = false;
    };

    // The one instance the chain shares.
    static PixelWorkBuffers &shared();

    // Whether an image of that geometry is within the limit (and not empty).
    static bool accepts(qint64 width, qint64 height, qint64 bytesPerPixel);

    // Waits until no other lease is held, then makes room for entryCount entries in both
    // buffers.
    Lease lease(qint64 entryCount);
    // The entries the buffers hold now; waits while a lease is held, so not to be called
    // by the holder.
    qint64 capacity() const;

private:
    // False when the count is beyond the limit (nothing changes) or the memory cannot be
    // had (the buffers are then empty: growing gives the old memory back first).
    bool allocatePixelWorkBuffers(qint64 entryCount);
    void releaseBeyondKept();

    std::unique_ptr<double[]> m_pixelWorkDoubles;
    std::unique_ptr<quint8[]> m_pixelWorkBytes;
    qint64 m_capacity = 0;
    mutable QMutex m_mutex;
};
