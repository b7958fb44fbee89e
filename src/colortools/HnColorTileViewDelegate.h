#pragma once

class HnColorTileView;

// Told when a tile's delete badge is clicked and when the colour panel recoloured it.
// Non-owning; the tile strip implements it.
class HnColorTileViewDelegate
{
public:
    virtual ~HnColorTileViewDelegate() = default;

    virtual void HnColorTileViewDelegateDelete(HnColorTileView *tile) = 0;
    virtual void HnColorTileViewDelegateColorChanged(HnColorTileView *tile) = 0;
};
