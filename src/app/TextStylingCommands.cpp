/*
 * Applies colour, font, alignment, underline and colour gradients to the selected text of the
 * canvases, called directly or driven by the font panel, the colour panel and the gradient window.
 * Commands reach the text through forEachObject, which walks the text objects of the canvases that
 * m_canvases gives at that moment, or through forEachRun, which adds the range to act on and skips
 * empty ones. The selection is thus read when a choice arrives, not when a panel opens. The font
 * panel and the gradient window are made on first use and kept.
 */
#include "app/TextStylingCommands.h"

#include "canvas/HnTextView.h"
#include "canvas/WqWatermarkView.h"
#include "colortools/WindowColorSelector.h"
#include "controls/SharedColorPanel.h"
#include "design/CharacterGradient.h"
#include "platform/RichTextFormat.h"
#include "platform/TextFontSize.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>

#include <optional>

namespace {

using Objects = QList<std::shared_ptr<HnTextView>>;

// The face and size of a font as character attributes, in the program's real point sizes.
QTextCharFormat fontFormat(const QFont &font)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{font.family()});
    format.setFontStyleName(font.styleName());
    format.setFontWeight(font.weight());
    format.setFontItalic(font.italic());
    // A font sized in pixels reports a point size of -1, so its pixel size is taken as it stands:
    // 24 pixels become size 24.
    TextFontSize::set(format, font.pointSizeF() > 0 ? font.pointSizeF() : double(font.pixelSize()));
    return format;
}

QFont fontAt(const QTextDocument &document, int position)
{
    const QTextBlock block = document.findBlock(position);
    // The block's own format serves when no fragment holds the position, as in an empty paragraph.
    QTextCharFormat format = block.charFormat();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(position)) {
            format = it.fragment().charFormat();
            break;
        }
    }
    // What the format leaves open comes from the document's default font. The size is then set
    // separately through TextFontSize, falling back to the default font's size when the format
    // gives none above 0.
    QFont font = format.font().resolve(document.defaultFont());
    font.setPointSizeF(TextFontSize::of(format) > 0 ? TextFontSize::of(format) : document.defaultFont().pointSizeF());
    return font;
}

TextRange wholeText(const HnTextView &object)
{
    // QTextDocument counts the closing paragraph separator too: "abc" has a count of 4 and gets
    // length 3 here, and an empty text gets length 0, which forEachRun skips.
    return TextRange{0, object.textStorage()->characterCount() - 1};
}

// The characters a command acts on: the whole text of a selected object, else its
// selected characters.
TextRange textRun(const HnTextView &object)
{
    return object.bSelected() ? wholeText(object) : object.selectedRange();
}

} // namespace

TextStylingCommands::TextStylingCommands(Canvases canvases, QWidget *window)
    : m_canvases(std::move(canvases)), m_window(window)
{
}

// Made as the window's children, they may have gone with it already.
TextStylingCommands::~TextStylingCommands()
{
    delete m_fontPanel;
    delete m_windowColorSelector;
}

QFontDialog *TextStylingCommands::fontPanel() const
{
    return m_fontPanel;
}

WindowColorSelector *TextStylingCommands::windowColorSelector() const
{
    return m_windowColorSelector;
}

Qt::Alignment TextStylingCommands::alignmentForSegment(int segment)
{
    switch (segment) {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    case 3:
        return Qt::AlignJustify;
    // Segment 0 and numbers outside 1 to 3 align left.
    default:
        return Qt::AlignLeft;
    }
}

int TextStylingCommands::getSelectedTextCount() const
{
    int count = 0;
    forEachObject([&count](HnTextView &object) {
        // An object selected as a whole but without selected characters does not count here,
        // though forEachRun would visit its text.
        if (object.selectedRange().length >= 1)
            ++count;
    });
    return count;
}

void TextStylingCommands::setSelectedTextColor(const RgbaColor &color)
{
    forEachRun([&color](HnTextView &object, const TextRange &run) { object.setTextColor(color, run); });
}

void TextStylingCommands::showTextColorPanel()
{
    SharedColorPanel::shared().open(this, std::nullopt,
                                    [this](const RgbaColor &color, CurrentMouseEvent) { setSelectedTextColor(color); });
}

