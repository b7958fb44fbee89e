#pragma once

#include "canvas/GestureState.h"

#include <QPointF>
#include <Qt>

class HnTextView;

// Told by a canvas object what happened to it; the canvas that holds the object decides
// about the other objects, the selection of the design and the undo steps. Non-owning:
// the canvas sets it on every object it holds. The first argument is the object.
class HnTextViewDelegate
{
public:
    virtual ~HnTextViewDelegate() = default;

    // One primary click on the overlay; the object has toggled its selection.
    virtual void HnTextViewDelegateClickLeft(HnTextView *view, Qt::KeyboardModifiers modifiers) = 0;
    // A double click on a text object, which is now being edited.
    virtual void HnTextViewDelegateDoubleClickLeft(HnTextView *view) = 0;
    // Undo or redo applied an Adding or Removing record.
    virtual void HnTextViewDelegateRedoAdding(HnTextView *view) = 0;
    virtual void HnTextViewDelegateUndoAdding(HnTextView *view) = 0;
    virtual void HnTextViewDelegateRedoRemoving(HnTextView *view) = 0;
    virtual void HnTextViewDelegateUndoRemoving(HnTextView *view) = 0;
    // The overlay's Remove (menu item, remove button, or Delete while selected).
    virtual void HnTextViewDelegateRemove(HnTextView *view) = 0;
    virtual void HnTextViewDelegateDumplicate(HnTextView *view) = 0;
    virtual void HnTextViewDelegateKeyDownCommandC(HnTextView *view) = 0;
    virtual void HnTextViewDelegateLayerTop(HnTextView *view) = 0;
    virtual void HnTextViewDelegateLayerUp(HnTextView *view) = 0;
    virtual void HnTextViewDelegateLayerDown(HnTextView *view) = 0;
    virtual void HnTextViewDelegateLayerBottom(HnTextView *view) = 0;
    // The object was turned by a rotation gesture: degrees since the gesture began.
    virtual void HnTextViewDelegateRotateChange(HnTextView *view, double degree, GestureState state) = 0;
    // The object was dragged: its centre's change since the previous report, (0, 0) when
    // the drag begins and when it ends.
    virtual void HnTextViewDelegateCenterPointChanged(HnTextView *view, const QPointF &pointChanged,
                                                      GestureState state) = 0;
    // Every setBSelected.
    virtual void HnTextViewDelegateSelectedStatusChanged(HnTextView *view) = 0;

    // The object's text: editing began (the editor took key focus), ended (it gave it
    // up), the user changed the text, or the selected characters changed.
    virtual void textDidBeginEditing(HnTextView *view) = 0;
    virtual void textDidEndEditing(HnTextView *view) = 0;
    virtual void textDidChange(HnTextView *view) = 0;
    virtual void textViewDidChangeSelection(HnTextView *view) = 0;
};
