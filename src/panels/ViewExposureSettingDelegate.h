#pragma once

class ViewExposureSetting;

// Told after every change of the exposure panel's mode or value. Non-owning; the Output
// tab implements it.
class ViewExposureSettingDelegate
{
public:
    virtual ~ViewExposureSettingDelegate() = default;

    virtual void viewExposureSettingDelegateValueChanged(ViewExposureSetting *panel) = 0;
};
