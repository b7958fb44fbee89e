#pragma once

#include <QImage>
#include <QUrl>

// The shared framework's image services: thumbnails read from files and the
// compositing of one image over another. Both are safe on worker threads.
class VoImage
{
public:
    // The file's image, at most maxPixelSize pixels wide and high, or a null image.
    static QImage thumbnailWithContentsOfURL(const QUrl &url, double maxPixelSize);
    // A list thumbnail: the file's image bounded to maxPixelSize pixels a side and then
    // fitted into a side by side box, in a format the GUI thread shows without
    // converting it; null when the file gives no image.
    static QImage thumbnailFittedInBox(const QUrl &url, double maxPixelSize, double side);
    // A new image of the base's pixel size with the overlay stretched over the whole
    // base; the overlay's opacity is imageAdded × alphaImageAdded (both 1 for full).
    static QImage imageWithAddingImage(const QImage &base, const QImage &overlay, double imageAdded,
                                       double alphaImageAdded);
};
