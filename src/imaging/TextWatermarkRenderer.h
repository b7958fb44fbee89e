#pragma once

#include "records/ImageSetting.h"
#include "records/TavWatermarkTextProperty.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// Stamps text watermarks onto a picture: each record's text, as a small picture of its
// own, fitted into its position in every cell of its repeat grid, with a random scale and
// rotation per copy. Geometry follows the records: fractions of the image, y up.
class TextWatermarkRenderer
{
public:
    // A new image of the source's pixel size: the source with every record drawn over it
    // in order. The setting describes the source file (path, properties, attributes).
    static QImage render(const QImage &source, const ImageSetting &imageSetting,
                         const QList<TavWatermarkTextProperty> &arrayWatermarks);
    // The text a record draws: its content followed by one space.
    static QString textToDraw(const TavWatermarkTextProperty &record, const ImageSetting &imageSetting);

private:
    static QString content(const TavWatermarkTextProperty &record, const ImageSetting &imageSetting);
    static void drawRecord(QPainter &painter, const QSizeF &canvas, const TavWatermarkTextProperty &record,
                           const QString &text);
    // cell is in the image's coordinates, y up.
    static void drawCell(QPainter &painter, const QSizeF &canvas, const QRectF &cell,
                         const TavWatermarkTextProperty &record, const QString &text);
};
