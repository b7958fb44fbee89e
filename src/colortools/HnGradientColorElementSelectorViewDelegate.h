#pragma once

#include "platform/RgbaColor.h"

#include <QList>

// Receives the tile strip's whole colour list, left to right, after every change.
// Non-owning.
class HnGradientColorElementSelectorViewDelegate
{
public:
    virtual ~HnGradientColorElementSelectorViewDelegate() = default;

    virtual void HnGradientColorElementSelectorViewDelegateColorChanged(const QList<RgbaColor> &colors) = 0;
};
