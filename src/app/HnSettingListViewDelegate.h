#pragma once

#include <QVariantMap>

// Receives the design of the template list's row whose Apply button was clicked: the
// dictionary as its property list holds it, except that its "SettingId" names the folder
// the design was listed from, so its texts and pictures are read from there. Non-owning.
class HnSettingListViewDelegate
{
public:
    virtual ~HnSettingListViewDelegate() = default;

    virtual void HnSettingListViewDelegateDelegateApplySetting(const QVariantMap &design) = 0;
};
