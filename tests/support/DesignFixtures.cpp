/*
 * Builds an image object of one colour and a three-coloured picture in memory, without reading
 * files.
 */
#include "support/DesignFixtures.h"

#include <QPainter>

CanvasObjectModel DesignFixtures::solidBlock(const QPointF &center, const QSizeF &size, const QColor &colour)
{
    CanvasObjectModel block;
    block.objectType = ObjectTypeImage;
    block.size = size;
    // Eight pixels a side are enough, since a single colour looks the same at whatever size it is
    // stretched to.
    block.picture = QImage(8, 8, QImage::Format_RGB32);
    block.picture.fill(colour);
    block.imageSetting.setPointCenter(center);
    block.pictureSetting.setImageDisplayType(ImageDisplayTypeFullfill);
    return block;
}

QImage DesignFixtures::stripes()
{
    QImage picture(200, 100, QImage::Format_ARGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(30, 120, 220));
    painter.fillRect(QRect(0, 0, 100, 50), QColor(240, 200, 40));
    // Lies diagonally opposite the first quarter but in another colour, so a half turn changes the
    // picture too.
    painter.fillRect(QRect(100, 50, 100, 50), QColor(200, 40, 90));
    return picture;
}
