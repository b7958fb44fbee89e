#include "platform/JpegEncoding.h"

#include <QtGlobal>

int JpegEncoding::qualityForFactor(double factor)
{
    // NaN and values out of range must not reach the conversion to int.
    const double bounded = factor >= 0.0 ? qMin(factor, 1.0) : 0.0;
    return qMax(1, qRound(bounded * 100.0));
}
