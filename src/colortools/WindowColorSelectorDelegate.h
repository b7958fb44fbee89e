#pragma once

#include "platform/RgbaColor.h"

#include <QList>

// Receives the gradient palette's colours, first stop first, when the user applies them.
// The list always holds at least two colours. Non-owning.
class WindowColorSelectorDelegate
{
public:
    virtual ~WindowColorSelectorDelegate() = default;

    virtual void WindowColorSelectorDelegateApply(const QList<RgbaColor> &colors) = 0;
};
