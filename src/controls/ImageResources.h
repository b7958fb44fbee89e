#pragma once

#include <QImage>
#include <QString>

// The program's named pictures, drawn in code: black symbols on a transparent square of
// 50 by 50 pixels, made to be tinted (ImageMethods::imageTintedWithColor) and scaled to
// the size of their button. An unknown name gives a null image.
class ImageResources
{
public:
    ImageResources() = delete;

    static constexpr int kSide = 50;

    // "delete.png" (a cross), "plus-50.png" (a plus), "WaterDrop.png" (a drop) and
    // "Correct.png" (a check mark).
    static QImage imageNamed(const QString &name);
};
