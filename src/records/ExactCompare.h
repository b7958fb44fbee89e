#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Record equality: Qt's own operators compare geometry fuzzily and take a null
// string for an empty one, but the records keep exact numbers and tell none from "".
class ExactCompare
{
public:
    static bool equal(const QSizeF &a, const QSizeF &b);
    static bool equal(const QPointF &a, const QPointF &b);
    static bool equal(const QRectF &a, const QRectF &b);
    static bool equal(const QString &a, const QString &b);
};
