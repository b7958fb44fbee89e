#pragma once

#include <QVariantMap>

namespace Exiv2 {
class ExifData;
class IptcData;
}

// Converts between Exiv2's tag lists and the groups of an image properties
// dictionary: "{TIFF}" (the primary image's tags), "{Exif}", "{GPS}" and "{IPTC}",
// keyed by the standards' tag names and holding property-list values only.
class ExifPropertyGroups
{
public:
    static QVariantMap fromExiv2(const Exiv2::ExifData &exif, const Exiv2::IptcData &iptc);
    // Sets every value of the dictionary's groups that Exiv2 knows a tag for; values
    // without a tag, and the tags that describe the pixel layout, are left out.
    static void toExiv2(const QVariantMap &properties, Exiv2::ExifData *exif, Exiv2::IptcData *iptc);

    static const QString tiffGroup;
    static const QString exifGroup;
    static const QString gpsGroup;
    static const QString iptcGroup;
};
