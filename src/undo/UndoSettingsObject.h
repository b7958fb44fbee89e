#pragma once

#include "records/ImageSetting.h"
#include "undo/HnUndoObject.h"

// A record of an object's settings before and after a change (a move, a rotation, a
// change of the frame style); the kinds differ only in their names.
class UndoSettingsObject : public HnUndoObject
{
public:
    const ImageSetting &imageSettingOrigin() const { return m_imageSettingOrigin; }
    void setImageSettingOrigin(const ImageSetting &setting) { m_imageSettingOrigin = setting; }
    const ImageSetting &imageSetting() const { return m_imageSetting; }
    void setImageSetting(const ImageSetting &setting) { m_imageSetting = setting; }

protected:
    explicit UndoSettingsObject(UndoObjectType type);
    void resetSettings(UndoObjectType type);

private:
    ImageSetting m_imageSettingOrigin;
    ImageSetting m_imageSetting;
};
