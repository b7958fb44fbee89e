#pragma once

#include "imaging/ViewFrame.h"
#include "platform/RgbaColor.h"
#include "records/BivoRect.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>

// Numeric helpers: fill layout, rotated frames and points, view groups, random values and
// the font size for a text height. Coordinates have y up; angles are degrees,
// counter-clockwise. Stateless, so every method may run on any thread.
class BivoMath
{
public:
    BivoMath() = delete;

    // Tiles a board of rect's size (its origin unused) with count pictures of the
    // width-to-height ratio smallImageWH, row by row from the bottom.
    static QList<BivoRect> arrayAutoFullFillRectangle(const QRectF &rect, quint64 countSubframes,
                                                      double smallImageWH);
    // "yyyy-MM-dd HH:mm:ss:SSS" in local time; empty for an invalid date.
    static QString getDateString(const QDateTime &date);
    // Red, green, blue and alpha each (u mod 255) / 255 for a fresh 32-bit draw u.
    static RgbaColor colorGetRandomColor();
    static qint64 getRandomNumberInZone(qint64 lower, qint64 upperBound);
    // One more than the first size of the named font whose line is at least
    // desiredHeight high; outputBoundingRect receives that size's measurement.
    static double getFontDrawingSizeByDesiredHeight(double desiredHeight, const QString &fontNameDesired,
                                                    const QString &contentDesired, QRectF *outputBoundingRect);
    // Turns the group about the centre of its rotated bounds; the views' own rotations stay.
    static void rotateGroupView(QList<ViewFrame> &views, double degree);
    // The union of the frames.
    static QRectF getOriginRectOfImagesGroup(const QList<ViewFrame> &views);
    // The union of the frames' rotated bounds.
    static QRectF getRectOfImagesGroup(const QList<ViewFrame> &views);
    // The bounding box of a view frame turned about its centre.
    static QRectF rotateFrame(const QRectF &frame, double frameRotationAngle);
    static QPointF rotatePointAroundPoint(const QPointF &point, const QPointF &oPoint, double theta);
};
