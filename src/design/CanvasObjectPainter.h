#pragma once

#include "design/ObjectType.h"
#include "records/ImageSetting.h"

#include <QImage>
#include <QPolygonF>
#include <QSizeF>
#include <QTransform>

class QPainter;
class QTextDocument;

// Draws one canvas object from its model, the same on the screen and into an output
// image: the frame style of its settings (background, rounded corners, border), its text
// or its picture as the picture holder fits, turns and fades it, and, on the screen only,
// the marks of interaction. Everything it needs comes in as arguments; it keeps no state.
class CanvasObjectPainter
{
public:
    // What only the screen shows.
    struct Marks
    {
        // The selection border of the object's overlay.
        bool selected = false;
        // An image object without a picture shows the empty place for one.
        bool placeholder = false;
        bool placeholderTakesDrops = false;
        double placeholderLineWidth = 1.0;
        // A picture is being dragged over the image object.
        bool dropHighlight = false;
    };

    struct Input
    {
        ObjectType objectType = ObjectTypeText;
        QSizeF size;
        const ImageSetting *setting = nullptr;
        // The laid-out text of a text object; none when something else draws the text
        // (the editor while the text is being edited).
        const QTextDocument *text = nullptr;
        // The picture holder of an image object.
        const ImageSetting *pictureSetting = nullptr;
        const QImage *picture = nullptr;
        Marks marks;
    };

    // The selection border's colour.
    static RgbaColor selectionColor();

    // Draws in the object's own coordinates: origin at the top-left corner of its frame,
    // y down, not turned. Placing, turning and the object's opacity are the caller's.
    static void paint(QPainter &painter, const Input &input);
    // Everything paint draws but the screen's marks lies inside this outline, in the same
    // coordinates: the frame, or for an image object its picture holder's frame as the
    // holder turns it, which may reach beyond the object's frame.
    static QPolygonF drawnOutline(const Input &input);

private:
    // From the picture holder's coordinates to the object's.
    static QTransform holderTransform(const Input &input);
    static void paintText(QPainter &painter, const Input &input);
    static void paintPicture(QPainter &painter, const Input &input);
    static void paintPictureView(QPainter &painter, const Input &input, const QRectF &bounds);
};
