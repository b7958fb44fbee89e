/*
 * Edits the frame rotation, frame width, rounding, transparency and two colours of the selected
 * text views. A layout places the rows and fills them from the selection: the settings of a single
 * object, or default settings when none or several are selected. An edit goes the other way, from
 * a slider, field or colour well into applyToObjects, which changes one property in a copy of each
 * object's settings and sets that copy back. The delegate, if there is one, also hears when a
 * slider is pressed or released and when a field's editing begins or ends.
 */
#include "panels/ViewTextPropertySetting.h"

#include "canvas/HnTextView.h"
#include "controls/ColorWell.h"
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "panels/FieldNumber.h"
#include "panels/PanelControls.h"
#include "panels/PanelFieldInput.h"
#include "panels/ViewTextPropertySettingDelegate.h"
#include "platform/Log.h"
#include "records/ImageSetting.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMostPercent = 100.0;
constexpr double kFullTurn = 360.0;

// The rows hang from the top of a document as high as the visible area; the last ends
// 387 points under the top, so a shorter tab scrolls to it.
PanelView::Look propertiesLook()
{
    PanelView::Look look;
    look.minimumDocumentHeight = 392;
    return look;
}

// The rotation slider spans one turn either way: it shows what is left of an angle after
// whole turns, with the angle's sign (400 shows 40, -720 shows 0).
double sliderAngle(double degrees)
{
    // fmod keeps the sign of its first operand. A full turn leaves nothing over, so an object
    // turned to 360 with the slider shows 0 there at the next layout, while the field still gets
    // 360.
    return std::fmod(degrees, kFullTurn);
}

QString percentText(double fraction)
{
    return FieldNumber::text(fraction * 100, 0);
}

void setFieldBackground(WqTextFieldRoundCorner *field, const QColor &color)
{
    // The palette is copied, changed and set back, so the field keeps its other colours; Base is
    // the role painted behind the text.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
    field->setPalette(palette);
}

} // namespace

ViewTextPropertySetting::ViewTextPropertySetting(QWidget *parent)
    : PanelView(propertiesLook(), parent),
      m_textFieldRotateDegreeFrameTitle(PanelControls::title(viewPanelDesign(), "Frame Rotate",
                                                             "Rotate text outer frame degree from 0 to 360")),
      m_textFieldWidthFrameTitle(PanelControls::title(
          viewPanelDesign(), "Frame Width (%)",
          "Width = Percent of the minimun value of text view's width and height.")),
      m_textFieldRadiusXTitle(PanelControls::title(viewPanelDesign(), "Rounding (%)")),
      m_textFieldImageAlphaTitle(PanelControls::title(viewPanelDesign(), "Transparency (%)")),
      m_textFieldColorImageFrame(PanelControls::title(viewPanelDesign(), "Frame Color")),
      m_textFieldColorImageBackground(PanelControls::title(viewPanelDesign(), "Background Color")),
      m_textFieldRotateDegreeFrame(
          PanelControls::field(viewPanelDesign(), "Rotate text outer frame degree from 0 to 360")),
      m_textFieldWidthFrame(PanelControls::field(
          viewPanelDesign(), "Width = Percent of the minimun value of text view's width and height.")),
      m_textFieldRadiusX(PanelControls::field(viewPanelDesign(), "Rounding x on percent of width")),
      m_textFieldImageAlpha(PanelControls::field(viewPanelDesign(), "Percent of text alpha")),
      m_sliderRadiusRotateDegreeFrame(
          PanelControls::slider(viewPanelDesign(), -360.0, 360.0, true, "Rotate range is [-360,360]")),
      m_sliderWidthFrame(PanelControls::slider(viewPanelDesign(), 0.0, 0.5, true, "Percent of width ")),
      m_sliderRadiusX(PanelControls::slider(viewPanelDesign(), 0.0, 1.0, true, "Rounding x on percent of width")),
      m_sliderImageAlpha(PanelControls::slider(viewPanelDesign(), 0.0, 1.0, true, "Text Alpha")),
      m_colorWellImageFrame(new ColorWell(viewPanelDesign())),
      m_colorWellImageBackground(new ColorWell(viewPanelDesign()))
{
    // The permitted characters follow the ranges: only the rotation can be negative, and only the
    // width is shown with a decimal. The filters limit characters, not their order, so the
    // handlers still have to read and limit the number themselves.
    connectField(m_textFieldRotateDegreeFrame, QStringLiteral("0123456789-"));
    connectField(m_textFieldWidthFrame, QStringLiteral("0123456789."));
    connectField(m_textFieldRadiusX, QStringLiteral("0123456789"));
    connectField(m_textFieldImageAlpha, QStringLiteral("0123456789"));
    for (TavSlider *slider : {m_sliderRadiusRotateDegreeFrame, m_sliderWidthFrame, m_sliderRadiusX, m_sliderImageAlpha})
        connectSlider(slider);
    for (ColorWell *well : {m_colorWellImageFrame, m_colorWellImageBackground}) {
        // Both wells share one handler, so the lambda passes on which well has changed.
        connect(well, &ColorWell::colorChanged, this,
                [this, well](const RgbaColor &color, CurrentMouseEvent event) { colorChanged(well, color, event); });
    }
    relayout();
}

