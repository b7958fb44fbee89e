/*
 * Sets the defaults of an output setting and compares two of them; both constructors end in the
 * same reset() state.
 */
#include "records/OutputSetting.h"

#include "records/ExactCompare.h"

OutputSetting::OutputSetting()
{
    reset();
}

OutputSetting::OutputSetting(const QVariantMap &)
{
    reset();
}

void OutputSetting::reset()
{
    setFileExtension(QStringLiteral(""));
    setImageQuality(1.0);
    // On by default here, whereas ImageSetting::reset() turns its field of this name off.
    setBPrintThumbnailAtCorner(true);
}

OutputSetting OutputSetting::copy() const
{
    return *this;
}

bool OutputSetting::operator==(const OutputSetting &other) const
{
    return ExactCompare::equal(m_fileExtension, other.m_fileExtension) && m_imageQuality == other.m_imageQuality
        && m_bPrintThumbnailAtCorner == other.m_bPrintThumbnailAtCorner;
}
