/*
 * Converts between field text and numbers with std::from_chars and std::to_chars, which ignore the
 * locale. The readers first let scanLeadingNumber copy the leading number into plain ASCII and
 * note its sign and whether its integer part is zero. Those notes decide the result when
 * from_chars reports a value out of range. The writers format into stack buffers sized for the
 * longest output.
 */
#include "panels/FieldNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>

namespace {

constexpr int kMostDecimals = 17;

struct LeadingNumber
{
    std::string digits; // the sign, digits and point as ASCII, ready for from_chars
    bool negative = false;
    // Stays true when there are no integer digits, as in ".5".
    bool integerPartIsZero = true;
};

// ASCII digits only: QChar::isDigit also accepts digits of other scripts, which the narrowing to
// char would garble.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The leading number's characters; empty digits when the text does not begin with one.
LeadingNumber scanLeadingNumber(QStringView text, bool integerOnly)
{
    LeadingNumber number;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    // A plus sign is skipped and not copied, since from_chars does not accept one.
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        number.negative = text[i] == QLatin1Char('-');
        ++i;
    }
    std::string body;
    bool digitSeen = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        body.push_back(char(text[i].unicode()));
        digitSeen = true;
        number.integerPartIsZero = number.integerPartIsZero && text[i] == QLatin1Char('0');
    }
    if (!integerOnly && i < text.size() && text[i] == QLatin1Char('.')) {
        body.push_back('.');
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            body.push_back(char(text[i].unicode()));
            digitSeen = true;
        }
    }
    // A lone sign or point, such as "-.", leaves digits empty, and the readers turn that into 0.
    if (digitSeen)
        number.digits = (number.negative ? "-" : "") + body;
    return number;
}

template <typename Real>
Real readReal(QStringView text)
{
    const LeadingNumber number = scanLeadingNumber(text, false);
    if (number.digits.empty())
        return Real(0);
    Real value = Real(0);
    const char *first = number.digits.data();
    // On a range error from_chars leaves value unchanged, so the result comes from the scan. A
    // zero integer part cannot overflow and a non-zero one cannot underflow: as a float, 1
    // followed by 40 zeros gives the largest float, while "0." with 60 zeros and a 1 gives 0.
    const auto [end, error] = std::from_chars(first, first + number.digits.size(), value, std::chars_format::fixed);
    Q_UNUSED(end)
    if (error == std::errc::result_out_of_range) {
        // Too large, or so small that only zero is left.
        const Real magnitude = number.integerPartIsZero ? Real(0) : std::numeric_limits<Real>::max();
        return number.negative ? -magnitude : magnitude;
    }
    return error == std::errc() ? value : Real(0);
}

} // namespace

double FieldNumber::leadingDouble(QStringView text)
{
    return readReal<double>(text);
}

float FieldNumber::leadingFloat(QStringView text)
{
    return readReal<float>(text);
}

qint64 FieldNumber::leadingInteger(QStringView text)
{
    const LeadingNumber number = scanLeadingNumber(text, true);
    if (number.digits.empty())
        return 0;
    qint64 value = 0;
    const char *first = number.digits.data();
    const auto [end, error] = std::from_chars(first, first + number.digits.size(), value);
    Q_UNUSED(end)
    if (error == std::errc::result_out_of_range)
        return number.negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return error == std::errc() ? value : 0;
}

qint64 FieldNumber::saturatingInteger(double value)
{
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double kLimit = 9223372036854775808.0;
    // Only NaN differs from itself. It has to be caught first, as both range tests are false for
    // it and its conversion to an integer is undefined.
    if (value != value)
        return 0;
    if (value >= kLimit)
        return std::numeric_limits<qint64>::max();
    // -2^63 itself passes on to the cast, being exactly the smallest qint64.
    if (value < -kLimit)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

QString FieldNumber::text(double value, int decimals)
{
    // The longest fixed form is the largest double: 309 digits, a sign, a point, decimals.
    std::array<char, 330> buffer{};
    // The clamp also keeps the output within the buffer: 309 digits, sign, point and 17 decimals
    // make 328 characters.
    const int precision = std::clamp(decimals, 0, kMostDecimals);
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, precision);
    if (error != std::errc())
        return QString();
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

QString FieldNumber::shortestText(float value)
{
    // The largest float has 39 digits; the smallest denormal needs 45 decimals and a "0.".
    std::array<char, 64> buffer{};
    // Without a precision argument, to_chars picks the shortest digits that read back as the same
    // float.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed);
    if (error != std::errc())
        return QString();
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}
