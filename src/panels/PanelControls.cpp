/*
 * Creates the panels' controls with their shared font, colours and tooltips. Each control is a
 * child of the document widget, which therefore owns it, and comes back without a position, so the
 * caller has to place it. Both label makers go through makeLabel, and the makers that take a
 * tooltip pass it to setTooltip.
 */
#include "panels/PanelControls.h"

#include "controls/ControlFont.h"
#include "controls/TavSlider.h"
#include "controls/WqPopUpButton.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "platform/Localization.h"
#include "records/AppGlobals.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// A null tooltip, the makers' default, is not looked up and leaves the widget without one.
void setTooltip(QWidget *widget, const char *tooltipEnglish)
{
    if (tooltipEnglish != nullptr)
        widget->setToolTip(Localization::text(tooltipEnglish));
}

QLabel *makeLabel(QWidget *document, const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, document);
    label->setFont(ControlFont::ofSize(PanelControls::kFontSize));
    // Callers choose the horizontal alignment only; vertical centring is added for every label.
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Changes one role in a copy of the label's palette, so the other colours stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colorWhite().toQColor());
    label->setPalette(palette);
    return label;
}

} // namespace

QLabel *PanelControls::title(QWidget *document, const char *english, const char *tooltipEnglish)
{
    QLabel *label = makeLabel(document, Localization::text(english), Qt::AlignLeft);
    setTooltip(label, tooltipEnglish);
    return label;
}

QLabel *PanelControls::valueLabel(QWidget *document, Qt::Alignment alignment)
{
    return makeLabel(document, QString(), alignment);
}

WqTextFieldRoundCorner *PanelControls::field(QWidget *document, const char *tooltipEnglish)
{
    auto *field = new WqTextFieldRoundCorner(document);
    field->setFont(ControlFont::ofSize(kFontSize));
    field->setAlignment(Qt::AlignCenter);
    QPalette palette = field->palette();
    // Base is the role Qt fills behind editable text; making it transparent lets the panel's
    // background show through.
    palette.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
    setTooltip(field, tooltipEnglish);
    return field;
}

// Sets the range and the continuous flag only; giving the slider its starting value is left to the
// caller.
TavSlider *PanelControls::slider(QWidget *document, double minValue, double maxValue, bool continuous,
                                 const char *tooltipEnglish)
{
    auto *slider = new TavSlider(document);
    slider->setMinValue(minValue);
    slider->setMaxValue(maxValue);
    slider->setContinuous(continuous);
    setTooltip(slider, tooltipEnglish);
    return slider;
}

WqPopUpButton *PanelControls::popUp(QWidget *document, const QStringList &titles, PopUpTitles style)
{
    auto *popUp = new WqPopUpButton(document);
    popUp->setFont(ControlFont::ofSize(kFontSize));
    popUp->setBorderColor(colorWhite().toQColor());
    // The items must exist before the loop below can address them by index.
    popUp->addItems(titles);
    const bool centred = style == PopUpTitles::CentredFirstGrey;
    for (int i = 0; i < titles.size(); ++i) {
        // With three titles, CentredFirstGrey makes item 0 light grey and items 1 and 2 white, all
        // centred; LeftWhite makes all three white and left-aligned.
        const QColor color = (centred && i == 0 ? colorLightGray() : colorWhite()).toQColor();
        popUp->setItemTitle(i, titles.at(i), color, centred ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    return popUp;
}

QCheckBox *PanelControls::checkBox(QWidget *document, const char *titleEnglish, const char *tooltipEnglish)
{
    auto *box = new QCheckBox(Localization::text(titleEnglish), document);
    // Unlike the labels, the box gets no palette of its own here.
    box->setFont(ControlFont::ofSize(kFontSize));
    setTooltip(box, tooltipEnglish);
    return box;
}
