/*
 * Adds two child buttons to the round-corner field and keeps them and the text margins in step
 * with its size. The constructor creates the buttons first and then calls initSubView, which
 * resizeEvent repeats, since both buttons must exist before they can be placed.
 */
#include "controls/WqTextFieldWithPlusMinus.h"

#include "controls/ButtonStyle.h"
#include "controls/ControlFont.h"
#include "controls/WidgetFrame.h"
#include "platform/Localization.h"

#include <QPushButton>

#include <algorithm>

WqTextFieldWithPlusMinus::WqTextFieldWithPlusMinus(QWidget *parent)
    : WqTextFieldRoundCorner(parent),
      m_btnPlus(makeButton("+", "Plus")),
      m_btnMinus(makeButton("-", "Minus"))
{
    initSubView();
}

void WqTextFieldWithPlusMinus::resizeEvent(QResizeEvent *event)
{
    WqTextFieldRoundCorner::resizeEvent(event);
    initSubView();
}

QPushButton *WqTextFieldWithPlusMinus::makeButton(const char *title, const char *tooltip)
{
    auto *button = new QPushButton(this);
    // The field keeps the keyboard focus while its buttons are clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    ButtonStyle::setFlatFace(button, Qt::white);
    ButtonStyle::setTitle(button, Localization::text(title), Qt::black, ControlFont::ofSize(kTitleSize));
    button->setToolTip(Localization::text(tooltip));
    return button;
}

void WqTextFieldWithPlusMinus::initSubView()
{
    // At a height of 24 the side is 20 and the text margin below is 24; a field lower than 4 gets
    // a side of 0, not a negative one.
    const int side = std::max(0, height() - 2 * kButtonInset);
    WidgetFrame::setFrame(m_btnPlus, QRectF(width() - side - kButtonInset, kButtonInset, side, side));
    WidgetFrame::setFrame(m_btnMinus, QRectF(kButtonInset, kButtonInset, side, side));
    const int margin = side + 2 * kButtonInset;
    // Replaces the border-wide margins set by the base constructor.
    setTextMargins(margin, 0, margin, 0);
}
