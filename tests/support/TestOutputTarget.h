#pragma once

#include "panels/OutputTarget.h"
#include "records/TavWatermarkTextProperty.h"

#include <QImage>
#include <QList>
#include <QSizeF>

// A selected cell for the Output tab's tests: it keeps its canvas record and pictures in
// plain fields and counts what the tab asks of it.
class TestOutputTarget : public OutputTarget
{
public:
    TestOutputTarget() = default;
    TestOutputTarget(const QImage &picture, const QSizeF &viewSize) : picture(picture), viewSize(viewSize) {}

    const TavWatermarkTextProperty &canvasWatermarkProperty() const override { return record; }
    void setCanvasWatermarkProperty(const TavWatermarkTextProperty &changed) override
    {
        record = changed;
        ++recordsSet;
    }
    QImage currentPicture() const override { return picture; }
    QSizeF pictureViewSize() const override { return viewSize; }
    void showPictureInView(const QImage &shown) override { shownPictures.append(shown); }

    TavWatermarkTextProperty record;
    int recordsSet = 0;
    QImage picture;
    QSizeF viewSize;
    QList<QImage> shownPictures;
};
