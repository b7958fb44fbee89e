/*
 * Checks the conversions between field text and numbers in both directions. The leading functions
 * read the number at the start of a text and ignore the rest; values out of range stop at the
 * type's limit, and text without a number gives 0. The text functions write plain digits with a
 * point, without an exponent. initTestCase sets a German locale first, so a conversion that
 * followed the locale would fail on the separator.
 */
#include "panels/FieldNumber.h"

#include <QLocale>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <limits>

// Every case runs under a comma-decimal locale: the Qt default and, where the system has
// it, the C library's too, as a German desktop session sets them.
class TestFieldNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void leadingDouble_data();
    void leadingDouble();
    void leadingFloat_data();
    void leadingFloat();
    void leadingInteger_data();
    void leadingInteger();
    void saturatingInteger_data();
    void saturatingInteger();
    void text_data();
    void text();
    void shortestText_data();
    void shortestText();

private:
    QByteArray m_previousCLocale;
};

void TestFieldNumber::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // setlocale returns a pointer to storage that a later call may overwrite, so the name is
    // copied before the locale is changed.
    m_previousCLocale = std::setlocale(LC_ALL, nullptr);
    // A null result means the locale is missing and the C library's setting stays as it was; the
    // cases still run, under Qt's German default alone.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        qInfo("de_DE.UTF-8 is not installed; only Qt's default locale is German");
    // Confirms that the comma is really in force, without which the cases would prove little.
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
}

void TestFieldNumber::cleanupTestCase()
{
    std::setlocale(LC_ALL, m_previousCLocale.constData());
    QLocale::setDefault(QLocale::c());
}

void TestFieldNumber::leadingDouble_data()
{
    // A 1 with 400 zeros is far above the largest double, about 1.8e308.
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    const double largest = std::numeric_limits<double>::max();
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("point") << "12.5" << 12.5;
    // Reading stops at the comma, although the current locale would take it as the decimal
    // separator.
    QTest::newRow("comma is no separator") << "12,5" << 12.0;
    QTest::newRow("two points") << "12..5" << 12.0;
    // A minus counts as a sign at the start only; further in, it ends the number.
    QTest::newRow("minus inside") << "4-5" << 4.0;
    QTest::newRow("negative") << "-4.5" << -4.5;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "7." << 7.0;
    QTest::newRow("plus and blanks") << "  +3" << 3.0;
    QTest::newRow("digits then letters") << "1a2" << 1.0;
    QTest::newRow("empty") << "" << 0.0;
    // A sign or a point without digits is not a number and gives 0, just as empty text does.
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("too large") << huge << largest;
    // The outer QString makes the sum a plain string even where + returns a string builder type,
    // which would not match the column.
    QTest::newRow("too large negative") << QString(QStringLiteral("-") + huge) << -largest;
    // 1e-401 is below the smallest double above 0, so it becomes 0 and is not treated as an error.
    QTest::newRow("too small") << QString(QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1"))
                               << 0.0;
}

void TestFieldNumber::leadingDouble()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(FieldNumber::leadingDouble(text), value);
}

void TestFieldNumber::leadingFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::newRow("rounded from the text") << "0.1" << 0.1f;
    QTest::newRow("canvas width") << "2000" << 2000.0f;
    // A 1 with 39 zeros fits in a double but not in a float, whose limit is about 3.4e38, so the
    // cut must be made for the narrower type.
    QTest::newRow("beyond the float range") << QString(QStringLiteral("1") + QString(39, QLatin1Char('0')))
                                            << std::numeric_limits<float>::max();
    QTest::newRow("two points") << "3..5" << 3.0f;
}

void TestFieldNumber::leadingFloat()
{
    QFETCH(QString, text);
    QFETCH(float, value);
    QCOMPARE(FieldNumber::leadingFloat(text), value);
}

