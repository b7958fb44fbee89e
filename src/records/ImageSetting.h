/*
 * Bundles the path, frame, colours, rotation, output size, corner radii and quality of one picture
 * into a value object. Its setters store what they are given, without a range check or a change
 * signal, so a caller that must notice a change can keep a copy() and compare it with !=. reset()
 * and parseDictionary() each replace the whole state. The state leaves through
 * convertSelfToDictionary() and returns through the dictionary constructor, with reals cut to
 * single precision on the way.
 */
#pragma once

#include "platform/RgbaColor.h"
#include "records/ImageDisplayType.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The settings of one canvas object, one board cell or picture holder, or one export.
// Its dictionary form is stored inside saved designs.
class ImageSetting
{
public:
    // Runs reset(), so the member initializers below are not what a caller sees: imageQuality
    // starts at 1.0, not 0.0.
    ImageSetting();
    // Starts from the defaults, then reads every key: a missing key reads as 0, false or none.
    explicit ImageSetting(const QVariantMap &dict);

    // Clears both optional dictionaries too, so nothing of an earlier picture remains.
    void reset();
    ImageSetting copy() const;
    // Can be called again on a used object, but fields whose keys are absent do not keep their
    // values.
    void parseDictionary(const QVariantMap &dict);
    // "dictFileAttr", "dictMetadata", "fileFullPath", "fileExtension" and "copyright"
    // are left out while they are none.
    QVariantMap convertSelfToDictionary() const;

    static QStringList getFileExtentionNameList();
    static QStringList getImageDisplayTypeNameList();

    // Reals are compared without tolerance, and a setting with a NaN among its plain real fields
    // does not even equal itself.
    bool operator==(const ImageSetting &other) const;
    bool operator!=(const ImageSetting &other) const { return !(*this == other); }