void ViewTextPropertySetting::setArrayObjects(const Objects &objects)
{
    // The list shares ownership of its objects, so a selected text view stays alive at least until
    // another list replaces this one. Placing the rows directly also refreshes their values and
    // whether they are enabled.
    m_arrayObjects = objects;
    initSubView();
}

void ViewTextPropertySetting::showPercentValueText()
{
    // Several objects show the defaults, not a value they have in common; an edit still goes to
    // all of them.
    const ImageSetting shown = m_arrayObjects.size() == 1 ? m_arrayObjects.constFirst()->imageSetting() : ImageSetting();
    m_sliderRadiusRotateDegreeFrame->setDoubleValue(sliderAngle(shown.rotateDegreeFrame()));
    m_textFieldRotateDegreeFrame->setText(FieldNumber::text(shown.rotateDegreeFrame(), 0));
    // The units differ: the frame width is stored in percent and divided for the slider (25
    // becomes 0.25), while the rounding and the alpha are stored as fractions and multiplied for
    // their fields.
    m_sliderWidthFrame->setDoubleValue(shown.widthImageFrame() / 100);
    m_textFieldWidthFrame->setText(FieldNumber::text(shown.widthImageFrame(), 1));
    m_colorWellImageFrame->setColor(shown.colorImageFrame());
    m_colorWellImageBackground->setColor(shown.colorBackground());
    m_sliderRadiusX->setDoubleValue(shown.radiusPercentX());
    m_textFieldRadiusX->setText(percentText(shown.radiusPercentX()));
    m_sliderImageAlpha->setDoubleValue(shown.imageAlpha());
    m_textFieldImageAlpha->setText(percentText(shown.imageAlpha()));
    showFieldBackgrounds();
}

// Each row: its title and field on one line, its slider or well on a line below, at
// these distances from the document's top to their lower edges. The gaps differ from row
// to row.
void ViewTextPropertySetting::initSubView()
{
    struct Row
    {
        QLabel *title;
        WqTextFieldRoundCorner *field;
        QWidget *control;
        double titleBottom;
        double controlBottom;
    };
    // The y axis points up, so a lower edge is the document's height minus the distance given
    // here. At the least height of 392 the last well gets y = 392 - 387 = 5 and still fits. A row
    // without a field gives its title the full width.
    const Row rows[] = {
        {m_textFieldRotateDegreeFrameTitle, m_textFieldRotateDegreeFrame, m_sliderRadiusRotateDegreeFrame, 30, 60},
        {m_textFieldWidthFrameTitle, m_textFieldWidthFrame, m_sliderWidthFrame, 87, 117},
        {m_textFieldRadiusXTitle, m_textFieldRadiusX, m_sliderRadiusX, 152, 182},
        {m_textFieldImageAlphaTitle, m_textFieldImageAlpha, m_sliderImageAlpha, 217, 247},
        {m_textFieldColorImageFrame, nullptr, m_colorWellImageFrame, 282, 317},
        {m_textFieldColorImageBackground, nullptr, m_colorWellImageBackground, 357, 387},
    };
    const double w = documentWidth();
    const double h = documentHeight();
    for (const Row &row : rows) {
        WidgetFrame::setFrame(row.title, QRectF(5, h - row.titleBottom, row.field != nullptr ? 100 : w, 17));
        if (row.field != nullptr)
            WidgetFrame::setFrame(row.field, QRectF(105, h - row.titleBottom, 75, 17));
        WidgetFrame::setFrame(row.control, QRectF(5, h - row.controlBottom, w - 10, 25));
    }
    showPercentValueText();
    // With nothing selected the controls show defaults and are disabled, since an edit would have
    // no object to change.
    enableAllControls(!m_arrayObjects.isEmpty());
}

