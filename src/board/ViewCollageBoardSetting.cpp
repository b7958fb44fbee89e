#include "board/ViewCollageBoardSetting.h"

#include "board/ViewCollageBoardSettingDelegate.h"
#include "controls/ColorWell.h"
#include "controls/FirstResponder.h"
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqPopUpButton.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "panels/FieldNumber.h"
#include "panels/PanelControls.h"
#include "panels/PanelFieldInput.h"
#include "platform/Localization.h"
#include "records/ImageSetting.h"

#include <QLabel>

#include <cmath>

namespace {

const QString kDigits = QStringLiteral("0123456789");

PanelView::Look panelLook()
{
    PanelView::Look look;
    look.documentHeight = ViewCollageBoardSetting::kDocumentHeight;
    return look;
}

// The collage's file types: every output type but the first, which keeps a source's type
// and means nothing for a collage.
QStringList collageFileTypes()
{
    QStringList names = ImageSetting::getFileExtentionNameList();
    names.removeFirst();
    return names;
}

float fieldValue(const WqTextFieldRoundCorner *field)
{
    return FieldNumber::leadingFloat(field->text());
}

// A side against which some whole number of pixels on the other side keeps the canvas
// within the limit.
bool isUsableSide(float side)
{
    return side >= 1.0f && side <= ViewCollageBoardSetting::kMaxCanvasPixels;
}

// The fields hold digits only, so sides are shown as whole pixels.
QString sideText(double side)
{
    return FieldNumber::text(side, 0);
}

WqTextFieldRoundCorner *placeholderField(QWidget *document, const char *tooltipEnglish)
{
    WqTextFieldRoundCorner *field = PanelControls::field(document, tooltipEnglish);
    field->setPlaceholderText(Localization::text("Origin"));
    return field;
}

} // namespace

ViewCollageBoardSetting::ViewCollageBoardSetting(QWidget *parent)
    : PanelView(panelLook(), parent),
      m_textFieldWidthTitle(PanelControls::title(viewPanelDesign(), "Canvas Width")),
      m_textFieldWidth(PanelControls::field(viewPanelDesign(), "Width of canvas")),
      m_textFieldHeightTitle(PanelControls::title(viewPanelDesign(), "Canvas Height")),
      m_textFieldHeight(PanelControls::field(viewPanelDesign(), "Height")),
      m_colorWellCanvasFrame(new ColorWell(viewPanelDesign())),
      m_textFieldColorCanvasFrame(PanelControls::title(viewPanelDesign(), "Canvas Frame Color")),
      m_colorWellCanvasBackground(new ColorWell(viewPanelDesign())),
      m_textFieldColorCanvasBackground(PanelControls::title(viewPanelDesign(), "Canvas Background Color")),
      m_sliderWidthCanvasFrame(
          PanelControls::slider(viewPanelDesign(), 0.0, 1.0, false, "Adjust canvas frame width")),
      m_textFieldPercentRB(PanelControls::valueLabel(viewPanelDesign())),
      m_textFieldDPITitle(PanelControls::title(viewPanelDesign(), "DPI", "Output image DPI")),
      m_textFieldDPI(placeholderField(viewPanelDesign(), "Output image DPI")),
      m_textFieldCopyrightTitle(PanelControls::title(viewPanelDesign(), "Copyright", "Copyright")),
      m_textFieldCopyright(placeholderField(viewPanelDesign(), "Output image copyright")),
      m_textFieldOutputFileTypeTitle(PanelControls::title(viewPanelDesign(), "Output Type")),
      m_btnPopUpOutputFileType(PanelControls::popUp(viewPanelDesign(), collageFileTypes(),
                                                    PanelControls::PopUpTitles::CentredFirstGrey)),
      m_sliderWidthImageQuality(PanelControls::slider(viewPanelDesign(), 0.0, 1.0, true, "Adjust image quality")),
      m_textFieldImageQualityTitle(PanelControls::valueLabel(viewPanelDesign()))
{
    connectControls();
    relayout();
}

void ViewCollageBoardSetting::setCollageBoardSetting(const CollageBoardSetting &collageBoardSetting)
{
    m_collageBoardSetting = collageBoardSetting;
    relayout();
}

void ViewCollageBoardSetting::reset()
{
    relayout();
}

