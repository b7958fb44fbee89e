#pragma once

#include "controls/CurrentMouseEvent.h"
#include "panels/PanelView.h"
#include "platform/RgbaColor.h"

#include <QList>

#include <functional>
#include <memory>

class ColorWell;
class HnTextView;
class ImageSetting;
class QLabel;
class TavSlider;
class ViewTextPropertySettingDelegate;
class WqTextFieldRoundCorner;

// The "Properties" tab: the frame style (rotation, frame width, rounding, opacity, frame
// and background colour) of the objects selected on the design canvas. The values live
// in each object's own ImageSetting; the panel keeps none of its own. With exactly one
// object selected it shows that object's values, otherwise a new record's defaults. Every
// change goes to every selected object, in order, as a copy of its record with the one
// field set, handed back with setImageSetting.
//
// Sliders and colour wells apply every value they report; a report that comes with a
// left-button press or release first tells the delegate, so the window can take an undo
// snapshot before the value lands. Fields apply on Return only: the delegate hears when
// an edit begins and when one ended with Return has been applied.
class ViewTextPropertySetting : public PanelView
{
    Q_OBJECT

public:
    using Objects = QList<std::shared_ptr<HnTextView>>;

    // The largest angle the rotation field takes, either way: every whole angle up to it
    // survives the single-precision numbers a saved design holds.
    static constexpr double kMostDegrees = 16777216.0;

    explicit ViewTextPropertySetting(QWidget *parent = nullptr);

    const Objects &arrayObjects() const { return m_arrayObjects; }
    // Keeps the objects (removed ones included: they ignore what they are handed), shows
    // their values and enables the controls when there is at least one.
    void setArrayObjects(const Objects &objects);

    ViewTextPropertySettingDelegate *delegate() const { return m_delegate; }
    void setDelegate(ViewTextPropertySettingDelegate *delegate) { m_delegate = delegate; }

    QLabel *textFieldRotateDegreeFrameTitle() const { return m_textFieldRotateDegreeFrameTitle; }
    QLabel *textFieldWidthFrameTitle() const { return m_textFieldWidthFrameTitle; }
    QLabel *textFieldRadiusXTitle() const { return m_textFieldRadiusXTitle; }
    QLabel *textFieldImageAlphaTitle() const { return m_textFieldImageAlphaTitle; }
    QLabel *textFieldColorImageFrame() const { return m_textFieldColorImageFrame; }
    QLabel *textFieldColorImageBackground() const { return m_textFieldColorImageBackground; }
    WqTextFieldRoundCorner *textFieldRotateDegreeFrame() const { return m_textFieldRotateDegreeFrame; }
    WqTextFieldRoundCorner *textFieldWidthFrame() const { return m_textFieldWidthFrame; }
    WqTextFieldRoundCorner *textFieldRadiusX() const { return m_textFieldRadiusX; }
    WqTextFieldRoundCorner *textFieldImageAlpha() const { return m_textFieldImageAlpha; }
    TavSlider *sliderRadiusRotateDegreeFrame() const { return m_sliderRadiusRotateDegreeFrame; }
    TavSlider *sliderWidthFrame() const { return m_sliderWidthFrame; }
    TavSlider *sliderRadiusX() const { return m_sliderRadiusX; }
    TavSlider *sliderImageAlpha() const { return m_sliderImageAlpha; }
    ColorWell *colorWellImageFrame() const { return m_colorWellImageFrame; }
    ColorWell *colorWellImageBackground() const { return m_colorWellImageBackground; }

    // Writes the shown record into the controls.
    void showPercentValueText();

protected:
    void initSubView() override;

private:
    void connectSlider(TavSlider *slider);
    void connectField(WqTextFieldRoundCorner *field, const QString &allowedCharacters);
    void notifyMouseEvent(QWidget *sender, CurrentMouseEvent event);
    void controlValueChanged(TavSlider *slider, double value);
    void colorChanged(ColorWell *well, const RgbaColor &color, CurrentMouseEvent event);
    void controlTextDidEndEditing(WqTextFieldRoundCorner *field);
    void applyRotateField();
    void applyWidthField();
    void applyPercentField(WqTextFieldRoundCorner *field, TavSlider *slider,
                           void (ImageSetting::*set)(double));
    void showFieldBackgrounds();
    void applyToObjects(const std::function<void(ImageSetting &)> &change);

    Objects m_arrayObjects;
    ViewTextPropertySettingDelegate *m_delegate = nullptr;
    QLabel *m_textFieldRotateDegreeFrameTitle;
    QLabel *m_textFieldWidthFrameTitle;
    QLabel *m_textFieldRadiusXTitle;
    QLabel *m_textFieldImageAlphaTitle;
    QLabel *m_textFieldColorImageFrame;
    QLabel *m_textFieldColorImageBackground;
    WqTextFieldRoundCorner *m_textFieldRotateDegreeFrame;
    WqTextFieldRoundCorner *m_textFieldWidthFrame;
    WqTextFieldRoundCorner *m_textFieldRadiusX;
    WqTextFieldRoundCorner *m_textFieldImageAlpha;
    TavSlider *m_sliderRadiusRotateDegreeFrame;
    TavSlider *m_sliderWidthFrame;
    TavSlider *m_sliderRadiusX;
    TavSlider *m_sliderImageAlpha;
    ColorWell *m_colorWellImageFrame;
    ColorWell *m_colorWellImageBackground;
};
