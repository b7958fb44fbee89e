#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Numbers in the panels' fields, read and written the same way whatever the user's
// locale: a point for the decimal separator, no group separators.
//
// Reading takes the leading number of the text: optional blanks, an optional sign, digits
// with at most one point ("12..5" reads 12, "4-5" reads 4, ".5" reads 0.5). Text that does
// not begin with a number reads as 0. Nothing throws; a number beyond the type's range
// reads as the type's largest value of that sign.
class FieldNumber
{
public:
    FieldNumber() = delete;

    static double leadingDouble(QStringView text);
    // Rounded from the text itself, not through a double.
    static float leadingFloat(QStringView text);
    // The integer part: "12.9" reads 12, "-7.5" reads -7.
    static qint64 leadingInteger(QStringView text);

    // value truncated towards zero, held to the range of qint64; NaN gives 0.
    static qint64 saturatingInteger(double value);

    // The digits of the C format "%.Nf" for N decimals (0...17): ties round to even as
    // printf does, "-0" keeps its sign.
    static QString text(double value, int decimals);
    // The fewest digits, without an exponent, that read back as the same float: 2000 gives
    // "2000", 0.1f gives "0.1", 1e9f gives "1000000000". Fields that hold single-precision
    // numbers show them this way, so what is shown is what is read.
    static QString shortestText(float value);
};
