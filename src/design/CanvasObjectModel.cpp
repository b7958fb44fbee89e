/*
 * Turns a stored object into a drawing or a rescaled copy. Text is loaded into a temporary
 * document for each call, laid out there and then measured or painted, so the object itself stays
 * unchanged. Painting and bounds share painterInput and placement, which keeps the reported box in
 * line with what is drawn.
 */
#include "design/CanvasObjectModel.h"

#include "design/CanvasObjectGeometry.h"
#include "design/CanvasObjectPainter.h"
#include "design/RichTextDocument.h"
#include "design/TextScaling.h"
#include "design/YUpGeometry.h"

#include <QPainter>
#include <QTextDocument>

namespace {

void load(const RichText &text, QTextDocument &document)
{
    RichTextDocument::prepare(document);
    text.writeTo(document);
}

} // namespace

QRectF CanvasObjectModel::frame() const
{
    return CanvasObjectGeometry::frameAround(imageSetting.pointCenter(), size);
}

CanvasObjectModel CanvasObjectModel::rescaled(const QSizeF &zoom) const
{
    CanvasObjectModel result = *this;
    result.imageSetting.setPointCenter(CanvasObjectGeometry::scaledCenter(imageSetting.pointCenter(), zoom));
    if (objectType == ObjectTypeImage) {
        result.size = CanvasObjectGeometry::scaledSize(size, zoom);
        return result;
    }
    QTextDocument document;
    load(text, document);
    // Fonts are scaled before the layout below, because the new size is measured from the enlarged
    // or reduced text.
    TextScaling::scaleFontSize(document, CanvasObjectGeometry::fontFactor(zoom));
    result.text = RichText::fromDocument(document);
    result.size = CanvasObjectGeometry::textObjectSize(RichTextDocument::layOutUnwrapped(document), !result.text.isEmpty());
    return result;
}

void CanvasObjectModel::paint(QPainter &painter, double canvasHeight) const
{
    QTextDocument document;
    CanvasObjectPainter::Input input = painterInput();
    if (objectType != ObjectTypeImage) {
        load(text, document);
        RichTextDocument::layOutUnwrapped(document);
        // The input only points at the local document, which must outlive the paint call below.
        input.text = &document;
    }
    painter.save();
    // Combined with the painter's present transform, not put in its place, so a caller's shift,
    // such as that of an overlay piece, still applies.
    painter.setTransform(placement(canvasHeight), true);
    // Multiplied, so a fade already set on the painter is kept: 0.5 with an alpha of 0.5 draws at
    // 0.25.
    painter.setOpacity(painter.opacity() * imageSetting.imageAlpha());
    CanvasObjectPainter::paint(painter, input);
    painter.restore();
}

QRectF CanvasObjectModel::drawnBounds(double canvasHeight) const
{
    // The outline is turned first and boxed afterwards: a 100 by 100 frame turned by 45 degrees
    // needs a box about 141 wide.
    return placement(canvasHeight).map(CanvasObjectPainter::drawnOutline(painterInput())).boundingRect();
}

CanvasObjectPainter::Input CanvasObjectModel::painterInput() const
{
    CanvasObjectPainter::Input input;
    input.objectType = objectType;
    input.size = size;
    // These pointers refer to this object's own members, so the input must not be used after the
    // object is gone or moved.
    input.setting = &imageSetting;
    input.pictureSetting = &pictureSetting;
    input.picture = &picture;
    return input;
}

QTransform CanvasObjectModel::placement(double canvasHeight) const
{
    return YUpGeometry::frameTransform(frame(), canvasHeight, imageSetting.rotateDegreeFrame());
}
