/*
 * Turns a click on the preview into an opened palette, and the colours applied there into a new
 * preview. A press and a release are paired into a click, which opens the palette only while the
 * view is enabled; the palette reports back through WindowColorSelectorDelegateApply, which
 * forwards the colours to this view's own delegate. initSubView can run repeatedly: it creates
 * what is missing, then fits it to the current size and enabled state.
 */
#include "colortools/HnGradientColorDesignerView.h"

#include "colortools/HnGradientColorDesignerViewDelegate.h"
#include "colortools/HnGradientColorElementSelectorView.h"
#include "colortools/HnGradientColorView.h"
#include "colortools/WindowColorSelector.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>

namespace {

constexpr double kDisabledOpacity = 0.5;

} // namespace

HnGradientColorDesignerView::HnGradientColorDesignerView(QWidget *parent) : QWidget(parent)
{
    initSubView();
}

void HnGradientColorDesignerView::setBEnable(bool enable)
{
    m_bEnable = enable;
    initSubView();
}

void HnGradientColorDesignerView::initSubView()
{
    if (m_dimming == nullptr) {
        m_dimming = new QGraphicsOpacityEffect(this);
        m_dimming->setOpacity(kDisabledOpacity);
        setGraphicsEffect(m_dimming);
    }
    // The effect stays installed and is only switched, so an enabled view is drawn without it.
    m_dimming->setEnabled(!m_bEnable);
    if (m_viewBasePanel == nullptr)
        m_viewBasePanel = new QWidget(this);
    m_viewBasePanel->setGeometry(rect());
    if (m_viewColorPreview == nullptr)
        m_viewColorPreview = new HnGradientColorView(m_viewBasePanel);
    m_viewColorPreview->setGeometry(m_viewBasePanel->rect());
}

void HnGradientColorDesignerView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    initSubView();
}

void HnGradientColorDesignerView::mousePressEvent(QMouseEvent *event)
{
    // A press of another button clears the flag, so a right press during a left click cancels that
    // click.
    m_pressed = event->button() == Qt::LeftButton;
    m_pressGlobalPos = event->globalPosition();
}

// One click: press and release inside the view, the pointer slipping less than a drag.
void HnGradientColorDesignerView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    const QPointF moved = event->globalPosition() - m_pressGlobalPos;
    if (rect().contains(event->position().toPoint()) && moved.manhattanLength() < QApplication::startDragDistance())
        handleClickGestureImageView();
}

void HnGradientColorDesignerView::handleClickGestureImageView()
{
    if (m_bEnable)
        showWindowColorSelector();
}

void HnGradientColorDesignerView::showWindowColorSelector()
{
    if (m_windowColorSelector == nullptr) {
        m_windowColorSelector = new WindowColorSelector(this);
        m_windowColorSelector->setDelegateColorSelector(this);
    }
    m_windowColorSelector->showWindow();
    // setArrayColors replaces the palette's tiles, so colours left there unapplied from an earlier
    // opening are discarded.
    m_windowColorSelector->viewColorSelector()->setArrayColors(m_viewColorPreview->arrayColors());
}

void HnGradientColorDesignerView::WindowColorSelectorDelegateApply(const QList<RgbaColor> &colors)
{
    // The preview takes the colours first, so a delegate that reads viewColorPreview already finds
    // the new ones.
    m_viewColorPreview->setArrayColors(colors);
    if (m_delegateColorSelector != nullptr)
        m_delegateColorSelector->HnGradientColorDesignerViewDelegateApply(colors);
}
