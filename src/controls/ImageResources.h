#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

// The program's own pictures, looked up by their names ("delete.png", "ArrowDown.png", ...).
// Each is drawn from SVG artwork at the pixel size asked for, so icons stay sharp at any
// size. Apart from "GradientColor.png" and the corner cursor the artwork is white on
// transparent, ready for ImageMethods::imageTintedWithColor.
class ImageResources
{
public:
    ImageResources() = delete;

    // The named picture filling a new image of exactly that many pixels (one pixel per
    // point), or a null image for an unknown name (logged) or an empty size. Results are
    // kept per name and size; any thread may call.
    static QImage imageNamed(const QString &name, const QSize &size);
    // The program's icon for its windows. GUI thread only.
    static QIcon applicationIcon();
};