void ViewTextPropertySetting::connectSlider(TavSlider *slider)
{
    // Each lambda captures its slider, so the shared handlers can tell the four apart. Values
    // reach the objects whether or not a delegate is set; the press and release calls are for the
    // delegate alone.
    connect(slider, &TavSlider::pressed, this,
            [this, slider] { notifyMouseEvent(slider, CurrentMouseEvent::LeftMouseDown); });
    connect(slider, &TavSlider::released, this,
            [this, slider] { notifyMouseEvent(slider, CurrentMouseEvent::LeftMouseUp); });
    connect(slider, &TavSlider::triggered, this, [this, slider](double value) { controlValueChanged(slider, value); });
}

void ViewTextPropertySetting::connectField(WqTextFieldRoundCorner *field, const QString &allowedCharacters)
{
    PanelFieldInput *input = PanelFieldInput::attachFiltered(field, allowedCharacters);
    connect(input, &PanelFieldInput::editingBegan, this, [this, field] {
        qCDebug(lcOrvalen) << "controlTextDidBeginEditing";
        if (m_delegate != nullptr)
            m_delegate->ViewTextPropertySettingTextFieldEditingBegin(field);
    });
    connect(input, &PanelFieldInput::committed, this, [this, field] { controlTextDidEndEditing(field); });
}

void ViewTextPropertySetting::notifyMouseEvent(QWidget *sender, CurrentMouseEvent event)
{
    if (m_delegate == nullptr)
        return;
    // A colour well sends its event through here too; any event other than left up or left down
    // passes without a call.
    if (event == CurrentMouseEvent::LeftMouseUp) {
        qCDebug(lcOrvalen) << "controlValueChanged: left mouse up";
        m_delegate->ViewTextPropertySettingSliderMouseUp(sender);
    } else if (event == CurrentMouseEvent::LeftMouseDown) {
        qCDebug(lcOrvalen) << "controlValueChanged: left mouse down";
        m_delegate->ViewTextPropertySettingSliderMouseDown(sender);
    }
}

void ViewTextPropertySetting::controlValueChanged(TavSlider *slider, double value)
{
    // The objects take the slider's unrounded angle, while the field shows it without decimals:
    // 12.4 is stored as 12.4.
    if (slider == m_sliderRadiusRotateDegreeFrame) {
        m_textFieldRotateDegreeFrame->setText(FieldNumber::text(value, 0));
        applyToObjects([value](ImageSetting &setting) { setting.setRotateDegreeFrame(value); });
    } else if (slider == m_sliderWidthFrame) {
        // This slider gives a fraction but the setting holds percent, so 0.25 becomes 25 both in
        // the field and in the objects. The next two sliders store their fraction unchanged.
        m_textFieldWidthFrame->setText(FieldNumber::text(value * 100, 1));
        applyToObjects([value](ImageSetting &setting) { setting.setWidthImageFrame(value * 100); });
    } else if (slider == m_sliderRadiusX) {
        m_textFieldRadiusX->setText(percentText(value));
        applyToObjects([value](ImageSetting &setting) { setting.setRadiusPercentX(value); });
    } else if (slider == m_sliderImageAlpha) {
        m_textFieldImageAlpha->setText(percentText(value));
        applyToObjects([value](ImageSetting &setting) { setting.setImageAlpha(value); });
    }
}

void ViewTextPropertySetting::colorChanged(ColorWell *well, const RgbaColor &color, CurrentMouseEvent event)
{
    // The delegate is told before the objects take the colour, so during this call they still hold
    // the previous one.
    notifyMouseEvent(well, event);
    if (well == m_colorWellImageFrame)
        applyToObjects([&color](ImageSetting &setting) { setting.setColorImageFrame(color); });
    else
        applyToObjects([&color](ImageSetting &setting) { setting.setColorBackground(color); });
}

