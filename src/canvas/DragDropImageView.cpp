#include "canvas/DragDropImageView.h"

#include "canvas/DragDropImageViewDelegate.h"
#include "canvas/PathDrawing.h"
#include "design/DropTargetDrawing.h"
#include "design/YUpGeometry.h"
#include "platform/ImageFileReader.h"
#include "platform/ImageTypes.h"
#include "platform/Log.h"

#include <QDir>
#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

const QString kDragOutFileName = QStringLiteral("image.png");

QString firstLocalFile(const QMimeData *data)
{
    if (!data->hasUrls() || data->urls().isEmpty())
        return QString();
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Each drag-out gets a folder of its own, so a program still reading an earlier file
// does not see it replaced. The previous drag's folder goes when the next drag starts,
// so a long session does not pile up copies of its pictures; a program that has the
// earlier file open keeps reading it.
QString nextDragOutFolder()
{
    static std::unique_ptr<QTemporaryDir> current;
    current = std::make_unique<QTemporaryDir>();
    return current->isValid() ? current->path() : QString();
}

} // namespace

DragDropImageView::DragDropImageView(const QRectF &frame, QGraphicsItem *parent) : ViewItem(frame, parent)
{
    // A photograph scaled smoothly into a small view costs more than the rest of the scene:
    // keep the scaled drawing and redo it only when the view changes or the zoom does.
    setCacheMode(DeviceCoordinateCache);
    DragDropImageView::initValue();
}

void DragDropImageView::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void DragDropImageView::setImageScaling(ImageScaling scaling)
{
    m_imageScaling = scaling;
    update();
}

void DragDropImageView::setAllowDrop(bool allow)
{
    m_allowDrop = allow;
    update();
}

QMimeData *DragDropImageView::dragOutMimeData(const QImage &image, const QString &folder)
{
    auto *data = new QMimeData;
    data->setImageData(image);
    if (folder.isEmpty())
        return data;
    const QString path = QDir(folder).filePath(kDragOutFileName);
    if (image.save(path, "PNG"))
        data->setUrls({QUrl::fromLocalFile(path)});
    else
        qCWarning(lcOrvalen) << "Error: Write picture for drag failed" << path;
    return data;
}

bool DragDropImageView::canMakeImage(const QMimeData *data)
{
    if (data->hasImage())
        return true;
    const QString path = firstLocalFile(data);
    return !path.isEmpty() && ImageTypes::decoderForExtension(QFileInfo(path).suffix()) != ImageTypes::Decoder::None;
}

QImage DragDropImageView::imageFromMimeData(const QMimeData *data)
{
    if (data->hasImage())
        return qvariant_cast<QImage>(data->imageData());
    const QString path = firstLocalFile(data);
    return path.isEmpty() ? QImage() : ImageFileReader::read(path);
}

QString DragDropImageView::droppedPath(const QMimeData *data)
{
    const QString path = firstLocalFile(data);
    if (!path.isEmpty())
        return path;
    return data->hasText() ? data->text() : QString();
}

void DragDropImageView::initValue()
{
    m_allowDrag = true;
    m_allowDrop = true;
    setAcceptDrops(true);
}

void DragDropImageView::drawContent(QPainter *painter)
{
    if (!m_image.isNull()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(imageRect(), m_image);
    } else {
        drawPlaceholder(painter);
    }
    if (m_highlight)
        drawHighlight(painter);
}

bool DragDropImageView::respondsToMouseDrag() const
{
    return m_allowDrag && !m_image.isNull();
}

void DragDropImageView::mouseDragged(QGraphicsSceneMouseEvent *event)
{
    if (respondsToMouseDrag() && movedPastDragDistance(event))
        startDrag(event);
}

void DragDropImageView::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setAccepted(answerDrag(event));
}

// The scene sends the moves of a drag only to the item that took its entering.
void DragDropImageView::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DragDropImageView::dragLeaveEvent(QGraphicsSceneDragDropEvent *)
{
    setHighlight(false);
}

void DragDropImageView::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    setHighlight(false);
    const QMimeData *data = event->mimeData();
    const bool imageDrop = canMakeImage(data);
    if (!imageDrop && !(data->hasText() && !data->text().isEmpty())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (m_draggingOut)
        return;
    if (imageDrop)
        setImage(imageFromMimeData(data));
    if (m_delegate == nullptr)
        return;
    // A picture without a file of its own reaches the delegate as the picture, so what
    // the view shows is what its owner keeps; a caption beside it is no path.
    if (data->hasImage() && firstLocalFile(data).isEmpty()) {
        m_delegate->dropImageComplete(this, m_image);
        return;
    }
    const QString path = droppedPath(data);
    if (!path.isEmpty())
        m_delegate->dropComplete(this, path);
}

QRectF DragDropImageView::imageRect() const
{
    const QRectF area = boundingRect();
    if (m_imageScaling == ImageScaling::AxesIndependently)
        return area;
    QSizeF size = m_image.size();
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void DragDropImageView::drawPlaceholder(QPainter *painter)
{
    DropTargetDrawing::drawPlaceholder(*painter, boundingRect(), PathDrawing::defaultLineWidth(), m_allowDrop);
}

void DragDropImageView::drawHighlight(QPainter *painter)
{
    PathDrawing::setDefaultLineWidth(DropTargetDrawing::kHighlightWidth);
    DropTargetDrawing::drawHighlight(*painter, boundingRect());
}

void DragDropImageView::setHighlight(bool highlight)
{
    m_highlight = highlight;
    update();
}

bool DragDropImageView::answerDrag(QGraphicsSceneDragDropEvent *event)
{
    if (!m_allowDrop)
        return false;
    const QMimeData *data = event->mimeData();
    if (canMakeImage(data) && event->possibleActions().testFlag(Qt::CopyAction)) {
        setHighlight(true);
        event->setDropAction(Qt::CopyAction);
        return true;
    }
    if (!data->hasText())
        return false;
    event->setDropAction(Qt::CopyAction);
    return true;
}

void DragDropImageView::startDrag(QGraphicsSceneMouseEvent *event)
{
    QPointer<DragDropImageView> guard(this);
    auto *drag = new QDrag(event->widget());
    drag->setMimeData(dragOutMimeData(m_image, nextDragOutFolder()));
    const QPixmap pixmap = dragPixmap();
    drag->setPixmap(pixmap);
    // The drag picture starts over the view, its bottom-left corner on the view's.
    const QRectF picture = YUpGeometry::toItemRect(QRectF(QPointF(0, 0), QSizeF(pixmap.size())), bounds().height());
    drag->setHotSpot((event->buttonDownPos(Qt::LeftButton) - picture.topLeft()).toPoint());
    m_draggingOut = true;
    drag->exec(Qt::CopyAction);
    if (guard == nullptr)
        return;
    m_draggingOut = false;
    cancelPress();
}

// The picture at half strength, scaled to fit the view.
QPixmap DragDropImageView::dragPixmap() const
{
    const QRectF area = boundingRect();
    const float imageRatio = float(m_image.width()) / float(m_image.height());
    const float boundsRatio = float(area.width()) / float(area.height());
    const float factor = boundsRatio > imageRatio ? float(area.height()) / float(m_image.height())
                                                  : float(area.width()) / float(m_image.width());
    const QSize size(std::max(1, int(m_image.width() * factor)), std::max(1, int(m_image.height() * factor)));
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setOpacity(0.5);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), m_image);
    return pixmap;
}
