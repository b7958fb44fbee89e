#pragma once

#include "canvas/TextRange.h"
#include "colortools/HnGradientColorDesignerViewDelegate.h"
#include "colortools/WindowColorSelectorDelegate.h"
#include "platform/RgbaColor.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class HnTextView;
class QFont;
class QFontDialog;
class QWidget;
class WindowColorSelector;
class WqWatermarkView;

// The text commands of the main window: text colour, font, alignment, underline and a
// per-character colour gradient, over every object of the board's canvases (cells in board
// order, objects in drawing order). Each command acts on an object's whole text when the
// object itself is selected and on its selected characters otherwise; underline always
// acts on the selected characters. An object whose run is empty is left alone.
//
// A command changes an object's text in one edit and lays it out once, also the gradient
// over thousands of characters. No command records an undo step, and the canvas records
// none for them: the objects' own text changes are the program's, not the user's.
class TextStylingCommands : public QObject,
                            public WindowColorSelectorDelegate,
                            public HnGradientColorDesignerViewDelegate
{
    Q_OBJECT

public:
    // The canvases of the board's cells, in board order, asked afresh by every command.
    using Canvases = std::function<QList<WqWatermarkView *>()>;

    // The palette and font panel are made on first use as windows of the given window.
    TextStylingCommands(Canvases canvases, QWidget *window);
    ~TextStylingCommands() override;

    // Alignment of the toolbar's four segments: left, centred, right, justified; any
    // other segment aligns left.
    static Qt::Alignment alignmentForSegment(int segment);

    // The number of objects with at least one selected character, whether or not the
    // object itself is selected.
    int getSelectedTextCount() const;

    // Colours the runs (the toolbar's colour well reports its picks here).
    void setSelectedTextColor(const RgbaColor &color);
    // Makes the text the target of the shared colour panel and brings the panel to the
    // front: every colour picked there colours the runs until another target takes the
    // panel or it is closed.
    void showTextColorPanel();
    // Opens the font panel on the font of the first run; every font chosen there goes to
    // the runs at once.
    void showFontPanel();
    // The face and size of the font replace each character's; colours, underline and
    // the other attributes stay.
    void setSelectedTextFont(const QFont &font);
    void setSelectedTextAlignment(int segment);
    // A single solid underline over each object's selected characters.
    void setSelectedTextUnderline();
    // Ignored with fewer than two colours.
    void setSelectedTextGradualColor(const QList<RgbaColor> &colors);
    // Opens the gradient palette window, made on first use and kept; its Apply colours
    // the runs.
    void showColorSelectorWindow();

    // The font panel and the palette, once made; null before.
    QFontDialog *fontPanel() const;
    WindowColorSelector *windowColorSelector() const;

    void WindowColorSelectorDelegateApply(const QList<RgbaColor> &colors) override;
    void HnGradientColorDesignerViewDelegateApply(const QList<RgbaColor> &colors) override;

private:
    void makeFontPanel();
    void forEachObject(const std::function<void(HnTextView &)> &visit) const;
    // Every object whose run has characters, with that run.
    void forEachRun(const std::function<void(HnTextView &, const TextRange &)> &visit) const;

    Canvases m_canvases;
    QPointer<QWidget> m_window;
    QPointer<QFontDialog> m_fontPanel;
    QPointer<WindowColorSelector> m_windowColorSelector;
};
