#pragma once

#include "design/CanvasObjectPainter.h"
#include "design/ObjectType.h"
#include "design/RichText.h"
#include "records/ImageSetting.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

class QPainter;

// One canvas object as a value, everything it is drawn from: its type and identifier, its
// settings (centre, rotation and frame style), its size, its text and, for an image
// object, its picture holder's settings and picture. Snapshots of a design are lists of
// these; any thread may read, scale and draw them.
class CanvasObjectModel
{
public:
    ObjectType objectType = ObjectTypeText;
    QString idTextView;
    ImageSetting imageSetting;
    // The frame's size; a text object's follows from its text.
    QSizeF size;
    RichText text;
    ImageSetting pictureSetting;
    QImage picture;

    // The frame in the canvas's coordinates: the size around the centre.
    QRectF frame() const;
    // The object on a canvas rescaled by the zoom: the centre per axis, an image object's
    // size per axis, a text object's fonts by the zoom's font factor and its size from the
    // text that results.
    CanvasObjectModel rescaled(const QSizeF &zoom) const;
    // Draws the object placed, turned and faded on a canvas of that height; the painter's
    // origin is the canvas's top-left corner, y down.
    void paint(QPainter &painter, double canvasHeight) const;
    // The box around everything paint draws, in the same coordinates: the frame as the
    // object is placed and turned, or its picture holder's when that reaches farther.
    QRectF drawnBounds(double canvasHeight) const;

private:
    // What the painter draws from; the text is laid out by the caller.
    CanvasObjectPainter::Input painterInput() const;
    // From the object's own coordinates to the canvas's, y down.
    QTransform placement(double canvasHeight) const;
};
