#pragma once

#include "platform/RgbaColor.h"
#include "records/TavWatermarkTextProperty.h"

#include <QImage>
#include <QSizeF>
#include <QString>

// The small picture of one watermark copy: the background colour with the text drawn
// over it on one centred line, with the record's stroke, underline and shadow.
class WatermarkTextPicture
{
public:
    // A picture of the integer parts of measuredSize holding text drawn at fontSize (an
    // em of that many pixels); a line wider than the picture loses its tail to an
    // ellipsis, and whatever still overflows is cut off. No picture when the size is empty.
    static QImage make(const QString &text, const TavWatermarkTextProperty &record, double fontSize,
                       const QSizeF &measuredSize, const RgbaColor &textColour, const RgbaColor &background);
};
