/*
 * Carries a typed cell ratio from two text fields to the delegate, together with the layout mode
 * of the clicked button. ratioCommitted copies the fields into m_collageBoardSetting, and
 * buttonClicked reads the ratio only from that record, so editing has to end before the ratio is
 * checked. A refused ratio stops in showRefusedRatio, which marks the fields. In the other
 * direction, initSubView writes the record and the selection count back into the controls.
 */
#include "board/ViewCollageTemplate.h"

#include "board/ViewCollageTemplateDelegate.h"
#include "controls/ButtonStyle.h"
#include "controls/ControlFont.h"
#include "controls/FirstResponder.h"
#include "controls/WidgetFrame.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "panels/FieldNumber.h"
#include "panels/PanelControls.h"
#include "panels/PanelFieldInput.h"
#include "platform/Localization.h"

#include <QLabel>
#include <QPushButton>
#include <QToolTip>

namespace {

constexpr int kButtonTitleSize = 15;
constexpr const char *kRatioTooltip = "Ratio of image's Width / Height for automatical layout";

PanelView::Look panelLook()
{
    PanelView::Look look;
    look.documentHeight = ViewCollageTemplate::kDocumentHeight;
    return look;
}

// The filter passes digits and points in any order, so text such as 1.2.3 or an empty field can
// arrive here.
float fieldValue(const WqTextFieldRoundCorner *field)
{
    return FieldNumber::leadingFloat(field->text());
}

void setButtonTitle(QPushButton *button, const QString &text)
{
    ButtonStyle::setTitle(button, text, Qt::black, ControlFont::ofSize(kButtonTitleSize));
}

} // namespace

// makeButton runs while the members are still being initialised, so it may rely on the base class
// and its arguments but not on the controls declared after the one being made.
ViewCollageTemplate::ViewCollageTemplate(QWidget *parent)
    : PanelView(panelLook(), parent),
      m_textFieldWidthImageTitle(
          PanelControls::title(viewPanelDesign(), "Ratio of images' Width / Height", kRatioTooltip)),
      m_textFieldWidthImage(PanelControls::field(viewPanelDesign(), kRatioTooltip)),
      m_textFieldHeightImageTitle(PanelControls::title(viewPanelDesign(), ":")),
      m_textFieldHeightImage(PanelControls::field(viewPanelDesign(), kRatioTooltip)),
      m_btnRelayerPropartion(makeButton("Auto Propartion layout current selected images.You should select images by "
                                        "clicking images or clicking the SELECT button on toolbar first",
                                        BoardAutoLayout::LayerModeProportion)),
      m_btnRelayerFullFill(makeButton("Auto fullfill layout with current selected images.You should select images by "
                                      "clicking images or clicking the SELECT button on toolbar first",
                                      BoardAutoLayout::LayerModeFullfill))
{
    // Ending on any loss of editing matters to the buttons: buttonClicked takes the focus away and
    // expects the ratio to be in the record right afterwards.
    for (WqTextFieldRoundCorner *field : {m_textFieldWidthImage, m_textFieldHeightImage}) {
        PanelFieldInput *input = PanelFieldInput::attachFiltered(field, QStringLiteral("0123456789."),
                                                                 PanelFieldInput::Commit::OnAnyEnd);
        connect(input, &PanelFieldInput::committed, this, &ViewCollageTemplate::ratioCommitted);
    }
    // The base constructor cannot reach this class's initSubView, so the first layout waits until
    // every control exists.
    relayout();
}

// Taking the panel down takes the focus from a ratio field, which ends its editing when the
// panel is no longer there to apply it.
ViewCollageTemplate::~ViewCollageTemplate()
{
    // The child widgets are deleted later, in the QWidget destructor, when this object is no
    // longer a ViewCollageTemplate; the connections must be gone by then.
    for (PanelFieldInput *input : viewPanelDesign()->findChildren<PanelFieldInput *>())
        input->disconnect(this);
}

void ViewCollageTemplate::setArrayObjects(qsizetype selectedCellCount)
{
    // Stored before the relayout, because initSubView takes both the enabled state and the titles
    // from it.
    m_arrayObjectsCount = selectedCellCount;
    relayout();
}

QPushButton *ViewCollageTemplate::makeButton(const char *tooltipEnglish, BoardAutoLayout::LayerMode layerMode)
{
    auto *button = new QPushButton(viewPanelDesign());
    ButtonStyle::setFlatFace(button, Qt::white);
    button->setToolTip(Localization::text(tooltipEnglish));
    // The mode is copied into the handler, so both buttons share buttonClicked and differ only in
    // this value.
    connect(button, &QPushButton::clicked, this, [this, layerMode] { buttonClicked(layerMode); });
    return button;
}

