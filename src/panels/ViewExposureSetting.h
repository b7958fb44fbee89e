#pragma once

#include "panels/PanelView.h"
#include "records/ExposureSetting.h"

class QLabel;
class TavSlider;
class ViewExposureSettingDelegate;
class WqPopUpButton;
class WqTextFieldRoundCorner;

// The exposure sub-panel of the Output tab: the mode and the strength of the exposure
// mask, in its own record, shown twice (the slider holds the fraction, the field whole
// percent). Its delegate hears of every change. The value field keeps digits only and is
// applied on Return, capped at 100; the slider and the field catch up with each other at
// the next layout, not before.
class ViewExposureSetting : public PanelView
{
    Q_OBJECT

public:
    static constexpr int kDocumentHeight = 500;

    explicit ViewExposureSetting(QWidget *parent = nullptr);

    const ExposureSetting &exposureSetting() const { return m_exposureSetting; }
    ViewExposureSettingDelegate *delegate() const { return m_delegate; }
    void setDelegate(ViewExposureSettingDelegate *delegate) { m_delegate = delegate; }

    QLabel *textFieldExposureValueTitle() const { return m_textFieldExposureValueTitle; }
    WqTextFieldRoundCorner *textFieldExposureValue() const { return m_textFieldExposureValue; }
    TavSlider *sliderExposureValue() const { return m_sliderExposureValue; }
    QLabel *textFieldOutputFileTypeTitle() const { return m_textFieldOutputFileTypeTitle; }
    WqPopUpButton *btnPopUpOutputFileType() const { return m_btnPopUpOutputFileType; }

    // Writes the record into the slider, the field and the pop-up.
    void showPercentValueText();

protected:
    void initSubView() override;

private:
    void controlValueChanged(double value);
    void buttonClicked(int index);
    void valueFieldCommitted();
    void notifyDelegate();

    ExposureSetting m_exposureSetting;
    ViewExposureSettingDelegate *m_delegate = nullptr;
    QLabel *m_textFieldExposureValueTitle;
    WqTextFieldRoundCorner *m_textFieldExposureValue;
    TavSlider *m_sliderExposureValue;
    QLabel *m_textFieldOutputFileTypeTitle;
    WqPopUpButton *m_btnPopUpOutputFileType;
};
