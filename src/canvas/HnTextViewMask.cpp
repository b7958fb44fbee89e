/*
 * Turns clicks, keys and menu choices on the overlay into calls on one delegate, and changes
 * nothing on the canvas by itself. Clicks on the overlay and on its remove button end in the same
 * handler, which tells them apart by the view passed along, while menu items go through small
 * forwarding methods. Every path checks the delegate first, so without one the input has no
 * effect. The constructor sets up the connections before it builds the button, and later layout
 * passes reuse that button.
 */
#include "canvas/HnTextViewMask.h"

#include "canvas/DragDropImageView.h"
#include "canvas/HnTextViewMaskDelegate.h"
#include "imaging/ImageMethods.h"
#include "platform/Localization.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>

namespace {

// The remove button's picture: a cross in a ring, tinted red where it is shown.
QImage removeSymbol()
{
    // The ring's box is inset by 2, which leaves room for half of the 3-wide pen: the stroke
    // reaches from 0.5 to 31.5 and is not cut off at the image's edge.
    constexpr int side = 32;
    QImage symbol(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is painted on
    // it.
    symbol.fill(Qt::transparent);
    QPainter painter(&symbol);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::white, 3.0);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawEllipse(QRectF(2, 2, side - 4, side - 4));
    painter.drawLine(QPointF(10, 10), QPointF(side - 10, side - 10));
    painter.drawLine(QPointF(side - 10, 10), QPointF(10, side - 10));
    return symbol;
}

} // namespace

// Virtual calls in a constructor don't reach subclass overrides; the qualified names make plain
// that this class's own versions run.
HnTextViewMask::HnTextViewMask(const QRectF &frame, QGraphicsItem *parent) : ViewItem(frame, parent)
{
    HnTextViewMask::initValue();
    HnTextViewMask::initSubView();
}

// Hides the button alone; the overlay itself stays visible and keeps taking input.
void HnTextViewMask::hideAllSubviews(bool hide)
{
    m_btnRemove->setVisible(!hide);
}

// Builds the menu from a table of title, shortcut and member function, so a new entry needs one
// row and one method. Titles are looked up on each call, so a new menu follows the language in
// force at that moment.
QMenu *HnTextViewMask::operationMenu()
{
    struct Item
    {
        const char *title;
        const char *key;
        void (HnTextViewMask::*action)();
    };
    // The key equivalents go with the menu modifier; an upper-case letter adds Shift.
    static const Item items[] = {
        {"Remove", "Ctrl+R", &HnTextViewMask::menuItemDelete},
        {"Duplicate Object", "Ctrl+Shift+D", &HnTextViewMask::menuItemDumplicate},
        {"Copy Object", "Ctrl+C", &HnTextViewMask::menuItemCopy},
        {"Layer Top", "Ctrl+T", &HnTextViewMask::layerTopSelf},
        {"Layer Up", "Ctrl+U", &HnTextViewMask::layerUpSelf},
        {"Layer Down", "Ctrl+D", &HnTextViewMask::layerDownSelf},
        {"Layer Bottom", "Ctrl+B", &HnTextViewMask::layerBottomSelf},
    };
    auto *menu = new QMenu(QStringLiteral("Operation"));
    for (const Item &item : items) {
        QAction *action = menu->addAction(Localization::text(item.title));
        action->setShortcut(QKeySequence(QLatin1String(item.key)));
        // The overlay is the receiver, so Qt drops the connection if the overlay is destroyed
        // while a menu still exists.
        connect(action, &QAction::triggered, this, item.action);
    }
    return menu;
}

// Makes the same delegate call as a click on the remove button; the Delete and Backspace keys have
// a separate one.
void HnTextViewMask::menuItemDelete()
{
    if (m_delegate != nullptr)
        m_delegate->HnTextViewMaskDelegateRemove(this);
}

void HnTextViewMask::menuItemDumplicate()
{
    if (m_delegate != nullptr)
        m_delegate->HnTextViewMaskDelegateDumplicate(this);
}

