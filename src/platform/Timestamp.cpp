/*
 * Formats time stamps in local time or GMT; the forms without arguments read the clock and pass it
 * to the forms that take a time.
 */
#include "platform/Timestamp.h"

#include <QTimeZone>

#include <chrono>

namespace {

struct Now
{
    QDateTime time;
    int microsecond;
};

Now now()
{
    using namespace std::chrono;
    // One clock reading supplies both parts, so they cannot fall in different seconds. The
    // remainder is the microseconds within the second: 1700000000123456 gives 123456.
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    const qint64 millis = sinceEpoch / 1000;
    return {QDateTime::fromMSecsSinceEpoch(millis), int(sinceEpoch % 1000000)};
}

} // namespace

QString Timestamp::localMicroseconds()
{
    const Now current = now();
    return localMicroseconds(current.time, current.microsecond);
}

QString Timestamp::localMicroseconds(const QDateTime &time, int microsecond)
{
    // Zero padding to six digits keeps the width fixed: 42 becomes 000042.
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss."))
        + QStringLiteral("%1").arg(microsecond, 6, 10, QLatin1Char('0'));
}

QString Timestamp::localMilliseconds()
{
    return localMilliseconds(QDateTime::currentDateTime());
}

QString Timestamp::localMilliseconds(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QString Timestamp::gmtCompact()
{
    return gmtCompact(QDateTime::currentDateTimeUtc());
}

QString Timestamp::gmtCompact(const QDateTime &time)
{
    return time.toTimeZone(QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-d H:m:s.zzz"));
}
