/*
 * Gives an image setting its defaults, turns it into a dictionary and back, and compares two
 * settings field by field. Both constructors start with reset(); the one that takes a dictionary
 * then runs parseDictionary(), which replaces those values with what the dictionary holds.
 * convertSelfToDictionary() writes with the same key constants that parseDictionary() reads with,
 * and through matching RecordDictionary helpers, so the two must change together. A new field
 * needs a line in reset(), in both conversions and in operator==.
 */
#include "records/ImageSetting.h"

#include "records/ExactCompare.h"
#include "records/RecordDictionary.h"

namespace {

// These names are the stored format. A changed spelling, even of "keepSouceFolderLevel", would
// make dictionaries already written read as if the key were missing.
const QString keyDictFileAttr = QStringLiteral("dictFileAttr");
const QString keyDictMetadata = QStringLiteral("dictMetadata");
const QString keyFileFullPath = QStringLiteral("fileFullPath");
const QString keyImageType = QStringLiteral("imageType");
const QString keyImageDisplayType = QStringLiteral("imageDisplayType");
const QString keyWidthImageFrame = QStringLiteral("widthImageFrame");
const QString keyColorImageFrame = QStringLiteral("colorImageFrame");
const QString keyColorBackground = QStringLiteral("colorBackground");
const QString keyRotateDegreeFrame = QStringLiteral("rotateDegreeFrame");
const QString keyRotateDegreeImage = QStringLiteral("rotateDegreeImage");
// The size, point and colour names are prefixes rather than whole keys: this one becomes
// "sizeOutput.width" and "sizeOutput.height".
const QString keySizeOutput = QStringLiteral("sizeOutput");
const QString keyRadiusPercentX = QStringLiteral("radiusPercentX");
const QString keyRadiusPercentY = QStringLiteral("radiusPercentY");
const QString keyFileExtension = QStringLiteral("fileExtension");
const QString keyImageQuality = QStringLiteral("imageQuality");
const QString keyBPrintThumbnailAtCorner = QStringLiteral("bPrintThumbnailAtCorner");
const QString keyBSaveExif = QStringLiteral("bSaveExif");
const QString keyBKeepCreateAndModifyTime = QStringLiteral("bKeepCreateAndModifyTime");
const QString keyKeepSouceFolderLevel = QStringLiteral("keepSouceFolderLevel");
const QString keyDpi = QStringLiteral("dpi");
const QString keyCopyright = QStringLiteral("copyright");
const QString keyImageAlpha = QStringLiteral("imageAlpha");
const QString keyImageBlur = QStringLiteral("imageBlur");
const QString keyPointCenter = QStringLiteral("pointCenter");

} // namespace

ImageSetting::ImageSetting()
{
    reset();
}

ImageSetting::ImageSetting(const QVariantMap &dict)
{
    // parseDictionary() sets each field that reset() sets, so a default would outlive it only for
    // a field added to reset() alone.
    reset();
    parseDictionary(dict);
}

void ImageSetting::reset()
{
    setDictFileAttr(std::nullopt);
    setDictMetadata(std::nullopt);
    // A string literal is not null, so a fresh setting writes this key. A path read from a
    // dictionary without the key is null and stays left out when written again.
    setFileFullPath(QStringLiteral(""));
    setImageDisplayType(ImageDisplayTypeCrop);
    setImageType(0);
    setWidthImageFrame(0.0);
    // Opaque light grey, while the background below is white with alpha 0 and so fully
    // transparent.
    setColorImageFrame(RgbaColor(0.8, 0.8, 0.8, 1.0));
    setColorBackground(RgbaColor(1.0, 1.0, 1.0, 0.0));
    setRotateDegreeImage(0.0);
    setRotateDegreeFrame(0.0);
    setSizeOutput(QSizeF(1000.0, 1000.0));
    setBPrintThumbnailAtCorner(false);
    setFileExtension(QStringLiteral("ORIGIN"));
    setImageQuality(1.0);
    setKeepSouceFolderLevel(1);
    setBSaveExif(true);
    setBKeepCreateAndModifyTime(true);
    setDpi(0.0);
    setCopyright(QStringLiteral(""));
    setRadiusPercentX(0.0);
    setRadiusPercentY(0.0);
    setImageAlpha(1.0);
    setImageBlur(0.0);
    setPointCenter(QPointF(0.0, 0.0));
}

