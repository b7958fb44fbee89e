/*
 * Runs Exiv2's global set-up under a once flag, so threads that arrive during the first call wait
 * until it has finished. Afterwards Exiv2 calls back into the two functions here, one for log
 * lines and one for locking.
 */
#include "platform/Exiv2Setup.h"

#include "platform/Log.h"

#include <QString>

#include <exiv2/exiv2.hpp>

#include <mutex>

namespace {

void logFromExiv2(int level, const char *message)
{
    const QString text = QString::fromLocal8Bit(message).trimmed();
    if (level >= Exiv2::LogMsg::warn)
        qCWarning(lcOrvalen) << "Exiv2:" << text;
    else
        qCDebug(lcOrvalen) << "Exiv2:" << text;
}

// The toolkit nests no calls under its lock, so a plain mutex serves.
void lockXmpToolkit(void *data, bool lock)
{
    auto *mutex = static_cast<std::mutex *>(data);
    if (lock)
        mutex->lock();
    else
        mutex->unlock();
}

} // namespace

void Exiv2Setup::ensure()
{
    static std::once_flag once;
    // Static because the toolkit keeps this address and hands it back to lockXmpToolkit long after
    // the call has returned.
    static std::mutex xmpToolkit;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
        Exiv2::LogMsg::setHandler(logFromExiv2);
        Exiv2::XmpParser::initialize(lockXmpToolkit, &xmpToolkit);
    });
}