void ViewCollageBoardSetting::connectControls()
{
    connect(m_sliderWidthCanvasFrame, &TavSlider::triggered, this, &ViewCollageBoardSetting::widthCanvasFrameChanged);
    connect(m_sliderWidthImageQuality, &TavSlider::triggered, this, &ViewCollageBoardSetting::imageQualityChanged);
    connect(m_colorWellCanvasFrame, &ColorWell::colorChanged, this,
            &ViewCollageBoardSetting::canvasFrameColorChanged);
    connect(m_colorWellCanvasBackground, &ColorWell::colorChanged, this,
            &ViewCollageBoardSetting::canvasBackgroundColorChanged);
    connect(m_btnPopUpOutputFileType, &QComboBox::activated, this, &ViewCollageBoardSetting::outputFileTypeChosen);

    for (WqTextFieldRoundCorner *side : {m_textFieldWidth, m_textFieldHeight}) {
        connect(PanelFieldInput::attachFiltered(side, kDigits), &PanelFieldInput::committed, this,
                [this, side] { canvasSizeCommitted(side); });
    }
    connect(PanelFieldInput::attachFiltered(m_textFieldDPI, kDigits), &PanelFieldInput::committed, this,
            &ViewCollageBoardSetting::dpiCommitted);
    connect(PanelFieldInput::attach(m_textFieldCopyright), &PanelFieldInput::committed, this,
            &ViewCollageBoardSetting::copyrightCommitted);
}

// Each row is placed from the frame the row above it has: 27 points from one field row to
// the next, 65 from a row down to a well or slider block, whose title sits on top of it.
void ViewCollageBoardSetting::initSubView()
{
    const double w = documentWidth();
    placeTitledRow(m_textFieldWidthTitle, m_textFieldWidth, yFromTop(18, 17));
    placeTitledRow(m_textFieldHeightTitle, m_textFieldHeight, yBelow(m_textFieldWidth, 10, 17));
    placeTitledBlock(m_colorWellCanvasFrame, m_textFieldColorCanvasFrame, yBelow(m_textFieldHeight, 40, 25), w);
    placeTitledBlock(m_colorWellCanvasBackground, m_textFieldColorCanvasBackground,
               yBelow(m_colorWellCanvasFrame, 40, 25), w);
    placeTitledBlock(m_sliderWidthCanvasFrame, m_textFieldPercentRB, yBelow(m_colorWellCanvasBackground, 40, 25), w);
    placeTitledRow(m_textFieldDPITitle, m_textFieldDPI, yBelow(m_sliderWidthCanvasFrame, 40, 17));
    placeTitledRow(m_textFieldCopyrightTitle, m_textFieldCopyright, yBelow(m_textFieldDPI, 10, 17));
    const double popUpY = yBelow(m_textFieldCopyright, 10, 17);
    placeTitledRow(m_textFieldOutputFileTypeTitle, m_btnPopUpOutputFileType, popUpY);
    placeTitledBlock(m_sliderWidthImageQuality, m_textFieldImageQualityTitle, yBelow(m_btnPopUpOutputFileType, 40, 25),
               w - 20);
    showRecord();
    showPercentValueText();
}

void ViewCollageBoardSetting::showRecord()
{
    const QSizeF sizeCanvas = m_collageBoardSetting.sizeCanvas();
    m_textFieldWidth->setText(sideText(sizeCanvas.width()));
    m_textFieldHeight->setText(sideText(sizeCanvas.height()));
    m_colorWellCanvasFrame->setColor(m_collageBoardSetting.colorCanvasFrame());
    m_colorWellCanvasBackground->setColor(m_collageBoardSetting.colorCanvasBackground());
    m_sliderWidthCanvasFrame->setDoubleValue(m_collageBoardSetting.widthCanvasFrame() / 100.0);
}

void ViewCollageBoardSetting::showPercentValueText()
{
    m_textFieldPercentRB->setText(QStringLiteral("Canvas Frame Width %1 %")
                                      .arg(FieldNumber::text(m_sliderWidthCanvasFrame->doubleValue() * 100.0, 0)));
    m_sliderWidthImageQuality->setDoubleValue(m_collageBoardSetting.imageQuality());
    m_textFieldImageQualityTitle->setText(
        QStringLiteral("Quality %1%").arg(FieldNumber::text(m_collageBoardSetting.imageQuality() * 100.0, 0)));
    const double dpi = m_collageBoardSetting.dpi();
    m_textFieldDPI->setText(dpi > 0.0 ? FieldNumber::text(dpi, 0) : QString());
    m_textFieldCopyright->setText(m_collageBoardSetting.copyright());
    WqPopUpButton *popUp = m_btnPopUpOutputFileType;
    popUp->setCurrentIndex(popUp->findText(m_collageBoardSetting.fileExtension()));
    const QString chosen = popUp->currentText();
    const bool jpeg = chosen == QLatin1String("JPG") || chosen == QLatin1String("JPEG");
    m_sliderWidthImageQuality->setVisible(jpeg);
    m_textFieldImageQualityTitle->setVisible(jpeg);
}

