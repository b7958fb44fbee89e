#include "imaging/ExportMetadata.h"

#include "imaging/BivoFileOperation.h"
#include "platform/ExifPropertyGroups.h"

QVariantMap ExportMetadata::properties(ImageSetting *setting)
{
    QVariantMap properties;
    if (setting->bSaveExif()) {
        const std::optional<QVariantMap> source = BivoFileOperation::getImageExif(setting->fileFullPath());
        // Kept in the settings so that later steps need not read the source's metadata again.
        setting->setDictMetadata(source);
        if (source)
            properties = BivoFileOperation::convertDictionaryToMutableDictionary(*source);
    }
    properties.insert(QStringLiteral("Orientation"), QStringLiteral("1"));
    // toMap gives a copy, so each change has to be inserted back into properties.
    QVariantMap tiff = properties.value(ExifPropertyGroups::tiffGroup).toMap();
    const qint64 dpi = wholeDpi(setting->dpi());
    if (dpi > 0) {
        properties.insert(QStringLiteral("DPIWidth"), dpi);
        properties.insert(QStringLiteral("DPIHeight"), dpi);
        tiff.insert(QStringLiteral("XResolution"), dpi);
        tiff.insert(QStringLiteral("YResolution"), dpi);
        properties.insert(ExifPropertyGroups::tiffGroup, tiff);
    }
    if (!setting->copyright().isEmpty()) {
        tiff.insert(QStringLiteral("Copyright"), setting->copyright());
        properties.insert(ExifPropertyGroups::tiffGroup, tiff);
    }
    return properties;
}

qint64 ExportMetadata::wholeDpi(double dpi)
{
    // The negated comparison also turns away NaN. 300.9 becomes 300, and large values are capped
    // before the cast could overflow.
    if (!(dpi >= 1.0))
        return 0;
    if (dpi >= double(maxDpi))
        return maxDpi;
    return qint64(dpi);
}