    // The getters for dictionaries, strings and colours return references into this object: they
    // show later setter calls and must not outlive it. Size and point are returned by value.
    const std::optional<QVariantMap> &dictFileAttr() const { return m_dictFileAttr; }
    void setDictFileAttr(const std::optional<QVariantMap> &dictFileAttr) { m_dictFileAttr = dictFileAttr; }
    const std::optional<QVariantMap> &dictMetadata() const { return m_dictMetadata; }
    void setDictMetadata(const std::optional<QVariantMap> &dictMetadata) { m_dictMetadata = dictMetadata; }
    const QString &fileFullPath() const { return m_fileFullPath; }
    void setFileFullPath(const QString &fileFullPath) { m_fileFullPath = fileFullPath; }
    quint64 imageType() const { return m_imageType; }
    void setImageType(quint64 imageType) { m_imageType = imageType; }
    ImageDisplayType imageDisplayType() const { return m_imageDisplayType; }
    void setImageDisplayType(ImageDisplayType imageDisplayType) { m_imageDisplayType = imageDisplayType; }
    double widthImageFrame() const { return m_widthImageFrame; }
    void setWidthImageFrame(double widthImageFrame) { m_widthImageFrame = widthImageFrame; }
    const RgbaColor &colorImageFrame() const { return m_colorImageFrame; }
    void setColorImageFrame(const RgbaColor &colorImageFrame) { m_colorImageFrame = colorImageFrame; }
    const RgbaColor &colorBackground() const { return m_colorBackground; }
    void setColorBackground(const RgbaColor &colorBackground) { m_colorBackground = colorBackground; }
    double rotateDegreeFrame() const { return m_rotateDegreeFrame; }
    void setRotateDegreeFrame(double rotateDegreeFrame) { m_rotateDegreeFrame = rotateDegreeFrame; }
    double rotateDegreeImage() const { return m_rotateDegreeImage; }
    void setRotateDegreeImage(double rotateDegreeImage) { m_rotateDegreeImage = rotateDegreeImage; }
    QSizeF sizeOutput() const { return m_sizeOutput; }
    void setSizeOutput(const QSizeF &sizeOutput) { m_sizeOutput = sizeOutput; }
    double radiusPercentX() const { return m_radiusPercentX; }
    void setRadiusPercentX(double radiusPercentX) { m_radiusPercentX = radiusPercentX; }
    double radiusPercentY() const { return m_radiusPercentY; }
    void setRadiusPercentY(double radiusPercentY) { m_radiusPercentY = radiusPercentY; }
    const QString &fileExtension() const { return m_fileExtension; }
    void setFileExtension(const QString &fileExtension) { m_fileExtension = fileExtension; }
    double imageQuality() const { return m_imageQuality; }
    void setImageQuality(double imageQuality) { m_imageQuality = imageQuality; }
    bool bPrintThumbnailAtCorner() const { return m_bPrintThumbnailAtCorner; }
    void setBPrintThumbnailAtCorner(bool bPrintThumbnailAtCorner) { m_bPrintThumbnailAtCorner = bPrintThumbnailAtCorner; }
    bool bSaveExif() const { return m_bSaveExif; }
    void setBSaveExif(bool bSaveExif) { m_bSaveExif = bSaveExif; }
    bool bKeepCreateAndModifyTime() const { return m_bKeepCreateAndModifyTime; }
    void setBKeepCreateAndModifyTime(bool bKeepCreateAndModifyTime) { m_bKeepCreateAndModifyTime = bKeepCreateAndModifyTime; }
    qint64 keepSouceFolderLevel() const { return m_keepSouceFolderLevel; }
    void setKeepSouceFolderLevel(qint64 keepSouceFolderLevel) { m_keepSouceFolderLevel = keepSouceFolderLevel; }
    double dpi() const { return m_dpi; }
    void setDpi(double dpi) { m_dpi = dpi; }
    const QString &copyright() const { return m_copyright; }
    void setCopyright(const QString &copyright) { m_copyright = copyright; }
    double imageAlpha() const { return m_imageAlpha; }
    void setImageAlpha(double imageAlpha) { m_imageAlpha = imageAlpha; }
    double imageBlur() const { return m_imageBlur; }
    void setImageBlur(double imageBlur) { m_imageBlur = imageBlur; }
    QPointF pointCenter() const { return m_pointCenter; }
    void setPointCenter(const QPointF &pointCenter) { m_pointCenter = pointCenter; }

private:
    // Holding an empty dictionary is not the same as none; the two compare as different.
    std::optional<QVariantMap> m_dictFileAttr;
    std::optional<QVariantMap> m_dictMetadata;
    // Null and empty are different states here: only a null path keeps its key out of the
    // dictionary.
    QString m_fileFullPath;
    quint64 m_imageType = 0;
    ImageDisplayType m_imageDisplayType = ImageDisplayTypeCrop;
    double m_widthImageFrame = 0.0;
    RgbaColor m_colorImageFrame;
    RgbaColor m_colorBackground;
    double m_rotateDegreeFrame = 0.0;
    double m_rotateDegreeImage = 0.0;
    // 1000 by 1000 after reset(). A missing key gives 0 by 0, while a bare QSizeF would be -1 by
    // -1.
    QSizeF m_sizeOutput;
    // One value for each axis; nothing in this class keeps the two equal or within a range.
    double m_radiusPercentX = 0.0;
    double m_radiusPercentY = 0.0;
    QString m_fileExtension;
    double m_imageQuality = 0.0;
    bool m_bPrintThumbnailAtCorner = false;
    bool m_bSaveExif = false;
    bool m_bKeepCreateAndModifyTime = false;
    // Signed, and 1 after reset(); a dictionary without the key gives 0.
    qint64 m_keepSouceFolderLevel = 0;
    // 0.0 both after reset() and for a missing key, so the two cases cannot be told apart.
    double m_dpi = 0.0;
    QString m_copyright;
    // 1.0 after reset() but 0.0 from a dictionary without the key, so a dictionary built by hand
    // has to include it.
    double m_imageAlpha = 0.0;
    double m_imageBlur = 0.0;
    QPointF m_pointCenter;
};
