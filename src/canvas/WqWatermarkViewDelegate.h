#pragma once

class HnTextView;
class WqWatermarkView;

// Told by a design canvas about its objects. Non-owning: the host that shows the canvas.
class WqWatermarkViewDelegate
{
public:
    virtual ~WqWatermarkViewDelegate() = default;

    // The characters selected in one of the canvas's text objects changed.
    virtual void WqWatermarkViewDelegateTextViewDidChangeSelection(WqWatermarkView *canvas,
                                                                   HnTextView *textView) = 0;
    // An object was added by a click in an adding mode, a paste, a duplication or as a
    // copy of a grid; restoring a design does not report this.
    virtual void WqWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *canvas) = 0;
    // The set of selected objects may have changed: a selection flag, a double click, a
    // removal, an object taken away or brought back by undo and redo, a copy of a grid.
    virtual void WqWatermarkViewDelegateTextViewSelectedStatusChanged(WqWatermarkView *canvas) = 0;
};
