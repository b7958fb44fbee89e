#pragma once

#include "platform/RgbaColor.h"

#include <QList>

// Receives the colours applied in the gradient designer's own palette, first stop first;
// at least two colours. Non-owning.
class HnGradientColorDesignerViewDelegate
{
public:
    virtual ~HnGradientColorDesignerViewDelegate() = default;

    virtual void HnGradientColorDesignerViewDelegateApply(const QList<RgbaColor> &colors) = 0;
};
