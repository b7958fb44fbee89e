#pragma once

#include "undo/UndoSettingsObject.h"

// An object's settings before and after a rotation, with its text.
class UndoRotateObject : public UndoSettingsObject
{
public:
    UndoRotateObject();

    void reset() override;
};
