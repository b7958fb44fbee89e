/*
 * Builds and resets an adding record, setting its kind after the base reset has cleared it.
 */
#include "undo/UndoAddObject.h"

UndoAddObject::UndoAddObject()
{
    UndoAddObject::reset();
}

void UndoAddObject::reset()
{
    HnUndoObject::reset();
    setUndoOperationType(UndoObjectTypeAdding);
    m_imageSetting = ImageSetting();
}
