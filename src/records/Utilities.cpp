#include "records/Utilities.h"

#include "platform/Timestamp.h"
#include "records/AppGlobals.h"

#include <QFileInfo>
#include <QRandomGenerator>

bool imageHasOnePixelPerPoint(const QImage &image)
{
    return qreal(image.height()) == image.deviceIndependentSize().height();
}

QString currentTimestampString()
{
    return Timestamp::gmtCompact();
}

QPointF rectCenterPoint(const QRectF &rect)
{
    return QPointF(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2);
}

qint64 randomIntegerInRange(qint64 a, qint64 b)
{
    return integerInRangeForDraw(a, b, QRandomGenerator::global()->generate());
}

qint64 integerInRangeForDraw(qint64 a, qint64 b, quint32 draw)
{
    const quint64 ua = quint64(a);
    const quint64 ub = quint64(b);
    quint64 offset = draw;
    if (b >= a) {
        // b - a + 1 only wraps to 0 for the full range, where every draw fits as it is.
        const quint64 span = ub - ua + 1;
        if (span != 0)
            offset %= span;
    } else {
        // A reversed range keeps the signed remainder: its divisor is a - b - 1 in size.
        const quint64 divisor = ua - ub - 1;
        offset = divisor == 0 ? 0 : offset % divisor;
    }
    return qint64(ua + offset);
}

bool isSupportedImageFileOrFolder(const QString &path)
{
    const QFileInfo info(path);
    const QString extension = info.suffix().toUpper();
    if (!extension.isEmpty() && arrayImportFileTypes().contains(extension))
        return true;
    return info.isDir();
}
