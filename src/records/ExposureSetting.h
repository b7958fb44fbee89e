#pragma once

#include <QStringList>
#include <QVariantMap>

// Where the exposure mask takes its alpha from.
enum ExposureMode : quint32 {
    ExposureModeNegative = 0, // the inverted luminance
    ExposureModePositive = 1, // the luminance
};

// The settings of the exposure mask.
class ExposureSetting
{
public:
    ExposureSetting();
    // The dictionary is not read: the result equals the plain constructor's.
    explicit ExposureSetting(const QVariantMap &dict);

    void reset();
    ExposureSetting copy() const;

    static QStringList getExposureModeNameList();

    bool operator==(const ExposureSetting &other) const;
    bool operator!=(const ExposureSetting &other) const { return !(*this == other); }

    ExposureMode exposureMode() const { return m_exposureMode; }
    void setExposureMode(ExposureMode exposureMode) { m_exposureMode = exposureMode; }
    // The strength, 0 to 1, that the mask multiplies into the alpha.
    double exposureValue() const { return m_exposureValue; }
    void setExposureValue(double exposureValue) { m_exposureValue = exposureValue; }
    double lightValue() const { return m_lightValue; }
    void setLightValue(double lightValue) { m_lightValue = lightValue; }

private:
    ExposureMode m_exposureMode = ExposureModeNegative;
    double m_exposureValue = 0.0;
    double m_lightValue = 0.0;
};
