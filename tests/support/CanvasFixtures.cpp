/*
 * Adds an image object with empty text through the canvas and then sizes it, and reads font sizes
 * back from an object's text storage.
 */
#include "support/CanvasFixtures.h"

#include "canvas/HnTextView.h"
#include "canvas/WqWatermarkView.h"
#include "support/RichTextFixtures.h"

std::shared_ptr<HnTextView> CanvasFixtures::image(WqWatermarkView &canvas, const QPointF &center, const QSizeF &size)
{
    auto object = canvas.addText(QString(), center, ObjectTypeImage);
    object->setFrame(QRectF(QPointF(0, 0), size));
    return object;
}

double CanvasFixtures::fontSize(const HnTextView &object)
{
    // The list of sizes must not be empty, as constFirst needs an element.
    return RichTextFixtures::sizesOf(*object.textStorage()).constFirst();
}
