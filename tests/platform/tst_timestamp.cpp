/*
 * Pins the exact text of the GMT and local timestamp formats. Fixed times are compared with
 * literal strings, while calls without a time have no known value and are matched against a
 * pattern.
 */
#include "platform/Timestamp.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <QtTest>

class TestTimestamp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gmtCompactDropsLeadingZeros_data();
    void gmtCompactDropsLeadingZeros();
    void localFormsHaveTheirPrecision();
    void microsecondsArePadded();
};

void TestTimestamp::gmtCompactDropsLeadingZeros_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("expected");
    const QTimeZone utc = QTimeZone::utc();
    // Only the day, hour, minute and second lose their leading zero; month 03 and milliseconds 004
    // keep their full width.
    QTest::newRow("early march") << QDateTime(QDate(2024, 3, 3), QTime(9, 5, 7, 4), utc)
                                 << QStringLiteral("2024-03-3 9:5:7.004");
    QTest::newRow("two-digit fields") << QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58, 999), utc)
                                      << QStringLiteral("2025-12-31 23:59:58.999");
    // 10:05:07 at 3600 seconds east of UTC is 09:05:07 UTC, so the text equals that of the first
    // row.
    QTest::newRow("from another zone")
        << QDateTime(QDate(2024, 3, 3), QTime(10, 5, 7, 4), QTimeZone(3600))
        << QStringLiteral("2024-03-3 9:5:7.004");
}

void TestTimestamp::gmtCompactDropsLeadingZeros()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, expected);
    QCOMPARE(Timestamp::gmtCompact(time), expected);
}

void TestTimestamp::localFormsHaveTheirPrecision()
{
    const QRegularExpression micro(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{6}$"));
    // The closing anchor matters: without it, this pattern would also accept a fraction of six
    // digits.
    const QRegularExpression milli(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}$"));
    QVERIFY(micro.match(Timestamp::localMicroseconds()).hasMatch());
    QVERIFY(milli.match(Timestamp::localMilliseconds()).hasMatch());
}

void TestTimestamp::microsecondsArePadded()
{
    // With no zone given, QDateTime takes this as local time, so the expected text is the same
    // whatever zone the machine uses.
    const QDateTime time(QDate(2024, 1, 2), QTime(3, 4, 5));
    QCOMPARE(Timestamp::localMicroseconds(time, 42), QStringLiteral("2024-01-02 03:04:05.000042"));
    QCOMPARE(Timestamp::localMilliseconds(time), QStringLiteral("2024-01-02 03:04:05.000"));
}

QTEST_GUILESS_MAIN(TestTimestamp)
#include "tst_timestamp.moc"
