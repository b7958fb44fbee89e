/*
 * Shows one picture in a panel that masks it, fits it by the display type and tells a delegate
 * about the user's edits. The image setting drives the look: initSubView makes missing children,
 * reapplies colours, angles, border and handles from the setting, and fits the picture last.
 * Setting a new picture or a new setting ends with that same layout. m_imageOrigin keeps the
 * picture as given, while m_imageCurrent is the one shown, blurred if the setting asks for it. The
 * delegate may be null, so it is checked before each call.
 */
#include "canvas/VoViewCropImage.h"

#include "design/PictureFit.h"
#include "canvas/TavViewMouseLighted.h"
#include "canvas/VoViewCropImageDelegate.h"
#include "imaging/ImageMethods.h"
#include "platform/ImageFileReader.h"
#include "platform/Localization.h"
#include "records/ScreenScale.h"

#include <QMenu>

#include <algorithm>
#include <cmath>

namespace {

// One picture turn runs at a time, so all holders share it.
double s_rotationAtBegin = 0.0;

constexpr double kSelectedBorderWidth = 2.0;

QSizeF pointSize(const QImage &image)
{
    // Turns pixels into points: 400 by 200 pixels with a ratio of 2 make 200 by 100.
    return QSizeF(image.size()) / image.devicePixelRatio();
}

double ratioOf(double changed, double old)
{
    // An old value of 0 gives 0, which keeps infinities out of the ratios sent to the delegate.
    return old == 0.0 ? 0.0 : changed / old;
}

} // namespace

VoViewCropImage::VoViewCropImage(const QRectF &frame, QGraphicsItem *parent)
    : VoViewCropImage(PictureViewGestures(), frame, parent)
{
}

VoViewCropImage::VoViewCropImage(PictureViewGestures gestures, const QRectF &frame, QGraphicsItem *parent)
    : TavViewDragEdgeToScale(OwnLayout(), frame, parent), m_pictureViewGestures(gestures)
{
    // The defaults come first because the layout reads the edge width and the selected flag.
    VoViewCropImage::initValue();
    VoViewCropImage::initSubView();
}

VoViewCropImage::~VoViewCropImage() = default;

QSizeF VoViewCropImage::fittedSize(ImageDisplayType type, const QSizeF &pictureSize, const QSizeF &panelSize)
{
    return PictureFit::fittedSize(type, pictureSize, panelSize);
}

void VoViewCropImage::setImageCurrent(const QImage &image)
{
    // The untouched picture is kept so that a later change of blur starts from it and not from one
    // already blurred.
    m_imageOrigin = image;
    m_imageCurrent = image;
    // The caches described the previous picture.
    m_imageSetting->setDictMetadata(std::nullopt);
    m_imageSetting->setDictFileAttr(std::nullopt);
    if (m_imageSetting->imageBlur() != 0.0)
        m_imageCurrent = displayedPicture(image);
    m_imageViewToCrop->setImage(m_imageCurrent);
    ajustImageViewAccordingToImage();
    initSubView();
}

void VoViewCropImage::setImageSetting(const ImageSetting &setting)
{
    // Copied before the assignment, since applySettingChanges compares the old values with the
    // new.
    const ImageSetting old = *m_imageSetting;
    *m_imageSetting = setting;
    applySettingChanges(old);
    initSubView();
}

void VoViewCropImage::setBSelected(bool selected)
{
    m_bSelected = selected;
    setLayerBorderColor(m_imageSetting->colorImageFrame());
    // A selected holder has a fixed border of 2, whatever the setting says. Dragging from the
    // picture view is off for as long as the holder is selected.
    setLayerBorderWidth(selected ? kSelectedBorderWidth : frameBorderWidth());
    if (m_imageViewToCrop != nullptr)
        m_imageViewToCrop->setAllowDrag(!selected);
}

void VoViewCropImage::ajustImageViewAccordingToImage()
{
    switch (m_imageSetting->imageDisplayType()) {
    case ImageDisplayTypeProportion:
        ajustImageViewToProportion();
        break;
    case ImageDisplayTypeCrop:
        ajustImageViewToCropCenter();
        break;
    case ImageDisplayTypeFullfill:
        ajustImageViewToFullfill();
        break;
    }
}

void VoViewCropImage::ajustImageViewToFullfill()
{
    // The panel's frame starts at (0, 0), so it serves unchanged as a frame inside the panel. The
    // picture view scales its axes independently and therefore stretches to it.
    if (!m_imageCurrent.isNull())
        m_imageViewToCrop->setFrame(m_viewPanelDesign->frame());
    m_zoomRatio = QSizeF(1.0, 1.0);
}