void ViewCollageBoardSetting::widthCanvasFrameChanged()
{
    m_collageBoardSetting.setWidthCanvasFrame(m_sliderWidthCanvasFrame->doubleValue() * 100.0);
    if (m_delegate != nullptr)
        m_delegate->viewCollageBoardSettingSliderChangedWidthCanvasFrame(m_sliderWidthCanvasFrame);
    showPercentValueText();
}

void ViewCollageBoardSetting::canvasFrameColorChanged()
{
    m_collageBoardSetting.setColorCanvasFrame(m_colorWellCanvasFrame->color());
    if (m_delegate != nullptr)
        m_delegate->viewCollageBoardSettingCanvasFrameColorChanged(m_colorWellCanvasFrame);
    showPercentValueText();
}

void ViewCollageBoardSetting::canvasBackgroundColorChanged()
{
    m_collageBoardSetting.setColorCanvasBackground(m_colorWellCanvasBackground->color());
    if (m_delegate != nullptr)
        m_delegate->viewCollageBoardSettingCanvasBackgroundColorChanged(m_colorWellCanvasBackground);
    showPercentValueText();
}

void ViewCollageBoardSetting::imageQualityChanged()
{
    m_collageBoardSetting.setImageQuality(m_sliderWidthImageQuality->doubleValue());
    if (m_delegate != nullptr)
        m_delegate->viewCollageBoardSettingOutputFileQualityChanged(m_collageBoardSetting);
    showPercentValueText();
}

// Choosing a type ends any edit in progress without applying it.
void ViewCollageBoardSetting::outputFileTypeChosen()
{
    resignFirstResponderInWindow(this);
    m_collageBoardSetting.setFileExtension(m_btnPopUpOutputFileType->currentText());
    relayout();
    if (m_delegate != nullptr)
        m_delegate->viewCollageBoardSettingOutputFileTypeChanged(m_collageBoardSetting);
}

// Both sides are applied together, so an edit of the other side that was left without
// Return is applied with this one.
void ViewCollageBoardSetting::canvasSizeCommitted(WqTextFieldRoundCorner *edited)
{
    _checkTextFieldInputValidation(edited);
    m_collageBoardSetting.setSizeCanvas(QSizeF(fieldValue(m_textFieldWidth), fieldValue(m_textFieldHeight)));
    if (m_delegate != nullptr)
        m_delegate->viewCollageBoardSettingCanvasSizeChanged(this);
}

void ViewCollageBoardSetting::dpiCommitted()
{
    m_collageBoardSetting.setDpi(FieldNumber::leadingDouble(m_textFieldDPI->text()));
    if (m_delegate != nullptr)
        m_delegate->viewCollageBoardSettingDPIChanged(m_collageBoardSetting);
}

void ViewCollageBoardSetting::copyrightCommitted()
{
    m_collageBoardSetting.setCopyright(m_textFieldCopyright->text());
    if (m_delegate != nullptr)
        m_delegate->viewCollageBoardSettingCopyrightChanged(m_collageBoardSetting);
}

// A canvas of fewer than 1 or more than kMaxCanvasPixels pixels takes, on the edited side,
// the limit over the other side, rounded down to whole pixels so the product stays within
// the limit. An applied side is a whole number from 1 to the limit, so the other side lies
// outside that range (0, or more pixels than the limit allows) only while it holds an edit
// that was never applied; against such a side no edited value fits. That edit is dropped:
// the field shows the applied side again, and the canvas keeps a finite, positive size.
void ViewCollageBoardSetting::_checkTextFieldInputValidation(WqTextFieldRoundCorner *edited)
{
    WqTextFieldRoundCorner *other = edited == m_textFieldWidth ? m_textFieldHeight : m_textFieldWidth;
    if (!isUsableSide(fieldValue(other)))
        other->setText(sideText(appliedSideOf(other)));
    const float product = fieldValue(m_textFieldWidth) * fieldValue(m_textFieldHeight);
    if (product >= 1.0f && product <= kMaxCanvasPixels)
        return;
    edited->setText(sideText(std::floor(double(kMaxCanvasPixels) / fieldValue(other))));
}

// The record's side for the field as the field shows it, or 1 where the record holds no
// usable side.
float ViewCollageBoardSetting::appliedSideOf(const WqTextFieldRoundCorner *field) const
{
    const QSizeF sizeCanvas = m_collageBoardSetting.sizeCanvas();
    const double applied = field == m_textFieldWidth ? sizeCanvas.width() : sizeCanvas.height();
    const float shown = FieldNumber::leadingFloat(sideText(applied));
    return isUsableSide(shown) ? shown : 1.0f;
}
