/*
 * Gives the board settings their defaults, the display texts of the output types and an exact
 * comparison. Both constructors run reset, which goes through the setters, so a new object starts
 * with the same values as a reset one. A field added to the class needs a line in reset and one in
 * operator==; copy takes it along by itself.
 */
#include "records/CollageBoardSetting.h"

#include "records/ExactCompare.h"

CollageBoardSetting::CollageBoardSetting()
{
    reset();
}

CollageBoardSetting::CollageBoardSetting(const QVariantMap &)
{
    reset();
}

void CollageBoardSetting::reset()
{
    setNameCollage(QStringLiteral("Collage"));
    setSizeSmallImageWH(QSizeF(1.0, 1.0));
    setSizeCanvas(QSizeF(2000.0, 2000.0));
    setImageDisplayType(ImageDisplayTypeCrop);
    setWidthImageFrame(1.0);
    setWidthCanvasFrame(0.0);
    setColorImageFrame(RgbaColor(0.8, 0.8, 0.8, 1.0));
    setColorCanvasFrame(RgbaColor(0.8, 0.8, 0.8, 1.0));
    // White with alpha 0, so the canvas background starts out fully transparent.
    setColorCanvasBackground(RgbaColor(1.0, 1.0, 1.0, 0.0));
    setOutputType(OutputTypeIndependentImage);
    setBPrintThumbnailAtCorner(false);
    setImageQuality(1.0);
    setFileExtension(QStringLiteral("PNG"));
    setDpi(72.0);
    setCopyright(QStringLiteral(""));
}

CollageBoardSetting CollageBoardSetting::copy() const
{
    return *this;
}

QStringList CollageBoardSetting::getOutputTypeNameList()
{
    // The order follows the OutputType values, so a value serves as index: 2 gives Independent
    // Image. The comment list below keeps the same order.
    return {QStringLiteral("Collage"), QStringLiteral("Group Images"), QStringLiteral("Independent Image")};
}

QStringList CollageBoardSetting::getOutputTypeNameCommentList()
{
    return {QStringLiteral("Output images in a fixed dimension canvas user preseted"),
            QStringLiteral("Output a group of images user selected with a dynamical dimension canvas"),
            QStringLiteral("Output a group of images one by one  independently")};
}

bool CollageBoardSetting::operator==(const CollageBoardSetting &other) const
{
    using E = ExactCompare;
    // Numbers are compared with plain ==, so a NaN in one of them makes the object unequal even to
    // a copy of itself.
    return E::equal(m_nameCollage, other.m_nameCollage) && m_imageDisplayType == other.m_imageDisplayType
        && E::equal(m_sizeSmallImageWH, other.m_sizeSmallImageWH) && E::equal(m_sizeCanvas, other.m_sizeCanvas)
        && m_widthImageFrame == other.m_widthImageFrame && m_widthCanvasFrame == other.m_widthCanvasFrame
        && m_colorImageFrame == other.m_colorImageFrame && m_colorCanvasFrame == other.m_colorCanvasFrame
        && m_colorCanvasBackground == other.m_colorCanvasBackground && m_outputType == other.m_outputType
        && m_bPrintThumbnailAtCorner == other.m_bPrintThumbnailAtCorner
        && E::equal(m_fileExtension, other.m_fileExtension) && m_imageQuality == other.m_imageQuality
        && m_dpi == other.m_dpi && E::equal(m_copyright, other.m_copyright);
}
