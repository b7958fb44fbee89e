#pragma once

#include "panels/PanelView.h"
#include "records/CollageBoardSetting.h"

class ColorWell;
class QLabel;
class TavSlider;
class ViewCollageBoardSettingDelegate;
class WqPopUpButton;
class WqTextFieldRoundCorner;

// The collage settings panel: edits one CollageBoardSetting (canvas size in pixels, canvas
// frame and background colours, canvas frame width, and a collage's DPI, copyright, file
// type and, for JPEG, quality) in one fixed column on a 1000-point document. Every applied
// edit goes into the panel's own record first and is then reported to the delegate.
//
// Typed values follow the panels' rule: the width, height and DPI fields keep digits only,
// the copyright field any text, and a field is applied only when its editing ends with
// Return. The width and height are always applied together, and their product is held to
// 1 ... 400000000 pixels by replacing the edited one.
//
// The controls show the record as it stands at every refresh: on construction, on a resize,
// when a record is installed, after a file type is chosen and on reset. An owner that
// changes the record (the main window writes the current image's size into it) sees the
// change in the controls at the next refresh.
class ViewCollageBoardSetting : public PanelView
{
    Q_OBJECT

public:
    static constexpr int kDocumentHeight = 1000;
    static constexpr float kMaxCanvasPixels = 400000000.0f;

    explicit ViewCollageBoardSetting(QWidget *parent = nullptr);

    ViewCollageBoardSettingDelegate *delegate() const { return m_delegate; }
    void setDelegate(ViewCollageBoardSettingDelegate *delegate) { m_delegate = delegate; }

    const CollageBoardSetting &collageBoardSetting() const { return m_collageBoardSetting; }
    CollageBoardSetting &collageBoardSetting() { return m_collageBoardSetting; }
    // Takes a copy of the record and shows it.
    void setCollageBoardSetting(const CollageBoardSetting &collageBoardSetting);
    // Shows the record again in every control; the record is not changed.
    void reset();

    WqTextFieldRoundCorner *textFieldWidth() const { return m_textFieldWidth; }
    WqTextFieldRoundCorner *textFieldHeight() const { return m_textFieldHeight; }
    QLabel *textFieldWidthTitle() const { return m_textFieldWidthTitle; }
    QLabel *textFieldHeightTitle() const { return m_textFieldHeightTitle; }
    ColorWell *colorWellCanvasFrame() const { return m_colorWellCanvasFrame; }
    QLabel *textFieldColorCanvasFrame() const { return m_textFieldColorCanvasFrame; }
    ColorWell *colorWellCanvasBackground() const { return m_colorWellCanvasBackground; }
    QLabel *textFieldColorCanvasBackground() const { return m_textFieldColorCanvasBackground; }
    TavSlider *sliderWidthCanvasFrame() const { return m_sliderWidthCanvasFrame; }
    QLabel *textFieldPercentRB() const { return m_textFieldPercentRB; }
    QLabel *textFieldDPITitle() const { return m_textFieldDPITitle; }
    WqTextFieldRoundCorner *textFieldDPI() const { return m_textFieldDPI; }
    QLabel *textFieldCopyrightTitle() const { return m_textFieldCopyrightTitle; }
    WqTextFieldRoundCorner *textFieldCopyright() const { return m_textFieldCopyright; }
    QLabel *textFieldOutputFileTypeTitle() const { return m_textFieldOutputFileTypeTitle; }
    WqPopUpButton *btnPopUpOutputFileType() const { return m_btnPopUpOutputFileType; }
    TavSlider *sliderWidthImageQuality() const { return m_sliderWidthImageQuality; }
    QLabel *textFieldImageQualityTitle() const { return m_textFieldImageQualityTitle; }

protected:
    void initSubView() override;

private:
    void connectControls();
    void showRecord();
    void showPercentValueText();

    void widthCanvasFrameChanged();
    void canvasFrameColorChanged();
    void canvasBackgroundColorChanged();
    void imageQualityChanged();
    void outputFileTypeChosen();
    void canvasSizeCommitted(WqTextFieldRoundCorner *edited);
    void dpiCommitted();
    void copyrightCommitted();
    void _checkTextFieldInputValidation(WqTextFieldRoundCorner *edited);
    float appliedSideOf(const WqTextFieldRoundCorner *field) const;

    CollageBoardSetting m_collageBoardSetting;
    ViewCollageBoardSettingDelegate *m_delegate = nullptr;

    QLabel *m_textFieldWidthTitle;
    WqTextFieldRoundCorner *m_textFieldWidth;
    QLabel *m_textFieldHeightTitle;
    WqTextFieldRoundCorner *m_textFieldHeight;
    ColorWell *m_colorWellCanvasFrame;
    QLabel *m_textFieldColorCanvasFrame;
    ColorWell *m_colorWellCanvasBackground;
    QLabel *m_textFieldColorCanvasBackground;
    TavSlider *m_sliderWidthCanvasFrame;
    QLabel *m_textFieldPercentRB;
    QLabel *m_textFieldDPITitle;
    WqTextFieldRoundCorner *m_textFieldDPI;
    QLabel *m_textFieldCopyrightTitle;
    WqTextFieldRoundCorner *m_textFieldCopyright;
    QLabel *m_textFieldOutputFileTypeTitle;
    WqPopUpButton *m_btnPopUpOutputFileType;
    TavSlider *m_sliderWidthImageQuality;
    QLabel *m_textFieldImageQualityTitle;
};
