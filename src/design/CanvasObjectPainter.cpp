/*
 * Draws one object in its own coordinates, with the origin at its top-left corner and y down; the
 * caller has already placed, turned and faded the painter. paint picks the text or the picture
 * route by type. The picture route nests two transforms, the holder's turn and then the picture
 * view's frame and turn, with a clip at each level. Selection marks come last, after the clips are
 * lifted. drawnOutline reuses the holder's transform, so bounds follow the same turn as the
 * drawing.
 */
#include "design/CanvasObjectPainter.h"

#include "design/CanvasObjectGeometry.h"
#include "design/DropTargetDrawing.h"
#include "design/LayerDrawing.h"
#include "design/PictureFit.h"
#include "design/RichTextDocument.h"
#include "design/YUpGeometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The selection border is this much wider than the object's own border.
constexpr double kSelectionExtraWidth = 2.0;

QPainterPath roundedPath(const QRectF &bounds, double radius)
{
    QPainterPath path;
    const double r = LayerDrawing::clampedRadius(radius, bounds);
    path.addRoundedRect(bounds, r, r);
    return path;
}

QSizeF pointSize(const QImage &image)
{
    // A 200 by 100 pixel image with a device pixel ratio of 2 counts as 100 by 50 points.
    return QSizeF(image.size()) / image.devicePixelRatio();
}

} // namespace

RgbaColor CanvasObjectPainter::selectionColor()
{
    return RgbaColor(0.0, 1.0, 0.0, 1.0);
}

void CanvasObjectPainter::paint(QPainter &painter, const Input &input)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (input.objectType == ObjectTypeImage)
        paintPicture(painter, input);
    else
        paintText(painter, input);
    painter.restore();
}

// A text object styles its own layer, which clips the text to its rounded bounds.
void CanvasObjectPainter::paintText(QPainter &painter, const Input &input)
{
    const ImageSetting &setting = *input.setting;
    const QRectF bounds(QPointF(0, 0), input.size);
    const double radius = CanvasObjectGeometry::cornerRadius(setting.radiusPercentX(), input.size);
    const double border = CanvasObjectGeometry::borderWidth(setting.widthImageFrame(), input.size);
    painter.save();
    // Set before the background and text so that both are cut at the rounded corners; the matching
    // restore lifts it before the selection border.
    painter.setClipPath(roundedPath(bounds, radius), Qt::IntersectClip);
    LayerDrawing::fillBackground(painter, bounds, radius, setting.colorBackground());
    if (input.text != nullptr) {
        painter.save();
        // Shifts the text by the left half of the padding that textObjectSize adds to the width;
        // the inner save and restore keep the shift off the border.
        painter.translate(CanvasObjectGeometry::kTextPadding, 0.0);
        RichTextDocument::draw(*input.text, painter);
        painter.restore();
    }
    LayerDrawing::strokeBorder(painter, bounds, radius, border, setting.colorImageFrame());
    painter.restore();
    if (input.marks.selected)
        LayerDrawing::strokeBorder(painter, bounds, radius, border + kSelectionExtraWidth, selectionColor());
}

// An image object is its picture holder: the holder's own layer, the panel that cuts the
// picture off at its edges, and the picture view inside it, which carries the object's
// frame style.
void CanvasObjectPainter::paintPicture(QPainter &painter, const Input &input)
{
    const ImageSetting &holder = *input.pictureSetting;
    const QRectF bounds(QPointF(0, 0), input.size);
    const double holderRadius = CanvasObjectGeometry::cornerRadius(holder.radiusPercentX(), input.size);
    painter.save();
    painter.setTransform(holderTransform(input), true);
    LayerDrawing::fillBackground(painter, bounds, holderRadius, holder.colorBackground());
    painter.save();
    // This clip is the plain rectangle, so the holder's corner radius shapes its background and
    // border but does not cut the picture.
    painter.setClipRect(bounds, Qt::IntersectClip);
    paintPictureView(painter, input, bounds);
    painter.restore();
    // Unlike borderWidth, this has no one-point minimum: a width of 1 on a 100 by 100 object gives
    // 0.5.
    const double holderBorder = holder.widthImageFrame() / 100 * std::min(input.size.width(), input.size.height()) * 0.5;
    LayerDrawing::strokeBorder(painter, bounds, holderRadius, holderBorder, holder.colorImageFrame());
    painter.restore();
    // The holder's turn has been restored away by now, so the selection follows the object's own
    // frame, with square corners.
    if (input.marks.selected)
        LayerDrawing::strokeBorder(painter, bounds, 0.0, kSelectionExtraWidth, selectionColor());
}

QPolygonF CanvasObjectPainter::drawnOutline(const Input &input)
{
    const QPolygonF frame(QRectF(QPointF(0, 0), input.size));
    // The picture view needs no share in the outline, because paintPicture clips it to these same
    // bounds.
    return input.objectType == ObjectTypeImage ? holderTransform(input).map(frame) : frame;
}

QTransform CanvasObjectPainter::holderTransform(const Input &input)
{
    const QRectF bounds(QPointF(0, 0), input.size);
    return YUpGeometry::frameTransform(bounds, input.size.height(), input.pictureSetting->rotateDegreeFrame());
}

void CanvasObjectPainter::paintPictureView(QPainter &painter, const Input &input, const QRectF &panel)
{
    const ImageSetting &holder = *input.pictureSetting;
    const ImageSetting &setting = *input.setting;
    const QImage &picture = *input.picture;
    // Without a picture there is nothing to fit, so the view fills the panel and a placeholder
    // gets the whole area.
    const QRectF frame = picture.isNull()
        ? panel
        : PictureFit::fittedFrame(holder.imageDisplayType(), pointSize(picture), panel.size());
    const QRectF view(QPointF(0, 0), frame.size());
    const double radius = CanvasObjectGeometry::cornerRadius(setting.radiusPercentX(), frame.size());
    // The border is measured on the object, but the radius on the fitted frame. For a 200 by 200
    // object with a 200 by 100 view, a radius of 0.2 gives 10 from the view's shorter side, and a
    // width of 10 gives 10 from the object's.
    const double border = CanvasObjectGeometry::borderWidth(setting.widthImageFrame(), input.size);

    painter.save();
    painter.setTransform(YUpGeometry::frameTransform(frame, panel.height(), holder.rotateDegreeImage()), true);
    // Multiplies into the object's own alpha, so two alphas of 0.5 show the picture at 0.25; the
    // restore below ends this before the holder's border is drawn.
    painter.setOpacity(painter.opacity() * holder.imageAlpha());
    painter.setClipPath(roundedPath(view, radius), Qt::IntersectClip);
    LayerDrawing::fillBackground(painter, view, radius, setting.colorBackground());
    if (!picture.isNull())
        painter.drawImage(view, picture);
    else if (input.marks.placeholder)
        DropTargetDrawing::drawPlaceholder(painter, view, input.marks.placeholderLineWidth,
                                           input.marks.placeholderTakesDrops);
    // Independent of the branch above: the highlight covers a picture as well as a placeholder.
    if (input.marks.dropHighlight)
        DropTargetDrawing::drawHighlight(painter, view);
    // Drawn after the picture and marks, so they cannot cover the border.
    LayerDrawing::strokeBorder(painter, view, radius, border, setting.colorImageFrame());
    painter.restore();
}
