/*
 * Sorts press, move and release events into a click or a drag, and routes a click either to the
 * delegate for deletion or to the shared colour panel. Colours picked in that panel come back
 * through colorUpdate, which stores the colour before it tells the delegate, so the delegate can
 * read the new one from the tile. The frame is kept in y-up coordinates and turned into widget
 * geometry by WidgetFrame, and the badge is laid out again from it whenever it changes.
 */
#include "colortools/HnColorTileView.h"

#include "colortools/HnColorTileViewDelegate.h"
#include "controls/ImageResources.h"
#include "controls/SharedColorPanel.h"
#include "controls/WidgetFrame.h"
#include "imaging/ImageMethods.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kBadgeMaxSide = 15.0;
constexpr double kBadgeTopGap = 3.0;

QPixmap badgePicture(int side, qreal pixelRatio)
{
    // Rendered in device pixels: a side of 15 at a ratio of 1.5 gives 22.5, rounded up to 23. The
    // lower bound of 1 avoids an empty picture.
    const int pixels = std::max(1, int(std::ceil(side * pixelRatio)));
    const QImage red = ImageMethods::imageTintedWithColor(
        ImageResources::imageNamed(QStringLiteral("delete.png"), QSize(pixels, pixels)), RgbaColor(1.0, 0.0, 0.0, 1.0));
    QPixmap picture = QPixmap::fromImage(red);
    picture.setDevicePixelRatio(pixelRatio);
    return picture;
}

} // namespace

HnColorTileView::HnColorTileView(const QRectF &frame, QWidget *parent) : QWidget(parent), m_frame(frame)
{
    setGeometry(WidgetFrame::widgetRect(frame, parent->height()));
    initSubView();
}

void HnColorTileView::setFrame(const QRectF &frame)
{
    m_frame = frame;
    WidgetFrame::setFrame(this, frame);
    initSubView();
}

void HnColorTileView::setLayerBackgroundColor(const RgbaColor &color)
{
    m_layerBackgroundColor = color;
    update();
}

void HnColorTileView::removeColorPanel()
{
    SharedColorPanel::shared().close(this);
}

// The badge is a square of at most 15 points, centred, its top 3 points below the tile's.
void HnColorTileView::initSubView()
{
    if (m_imageViewDel == nullptr)
        makeBadge();
    const double w = m_frame.width();
    const double h = m_frame.height();
    // On a tile 30 wide and 60 high the side is 15 and the badge lies at x 7.5, y 42; on one 10
    // wide the side shrinks to 10 and x is 0.
    const double s = std::min(w, kBadgeMaxSide);
    WidgetFrame::setFrame(m_imageViewDel, QRectF((w - s) * 0.5, h - s - kBadgeTopGap, s, s));
    // The picture is tinted again only when the label's whole-pixel width changes, because this
    // also runs on each move of a drag.
    const int side = m_imageViewDel->width();
    if (side != m_badgeSide && side > 0) {
        m_badgeSide = side;
        m_imageViewDel->setPixmap(badgePicture(side, devicePixelRatioF()));
    }
}

void HnColorTileView::makeBadge()
{
    m_imageViewDel = new QLabel(this);
    m_imageViewDel->setStyleSheet(QStringLiteral("QLabel { background-color: black; border-radius: 2px; }"));
    m_imageViewDel->setScaledContents(true);
    // The tile tells a click on the badge from a click on itself.
    m_imageViewDel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_imageViewDel->hide();
}

void HnColorTileView::handleClickGestureImageView(const QWidget *view)
{
    if (view == m_imageViewDel) {
        if (m_delegate != nullptr)
            m_delegate->HnColorTileViewDelegateDelete(this);
        return;
    }
    // The callback holds this tile, so the panel has to let go of it before the tile is destroyed.
    SharedColorPanel::shared().open(this, m_layerBackgroundColor,
                                    [this](const RgbaColor &color, CurrentMouseEvent) { colorUpdate(color); });
}

void HnColorTileView::colorUpdate(const RgbaColor &color)
{
    setLayerBackgroundColor(color);
    initSubView();
    if (m_delegate != nullptr)
        m_delegate->HnColorTileViewDelegateColorChanged(this);
}

void HnColorTileView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_layerBackgroundColor.toQColor());
}

void HnColorTileView::enterEvent(QEnterEvent *)
{
    m_imageViewDel->show();
}

void HnColorTileView::leaveEvent(QEvent *)
{
    m_imageViewDel->hide();
}

void HnColorTileView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressGlobalPos = event->globalPosition();
    m_pressed = true;
    m_panning = false;
}

void HnColorTileView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF moved = event->globalPosition() - m_pressGlobalPos;
    // Began carries the press position and Changed follows in the same event, so the distance
    // covered before the threshold is not lost.
    if (!m_panning && moved.manhattanLength() >= QApplication::startDragDistance()) {
        m_panning = true;
        Q_EMIT panGesture(this, GestureState::Began, m_pressGlobalPos);
    }
    if (m_panning)
        Q_EMIT panGesture(this, GestureState::Changed, event->globalPosition());
}

void HnColorTileView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    if (m_panning) {
        m_panning = false;
        Q_EMIT panGesture(this, GestureState::Ended, event->globalPosition());
        return;
    }
    // The isHidden test keeps a click from deleting the tile while no badge is shown. The pointer
    // position and the label's geometry are both in the tile's coordinates.
    const bool onBadge = !m_imageViewDel->isHidden() && m_imageViewDel->geometry().contains(event->position().toPoint());
    handleClickGestureImageView(onBadge ? static_cast<QWidget *>(m_imageViewDel) : this);
}
