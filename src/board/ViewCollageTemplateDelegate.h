#pragma once

#include "board/BoardAutoLayout.h"
#include "records/CollageBoardSetting.h"

// Told by a ViewCollageTemplate that the user asked for an automatic layout of the board's
// selected cells. Non-owning: the panel's creator sets it and keeps it alive as long as
// the panel.
class ViewCollageTemplateDelegate
{
public:
    virtual ~ViewCollageTemplateDelegate() = default;

    // The record's sizeSmallImageWH is a cell ratio that BoardAutoLayout::smallImageRatio
    // accepts; the panel sends no other.
    virtual void viewCollageTemplateDelegateRelayerPropartion(const CollageBoardSetting &collageBoardSetting,
                                                              BoardAutoLayout::LayerMode layerMode) = 0;
};
