/*
 * Hands out a byte count under one mutex; a worker must release what acquire returned, which can
 * differ from its request.
 */
#include "imaging/PixelByteBudget.h"

#include <unistd.h>

PixelByteBudget::PixelByteBudget(qint64 capacity) : m_capacity(qMax<qint64>(1, capacity)), m_available(m_capacity)
{
}

qint64 PixelByteBudget::acquire(qint64 bytes, const std::function<bool()> &stopped)
{
    // With capacity 100, a request for 250 becomes 100 and waits until everything is back; the
    // minimum of 1 leaves 0 free to mean stopped.
    const qint64 wanted = qBound<qint64>(1, bytes, m_capacity);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_returned.wait(lock, [&] { return m_available >= wanted || (stopped && stopped()); });
    if (m_available < wanted)
        return 0;
    m_available -= wanted;
    return wanted;
}

void PixelByteBudget::release(qint64 bytes)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_available = qMin(m_capacity, m_available + bytes);
    }
    m_returned.notify_all();
}

void PixelByteBudget::wakeAll()
{
    {
        // Taking the lock keeps the wake-up from falling between a waiter's check and its sleep.
        const std::lock_guard<std::mutex> lock(m_mutex);
    }
    m_returned.notify_all();
}

qint64 PixelByteBudget::defaultCapacity()
{
    constexpr qint64 mebibyte = 1024 * 1024;
    const qint64 memory = qint64(sysconf(_SC_PHYS_PAGES)) * qint64(sysconf(_SC_PAGESIZE));
    return qBound<qint64>(512 * mebibyte, memory / 4, 8192 * mebibyte);
}
