#pragma once

#include <QtGlobal>

class TavViewMouseLighted;
class TavViewPositionSelector;

// Told which tile of a position selector was clicked; row 0 is the bottom row and
// column 0 the left column. Non-owning.
class TavViewPositionSelectorDelegate
{
public:
    virtual ~TavViewPositionSelectorDelegate() = default;

    virtual void TavViewPositionSelectorDelegateSubviewClicked(TavViewPositionSelector *selector,
                                                               TavViewMouseLighted *clickedView, qint64 row,
                                                               qint64 col) = 0;
};
