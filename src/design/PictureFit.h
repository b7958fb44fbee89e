#pragma once

#include "records/ImageDisplayType.h"

#include <QRectF>
#include <QSizeF>

// How a picture holder fits its picture into its panel, by display type.
class PictureFit
{
public:
    // Proportion: the whole picture inside; crop: the panel covered, the overflow cut
    // off; stretch: the panel's size.
    static QSizeF fittedSize(ImageDisplayType type, const QSizeF &pictureSize, const QSizeF &panelSize);
    // The fitted picture centred in a panel at the origin, y up.
    static QRectF fittedFrame(ImageDisplayType type, const QSizeF &pictureSize, const QSizeF &panelSize);
};
