#pragma once

#include <QStringList>
#include <Qt>

class QCheckBox;
class QLabel;
class QWidget;
class TavSlider;
class WqPopUpButton;
class WqTextFieldRoundCorner;

// The control kinds of the inspector panels, made as children of a panel's document view.
// Titles and tooltips are given in English and shown through Localization; texts a panel
// formats itself go into value labels as they stand. Every text is in the 11-point control
// font.
class PanelControls
{
public:
    PanelControls() = delete;

    static constexpr int kFontSize = 11;

    enum class PopUpTitles {
        // Centred, the first item in colorLightGray and the others in colorWhite: the
        // Output, exposure and collage settings panels.
        CentredFirstGrey,
        // Left-aligned, all in colorWhite: the text-watermark editor.
        LeftWhite,
    };

    // A left-aligned title in white on a clear background.
    static QLabel *title(QWidget *document, const char *english, const char *tooltipEnglish = nullptr);
    // A label for a text the panel sets itself, not looked up.
    static QLabel *valueLabel(QWidget *document, Qt::Alignment alignment = Qt::AlignHCenter);
    // An editable, bordered, centred field on a clear background. Its input rules come
    // from PanelFieldInput.
    static WqTextFieldRoundCorner *field(QWidget *document, const char *tooltipEnglish = nullptr);
    static TavSlider *slider(QWidget *document, double minValue, double maxValue, bool continuous,
                             const char *tooltipEnglish = nullptr);
    // Items with the given titles, as shown (the caller looks up those the panel localises),
    // inside a one-point white square outline.
    static WqPopUpButton *popUp(QWidget *document, const QStringList &titles, PopUpTitles style);
    static QCheckBox *checkBox(QWidget *document, const char *titleEnglish, const char *tooltipEnglish = nullptr);
};