void ViewCollageTemplate::initSubView()
{
    const double w = documentWidth();
    WidgetFrame::setFrame(m_textFieldWidthImageTitle, QRectF(10, yFromTop(18, 17), w, 17));
    // Each yBelow call refers to a control framed on an earlier line, so the frames have to be set
    // from the top down. The ratio row spans 10 to 85, 95 to 105 and 115 to 190, with gaps of 10.
    const double ratioY = yBelow(m_textFieldWidthImageTitle, 10, 17);
    WidgetFrame::setFrame(m_textFieldWidthImage, QRectF(10, ratioY, 75, 17));
    WidgetFrame::setFrame(m_textFieldHeightImageTitle, QRectF(95, ratioY, 10, 17));
    WidgetFrame::setFrame(m_textFieldHeightImage, QRectF(115, ratioY, 75, 17));
    WidgetFrame::setFrame(m_btnRelayerPropartion, QRectF(10, yBelow(m_textFieldHeightImage, 30, 20), w - 20, 20));
    WidgetFrame::setFrame(m_btnRelayerFullFill, QRectF(10, yBelow(m_btnRelayerPropartion, 30, 20), w - 20, 20));

    const QSizeF ratio = m_collageBoardSetting.sizeSmallImageWH();
    // The record holds doubles that came from floats: a typed 1.1 is stored as about 1.10000002.
    // Narrowing back to float restores the exact value that was read, so the text does not pick up
    // extra digits.
    m_textFieldWidthImage->setText(FieldNumber::shortestText(float(ratio.width())));
    m_textFieldHeightImage->setText(FieldNumber::shortestText(float(ratio.height())));
    enableAllControls(m_arrayObjectsCount > 0);
    showUIText();
}

// The count goes into the text before it is looked up, so a translation has one entry
// per finished title.
void ViewCollageTemplate::showUIText()
{
    const qsizetype n = m_arrayObjectsCount;
    setButtonTitle(m_btnRelayerPropartion,
                   Localization::text(n > 0 ? QStringLiteral("Auto Layout %1 images").arg(n)
                                            : QStringLiteral("Auto Layout Propartion")));
    setButtonTitle(m_btnRelayerFullFill, Localization::text(n > 0 ? QStringLiteral("Auto Fullfill %1 images").arg(n)
                                                                  : QStringLiteral("Auto Fullfill")));
}

// Both fields are read together, so the ratio is whole whichever field was edited.
void ViewCollageTemplate::ratioCommitted()
{
    m_collageBoardSetting.setSizeSmallImageWH(
        QSizeF(fieldValue(m_textFieldWidthImage), fieldValue(m_textFieldHeightImage)));
    // Both reasons are cleared even if one field was edited, since the pair is judged again at the
    // next click.
    showReasonAt(m_textFieldWidthImage, QString());
    showReasonAt(m_textFieldHeightImage, QString());
}

void ViewCollageTemplate::buttonClicked(BoardAutoLayout::LayerMode layerMode)
{
    // A push button need not take the keyboard focus when clicked, on macOS for example, so the
    // editing is ended explicitly. This must come first: ratioCommitted then updates the record
    // read below, and its clearing of the reasons happens before showRefusedRatio sets new ones.
    resignFirstResponderInWindow(this);
    const BoardAutoLayout::SmallImageRatio ratio =
        BoardAutoLayout::smallImageRatio(m_collageBoardSetting.sizeSmallImageWH());
    if (!ratio.isAccepted()) {
        showRefusedRatio(ratio);
        return;
    }
    if (m_delegate != nullptr)
        m_delegate->viewCollageTemplateDelegateRelayerPropartion(m_collageBoardSetting, layerMode);
}

// The reason stays on the refused fields as their tooltip until the ratio is typed anew,
// and shows at once under the first of them.
void ViewCollageTemplate::showRefusedRatio(const BoardAutoLayout::SmallImageRatio &ratio)
{
    showReasonAt(m_textFieldWidthImage, ratio.bWidthRefused ? ratio.reasonRefused : QString());
    showReasonAt(m_textFieldHeightImage, ratio.bHeightRefused ? ratio.reasonRefused : QString());
    // If both fields are refused, both keep the reason as their tooltip but the popup appears at
    // the width field; the height field gets it only when the width was accepted.
    WqTextFieldRoundCorner *shownAt = ratio.bWidthRefused ? m_textFieldWidthImage : m_textFieldHeightImage;
    // A tooltip set on a widget waits for the mouse to hover, so the reason is also shown
    // explicitly. The position is the field's bottom-left corner in the global coordinates
    // QToolTip expects.
    QToolTip::showText(shownAt->mapToGlobal(QPoint(0, shownAt->height())), ratio.reasonRefused, shownAt);
}

// No reason gives the field its own tooltip back.
void ViewCollageTemplate::showReasonAt(WqTextFieldRoundCorner *field, const QString &reason)
{
    field->setToolTip(reason.isEmpty() ? Localization::text(kRatioTooltip) : reason);
}
