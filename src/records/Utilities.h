#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QtGlobal>

// YES when the image's pixel height equals its height in points (device pixel ratio 1).
bool imageHasOnePixelPerPoint(const QImage &image);

// The current time as "yyyy-MM-d H:m:s.SSS" in GMT.
QString currentTimestampString();

// (x + width / 2, y + height / 2).
QPointF rectCenterPoint(const QRectF &rect);

// a + (r mod n) for a fresh uniform 32-bit draw r, n = b - a + 1 (1 when that is 0):
// a value in [a, b] whenever b >= a.
qint64 randomIntegerInRange(qint64 a, qint64 b);
// The same for a given draw. The span is counted in unsigned 64-bit arithmetic, so even
// the full range of qint64 neither overflows nor collapses to a single value.
qint64 integerInRangeForDraw(qint64 a, qint64 b, quint32 draw);

// YES when the upper-cased extension of the path's last component is one of
// arrayImportFileTypes(), or when the path names an existing folder.
bool isSupportedImageFileOrFolder(const QString &path);
