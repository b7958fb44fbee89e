/*
 * Chooses a picture's size by comparing its aspect ratio with the panel's, then centres it.
 */
#include "design/PictureFit.h"

QSizeF PictureFit::fittedSize(ImageDisplayType type, const QSizeF &pictureSize, const QSizeF &panelSize)
{
    const double pw = panelSize.width();
    const double ph = panelSize.height();
    const double r = pictureSize.width() / pictureSize.height();
    // For a 400 by 200 picture in a 100 by 100 panel r is 2, so proportion gives 100 by 50 and
    // crop 200 by 100.
    const bool wider = r >= pw / ph;
    switch (type) {
    case ImageDisplayTypeProportion:
        return wider ? QSizeF(pw, pw / r) : QSizeF(r * ph, ph);
    case ImageDisplayTypeCrop:
        return wider ? QSizeF(r * ph, ph) : QSizeF(pw, pw / r);
    case ImageDisplayTypeFullfill:
        return panelSize;
    }
    return panelSize;
}

QRectF PictureFit::fittedFrame(ImageDisplayType type, const QSizeF &pictureSize, const QSizeF &panelSize)
{
    const QSizeF size = fittedSize(type, pictureSize, panelSize);
    // Overflow gives a negative origin: a width of 200 in a panel of 100 starts at -50.
    return QRectF((panelSize.width() - size.width()) * 0.5, (panelSize.height() - size.height()) * 0.5,
                  size.width(), size.height());
}
