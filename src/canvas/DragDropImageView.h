#pragma once

#include "canvas/ViewItem.h"

#include <QImage>

class DragDropImageViewDelegate;
class QMimeData;

// An image view that takes dropped pictures, files and strings and lets its picture be
// dragged out, both as image data and as a PNG file for file managers and other programs.
class DragDropImageView : public ViewItem
{
    Q_OBJECT

public:
    enum class ImageScaling { ProportionallyDown, AxesIndependently };

    explicit DragDropImageView(const QRectF &frame = QRectF(), QGraphicsItem *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    ImageScaling imageScaling() const { return m_imageScaling; }
    void setImageScaling(ImageScaling scaling);
    bool allowDrag() const { return m_allowDrag; }
    void setAllowDrag(bool allow) { m_allowDrag = allow; }
    bool allowDrop() const { return m_allowDrop; }
    void setAllowDrop(bool allow);
    bool bForbidGesture() const { return m_bForbidGesture; }
    void setBForbidGesture(bool forbid) { m_bForbidGesture = forbid; }
    DragDropImageViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(DragDropImageViewDelegate *delegate) { m_delegate = delegate; }
    // An acceptable picture is being dragged over the view.
    bool highlight() const { return m_highlight; }

    // What a drag of the picture carries: the picture as image data, and the file URL of
    // the picture written as PNG into the folder (left out when it cannot be written).
    static QMimeData *dragOutMimeData(const QImage &image, const QString &folder);
    // Whether a picture can be made from the data: image data, or an image file's URL.
    static bool canMakeImage(const QMimeData *data);
    static QImage imageFromMimeData(const QMimeData *data);
    // The path that a drop reports: a local file URL's path, else the dropped string.
    static QString droppedPath(const QMimeData *data);

protected:
    void initValue() override;
    void drawContent(QPainter *painter) override;
    bool respondsToMouseDrag() const override;
    void mouseDragged(QGraphicsSceneMouseEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    QRectF imageRect() const;
    void drawPlaceholder(QPainter *painter);
    void drawHighlight(QPainter *painter);
    void setHighlight(bool highlight);
    bool answerDrag(QGraphicsSceneDragDropEvent *event);
    void startDrag(QGraphicsSceneMouseEvent *event);
    QPixmap dragPixmap() const;

    QImage m_image;
    ImageScaling m_imageScaling = ImageScaling::ProportionallyDown;
    bool m_highlight = false;
    bool m_allowDrag = true;
    bool m_allowDrop = true;
    bool m_bForbidGesture = false;
    bool m_draggingOut = false;
    DragDropImageViewDelegate *m_delegate = nullptr;
};
