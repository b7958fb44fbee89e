#pragma once

#include "records/ImageSetting.h"
#include "undo/HnUndoObject.h"

// The object was added: its text, its frame and its settings at that moment.
class UndoAddObject : public HnUndoObject
{
public:
    UndoAddObject();

    void reset() override;

    const ImageSetting &imageSetting() const { return m_imageSetting; }
    void setImageSetting(const ImageSetting &setting) { m_imageSetting = setting; }

private:
    ImageSetting m_imageSetting;
};