void VoViewCropImage::ajustImageViewToCropCenter()
{
    fitPicture(ImageDisplayTypeCrop);
}

void VoViewCropImage::ajustImageViewToProportion()
{
    fitPicture(ImageDisplayTypeProportion);
}

QRectF VoViewCropImage::getCropFrame() const
{
    // This is the panel as seen from the picture: with the picture at (-20, -10) in a panel of 100
    // by 80, the result starts at (20, 10) and measures 100 by 80. The picture's rotation does not
    // enter into it; cropGeometry carries that.
    const QRectF picture = m_imageViewToCrop->frame();
    return QRectF(-picture.topLeft(), m_viewPanelDesign->frame().size());
}

PictureCrop VoViewCropImage::cropGeometry() const
{
    PictureCrop crop;
    crop.pictureFrame = m_imageViewToCrop->frame();
    crop.pictureRotation = m_imageViewToCrop->frameCenterRotation();
    crop.panelSize = m_viewPanelDesign->frame().size();
    crop.sizeOutput = m_imageSetting->sizeOutput();
    crop.bPrintThumbnailAtCorner = m_imageSetting->bPrintThumbnailAtCorner();
    return crop;
}

QImage VoViewCropImage::getCroppedImage(const QImage &source) const
{
    return cropGeometry().croppedImage(source, maxScreenBackingScaleFactor());
}

QMenu *VoViewCropImage::operationMenu()
{
    struct Item
    {
        const char *title;
        void (VoViewCropImage::*action)();
        const char *key;
    };
    // An entry without an action is a dividing line, added to the menu as disabled text.
    static const Item items[] = {
        {"Remove", &VoViewCropImage::deleteSelf, "R"},
        {"Duplicate", &VoViewCropImage::duplicateSelf, "D"},
        {"--------", nullptr, ""},
        {"Proportion", &VoViewCropImage::proportionSelf, "P"},
        {"Crop", &VoViewCropImage::cropSelf, "X"},
        {"Full Fill", &VoViewCropImage::fullfillSelf, "F"},
        {"--------", nullptr, ""},
        {"Layer Top", &VoViewCropImage::layerTopSelf, "T"},
        {"Layer Up", &VoViewCropImage::layerUpSelf, "U"},
        {"Layer Down", &VoViewCropImage::layerDownSelf, "D"},
        {"Layer Bottom", &VoViewCropImage::layerBottomSelf, "B"},
    };
    // The menu has no parent, so the caller has to see to its deletion.
    auto *menu = new QMenu(QStringLiteral("Operation"));
    for (const Item &item : items) {
        QAction *action = menu->addAction(Localization::text(item.title));
        if (item.action == nullptr) {
            action->setEnabled(false);
            continue;
        }
        // An upper-case key stands for the key with Shift, next to the menu modifier.
        action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+") + QLatin1String(item.key)));
        // With this object as the receiver, Qt drops the connection when the holder is destroyed,
        // so a menu that outlives it calls nothing.
        connect(action, &QAction::triggered, this, item.action);
    }
    return menu;
}

// Like the other menu actions below, this changes nothing in the holder itself: it only asks the
// delegate, and without one it has no effect.
void VoViewCropImage::proportionSelf()
{
    if (m_delegateVoViewCropImage != nullptr)
        m_delegateVoViewCropImage->VoViewCropImageDelegateProportion(this);
}

void VoViewCropImage::cropSelf()
{
    if (m_delegateVoViewCropImage != nullptr)
        m_delegateVoViewCropImage->VoViewCropImageDelegateCrop(this);
}

void VoViewCropImage::fullfillSelf()
{
    if (m_delegateVoViewCropImage != nullptr)
        m_delegateVoViewCropImage->VoViewCropImageDelegateFullfill(this);
}

void VoViewCropImage::deleteSelf()
{
    if (m_delegateVoViewCropImage != nullptr)
        m_delegateVoViewCropImage->VoViewCropImageDelegateDelete(this);
}

void VoViewCropImage::duplicateSelf()
{
    if (m_delegateVoViewCropImage != nullptr)
        m_delegateVoViewCropImage->VoViewCropImageDelegateDuplicate(this);
}

void VoViewCropImage::layerTopSelf()
{
    if (m_delegateVoViewCropImage != nullptr)
        m_delegateVoViewCropImage->VoViewCropImageDelegateLayerTop(this);
}

void VoViewCropImage::layerUpSelf()
{
    if (m_delegateVoViewCropImage != nullptr)
        m_delegateVoViewCropImage->VoViewCropImageDelegateLayerUp(this);
}

