#pragma once

class TavViewDragEdgeToScale;

// Told about a TavViewDragEdgeToScale's resizing. Non-owning: the view's creator sets it.
// An object that is also a DragDropImageViewDelegate receives the view's drops as well.
class TavViewDragEdgeToScaleDelegate
{
public:
    virtual ~TavViewDragEdgeToScaleDelegate() = default;

    // For owners that light the view up; the view itself never sends these two.
    virtual void tavViewDragEdgeToScaleMouseEntered(TavViewDragEdgeToScale *view) = 0;
    virtual void tavViewDragEdgeToScaleMouseExited(TavViewDragEdgeToScale *view) = 0;
    // After every step of an edge drag or a pinch, with the new frame already set.
    virtual void tavViewDragEdgeToScaleMouseScaling(TavViewDragEdgeToScale *view) = 0;
};
