/*
 * Shows an image, reports clicks and takes dropped image files or folders. Drag enter and drop
 * both filter the dragged URLs through acceptedPaths(), and a drop hands the surviving paths to
 * the delegate. The picture painted is m_image, which the background image overrides whenever one
 * is set.
 */
#include "controls/WqDragDropView.h"

#include "controls/WqDragDropViewDelegate.h"
#include "records/Utilities.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

WqDragDropView::WqDragDropView(QWidget *parent) : QWidget(parent)
{
    setAcceptDrops(true);
}

void WqDragDropView::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    setCursor(highlighted ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void WqDragDropView::setImageBackground(const QImage &image)
{
    // Stored first, because setImage() prefers the background over its argument. A null image
    // removes the background and leaves the view empty until the next setImage().
    m_imageBackground = image;
    setImage(image);
}

void WqDragDropView::setImage(const QImage &image)
{
    m_image = m_imageBackground.isNull() ? image : m_imageBackground;
    update();
}

QStringList WqDragDropView::acceptedPaths(const QMimeData *data)
{
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        // Web addresses have no local path and are skipped. A drag mixing supported and
        // unsupported files is still accepted, with only the supported ones passed on.
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (isSupportedImageFileOrFolder(path))
            paths.append(path);
    }
    return paths;
}

void WqDragDropView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_image.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(imageRect(), m_image);
    }
    if (m_highlighted) {
        // The frame is stroked along the bounds, so half its width lies inside the view.
        painter.setPen(QPen(palette().color(QPalette::Highlight), kHighlightWidth, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()));
    }
}

void WqDragDropView::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button during a left press cancels the pending click.
    m_pressed = event->button() == Qt::LeftButton;
    m_pressPosition = event->position().toPoint();
}

void WqDragDropView::mouseReleaseEvent(QMouseEvent *event)
{
    // The distance is the sum of both axes: with a drag distance of 10, moving 3 across and 4 down
    // is still a click, 6 and 4 is not.
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && (event->position().toPoint() - m_pressPosition).manhattanLength()
                              < QApplication::startDragDistance();
    m_pressed = false;
    if (click)
        Q_EMIT clicked();
}

void WqDragDropView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_allowDrop || acceptedPaths(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void WqDragDropView::dragLeaveEvent(QDragLeaveEvent *)
{
    setHighlighted(false);
}

void WqDragDropView::dropEvent(QDropEvent *event)
{
    // Qt sends no drag leave after a drop, so the highlight is cleared here, before the early
    // return.
    setHighlighted(false);
    const QStringList paths = m_allowDrop ? acceptedPaths(event->mimeData()) : QStringList();
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (m_delegate != nullptr)
        m_delegate->draggedFilesWqDragDropView(paths);
}

QRectF WqDragDropView::imageRect() const
{
    const QRectF area = rect();
    QSizeF size = m_image.size();
    // Larger images shrink to fit and smaller ones keep their size, both centred: 400 by 200 in a
    // view of 100 by 100 becomes 100 by 50, starting 25 down.
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}
