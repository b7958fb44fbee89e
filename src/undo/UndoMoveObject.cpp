/*
 * Gives the record the moving kind at construction and again on reset.
 */
#include "undo/UndoMoveObject.h"

UndoMoveObject::UndoMoveObject() : UndoSettingsObject(UndoObjectTypeMoving)
{
}

void UndoMoveObject::reset()
{
    resetSettings(UndoObjectTypeMoving);
}
