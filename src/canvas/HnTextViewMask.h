#pragma once

#include "canvas/ViewItem.h"

class DragDropImageView;
class HnTextViewMaskDelegate;
class QMenu;

// The overlay of a canvas object: it covers the object while the object is moved or
// offered for removal, so it, not the text, takes the clicks, the context menu and the
// keys, and it holds the round remove button in its centre. It draws nothing itself: the
// object's painter draws the selection border.
class HnTextViewMask : public ViewItem
{
    Q_OBJECT

public:
    // The remove button is a square of at most this side.
    static constexpr double kRemoveButtonSide = 15.0;

    explicit HnTextViewMask(const QRectF &frame = QRectF(), QGraphicsItem *parent = nullptr);

    HnTextViewMaskDelegate *delegate() const { return m_delegate; }
    void setDelegate(HnTextViewMaskDelegate *delegate) { m_delegate = delegate; }
    DragDropImageView *btnRemove() const { return m_btnRemove; }

    void hideAllSubviews(bool hide);
    // A new menu, owned by the caller, whose items report to the delegate.
    QMenu *operationMenu();

    void menuItemDelete();
    void menuItemDumplicate();
    void menuItemCopy();
    void layerTopSelf();
    void layerUpSelf();
    void layerDownSelf();
    void layerBottomSelf();

    // The overlay's clicks and the remove button's.
    void handleClickGestureImageView(ViewItem *view, const PointerClick &click);

protected:
    void initValue() override;
    void initSubView() override;
    bool keyDown(QKeyEvent *event) override;

private:
    void popUpOperationMenu(const QPoint &screenPos);

    HnTextViewMaskDelegate *m_delegate = nullptr;
    DragDropImageView *m_btnRemove = nullptr;
};
