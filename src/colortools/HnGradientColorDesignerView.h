#pragma once

#include "colortools/WindowColorSelectorDelegate.h"

#include <QPointF>
#include <QWidget>

class HnGradientColorDesignerViewDelegate;
class HnGradientColorView;
class QGraphicsOpacityEffect;
class WindowColorSelector;

// A clickable gradient preview for the main window. A click opens its own gradient
// palette, made on first use and seeded with the preview's colours on every opening;
// applying there updates the preview and passes the colours on to the delegate. While
// disabled it is drawn at half opacity and ignores clicks.
class HnGradientColorDesignerView : public QWidget, public WindowColorSelectorDelegate
{
    Q_OBJECT

public:
    explicit HnGradientColorDesignerView(QWidget *parent = nullptr);

    bool bEnable() const { return m_bEnable; }
    void setBEnable(bool enable);
    void showWindowColorSelector();

    HnGradientColorView *viewColorPreview() const { return m_viewColorPreview; }
    // The designer's own palette; none before the first click.
    WindowColorSelector *windowColorSelector() const { return m_windowColorSelector; }
    HnGradientColorDesignerViewDelegate *delegateColorSelector() const { return m_delegateColorSelector; }
    void setDelegateColorSelector(HnGradientColorDesignerViewDelegate *delegate) { m_delegateColorSelector = delegate; }

    void WindowColorSelectorDelegateApply(const QList<RgbaColor> &colors) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void initSubView();
    void handleClickGestureImageView();

    QWidget *m_viewBasePanel = nullptr;
    HnGradientColorView *m_viewColorPreview = nullptr;
    WindowColorSelector *m_windowColorSelector = nullptr;
    QGraphicsOpacityEffect *m_dimming = nullptr;
    bool m_bEnable = true;
    HnGradientColorDesignerViewDelegate *m_delegateColorSelector = nullptr;
    QPointF m_pressGlobalPos;
    bool m_pressed = false;
};
