#pragma once

#include "canvas/ViewItem.h"

class TavViewMouseLightedDelegate;

// A small view whose background lights up while the pointer is over it: the resize
// handles and the clickable tiles. Its tag tells tiles apart.
class TavViewMouseLighted : public ViewItem
{
    Q_OBJECT

public:
    explicit TavViewMouseLighted(const QRectF &frame = QRectF(), QGraphicsItem *parent = nullptr);

    // The yellow of the desktop's highlight, the default hover and selected colour.
    static RgbaColor systemYellow();

    RgbaColor colorMouseIn() const { return m_colorMouseIn; }
    void setColorMouseIn(const RgbaColor &color);
    RgbaColor colorMouseOut() const { return m_colorMouseOut; }
    void setColorMouseOut(const RgbaColor &color);
    RgbaColor colorSelected() const { return m_colorSelected; }
    void setColorSelected(const RgbaColor &color);
    bool bEnableChangeColorWhenMouseInOut() const { return m_bEnableChangeColorWhenMouseInOut; }
    void setBEnableChangeColorWhenMouseInOut(bool enable);
    bool bSelected() const { return m_bSelected; }
    void setBSelected(bool selected);
    TavViewMouseLightedDelegate *delegate() const { return m_delegate; }
    void setDelegate(TavViewMouseLightedDelegate *delegate) { m_delegate = delegate; }

protected:
    void initValue() override;
    void initSubView() override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    bool changesColorOnHover() const;

    RgbaColor m_colorMouseIn;
    RgbaColor m_colorMouseOut;
    RgbaColor m_colorSelected;
    bool m_bEnableChangeColorWhenMouseInOut = true;
    bool m_bSelected = false;
    TavViewMouseLightedDelegate *m_delegate = nullptr;
};
