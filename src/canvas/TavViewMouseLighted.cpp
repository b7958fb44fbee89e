/*
 * Switches a view's background between a resting, a hover and a selected colour, and tells a
 * delegate when the pointer enters or leaves. The setters store a value and call initSubView to
 * apply the colour for the present state, while the hover events set the background directly.
 * Selection wins over hovering: a selected view keeps its colour as the pointer comes and goes.
 */
#include "canvas/TavViewMouseLighted.h"

#include "canvas/TavViewMouseLightedDelegate.h"

TavViewMouseLighted::TavViewMouseLighted(const QRectF &frame, QGraphicsItem *parent) : ViewItem(frame, parent)
{
    // Graphics items get no hover events unless they ask for them.
    setAcceptHoverEvents(true);
    // The values come first, because initSubView reads the colours and the selected flag.
    TavViewMouseLighted::initValue();
    TavViewMouseLighted::initSubView();
}

RgbaColor TavViewMouseLighted::systemYellow()
{
    return RgbaColor(1.0, 0.8, 0.0, 1.0);
}

void TavViewMouseLighted::setColorMouseIn(const RgbaColor &color)
{
    m_colorMouseIn = color;
    // The hover colour isn't applied here: a new one shows at the next pointer entry, and until
    // then the view has its resting or selected colour.
    initSubView();
}

void TavViewMouseLighted::setColorMouseOut(const RgbaColor &color)
{
    m_colorMouseOut = color;
    initSubView();
}

void TavViewMouseLighted::setColorSelected(const RgbaColor &color)
{
    m_colorSelected = color;
    initSubView();
}

void TavViewMouseLighted::setBEnableChangeColorWhenMouseInOut(bool enable)
{
    m_bEnableChangeColorWhenMouseInOut = enable;
    initSubView();
}

void TavViewMouseLighted::setBSelected(bool selected)
{
    m_bSelected = selected;
    initSubView();
}

void TavViewMouseLighted::initValue()
{
    m_colorMouseIn = systemYellow();
    m_colorMouseOut = RgbaColor::clear();
    m_bEnableChangeColorWhenMouseInOut = true;
    m_bSelected = false;
    m_colorSelected = systemYellow();
}

void TavViewMouseLighted::initSubView()
{
    setLayerBackgroundColor(m_bSelected ? m_colorSelected : m_colorMouseOut);
}

void TavViewMouseLighted::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    if (changesColorOnHover())
        setLayerBackgroundColor(m_colorMouseIn);
    // The delegate is told even when the colour stays the same, so cursor handling works for
    // selected views and those with the colour change turned off.
    if (m_delegate != nullptr)
        m_delegate->tavViewMouseLightedDelegateMouseEntered(this);
}

void TavViewMouseLighted::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    if (changesColorOnHover())
        setLayerBackgroundColor(m_colorMouseOut);
    if (m_delegate != nullptr)
        m_delegate->tavViewMouseLightedDelegateMouseExited(this);
}

bool TavViewMouseLighted::changesColorOnHover() const
{
    return m_bEnableChangeColorWhenMouseInOut && !m_bSelected;
}