// Every field is a value, so a plain copy shares nothing the source can see changing.
ImageSetting ImageSetting::copy() const
{
    return *this;
}

// Does not merge when called on a setting in use: a field whose key is missing loses its earlier
// value. An empty dictionary turns an image quality of 1.0 into 0.0 and bSaveExif from true into
// false.
void ImageSetting::parseDictionary(const QVariantMap &dict)
{
    using D = RecordDictionary;
    setDictFileAttr(D::readDictionary(dict, keyDictFileAttr));
    setDictMetadata(D::readDictionary(dict, keyDictMetadata));
    setFileFullPath(D::readString(dict, keyFileFullPath));
    setImageType(static_cast<quint64>(D::readInteger(dict, keyImageType)));
    // A missing key gives 0, which is ImageDisplayTypeProportion and not the ImageDisplayTypeCrop
    // of reset().
    setImageDisplayType(static_cast<ImageDisplayType>(D::readInteger(dict, keyImageDisplayType)));
    setWidthImageFrame(D::readReal(dict, keyWidthImageFrame));
    setColorImageFrame(D::readColor(dict, keyColorImageFrame));
    setColorBackground(D::readColor(dict, keyColorBackground));
    setRotateDegreeFrame(D::readReal(dict, keyRotateDegreeFrame));
    setRotateDegreeImage(D::readReal(dict, keyRotateDegreeImage));
    setSizeOutput(D::readSize(dict, keySizeOutput));
    setRadiusPercentX(D::readReal(dict, keyRadiusPercentX));
    setRadiusPercentY(D::readReal(dict, keyRadiusPercentY));
    setFileExtension(D::readString(dict, keyFileExtension));
    setImageQuality(D::readReal(dict, keyImageQuality));
    setBPrintThumbnailAtCorner(D::readBool(dict, keyBPrintThumbnailAtCorner));
    setBSaveExif(D::readBool(dict, keyBSaveExif));
    setBKeepCreateAndModifyTime(D::readBool(dict, keyBKeepCreateAndModifyTime));
    setKeepSouceFolderLevel(D::readInteger(dict, keyKeepSouceFolderLevel));
    setDpi(D::readReal(dict, keyDpi));
    setCopyright(D::readString(dict, keyCopyright));
    setImageAlpha(D::readReal(dict, keyImageAlpha));
    setImageBlur(D::readReal(dict, keyImageBlur));
    setPointCenter(D::readPoint(dict, keyPointCenter));
}

QVariantMap ImageSetting::convertSelfToDictionary() const
{
    using D = RecordDictionary;
    QVariantMap dict;
    // None leaves the key out, but an empty dictionary is written as such, and readDictionary()
    // keeps the two apart.
    if (m_dictFileAttr)
        dict.insert(keyDictFileAttr, *m_dictFileAttr);
    if (m_dictMetadata)
        dict.insert(keyDictMetadata, *m_dictMetadata);
    D::insertString(dict, keyFileFullPath, m_fileFullPath);
    // The unsigned value travels as qint64 and is cast back on reading, so the upper half of its
    // range survives: 2^64 - 1 is stored as -1 and returns as 2^64 - 1.
    D::insertInteger(dict, keyImageType, static_cast<qint64>(m_imageType));
    // The enumerator's number is stored, so renumbering ImageDisplayType would change the meaning
    // of saved dictionaries.
    D::insertInteger(dict, keyImageDisplayType, m_imageDisplayType);
    // Reals are narrowed on the way out: a width of 0.1 comes back as about 0.1000000015, so a
    // setting reread from its own dictionary can differ from its source under operator==.
    D::insertReal(dict, keyWidthImageFrame, m_widthImageFrame);
    D::insertColor(dict, keyColorImageFrame, m_colorImageFrame);
    D::insertColor(dict, keyColorBackground, m_colorBackground);
    D::insertReal(dict, keyRotateDegreeFrame, m_rotateDegreeFrame);
    D::insertReal(dict, keyRotateDegreeImage, m_rotateDegreeImage);
    D::insertSize(dict, keySizeOutput, m_sizeOutput);
    D::insertReal(dict, keyRadiusPercentX, m_radiusPercentX);
    D::insertReal(dict, keyRadiusPercentY, m_radiusPercentY);
    D::insertString(dict, keyFileExtension, m_fileExtension);
    D::insertReal(dict, keyImageQuality, m_imageQuality);
    dict.insert(keyBPrintThumbnailAtCorner, m_bPrintThumbnailAtCorner);
    dict.insert(keyBSaveExif, m_bSaveExif);
    dict.insert(keyBKeepCreateAndModifyTime, m_bKeepCreateAndModifyTime);
    D::insertInteger(dict, keyKeepSouceFolderLevel, m_keepSouceFolderLevel);
    D::insertReal(dict, keyDpi, m_dpi);
    D::insertString(dict, keyCopyright, m_copyright);
    D::insertReal(dict, keyImageAlpha, m_imageAlpha);
    D::insertReal(dict, keyImageBlur, m_imageBlur);
    D::insertPoint(dict, keyPointCenter, m_pointCenter);
    return dict;
}

