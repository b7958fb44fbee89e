/*
 * Shares one reset among settings records; the kind is passed in because the base reset makes it
 * undefined.
 */
#include "undo/UndoSettingsObject.h"

UndoSettingsObject::UndoSettingsObject(UndoObjectType type)
{
    resetSettings(type);
}

void UndoSettingsObject::resetSettings(UndoObjectType type)
{
    HnUndoObject::reset();
    setUndoOperationType(type);
    m_imageSettingOrigin = ImageSetting();
    m_imageSetting = ImageSetting();
}
