#pragma once

#include "undo/UndoSettingsObject.h"

// An object's settings before and after a change of the frame style, with its text.
class UndoChangePropertyObject : public UndoSettingsObject
{
public:
    UndoChangePropertyObject();

    void reset() override;
};
