/*
 * Renders the icon and scans it row by row from the top left, so partly transparent edge pixels
 * are passed over.
 */
#include "support/IconColour.h"

#include <QIcon>
#include <QImage>

QColor IconColour::firstOpaqueColour(const QIcon &icon)
{
    const QImage image = icon.pixmap(QSize(48, 48)).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() == 255)
                return image.pixelColor(x, y);
        }
    }
    return QColor();
}
