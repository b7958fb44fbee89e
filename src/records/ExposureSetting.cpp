/*
 * Starts in negative mode with both values at 1.0, whichever constructor is used, and compares all
 * three fields exactly.
 */
#include "records/ExposureSetting.h"

ExposureSetting::ExposureSetting()
{
    reset();
}

ExposureSetting::ExposureSetting(const QVariantMap &)
{
    reset();
}

void ExposureSetting::reset()
{
    setExposureMode(ExposureModeNegative);
    setExposureValue(1.0);
    setLightValue(1.0);
}

ExposureSetting ExposureSetting::copy() const
{
    return *this;
}

QStringList ExposureSetting::getExposureModeNameList()
{
    // Ordered by the ExposureMode values: 0 is Negative, 1 is Positive.
    return {QStringLiteral("Negative"), QStringLiteral("Positive")};
}

bool ExposureSetting::operator==(const ExposureSetting &other) const
{
    return m_exposureMode == other.m_exposureMode && m_exposureValue == other.m_exposureValue
        && m_lightValue == other.m_lightValue;
}