void VoViewCropImage::layerDownSelf()
{
    if (m_delegateVoViewCropImage != nullptr)
        m_delegateVoViewCropImage->VoViewCropImageDelegateLayerDown(this);
}

void VoViewCropImage::layerBottomSelf()
{
    if (m_delegateVoViewCropImage != nullptr)
        m_delegateVoViewCropImage->VoViewCropImageDelegateLayerBottom(this);
}

// The point is not looked at. With gestures forbidden, the holder and everything inside it drop
// out of the surrounding view's search, which goes on to what lies beneath.
ViewItem *VoViewCropImage::hitTest(const QPointF &)
{
    return m_bForbidAllGesture ? nullptr : this;
}

void VoViewCropImage::handleRotationGestureMapView(GestureState state, double rotation)
{
    if (state == GestureState::Began) {
        // The gesture reports totals since its start, so each change is added to this starting
        // angle and not to the current one; a change sent twice gives the same angle.
        s_rotationAtBegin = m_imageViewToCrop->frameCenterRotation();
        return;
    }
    if (state != GestureState::Changed)
        return;
    // Keeps whole degrees within one turn, with the sign: 350 + 15.7 = 365.7 becomes 365 and then
    // 5, while -370.5 becomes -370 and then -10.
    const double degrees = std::fmod(std::trunc(s_rotationAtBegin + rotation), 360.0);
    m_imageViewToCrop->setFrameCenterRotation(degrees);
    // Stored as well, because initSubView sets the picture's angle from the setting and would
    // otherwise turn it back.
    m_imageSetting->setRotateDegreeImage(degrees);
    if (m_bSelected && m_delegateVoViewCropImage != nullptr)
        m_delegateVoViewCropImage->VoViewCropImageDelegateSelected(this);
}

void VoViewCropImage::handlePanGestureImageViewEdge(ViewItem *view, GestureState state, const QPointF &scenePos)
{
    // The position in m_handles is cast to an EdgeDragGeometry::Handle below, so the order of the
    // set has to match that enum. A view that is not a handle is ignored.
    const int index = m_handles.indexOf(view);
    if (index < 0)
        return;
    if (state == GestureState::Began) {
        beginHandleDrag(scenePos);
        if (m_delegateVoViewCropImage != nullptr)
            m_delegateVoViewCropImage->VoViewCropImageDelegateDragEdgeToScaleBegin(view);
        return;
    }
    // Each state after the start takes a step, the end included. The report needs the frame from
    // before the step as well as the one that frame() gives afterwards.
    const QRectF old = stepHandleDrag(EdgeDragGeometry::Handle(index), scenePos, 2 * m_widthEdge,
                                      !m_bUnlockWidthHeightWhenDragEdge);
    reportHandleStep(index, state, old, frame());
}

void VoViewCropImage::tavViewDragEdgeToScaleMouseEntered(TavViewDragEdgeToScale *view)
{
    if (view != this)
        return;
    const RgbaColor frameColor = m_imageSetting->colorImageFrame();
    // The border takes the opposite of the frame colour: (0.2, 0.4, 1) gives (0.8, 0.6, 0). Alpha
    // is fixed at 1, so it shows even when the frame colour is transparent.
    setLayerBorderColor(RgbaColor(1 - frameColor.redComponent(), 1 - frameColor.greenComponent(),
                                  1 - frameColor.blueComponent(), 1.0));
    if (layerBorderWidth() == 0.0)
        setLayerBorderWidth(1.0);
}

void VoViewCropImage::tavViewDragEdgeToScaleMouseExited(TavViewDragEdgeToScale *view)
{
    if (view != this)
        return;
    setLayerBorderColor(m_imageSetting->colorImageFrame());
    setLayerBorderWidth(frameBorderWidth());
    // Brings back the width of 2 for a selected holder, which the line above has replaced with the
    // setting's width.
    setBSelected(m_bSelected);
}

void VoViewCropImage::tavViewDragEdgeToScaleMouseScaling(TavViewDragEdgeToScale *)
{
}

void VoViewCropImage::dropComplete(DragDropImageView *, const QString &filePath)
{
    // If the reader hands back a null image, takeDroppedPicture returns early and the present
    // picture and path stay as they are.
    takeDroppedPicture(ImageFileReader::read(filePath), filePath);
}

void VoViewCropImage::dropImageComplete(DragDropImageView *, const QImage &image)
{
    takeDroppedPicture(image, QString());
}

void VoViewCropImage::tavViewMouseLightedDelegateMouseEntered(TavViewMouseLighted *view)
{
    m_handles.pointerEntered(view, m_bForbidMouseInOutCursor);
}