// "ORIGIN" comes first and is also what reset() puts in fileExtension. The setter does not check
// its argument against this list.
QStringList ImageSetting::getFileExtentionNameList()
{
    return {QStringLiteral("ORIGIN"), QStringLiteral("PNG"), QStringLiteral("JPG"), QStringLiteral("JPEG"),
            QStringLiteral("TIFF"),   QStringLiteral("TIF"), QStringLiteral("BMP"), QStringLiteral("GIF"),
            QStringLiteral("JP2"),    QStringLiteral("J2K"), QStringLiteral("JPF"), QStringLiteral("JPX"),
            QStringLiteral("JPM"),    QStringLiteral("MJ2")};
}

// The position of a name is the number of its ImageDisplayType, so entry 1, "Crop", belongs to
// ImageDisplayTypeCrop. Keep both in the same order.
QStringList ImageSetting::getImageDisplayTypeNameList()
{
    return {QStringLiteral("Proportion"), QStringLiteral("Crop"), QStringLiteral("Fullfill")};
}

bool ImageSetting::operator==(const ImageSetting &other) const
{
    using E = ExactCompare;
    // Strings, sizes and points go through ExactCompare instead of Qt's own ==, which takes a null
    // and an empty QString as equal and allows small differences in QSizeF and QPointF.
    return m_dictFileAttr == other.m_dictFileAttr && m_dictMetadata == other.m_dictMetadata
        && E::equal(m_fileFullPath, other.m_fileFullPath) && m_imageType == other.m_imageType
        && m_imageDisplayType == other.m_imageDisplayType && m_widthImageFrame == other.m_widthImageFrame
        && m_colorImageFrame == other.m_colorImageFrame && m_colorBackground == other.m_colorBackground
        && m_rotateDegreeFrame == other.m_rotateDegreeFrame && m_rotateDegreeImage == other.m_rotateDegreeImage
        && E::equal(m_sizeOutput, other.m_sizeOutput) && m_radiusPercentX == other.m_radiusPercentX
        && m_radiusPercentY == other.m_radiusPercentY && E::equal(m_fileExtension, other.m_fileExtension)
        && m_imageQuality == other.m_imageQuality && m_bPrintThumbnailAtCorner == other.m_bPrintThumbnailAtCorner
        && m_bSaveExif == other.m_bSaveExif && m_bKeepCreateAndModifyTime == other.m_bKeepCreateAndModifyTime
        && m_keepSouceFolderLevel == other.m_keepSouceFolderLevel && m_dpi == other.m_dpi
        && E::equal(m_copyright, other.m_copyright) && m_imageAlpha == other.m_imageAlpha
        && m_imageBlur == other.m_imageBlur && E::equal(m_pointCenter, other.m_pointCenter);
}
