/*
 * Converts between typed values and the entries of a QVariantMap. Writing narrows each real to a
 * float and spreads colours, sizes, points and rectangles over several flat keys, with no nested
 * maps. Reading first looks at the type a variant really has, then converts it or falls back to
 * zero or none, so odd input raises no error that a caller could see. The compound readers and
 * writers are built on readReal() and insertReal(), which puts the precision rule in narrowed()
 * alone.
 */
#include "records/RecordDictionary.h"

#include <cmath>
#include <limits>

namespace {

// Bool counts as an integer, so true reads as 1 through readInteger() and readReal().
bool isIntegerType(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Numbers, and strings read as numbers; any other kind of value counts as 0.
double realValue(const QVariant &value)
{
    const int type = value.typeId();
    if (isIntegerType(value) || type == QMetaType::Float || type == QMetaType::Double || type == QMetaType::QString)
        return value.toDouble();
    return 0.0;
}

// A double outside the qint64 range, or NaN, has no integer value; converting it
// anyway would be undefined.
qint64 truncatedInteger(double value)
{
    // This bound is exact as a double, while the largest qint64, 2^63 - 1, is not. Hence >= at the
    // upper end, and a strict < below, where -2^63 itself still fits.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (std::isnan(value))
        return 0;
    if (value >= limit)
        return std::numeric_limits<qint64>::max();
    if (value < -limit)
        return std::numeric_limits<qint64>::min();
    // The cast drops the fraction: 2.7 gives 2 and -2.7 gives -2.
    return static_cast<qint64>(value);
}

// Joins with a dot, so "sizeOutput" and "width" give "sizeOutput.width". Callers name their
// parameter prefix; one called key would hide this function.
QString key(const QString &prefix, const char *member)
{
    return prefix + QLatin1Char('.') + QLatin1String(member);
}

} // namespace

float RecordDictionary::narrowed(double value)
{
    // Converting a finite double beyond the float range is undefined; give what IEEE
    // rounding gives: the largest float up to this bound, infinity past it.
    constexpr double roundsToInfinity = 0x1.ffffffp+127;
    // The constant above lies halfway between the largest float and 2^128, and a tie rounds up to
    // infinity. So 3.4028235e38 gives the largest float, and -1e39 gives minus infinity.
    const double magnitude = std::fabs(value);
    // NaN and the infinities have float forms and can be cast directly.
    if (!std::isfinite(value) || magnitude <= std::numeric_limits<float>::max())
        return static_cast<float>(value);
    const float bound = magnitude >= roundsToInfinity ? std::numeric_limits<float>::infinity()
                                                      : std::numeric_limits<float>::max();
    return value < 0 ? -bound : bound;
}

void RecordDictionary::insertReal(QVariantMap &dict, const QString &key, double value)
{
    dict.insert(key, QVariant(narrowed(value)));
}

void RecordDictionary::insertInteger(QVariantMap &dict, const QString &key, qint64 value)
{
    dict.insert(key, QVariant(value));
}

void RecordDictionary::insertString(QVariantMap &dict, const QString &key, const QString &value)
{
    // An empty string that is not null is still written.
    if (!value.isNull())
        dict.insert(key, value);
}

void RecordDictionary::insertColor(QVariantMap &dict, const QString &prefix, const RgbaColor &color)
{
    insertReal(dict, key(prefix, "redComponent"), color.redComponent());
    insertReal(dict, key(prefix, "greenComponent"), color.greenComponent());
    insertReal(dict, key(prefix, "blueComponent"), color.blueComponent());
    insertReal(dict, key(prefix, "alphaComponent"), color.alphaComponent());
}

void RecordDictionary::insertSize(QVariantMap &dict, const QString &prefix, const QSizeF &size)
{
    insertReal(dict, key(prefix, "width"), size.width());
    insertReal(dict, key(prefix, "height"), size.height());
}

void RecordDictionary::insertPoint(QVariantMap &dict, const QString &prefix, const QPointF &point)
{
    insertReal(dict, key(prefix, "x"), point.x());
    insertReal(dict, key(prefix, "y"), point.y());
}

void RecordDictionary::insertRect(QVariantMap &dict, const QString &prefix, const QRectF &rect)
{
    insertReal(dict, key(prefix, "origin.x"), rect.x());
    insertReal(dict, key(prefix, "origin.y"), rect.y());
    insertReal(dict, key(prefix, "size.width"), rect.width());
    insertReal(dict, key(prefix, "size.height"), rect.height());
}

double RecordDictionary::readReal(const QVariantMap &dict, const QString &key)
{
    // Narrowed here as well, because the map may hold a full double: 0.1 then reads the same as a
    // 0.1 stored by insertReal().
    return static_cast<double>(narrowed(realValue(dict.value(key))));
}

qint64 RecordDictionary::readInteger(const QVariantMap &dict, const QString &key)
{
    const QVariant value = dict.value(key);
    // Integers skip the detour through double, which would lose digits above 2^53:
    // 9007199254740993 would become 9007199254740992.
    if (isIntegerType(value))
        return value.toLongLong();
    return truncatedInteger(realValue(value));
}

bool RecordDictionary::readBool(const QVariantMap &dict, const QString &key)
{
    const QVariant value = dict.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Any number but 0 is true, 0.5 included. The text "1" is true, but "true" is no number and
    // reads as false.
    return realValue(value) != 0.0;
}

QString RecordDictionary::readString(const QVariantMap &dict, const QString &key)
{
    const QVariant value = dict.value(key);
    // A number is not turned into text: 12 under this key gives a null string.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

std::optional<QVariantMap> RecordDictionary::readDictionary(const QVariantMap &dict, const QString &key)
{
    const QVariant value = dict.value(key);
    // Only a real QVariantMap counts; an empty one gives an empty dictionary, not none.
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return value.toMap();
}

RgbaColor RecordDictionary::readColor(const QVariantMap &dict, const QString &prefix)
{
    // Components are read one by one, so a colour that lacks only "alphaComponent" keeps its red,
    // green and blue and gets alpha 0.
    return RgbaColor(readReal(dict, key(prefix, "redComponent")), readReal(dict, key(prefix, "greenComponent")),
                     readReal(dict, key(prefix, "blueComponent")), readReal(dict, key(prefix, "alphaComponent")));
}

QSizeF RecordDictionary::readSize(const QVariantMap &dict, const QString &prefix)
{
    return QSizeF(readReal(dict, key(prefix, "width")), readReal(dict, key(prefix, "height")));
}

QPointF RecordDictionary::readPoint(const QVariantMap &dict, const QString &prefix)
{
    return QPointF(readReal(dict, key(prefix, "x")), readReal(dict, key(prefix, "y")));
}

QRectF RecordDictionary::readRect(const QVariantMap &dict, const QString &prefix)
{
    return QRectF(readReal(dict, key(prefix, "origin.x")), readReal(dict, key(prefix, "origin.y")),
                  readReal(dict, key(prefix, "size.width")), readReal(dict, key(prefix, "size.height")));
}
