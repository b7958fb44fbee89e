/*
 * Checks the readers that take one typed value from a dictionary whose values may be of another
 * kind. Numbers and flags are converted where possible and otherwise become 0 or false; strings
 * and nested dictionaries are accepted just in their own kind. The number and flag tests store
 * each row's value under the single key "value" and read it back from there. The edge rows settle
 * narrowing, truncation and values beyond the target's range.
 */
#include "records/RecordDictionary.h"

#include <QDateTime>
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>

class TestRecordDictionary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realsNarrow_data();
    void realsNarrow();
    void integersFromAnyValue_data();
    void integersFromAnyValue();
    void flagsFromAnyValue_data();
    void flagsFromAnyValue();
    void stringsAndDictionariesOnlyOfTheirKind();
};

void TestRecordDictionary::realsNarrow_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("expected");
    // A stored double and a stored float must give the same result, the float value of 0.8, about
    // 0.800000012.
    QTest::newRow("double") << QVariant(0.8) << double(0.8f);
    QTest::newRow("float") << QVariant(0.8f) << double(0.8f);
    QTest::newRow("integer") << QVariant(qint64(3)) << 3.0;
    QTest::newRow("text") << QVariant(QStringLiteral("0.5")) << 0.5;
    // Text that is no number, a list and a date cannot be converted and read as 0 instead of
    // failing.
    QTest::newRow("not a number text") << QVariant(QStringLiteral("abc")) << 0.0;
    QTest::newRow("list") << QVariant(QVariantList{1.0}) << 0.0;
    QTest::newRow("date") << QVariant(QDateTime::currentDateTimeUtc()) << 0.0;
    QTest::newRow("missing") << QVariant() << 0.0;
    // Slightly above the largest float, but by a relative 1e-9, far less than half a float step
    // (about 3e-8), so it rounds down to FLT_MAX and not up to infinity.
    QTest::newRow("rounds to FLT_MAX") << QVariant(double(FLT_MAX) * (1.0 + 1e-9)) << double(FLT_MAX);
    // Beyond the float range the result is infinity with the sign of the input; reals are not
    // clamped to FLT_MAX.
    QTest::newRow("too large") << QVariant(1e300) << std::numeric_limits<double>::infinity();
    QTest::newRow("too small") << QVariant(-1e300) << -std::numeric_limits<double>::infinity();
}

void TestRecordDictionary::realsNarrow()
{
    QFETCH(QVariant, stored);
    QFETCH(double, expected);
    QVariantMap dict;
    // An invalid variant stands for a missing key, so nothing is inserted for that row.
    if (stored.isValid())
        dict.insert(QStringLiteral("value"), stored);
    QCOMPARE(RecordDictionary::readReal(dict, QStringLiteral("value")), expected);
}

void TestRecordDictionary::integersFromAnyValue_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("integer") << QVariant(qint64(-7)) << qint64(-7);
    QTest::newRow("int") << QVariant(int(5)) << qint64(5);
    QTest::newRow("bool") << QVariant(true) << qint64(1);
    // The fraction is dropped: -2.9 gives -2, where rounding would give -3.
    QTest::newRow("real cuts toward zero") << QVariant(-2.9) << qint64(-2);
    QTest::newRow("text") << QVariant(QStringLiteral("12")) << qint64(12);
    QTest::newRow("nan") << QVariant(std::nan("")) << qint64(0);
    // 1e30 is far above the largest 64-bit integer, about 9.2e18. The result stops at the limit on
    // either side, and not-a-number in the row before gives 0.
    QTest::newRow("huge real") << QVariant(1e30) << std::numeric_limits<qint64>::max();
    QTest::newRow("huge negative real") << QVariant(-1e30) << std::numeric_limits<qint64>::min();
    QTest::newRow("dictionary") << QVariant(QVariantMap()) << qint64(0);
}

void TestRecordDictionary::integersFromAnyValue()
{
    QFETCH(QVariant, stored);
    QFETCH(qint64, expected);
    const QVariantMap dict{{QStringLiteral("value"), stored}};
    QCOMPARE(RecordDictionary::readInteger(dict, QStringLiteral("value")), expected);
}

void TestRecordDictionary::flagsFromAnyValue_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("false") << QVariant(false) << false;
    QTest::newRow("one") << QVariant(qint64(1)) << true;
    QTest::newRow("zero") << QVariant(qint64(0)) << false;
    // 0.5 counts as true although the integer reader would cut it to 0, so a flag must not be read
    // by way of that reader.
    QTest::newRow("half") << QVariant(0.5) << true;
    QTest::newRow("list") << QVariant(QVariantList{true}) << false;
}

void TestRecordDictionary::flagsFromAnyValue()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, expected);
    const QVariantMap dict{{QStringLiteral("value"), stored}};
    QCOMPARE(RecordDictionary::readBool(dict, QStringLiteral("value")), expected);
}

// A number is not turned into text: the reader returns null, the same as for a missing key. An
// empty string stays non-null, so null can stand for "no string here".
void TestRecordDictionary::stringsAndDictionariesOnlyOfTheirKind()
{
    const QVariantMap dict{{QStringLiteral("number"), qint64(4)},
                           {QStringLiteral("empty"), QStringLiteral("")},
                           {QStringLiteral("map"), QVariantMap{{QStringLiteral("a"), true}}}};
    QVERIFY(RecordDictionary::readString(dict, QStringLiteral("number")).isNull());
    QVERIFY(RecordDictionary::readString(dict, QStringLiteral("missing")).isNull());
    QVERIFY(!RecordDictionary::readString(dict, QStringLiteral("empty")).isNull());
    QVERIFY(!RecordDictionary::readDictionary(dict, QStringLiteral("number")));
    QCOMPARE(RecordDictionary::readDictionary(dict, QStringLiteral("map"))->size(), 1);
}

QTEST_GUILESS_MAIN(TestRecordDictionary)
#include "tst_recorddictionary.moc"