void ViewTextPropertySetting::controlTextDidEndEditing(WqTextFieldRoundCorner *field)
{
    // The last branch takes every field not named above it as the alpha field, so a further field
    // needs a branch of its own before it. The delegate is told at the end, when the objects
    // already have the new value.
    if (field == m_textFieldRotateDegreeFrame)
        applyRotateField();
    else if (field == m_textFieldWidthFrame)
        applyWidthField();
    else if (field == m_textFieldRadiusX)
        applyPercentField(field, m_sliderRadiusX, &ImageSetting::setRadiusPercentX);
    else
        applyPercentField(field, m_sliderImageAlpha, &ImageSetting::setImageAlpha);
    if (m_delegate != nullptr)
        m_delegate->ViewTextPropertySettingTextFieldEditingEnd(field);
}

// The objects take the angle itself (400 stays 400).
void ViewTextPropertySetting::applyRotateField()
{
    const double typed = FieldNumber::leadingDouble(m_textFieldRotateDegreeFrame->text());
    // The limit is the same in both directions, and the text is rewritten only when the limit
    // changed the number. The slider then gets the folded angle, while the objects get the limited
    // one.
    const double degrees = std::clamp(typed, -kMostDegrees, kMostDegrees);
    if (degrees != typed)
        m_textFieldRotateDegreeFrame->setText(FieldNumber::text(degrees, 0));
    m_sliderRadiusRotateDegreeFrame->setDoubleValue(sliderAngle(degrees));
    applyToObjects([degrees](ImageSetting &setting) { setting.setRotateDegreeFrame(degrees); });
}

// The slider ends at 50 per cent; the objects take the number itself, at most 100.
void ViewTextPropertySetting::applyWidthField()
{
    if (FieldNumber::leadingDouble(m_textFieldWidthFrame->text()) > kMostPercent)
        m_textFieldWidthFrame->setText(QStringLiteral("100.0"));
    const double percent = FieldNumber::leadingDouble(m_textFieldWidthFrame->text());
    // For 80 percent the slider is given 0.8, past its end at 0.5. That is why the objects take
    // the typed percent and not a value read back from the slider.
    m_sliderWidthFrame->setDoubleValue(percent / 100);
    applyToObjects([percent](ImageSetting &setting) { setting.setWidthImageFrame(percent); });
}

// The setter comes in as a member pointer, so the rounding and alpha fields share this code. The
// slider passed must belong to the same property as the field and the setter.
void ViewTextPropertySetting::applyPercentField(WqTextFieldRoundCorner *field, TavSlider *slider,
                                                void (ImageSetting::*set)(double))
{
    if (FieldNumber::leadingDouble(field->text()) > kMostPercent)
        field->setText(QStringLiteral("100"));
    slider->setDoubleValue(FieldNumber::leadingDouble(field->text()) / 100);
    // Reading the value back gives the objects exactly what the slider holds. These sliders run
    // from 0 to 1 and so cover every percent the field can keep: 45 gives 0.45.
    const double fraction = slider->doubleValue();
    applyToObjects([set, fraction](ImageSetting &setting) { (setting.*set)(fraction); });
}

// Clear for one object, dark grey for several; with none they stay as they were.
void ViewTextPropertySetting::showFieldBackgrounds()
{
    if (m_arrayObjects.isEmpty())
        return;
    const QColor background = m_arrayObjects.size() == 1 ? QColor(Qt::transparent) : QColor(Qt::darkGray);
    for (WqTextFieldRoundCorner *field :
         {m_textFieldRotateDegreeFrame, m_textFieldWidthFrame, m_textFieldRadiusX, m_textFieldImageAlpha})
        setFieldBackground(field, background);
}

void ViewTextPropertySetting::applyToObjects(const std::function<void(ImageSetting &)> &change)
{
    // Each object's own settings are the starting point, so properties that change does not touch
    // may go on differing between objects. The whole record is then set back through the object's
    // setter. An empty selection makes this a no-op. as_const keeps the loop from detaching a
    // shared Qt list.
    for (const std::shared_ptr<HnTextView> &object : std::as_const(m_arrayObjects)) {
        ImageSetting setting = object->imageSetting().copy();
        change(setting);
        object->setImageSetting(setting);
    }
}
