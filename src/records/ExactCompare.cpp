/*
 * Compares component by component with plain ==, so sizes that differ in the last bit are unequal,
 * and a NaN component makes a value unequal even to itself.
 */
#include "records/ExactCompare.h"

bool ExactCompare::equal(const QSizeF &a, const QSizeF &b)
{
    return a.width() == b.width() && a.height() == b.height();
}

bool ExactCompare::equal(const QPointF &a, const QPointF &b)
{
    return a.x() == b.x() && a.y() == b.y();
}

bool ExactCompare::equal(const QRectF &a, const QRectF &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

bool ExactCompare::equal(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a == b;
}
