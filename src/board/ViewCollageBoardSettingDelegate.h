#pragma once

class CollageBoardSetting;
class ColorWell;
class TavSlider;
class ViewCollageBoardSetting;

// Told by a ViewCollageBoardSetting of every edit it applied, always after the panel wrote
// the new value into its own record. Non-owning: the panel's creator sets it and keeps it
// alive as long as the panel.
class ViewCollageBoardSettingDelegate
{
public:
    virtual ~ViewCollageBoardSettingDelegate() = default;

    // The width or the height field was applied with Return; the panel's record holds both.
    virtual void viewCollageBoardSettingCanvasSizeChanged(ViewCollageBoardSetting *panel) = 0;
    virtual void viewCollageBoardSettingCanvasFrameColorChanged(ColorWell *colorWell) = 0;
    virtual void viewCollageBoardSettingCanvasBackgroundColorChanged(ColorWell *colorWell) = 0;
    // The slider runs from 0 to 1; the record holds its value in percent.
    virtual void viewCollageBoardSettingSliderChangedWidthCanvasFrame(TavSlider *slider) = 0;
    virtual void viewCollageBoardSettingDPIChanged(const CollageBoardSetting &collageBoardSetting) = 0;
    virtual void viewCollageBoardSettingCopyrightChanged(const CollageBoardSetting &collageBoardSetting) = 0;
    virtual void viewCollageBoardSettingOutputFileTypeChanged(const CollageBoardSetting &collageBoardSetting) = 0;
    virtual void viewCollageBoardSettingOutputFileQualityChanged(const CollageBoardSetting &collageBoardSetting) = 0;
};
