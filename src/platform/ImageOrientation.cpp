/*
 * Turns pictures upright from an EXIF orientation, and finds that number from a file's metadata or
 * from a LibRaw flip code. Both sources fall back to 1, which applied() returns unchanged, so a
 * caller can pass their result straight on.
 */
#include "platform/ImageOrientation.h"

#include "platform/Exiv2Setup.h"
#include "platform/Log.h"

#include <QFile>
#include <QTransform>

#include <exiv2/exiv2.hpp>

namespace {

QImage quarterTurn(const QImage &image)
{
    return image.transformed(QTransform().rotate(90));
}

} // namespace

QImage ImageOrientation::applied(const QImage &image, int orientation)
{
    switch (orientation) {
    case 2: return image.mirrored(true, false);
    case 3: return image.mirrored(true, true);
    case 4: return image.mirrored(false, true);
    // The clockwise turn takes (x, y) to (h-1-y, x); mirroring left to right then gives (y, x),
    // the main diagonal. Mirroring first would give case 7.
    case 5: return quarterTurn(image).mirrored(true, false);
    case 6: return quarterTurn(image);
    case 7: return quarterTurn(image).mirrored(false, true);
    case 8: return image.transformed(QTransform().rotate(270));
    default: return image;
    }
}

bool ImageOrientation::swapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

int ImageOrientation::ofLibRawFlip(int flip)
{
    // Indexed by the flip code: 5 gives 8 and 6 gives 6.
    static const int orientations[8] = {1, 2, 4, 3, 5, 8, 6, 7};
    return flip >= 0 && flip < 8 ? orientations[flip] : 1;
}

int ImageOrientation::ofFile(const QString &path)
{
    Exiv2Setup::ensure();
    try {
        const auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        const Exiv2::ExifData &exif = image->exifData();
        const auto found = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        // An entry without a value would have nothing for toLong() to read.
        if (found == exif.end() || found->count() < 1)
            return 1;
        const long orientation = found->toLong();
        return orientation >= 1 && orientation <= 8 ? int(orientation) : 1;
    } catch (const std::exception &error) {
        qCDebug(lcOrvalen) << "No orientation read from" << path << error.what();
        return 1;
    }
}