void TestFieldNumber::leadingInteger_data()
{
    const qint64 largest = std::numeric_limits<qint64>::max();
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::newRow("whole") << "72" << qint64(72);
    QTest::newRow("fraction cut off") << "12.9" << qint64(12);
    // Cut towards zero: rounding down would give -8.
    QTest::newRow("negative fraction") << "-7.5" << qint64(-7);
    QTest::newRow("minus inside") << "4-5" << qint64(4);
    QTest::newRow("largest") << "9223372036854775807" << largest;
    // Twenty digits exceed the 19 of the largest qint64; the result stops at the limit on either
    // side and does not wrap around.
    QTest::newRow("too large") << "99999999999999999999" << largest;
    QTest::newRow("too large negative") << "-99999999999999999999" << std::numeric_limits<qint64>::min();
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("point first") << ".5" << qint64(0);
}

void TestFieldNumber::leadingInteger()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(FieldNumber::leadingInteger(text), value);
}

void TestFieldNumber::saturatingInteger_data()
{
    const qint64 largest = std::numeric_limits<qint64>::max();
    const qint64 smallest = std::numeric_limits<qint64>::min();
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("integer");
    QTest::newRow("truncated") << 400.7 << qint64(400);
    QTest::newRow("negative truncated") << -400.7 << qint64(-400);
    // 2 to the 63 is one more than the largest qint64. Casting it directly is undefined in C++, so
    // the limit has to be tested before the cast.
    QTest::newRow("two to the 63") << 9223372036854775808.0 << largest;
    QTest::newRow("huge") << 1e300 << largest;
    QTest::newRow("huge negative") << -1e300 << smallest;
    // The negative limit is itself a valid qint64, so this value converts exactly.
    QTest::newRow("minus two to the 63") << -9223372036854775808.0 << smallest;
    QTest::newRow("infinity") << infinity << largest;
    QTest::newRow("minus infinity") << -infinity << smallest;
    // NaN compares false with both limits and must be caught separately.
    QTest::newRow("NaN") << std::nan("") << qint64(0);
}

void TestFieldNumber::saturatingInteger()
{
    QFETCH(double, value);
    QFETCH(qint64, integer);
    QCOMPARE(FieldNumber::saturatingInteger(value), integer);
}

void TestFieldNumber::text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("one decimal") << 12.5 << 1 << "12.5";
    QTest::newRow("capped frame width") << 100.0 << 1 << "100.0";
    QTest::newRow("percent") << 75.0 << 0 << "75";
    // 12.5 and 13.5 are exact in binary, so both are true ties and go to the even neighbour, 12
    // and 14.
    QTest::newRow("tie to even down") << 12.5 << 0 << "12";
    QTest::newRow("tie to even up") << 13.5 << 0 << "14";
    QTest::newRow("two decimals") << 50.0 << 2 << "50.00";
    // The sign outlives the rounding, so callers can get -0 for small negative values.
    QTest::newRow("negative zero") << -0.3 << 0 << "-0";
    QTest::newRow("large") << 1e20 << 0 << "100000000000000000000";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0 << "inf";
}

void TestFieldNumber::text()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(FieldNumber::text(value, decimals), text);
}

void TestFieldNumber::shortestText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("canvas width") << 2000.0f << "2000";
    QTest::newRow("ratio") << 1.5f << "1.5";
    // 0.1f is slightly more than 0.1; printed with the digits of a double it would read
    // 0.10000000149011612.
    QTest::newRow("no widened digits") << 0.1f << "0.1";
    QTest::newRow("no exponent") << 1e9f << "1000000000";
    // Floats of this size are 8 apart, and 133333336 is the one nearest to 133333333.33. The whole
    // digits are written out rather than padded with zeros after the shortest ones.
    QTest::newRow("whole digits of a large float") << 400000000.0f / 3.0f << "133333336";
    QTest::newRow("largest") << std::numeric_limits<float>::max() << "340282346638528859811704183484516925440";
    // The smallest float is about 1.4e-45, but the single digit of 1e-45 is enough to identify it,
    // hence 44 zeros and a 1.
    QTest::newRow("smallest") << std::numeric_limits<float>::denorm_min()
                              << QString(QStringLiteral("0.") + QString(44, QLatin1Char('0')) + QStringLiteral("1"));
}

// What is shown reads back as the same float.
void TestFieldNumber::shortestText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(FieldNumber::shortestText(value), text);
    // Ties the two directions together: a field can be filled and read again without the value
    // drifting.
    QCOMPARE(FieldNumber::leadingFloat(text), value);
}

QTEST_MAIN(TestFieldNumber)
#include "tst_fieldnumber.moc"
