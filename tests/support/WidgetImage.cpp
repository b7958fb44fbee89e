/*
 * Clears the image before drawing, since a new QImage has undefined pixels and unpainted parts
 * must stay transparent.
 */
#include "support/WidgetImage.h"

#include <QWidget>

QImage WidgetImage::render(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
