#pragma once

#include "platform/RgbaColor.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

#include <optional>

// The dictionary forms of the records share one shape: literal dotted keys for struct
// members and colour components, reals narrowed to single precision, integers as
// qint64. Reading accepts whatever a file holds: a missing or unusable value reads
// as 0, false or none, never as a field's default.
class RecordDictionary
{
public:
    static float narrowed(double value);

    static void insertReal(QVariantMap &dict, const QString &key, double value);
    static void insertInteger(QVariantMap &dict, const QString &key, qint64 value);
    // A null string is none and leaves its key out.
    static void insertString(QVariantMap &dict, const QString &key, const QString &value);
    static void insertColor(QVariantMap &dict, const QString &prefix, const RgbaColor &color);
    static void insertSize(QVariantMap &dict, const QString &prefix, const QSizeF &size);
    static void insertPoint(QVariantMap &dict, const QString &prefix, const QPointF &point);
    static void insertRect(QVariantMap &dict, const QString &prefix, const QRectF &rect);

    // The single-precision value widened back to double.
    static double readReal(const QVariantMap &dict, const QString &key);
    // Reals are cut toward zero and held to the qint64 range.
    static qint64 readInteger(const QVariantMap &dict, const QString &key);
    static bool readBool(const QVariantMap &dict, const QString &key);
    // A null string when the key is missing or holds no string.
    static QString readString(const QVariantMap &dict, const QString &key);
    static std::optional<QVariantMap> readDictionary(const QVariantMap &dict, const QString &key);
    static RgbaColor readColor(const QVariantMap &dict, const QString &prefix);
    static QSizeF readSize(const QVariantMap &dict, const QString &prefix);
    static QPointF readPoint(const QVariantMap &dict, const QString &prefix);
    static QRectF readRect(const QVariantMap &dict, const QString &prefix);
};
