#pragma once

#include <Qt>

class HnTextViewMask;

// Told by a canvas object's overlay what the user did on it. Non-owning: the object that
// owns the overlay.
class HnTextViewMaskDelegate
{
public:
    virtual ~HnTextViewMaskDelegate() = default;

    virtual void HnTextViewMaskDelegateRemove(HnTextViewMask *mask) = 0;
    virtual void HnTextViewMaskDelegateDumplicate(HnTextViewMask *mask) = 0;
    virtual void HnTextViewMaskDelegateLayerTop(HnTextViewMask *mask) = 0;
    virtual void HnTextViewMaskDelegateLayerUp(HnTextViewMask *mask) = 0;
    virtual void HnTextViewMaskDelegateLayerDown(HnTextViewMask *mask) = 0;
    virtual void HnTextViewMaskDelegateLayerBottom(HnTextViewMask *mask) = 0;
    // One primary click, with the keys held during it.
    virtual void HnTextViewMaskDelegateClickLeft(HnTextViewMask *mask, Qt::KeyboardModifiers modifiers) = 0;
    virtual void HnTextViewMaskDelegateDoubleClickLeft(HnTextViewMask *mask) = 0;
    virtual void HnTextViewMaskDelegateKeyDownCommandC(HnTextViewMask *mask) = 0;
    virtual void HnTextViewMaskDelegateKeyDownBackspace(HnTextViewMask *mask) = 0;
};
