#pragma once

#include "framework/VoDataFileInfo.h"

class VoImageListView;

// Told by a VoImageListView about the user's choices. Non-owning: the list's creator
// sets it and keeps it alive as long as the list.
class VoImageListViewDelegate
{
public:
    virtual ~VoImageListViewDelegate() = default;

    // After the set of selected items changed.
    virtual void VoImageListViewDelegateSelectedFiles(VoImageListView *list) = 0;
    // After a click on an item.
    virtual void VoImageListViewDelegateClicked(const std::shared_ptr<VoDataFileInfo> &item) = 0;
};
