#pragma once

#include "canvas/DragDropImageViewDelegate.h"
#include "canvas/EdgeHandleSet.h"
#include "canvas/TavViewDragEdgeToScale.h"
#include "canvas/TavViewDragEdgeToScaleDelegate.h"
#include "design/PictureCrop.h"
#include "records/ImageSetting.h"

#include <QImage>
#include <QSizeF>

#include <memory>

class QMenu;
class VoViewCropImageDelegate;

// The picture holder: shows a picture fitted, cropped or stretched into its frame by the
// display type of its ImageSetting, blurred and turned, with the setting's frame style,
// and renders the visible part at an output size. It builds its own handles (only the
// top-right one is shown) and takes every pointer event inside it for itself, so the
// views around it handle clicks and drags; dropped files still reach the picture.
class VoViewCropImage : public TavViewDragEdgeToScale,
                        public TavViewDragEdgeToScaleDelegate,
                        public DragDropImageViewDelegate
{
    Q_OBJECT

public:
    explicit VoViewCropImage(const QRectF &frame = QRectF(), QGraphicsItem *parent = nullptr);
    ~VoViewCropImage() override;

    // The size the picture takes in a panel of the given size for a display type.
    static QSizeF fittedSize(ImageDisplayType type, const QSizeF &pictureSize, const QSizeF &panelSize);

    ViewItem *viewPanelDesign() const { return m_viewPanelDesign; }
    DragDropImageView *imageViewToCrop() const { return m_imageViewToCrop; }
    const QImage &imageCurrent() const { return m_imageCurrent; }
    virtual void setImageCurrent(const QImage &image);
    const QImage &imageOrigin() const { return m_imageOrigin; }
    void setImageOrigin(const QImage &image) { m_imageOrigin = image; }
    const ImageSetting &imageSetting() const { return *m_imageSetting; }
    ImageSetting &imageSetting() { return *m_imageSetting; }
    // Takes the setting's values into the holder's own record.
    virtual void setImageSetting(const ImageSetting &setting);
    VoViewCropImageDelegate *delegateVoViewCropImage() const { return m_delegateVoViewCropImage; }
    void setDelegateVoViewCropImage(VoViewCropImageDelegate *delegate) { m_delegateVoViewCropImage = delegate; }
    bool bSelected() const { return m_bSelected; }
    void setBSelected(bool selected);
    bool bUnlockWidthHeightWhenDragEdge() const { return m_bUnlockWidthHeightWhenDragEdge; }
    void setBUnlockWidthHeightWhenDragEdge(bool unlock) { m_bUnlockWidthHeightWhenDragEdge = unlock; }
    bool bForbidMouseInOutCursor() const { return m_bForbidMouseInOutCursor; }
    void setBForbidMouseInOutCursor(bool forbid) { m_bForbidMouseInOutCursor = forbid; }
    bool bForbidAllGesture() const { return m_bForbidAllGesture; }
    void setBForbidAllGesture(bool forbid) { m_bForbidAllGesture = forbid; }
    double widthEdge() const { return m_widthEdge; }
    void setWidthEdge(double width) { m_widthEdge = width; }
    QSizeF zoomRatio() const { return m_zoomRatio; }
    void setZoomRatio(const QSizeF &ratio) { m_zoomRatio = ratio; }
    const EdgeHandleSet &handles() const { return m_handles; }
    TavViewMouseLighted *handle(EdgeDragGeometry::Handle which) const { return m_handles.handle(which); }

    // The fits; each sets zoomRatio to (1, 1).
    void ajustImageViewAccordingToImage();
    void ajustImageViewToFullfill();
    void ajustImageViewToCropCenter();
    void ajustImageViewToProportion();
    // The visible part of the picture in the picture view's coordinates.
    QRectF getCropFrame() const;
    // What the holder shows of its picture, for rendering on any thread.
    PictureCrop cropGeometry() const;
    // The visible part of the source drawn at the setting's output size (pixels).
    QImage getCroppedImage(const QImage &source) const;
    // A new menu, owned by the caller, whose items report to the delegate.
    QMenu *operationMenu();
    void proportionSelf();
    void cropSelf();
    void fullfillSelf();
    void deleteSelf();
    void duplicateSelf();
    void layerTopSelf();
    void layerUpSelf();
    void layerDownSelf();
    void layerBottomSelf();

    // Every point belongs to the holder, unless it takes no part in hit testing.
    ViewItem *hitTest(const QPointF &pointInParent) override;
    // The picture turns by the gesture's total since it began.
    void handleRotationGestureMapView(GestureState state, double rotation);
    void handlePanGestureImageViewEdge(ViewItem *view, GestureState state, const QPointF &scenePos);

    void tavViewDragEdgeToScaleMouseEntered(TavViewDragEdgeToScale *view) override;
    void tavViewDragEdgeToScaleMouseExited(TavViewDragEdgeToScale *view) override;
    void tavViewDragEdgeToScaleMouseScaling(TavViewDragEdgeToScale *view) override;
    void dropComplete(DragDropImageView *view, const QString &filePath) override;
    void dropImageComplete(DragDropImageView *view, const QImage &image) override;
    void tavViewMouseLightedDelegateMouseEntered(TavViewMouseLighted *view) override;
    void tavViewMouseLightedDelegateMouseExited(TavViewMouseLighted *view) override;

protected:
    // How the picture view takes part in gestures: a holder's picture turns with a
    // rotation gesture and may be dragged out; a picture under a design canvas does
    // neither.
    struct PictureViewGestures
    {
        bool turnsByGesture = true;
        bool allowDrag = true;
    };
    VoViewCropImage(PictureViewGestures gestures, const QRectF &frame, QGraphicsItem *parent);

    void initValue() override;
    void initSubView() override;
    // The holder's record itself, for a view that shares it.
    const std::shared_ptr<ImageSetting> &sharedImageSetting() const { return m_imageSetting; }

private:
    void makeChildren();
    void fitPicture(ImageDisplayType type);
    void takeDroppedPicture(const QImage &image, const QString &filePath);
    double frameBorderWidth() const;
    QImage displayedPicture(const QImage &picture) const;
    void applySettingChanges(const ImageSetting &old);
    void reportHandleStep(int index, GestureState state, const QRectF &old, const QRectF &resized);

    ViewItem *m_viewPanelDesign = nullptr;
    DragDropImageView *m_imageViewToCrop = nullptr;
    QImage m_imageCurrent;
    QImage m_imageOrigin;
    PictureViewGestures m_pictureViewGestures;
    std::shared_ptr<ImageSetting> m_imageSetting = std::make_shared<ImageSetting>();
    VoViewCropImageDelegate *m_delegateVoViewCropImage = nullptr;
    bool m_bSelected = false;
    bool m_bUnlockWidthHeightWhenDragEdge = false;
    bool m_bForbidMouseInOutCursor = false;
    bool m_bForbidAllGesture = false;
    double m_widthEdge = 4.0;
    QSizeF m_zoomRatio{1.0, 1.0};
    EdgeHandleSet m_handles;
};
