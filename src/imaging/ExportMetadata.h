#pragma once

#include "records/ImageSetting.h"

#include <QVariantMap>

// The properties dictionary an exported file is written with: with "Embed Origin
// Exif" (bSaveExif) the source's own properties, then "Orientation" 1 (the pixels are
// written upright), the resolution from the DPI field and the copyright.
class ExportMetadata
{
public:
    // The file's settings; their dictMetadata receives the source's properties when
    // they are read.
    static QVariantMap properties(ImageSetting *setting);
    // The DPI field as the whole number written: truncated, 0 when below 1 (or not a
    // number), and at most 65535, the largest value every format's field holds.
    static qint64 wholeDpi(double dpi);

    static constexpr qint64 maxDpi = 65535;
};
