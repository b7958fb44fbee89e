#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <mutex>

// Bounds the memory that the workers of a run spend on whole pictures: a worker takes
// the bytes a picture needs before it decodes it and gives them back when the picture
// is written, waiting while other workers hold too much. A picture larger than the
// whole budget runs alone.
class PixelByteBudget
{
public:
    explicit PixelByteBudget(qint64 capacity);

    // The bytes actually taken (the request, held to the capacity), or 0 when the stop
    // check turned true while waiting. The check is asked whenever bytes come back.
    qint64 acquire(qint64 bytes, const std::function<bool()> &stopped);
    void release(qint64 bytes);
    // Wakes the waiting workers so they ask their stop check again.
    void wakeAll();

    qint64 capacity() const { return m_capacity; }
    // A quarter of the machine's memory, between 512 MiB and 8 GiB.
    static qint64 defaultCapacity();

private:
    const qint64 m_capacity;
    qint64 m_available;
    std::mutex m_mutex;
    std::condition_variable m_returned;
};
