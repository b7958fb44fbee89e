/*
 * Gives the record the property change kind at construction and again on reset.
 */
#include "undo/UndoChangePropertyObject.h"

UndoChangePropertyObject::UndoChangePropertyObject() : UndoSettingsObject(UndoObjectTypeChangingProps)
{
}

void UndoChangePropertyObject::reset()
{
    resetSettings(UndoObjectTypeChangingProps);
}
