#pragma once

#include <QRectF>
#include <QString>

class ViewItem;
class VoViewCropImage;

// Told about a picture holder's handle drags, menu choices, selection steps and drops.
// Non-owning: the holder's creator sets it. A delegate with nothing to do for a report
// implements it as doing nothing.
class VoViewCropImageDelegate
{
public:
    virtual ~VoViewCropImageDelegate() = default;

    // The argument is the handle being dragged, not the holder.
    virtual void VoViewCropImageDelegateDragEdgeToScaleBegin(ViewItem *handle) = 0;
    // The ratio holds the relative change of the origin ((new - old) / old per axis, 0 for
    // an old origin of 0) and the width and height ratios (new / old).
    virtual void VoViewCropImageDelegateDragEdgeToScaleChange(VoViewCropImage *holder, const QRectF &scaleRatio) = 0;
    virtual void VoViewCropImageDelegateDragEdgeToScaleEnd(VoViewCropImage *holder, bool bDragLeft, bool bDragRight,
                                                           bool bDragTop, bool bDragBottom) = 0;
    virtual void VoViewCropImageDelegateDelete(VoViewCropImage *holder) = 0;
    virtual void VoViewCropImageDelegateDuplicate(VoViewCropImage *holder) = 0;
    virtual void VoViewCropImageDelegateLayerTop(VoViewCropImage *holder) = 0;
    virtual void VoViewCropImageDelegateLayerUp(VoViewCropImage *holder) = 0;
    virtual void VoViewCropImageDelegateLayerDown(VoViewCropImage *holder) = 0;
    virtual void VoViewCropImageDelegateLayerBottom(VoViewCropImage *holder) = 0;
    virtual void VoViewCropImageDelegateProportion(VoViewCropImage *holder) = 0;
    virtual void VoViewCropImageDelegateCrop(VoViewCropImage *holder) = 0;
    virtual void VoViewCropImageDelegateFullfill(VoViewCropImage *holder) = 0;
    // After a step of a handle drag or of a picture turn, while the holder is selected.
    virtual void VoViewCropImageDelegateSelected(VoViewCropImage *holder) = 0;
    // A dropped picture has become the picture: from the file at the path, or dropped as
    // image data (the path is empty then).
    virtual void VoViewCropImageDelegateDropComplete(VoViewCropImage *holder, const QString &filePath) = 0;
};