void VoViewCropImage::tavViewMouseLightedDelegateMouseExited(TavViewMouseLighted *view)
{
    EdgeHandleSet::pointerExited(view);
}

void VoViewCropImage::initValue()
{
    m_bSelected = false;
    m_bUnlockWidthHeightWhenDragEdge = false;
    m_bForbidMouseInOutCursor = false;
    m_bForbidAllGesture = false;
    m_widthEdge = 4.0;
    m_zoomRatio = QSizeF(1.0, 1.0);
}

void VoViewCropImage::initSubView()
{
    const QSizeF size = frame().size();
    // The setting is a share of half the shorter side: 0.5 on a frame of 200 by 100 gives a radius
    // of 25.
    setLayerCornerRadius(m_imageSetting->radiusPercentX() * std::min(size.width(), size.height()) * 0.5);
    setLayerBackgroundColor(m_imageSetting->colorBackground());
    setFrameCenterRotation(m_imageSetting->rotateDegreeFrame());
    makeChildren();
    // Comes after makeChildren, because it also switches dragging on the picture view and skips
    // that while the view is null.
    setBSelected(m_bSelected);
    const QRectF whole(QPointF(0, 0), size);
    m_viewPanelDesign->setFrame(whole);
    m_imageViewToCrop->setOpacity(m_imageSetting->imageAlpha());
    // The picture starts out covering the whole panel. The fit at the end replaces this frame, but
    // with no picture to fit it stays.
    m_imageViewToCrop->setFrame(whole);
    m_imageViewToCrop->setFrameCenterRotation(m_imageSetting->rotateDegreeImage());
    m_handles.layOut(this, this,
                     [this](ViewItem *handle, GestureState state, QPointF scenePos) {
                         handlePanGestureImageViewEdge(handle, state, scenePos);
                     },
                     EdgeHandleSet::Shown::TopRightOnly, size, m_widthEdge);
    ajustImageViewAccordingToImage();
}

void VoViewCropImage::makeChildren()
{
    const QRectF whole(QPointF(0, 0), frame().size());
    if (m_viewPanelDesign == nullptr) {
        m_viewPanelDesign = new ViewItem(whole);
        // The picture overhangs the panel when cropped; only the part inside shows.
        m_viewPanelDesign->setMasksToBounds(true);
        addSubview(m_viewPanelDesign);
    }
    if (m_imageViewToCrop == nullptr) {
        m_imageViewToCrop = new DragDropImageView(whole);
        m_imageViewToCrop->setDelegate(this);
        m_imageViewToCrop->setLayerBackgroundColor(RgbaColor::clear());
        m_imageViewToCrop->setLayerBorderColor(RgbaColor(1, 0, 0, 1));
        // The frame from the fit decides the proportions, so the image only has to fill it. For
        // full fill this is what stretches the picture.
        m_imageViewToCrop->setImageScaling(DragDropImageView::ImageScaling::AxesIndependently);
        m_imageViewToCrop->setAllowDrop(true);
        m_imageViewToCrop->setAllowDrag(m_pictureViewGestures.allowDrag);
        m_viewPanelDesign->addSubview(m_imageViewToCrop);
        // Without this connection hasRotationGesture is false, unless a handler is attached
        // elsewhere, and the picture view does not take a turn.
        if (m_pictureViewGestures.turnsByGesture)
            connect(m_imageViewToCrop, &ViewItem::rotationGesture, this,
                    [this](ViewItem *, GestureState state, double rotation, QPointF) {
                        handleRotationGestureMapView(state, rotation);
                    });
    }
}

void VoViewCropImage::fitPicture(ImageDisplayType type)
{
    if (!m_imageCurrent.isNull()) {
        const QSizeF panel = m_viewPanelDesign->frame().size();
        m_imageViewToCrop->setFrame(PictureFit::fittedFrame(type, pointSize(m_imageCurrent), panel));
    }
    m_zoomRatio = QSizeF(1.0, 1.0);
}

// A picture dropped without a file has no source path: the picture itself is the source.
void VoViewCropImage::takeDroppedPicture(const QImage &image, const QString &filePath)
{
    if (image.isNull() || image.width() == 0)
        return;
    // The path and the picture are both in place before the delegate hears of the drop, so it can
    // read the holder's new state.
    m_imageSetting->setFileFullPath(filePath);
    setImageCurrent(image);
    ajustImageViewAccordingToImage();
    if (m_delegateVoViewCropImage != nullptr)
        m_delegateVoViewCropImage->VoViewCropImageDelegateDropComplete(this, filePath);
}

