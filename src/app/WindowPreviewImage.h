#pragma once

#include "design/CanvasDesign.h"

#include <QFutureWatcher>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QWidget>

class QLabel;

// The "Preview" window: the current image with the design drawn over it, a snapshot of
// the moment it was asked for. The window shows the image scaled down to fit, so the
// preview is composed at that display size, never at the image's own: on a worker, the
// image is reduced and the design is drawn over it at that size as the export draws it
// (the canvas's rescale and painter), stretched over the whole image as on the canvas.
// A resize composes the same snapshot again for the new size. Its opener makes it on
// first use and keeps it; closing only hides it.
class WindowPreviewImage : public QWidget
{
    Q_OBJECT

public:
    explicit WindowPreviewImage(QWidget *parent = nullptr);

    // Composes the image (at its own size) and the design (at the canvas's size) for the
    // window's size, replacing what it showed when done.
    void showPreview(const QImage &image, const CanvasDesign &design);

    QLabel *imageViewPreview() const { return m_imageViewPreview; }
    // The composition shown; null before the first.
    QImage previewImage() const { return m_previewImage; }

    // The size in points a picture is shown at in a view: its own (one pixel a point)
    // when it fits, else scaled down to fit, keeping its proportions. Empty when either
    // has no size.
    static QSizeF shownSize(const QSize &pictureSize, const QSizeF &viewSize);
    // The pixels the preview is composed at for that view on a screen of that scale: the
    // shown size in the screen's pixels, never more than the picture's own.
    static QSize compositePixelSize(const QSize &pictureSize, const QSizeF &viewSize, double scale);

Q_SIGNALS:
    // A composition arrived and is shown.
    void previewShown();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void windowDidLoad();
    void initSubView();
    void windowDidResize();
    QSize wantedPixelSize() const;
    // Starts a composition when none is running and the one shown is not for the present
    // snapshot and size; a finished one calls it again to take up what changed meanwhile.
    void composeIfNeeded();
    void finish();

    // A finished composition and why it could not be made, when it could not.
    struct Composition
    {
        QImage image;
        QString failure;
    };
    static Composition composition(const QImage &picture, const CanvasDesign &design, const QSize &size);

    QLabel *m_imageViewPreview = nullptr;
    QImage m_image;
    CanvasDesign m_design;
    QImage m_previewImage;
    // The composition shown or being made: its pixels and the points it is shown at.
    QSize m_composedSize;
    QSizeF m_composedShownSize;
    // Counts the snapshots, so a composition of an earlier one is never shown.
    quint64 m_generation = 0;
    quint64 m_runningGeneration = 0;
    bool m_running = false;
    // Lets go of a running composition when the window goes.
    QFutureWatcher<Composition> m_watcher;
};
