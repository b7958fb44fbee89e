#pragma once

#include "undo/UndoSettingsObject.h"

// An object's settings before and after a move, with its text.
class UndoMoveObject : public UndoSettingsObject
{
public:
    UndoMoveObject();

    void reset() override;
};