double VoViewCropImage::frameBorderWidth() const
{
    const QSizeF size = frame().size();
    // The setting is a percentage of half the shorter side: 10 on a frame of 200 by 100 gives 10 /
    // 100 * 100 * 0.5 = 5.
    return m_imageSetting->widthImageFrame() / 100 * std::min(size.width(), size.height()) * 0.5;
}

// A blur costs in proportion to the pixels it covers, so a picture larger than it is shown
// is blurred on a copy reduced to the shown size, the radius reduced with it.
QImage VoViewCropImage::displayedPicture(const QImage &picture) const
{
    const double radius = m_imageSetting->imageBlur() * 100;
    const QSizeF panel = m_viewPanelDesign != nullptr ? m_viewPanelDesign->frame().size() : QSizeF();
    // Without a panel size there is no shown size to reduce to, so the picture is blurred at full
    // size.
    if (panel.isEmpty() || picture.isNull())
        return ImageMethods::gaussianBlurOfRadiusWithImage(picture, radius);
    const QSizeF shown = fittedSize(m_imageSetting->imageDisplayType(), pointSize(picture), panel)
                       * maxScreenBackingScaleFactor();
    // The larger factor keeps both axes at least as large as shown when they scale differently. A
    // picture of 4000 by 2000 pixels shown at 800 by 400 gives 0.2, so a radius of 20 becomes 4.
    const double factor = std::max(shown.width() / picture.width(), shown.height() / picture.height());
    if (factor >= 1.0)
        return ImageMethods::gaussianBlurOfRadiusWithImage(picture, radius);
    // A very thin picture could round down to nothing and scale to a null image: 2 rows at 0.2
    // make 0.4, which rounds to 0, so 1 is the floor.
    const QSize reduced(std::max(1, int(std::lround(picture.width() * factor))),
                        std::max(1, int(std::lround(picture.height() * factor))));
    const QImage small = picture.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return ImageMethods::gaussianBlurOfRadiusWithImage(small, radius * factor);
}

void VoViewCropImage::applySettingChanges(const ImageSetting &old)
{
    const ImageSetting &now = *m_imageSetting;
    if (old.colorImageFrame() != now.colorImageFrame())
        setLayerBorderColor(now.colorImageFrame());
    if (old.colorBackground() != now.colorBackground())
        m_viewPanelDesign->setLayerBackgroundColor(now.colorBackground());
    if (old.widthImageFrame() != now.widthImageFrame())
        setLayerBorderWidth(frameBorderWidth());
    if (old.imageDisplayType() != ImageDisplayTypeProportion && now.imageDisplayType() == ImageDisplayTypeProportion)
        ajustImageViewToProportion();
    if (old.imageDisplayType() != ImageDisplayTypeCrop && now.imageDisplayType() == ImageDisplayTypeCrop)
        ajustImageViewToCropCenter();
    if (old.imageDisplayType() != ImageDisplayTypeFullfill && now.imageDisplayType() == ImageDisplayTypeFullfill)
        ajustImageViewToFullfill();
    if (old.imageBlur() != now.imageBlur()) {
        // Each blur starts from the original, so blurs do not add up and a setting of 0 brings the
        // untouched picture back.
        m_imageCurrent = now.imageBlur() != 0.0 ? displayedPicture(m_imageOrigin) : m_imageOrigin;
        m_imageViewToCrop->setImage(m_imageCurrent);
    }
}

void VoViewCropImage::reportHandleStep(int index, GestureState state, const QRectF &old, const QRectF &resized)
{
    VoViewCropImageDelegate *delegate = m_delegateVoViewCropImage;
    if (delegate == nullptr)
        return;
    if (m_bSelected) {
        // The position is sent as its change relative to the old value, the size as new over old:
        // going from (100, 50, 200, 100) to (90, 50, 210, 100) gives (-0.1, 0, 1.05, 1).
        const QRectF ratio(ratioOf(resized.x() - old.x(), old.x()), ratioOf(resized.y() - old.y(), old.y()),
                           ratioOf(resized.width(), old.width()), ratioOf(resized.height(), old.height()));
        delegate->VoViewCropImageDelegateDragEdgeToScaleChange(this, ratio);
    }
    if (state == GestureState::Changed && m_bSelected)
        delegate->VoViewCropImageDelegateSelected(this);
    // Unlike the reports above, the end is sent whether or not the holder is selected.
    if (state == GestureState::Ended) {
        const EdgeDragGeometry::Sides sides = EdgeDragGeometry::sides(EdgeDragGeometry::Handle(index));
        delegate->VoViewCropImageDelegateDragEdgeToScaleEnd(this, sides.left, sides.right, sides.top, sides.bottom);
    }
}