void TextStylingCommands::showFontPanel()
{
    if (m_fontPanel == nullptr)
        makeFontPanel();
    std::optional<QFont> selected;
    // The first run decides the font shown; the walk cannot stop early, so later runs just find it
    // set.
    forEachRun([&selected](HnTextView &object, const TextRange &run) {
        if (!selected)
            selected = fontAt(*object.textStorage(), run.location);
    });
    // With no text selected the panel keeps its font. Unblocked, setCurrentFont could emit
    // currentFontChanged and give the first run's font to the whole selection.
    if (selected) {
        // Showing the selection's font is no choice of the user's.
        const QSignalBlocker blocker(m_fontPanel.data());
        m_fontPanel->setCurrentFont(*selected);
    }
    m_fontPanel->show();
    m_fontPanel->raise();
    m_fontPanel->activateWindow();
}

void TextStylingCommands::setSelectedTextFont(const QFont &font)
{
    const QTextCharFormat format = fontFormat(font);
    forEachRun([&format](HnTextView &object, const TextRange &run) { object.mergeCharFormat(format, run); });
}

void TextStylingCommands::setSelectedTextAlignment(int segment)
{
    const Qt::Alignment alignment = alignmentForSegment(segment);
    forEachRun([alignment](HnTextView &object, const TextRange &run) { object.setAlignment(alignment, run); });
}

void TextStylingCommands::setSelectedTextUnderline()
{
    QTextCharFormat format;
    RichTextFormat::setUnderline(format, WatermarkTextPropertyUnderlineStyleSingle,
                                 WatermarkTextPropertyUnderlineStylePatternSolid);
    // Works on selected characters alone: an object selected as a whole with no character range
    // stays as it is, whereas forEachRun would take its whole text.
    forEachObject([&format](HnTextView &object) {
        const TextRange selected = object.selectedRange();
        if (selected.length > 0)
            object.mergeCharFormat(format, selected);
    });
}

void TextStylingCommands::setSelectedTextGradualColor(const QList<RgbaColor> &colors)
{
    if (colors.size() < 2)
        return;
    forEachRun([&colors](HnTextView &object, const TextRange &run) {
        // Each run gets a gradient of its own: a run of 5 characters asks for the colours of
        // length 5, set from the run's first character on.
        object.setTextColors(run.location, CharacterGradient::colorsForRun(colors, run.length));
    });
}

void TextStylingCommands::showColorSelectorWindow()
{
    if (m_windowColorSelector == nullptr) {
        m_windowColorSelector = new WindowColorSelector(m_window);
        m_windowColorSelector->setDelegateColorSelector(this);
    }
    m_windowColorSelector->showWindow();
}

void TextStylingCommands::WindowColorSelectorDelegateApply(const QList<RgbaColor> &colors)
{
    setSelectedTextGradualColor(colors);
}

void TextStylingCommands::HnGradientColorDesignerViewDelegateApply(const QList<RgbaColor> &colors)
{
    setSelectedTextGradualColor(colors);
}

// A live panel, like the desktop font panels: every choice applies at once. Underline and
// strike-out are left out of it: underline is a command of its own, with its own styles.
void TextStylingCommands::makeFontPanel()
{
    m_fontPanel = new QFontDialog(m_window);
    // The search below relies on Qt's own dialog, since the controls of a native panel are not Qt
    // widgets it could find.
    m_fontPanel->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    const QList<QCheckBox *> effects = m_fontPanel->findChildren<QCheckBox *>();
    for (QCheckBox *effect : effects)
        effect->parentWidget()->hide();
    connect(m_fontPanel.data(), &QFontDialog::currentFontChanged, this, &TextStylingCommands::setSelectedTextFont);
}

void TextStylingCommands::forEachObject(const std::function<void(HnTextView &)> &visit) const
{
    const QList<WqWatermarkView *> canvases = m_canvases();
    // The canvases are used without a null check, so m_canvases must give none that is null.
    for (const WqWatermarkView *canvas : canvases) {
        // Held for the walk, whatever a visit leads the canvas to do with its list.
        const Objects objects = canvas->arrayTextContent();
        for (const std::shared_ptr<HnTextView> &object : objects)
            visit(*object);
    }
}

void TextStylingCommands::forEachRun(const std::function<void(HnTextView &, const TextRange &)> &visit) const
{
    forEachObject([&visit](HnTextView &object) {
        const TextRange run = textRun(object);
        // A bare cursor has length 0 and is passed over, so a visit can count on at least one
        // character.
        if (run.length > 0)
            visit(object, run);
    });
}
