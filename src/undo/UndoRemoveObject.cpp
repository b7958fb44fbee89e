/*
 * Builds and resets a removing record, setting its kind after the base reset has cleared it.
 */
#include "undo/UndoRemoveObject.h"

UndoRemoveObject::UndoRemoveObject()
{
    UndoRemoveObject::reset();
}

void UndoRemoveObject::reset()
{
    HnUndoObject::reset();
    setUndoOperationType(UndoObjectTypeRemoving);
    m_imageSetting = ImageSetting();
}
