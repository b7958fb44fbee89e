/*
 * Gives the record the rotating kind at construction and again on reset.
 */
#include "undo/UndoRotateObject.h"

UndoRotateObject::UndoRotateObject() : UndoSettingsObject(UndoObjectTypeRotating)
{
}

void UndoRotateObject::reset()
{
    resetSettings(UndoObjectTypeRotating);
}
