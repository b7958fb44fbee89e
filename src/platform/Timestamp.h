#pragma once

#include <QDateTime>
#include <QString>

// The time-stamp texts that name objects, stored designs and text watermarks.
// Qt's date patterns stop at milliseconds, so the microsecond form is built by hand.
class Timestamp
{
public:
    // "yyyy-MM-dd HH:mm:ss.SSSSSS", local time: names canvas objects and their files.
    static QString localMicroseconds();
    static QString localMicroseconds(const QDateTime &time, int microsecond);

    // "yyyy-MM-dd HH:mm:ss.SSS", local time: names stored designs.
    static QString localMilliseconds();
    static QString localMilliseconds(const QDateTime &time);

    // "yyyy-MM-d H:m:s.SSS" in GMT (two-digit month; day, hour, minute and second
    // without leading zeros): names text-watermark records.
    static QString gmtCompact();
    static QString gmtCompact(const QDateTime &time);
};
