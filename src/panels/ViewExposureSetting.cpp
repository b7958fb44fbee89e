/*
 * Edits one exposure record through a slider, a text field and a pop-up, and tells a delegate
 * after each edit. The slider works in fractions and the field in whole percent, but both end as a
 * fraction in the record. Each handler changes the record before it notifies, so a delegate that
 * reads the panel's record finds the new value. A layout runs the other way and fills the controls
 * from the record.
 */
#include "panels/ViewExposureSetting.h"

#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqPopUpButton.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "panels/FieldNumber.h"
#include "panels/PanelControls.h"
#include "panels/PanelFieldInput.h"
#include "panels/ViewExposureSettingDelegate.h"
#include "platform/Localization.h"

#include <QLabel>

namespace {

constexpr double kMostPercent = 100.0;

PanelView::Look exposureLook()
{
    PanelView::Look look;
    look.documentHeight = ViewExposureSetting::kDocumentHeight;
    return look;
}

QString percentText(double fraction)
{
    return FieldNumber::text(fraction * 100, 0);
}

} // namespace

ViewExposureSetting::ViewExposureSetting(QWidget *parent)
    : PanelView(exposureLook(), parent),
      m_textFieldExposureValueTitle(PanelControls::title(viewPanelDesign(), "Exposure Value")),
      m_textFieldExposureValue(PanelControls::field(viewPanelDesign(), "Exposure Value")),
      m_sliderExposureValue(PanelControls::slider(viewPanelDesign(), 0.0, 1.0, false, "Exposure value")),
      m_textFieldOutputFileTypeTitle(PanelControls::title(viewPanelDesign(), "Exposure Mode")),
      m_btnPopUpOutputFileType(PanelControls::popUp(viewPanelDesign(), ExposureSetting::getExposureModeNameList(),
                                                    PanelControls::PopUpTitles::CentredFirstGrey))
{
    // The controls were built in the initialiser list, after the base class whose
    // viewPanelDesign() holds them. The layout comes last, when the members it reads are set and a
    // virtual call reaches this class's own initSubView.
    m_btnPopUpOutputFileType->setToolTip(Localization::text("Negative:Positive:"));
    PanelFieldInput *input = PanelFieldInput::attachFiltered(m_textFieldExposureValue, QStringLiteral("0123456789"));
    connect(input, &PanelFieldInput::committed, this, &ViewExposureSetting::valueFieldCommitted);
    connect(m_sliderExposureValue, &TavSlider::triggered, this, &ViewExposureSetting::controlValueChanged);
    connect(m_btnPopUpOutputFileType, &WqPopUpButton::activated, this, &ViewExposureSetting::buttonClicked);
    relayout();
}

void ViewExposureSetting::showPercentValueText()
{
    m_sliderExposureValue->setDoubleValue(m_exposureSetting.exposureValue());
    m_textFieldExposureValue->setText(percentText(m_exposureSetting.exposureValue()));
    // The mode's number serves as the pop-up's row, here and in buttonClicked, so the name list
    // must keep the order of the enum.
    m_btnPopUpOutputFileType->setCurrentIndex(int(m_exposureSetting.exposureMode()));
}

void ViewExposureSetting::initSubView()
{
    const double w = documentWidth();
    // Each yBelow measures from a widget framed just before it, so the rows must be placed from
    // top to bottom.
    placeTitledRow(m_textFieldExposureValueTitle, m_textFieldExposureValue, yFromTop(10, 17));
    WidgetFrame::setFrame(m_sliderExposureValue, QRectF(10, yBelow(m_textFieldExposureValueTitle, 10, 20), w - 20, 20));
    placeTitledRow(m_textFieldOutputFileTypeTitle, m_btnPopUpOutputFileType, yBelow(m_sliderExposureValue, 20, 17));
    showPercentValueText();
}

void ViewExposureSetting::controlValueChanged(double value)
{
    // A drag updates the field at once, while the record keeps the unrounded fraction: 0.256 is
    // stored as it is and shown without decimals.
    m_textFieldExposureValue->setText(percentText(value));
    m_exposureSetting.setExposureValue(value);
    notifyDelegate();
}

// Choosing the mode already chosen counts as a change too.
void ViewExposureSetting::buttonClicked(int index)
{
    m_exposureSetting.setExposureMode(ExposureMode(index));
    notifyDelegate();
}

// The slider and the field's own text stay as they are until the next layout.
void ViewExposureSetting::valueFieldCommitted()
{
    // The field admits digits only, so no minus sign can be typed and only the upper end needs a
    // limit. Typing 250 puts 100 in the field, and reading the text again then stores 1.0.
    if (FieldNumber::leadingDouble(m_textFieldExposureValue->text()) > kMostPercent)
        m_textFieldExposureValue->setText(QStringLiteral("100"));
    m_exposureSetting.setExposureValue(FieldNumber::leadingDouble(m_textFieldExposureValue->text()) / 100);
    notifyDelegate();
}

void ViewExposureSetting::notifyDelegate()
{
    if (m_delegate != nullptr)
        m_delegate->viewExposureSettingDelegateValueChanged(this);
}
