/*
 * Turns the system clock into identifier text, stepping past the last issued value under a lock
 * shared by all callers.
 */
#include "design/ObjectIdentifier.h"

#include "platform/Timestamp.h"

#include <QDateTime>

#include <chrono>
#include <mutex>

QString ObjectIdentifier::next()
{
    static std::mutex mutex;
    static qint64 lastIssued = 0;
    using namespace std::chrono;
    qint64 micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Also holds when the clock is set back: after 1000, a reading of 990 becomes 1001.
        if (micros <= lastIssued)
            micros = lastIssued + 1;
        lastIssued = micros;
    }
    return Timestamp::localMicroseconds(QDateTime::fromMSecsSinceEpoch(micros / 1000), int(micros % 1000000));
}
