/*
 * Holds a label and an optional view and lays them out again whenever the label or its visibility
 * changes. withView puts the view and a caption into a container that becomes the action's default
 * widget. layoutItem also sets the action's text, which is all it does without a view.
 */
#include "controls/EToolbarItem.h"

#include "controls/ControlFont.h"
#include "controls/WidgetFrame.h"

#include <QLabel>

#include <algorithm>

EToolbarItem::EToolbarItem(const QString &itemIdentifier, QObject *parent)
    : QWidgetAction(parent), m_itemIdentifier(itemIdentifier)
{
    setObjectName(itemIdentifier);
}

EToolbarItem *EToolbarItem::withView(const QString &itemIdentifier, QWidget *view, QObject *parent)
{
    auto *item = new EToolbarItem(itemIdentifier, parent);
    item->takeView(view);
    return item;
}

void EToolbarItem::takeView(QWidget *view)
{
    auto *item = new QWidget;
    m_view = view;
    // Kept because the layout with a hidden label changes the view's height, and showing the label
    // again must restore it.
    m_viewSize = view->size();
    m_view->setParent(item);
    m_caption = new QLabel(item);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFont(ControlFont::ofSize(kLabelSize));
    // The action takes ownership of the container, and with it of the view and the caption.
    setDefaultWidget(item);
    layoutItem();
}

QString EToolbarItem::label() const
{
    return m_hideLabel ? QString() : m_label;
}

void EToolbarItem::setLabel(const QString &label)
{
    m_label = label;
    layoutItem();
}

void EToolbarItem::setHideLabel(bool hideLabel)
{
    m_hideLabel = hideLabel;
    layoutItem();
}

void EToolbarItem::layoutItem()
{
    setText(label());
    if (m_view == nullptr)
        return;
    QWidget *item = m_view->parentWidget();
    m_caption->setText(m_label);
    m_caption->setVisible(!m_hideLabel);
    if (m_hideLabel) {
        item->setFixedSize(m_viewSize.width(), int(kUnlabelledViewY + kUnlabelledViewHeight));
        WidgetFrame::setFrame(m_view, QRectF(0, kUnlabelledViewY, m_viewSize.width(), kUnlabelledViewHeight));
        return;
    }
    const int captionHeight = m_caption->sizeHint().height();
    // A view 100 wide with a caption 140 wide gives an item 140 wide and puts the view at x = 20.
    const int width = std::max(m_viewSize.width(), m_caption->sizeHint().width());
    item->setFixedSize(width, m_viewSize.height() + captionHeight);
    WidgetFrame::setFrame(m_view, QRectF((width - m_viewSize.width()) / 2, captionHeight, m_viewSize.width(),
                                         m_viewSize.height()));
    WidgetFrame::setFrame(m_caption, QRectF(0, 0, width, captionHeight));
}