// Shares its delegate call with the copy key in keyDown, so the delegate can't tell the two apart.
void HnTextViewMask::menuItemCopy()
{
    if (m_delegate != nullptr)
        m_delegate->HnTextViewMaskDelegateKeyDownCommandC(this);
}

void HnTextViewMask::layerTopSelf()
{
    if (m_delegate != nullptr)
        m_delegate->HnTextViewMaskDelegateLayerTop(this);
}

void HnTextViewMask::layerUpSelf()
{
    if (m_delegate != nullptr)
        m_delegate->HnTextViewMaskDelegateLayerUp(this);
}

void HnTextViewMask::layerDownSelf()
{
    if (m_delegate != nullptr)
        m_delegate->HnTextViewMaskDelegateLayerDown(this);
}

void HnTextViewMask::layerBottomSelf()
{
    if (m_delegate != nullptr)
        m_delegate->HnTextViewMaskDelegateLayerBottom(this);
}

void HnTextViewMask::handleClickGestureImageView(ViewItem *view, const PointerClick &click)
{
    if (m_delegate == nullptr)
        return;
    // The button's clicks end here whatever their count, so a double click on it never reaches the
    // delegate as a double click on the object.
    if (view == m_btnRemove) {
        if (click.clickCount == 1)
            m_delegate->HnTextViewMaskDelegateRemove(this);
        return;
    }
    // The modifiers are passed on for single clicks only. A third or later click in a quick
    // succession is ignored.
    if (click.clickCount == 1)
        m_delegate->HnTextViewMaskDelegateClickLeft(this, click.modifiers);
    else if (click.clickCount == 2)
        m_delegate->HnTextViewMaskDelegateDoubleClickLeft(this);
}

void HnTextViewMask::initValue()
{
    setAcceptsFirstResponder(true);
    connect(this, &ViewItem::clickGesture, this, &HnTextViewMask::handleClickGestureImageView);
    connect(this, &ViewItem::contextMenuGesture, this,
            [this](ViewItem *, QPointF, QPoint screenPos) { popUpOperationMenu(screenPos); });
}

// Can run repeatedly: the button is created and connected once, then only its frame and corner
// radius follow the overlay's size.
void HnTextViewMask::initSubView()
{
    const QSizeF size = frame().size();
    // The button shrinks with a small overlay and never gets a negative side. A 100 by 40 overlay
    // gives side 15 at (42.5, 12.5); a 10 by 40 one gives side 10 at (0, 15).
    const double side = std::max(0.0, std::min(kRemoveButtonSide, std::min(size.width(), size.height())));
    const QRectF place((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    if (m_btnRemove == nullptr) {
        m_btnRemove = new DragDropImageView(place);
        m_btnRemove->setImage(ImageMethods::imageTintedWithColor(removeSymbol(), RgbaColor(1.0, 0.0, 0.0, 1.0)));
        m_btnRemove->setAllowDrop(false);
        m_btnRemove->setAllowDrag(false);
        m_btnRemove->setAcceptDrops(false);
        m_btnRemove->setMasksToBounds(true);
        m_btnRemove->setLayerBackgroundColor(RgbaColor::clear());
        connect(m_btnRemove, &ViewItem::clickGesture, this, &HnTextViewMask::handleClickGestureImageView);
        addSubview(m_btnRemove);
    }
    m_btnRemove->setFrame(place);
    // Half the side as radius makes the square a circle, so it has to be set again whenever the
    // side changes.
    m_btnRemove->setLayerCornerRadius(side / 2);
}

// Returns true only for keys passed to the delegate; false reports the key as not handled here.
bool HnTextViewMask::keyDown(QKeyEvent *event)
{
    if (m_delegate == nullptr)
        return false;
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        m_delegate->HnTextViewMaskDelegateKeyDownBackspace(this);
        return true;
    }
    if (event->matches(QKeySequence::Copy)) {
        m_delegate->HnTextViewMaskDelegateKeyDownCommandC(this);
        return true;
    }
    return false;
}

void HnTextViewMask::popUpOperationMenu(const QPoint &screenPos)
{
    QMenu *menu = operationMenu();
    // The menu belongs to this caller, and popup() returns while it is still open, so it must live
    // on the heap and delete itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(screenPos);
}
