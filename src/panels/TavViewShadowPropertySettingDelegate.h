#pragma once

class TavShadowProperty;
class TavViewShadowPropertySetting;

// Told by the shadow panel after every change of its shadow record, with the change already
// in the record. Non-owning.
class TavViewShadowPropertySettingDelegate
{
public:
    virtual ~TavViewShadowPropertySettingDelegate() = default;

    virtual void TavViewShadowPropertySettingShadowPropertyChanged(TavViewShadowPropertySetting *panel,
                                                                   const TavShadowProperty &tavShadowProperty) = 0;
};
