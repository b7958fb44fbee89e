/*
 * Paints the closed combo box by hand: a down arrow in a square at the right end, the current
 * title beside it and an optional outline. Title colours and alignments live in the combo box's
 * item data, where setItemTitle puts them. paintEvent reads them back for the current item through
 * titleColor and titleAlignment, which supply defaults when an item has none.
 */
#include "controls/WqPopUpButton.h"

#include <QPainter>
#include <QStyleOption>

namespace {
constexpr int kTitleInset = 3;
} // namespace

WqPopUpButton::WqPopUpButton(QWidget *parent) : QComboBox(parent) {}

void WqPopUpButton::setItemTitle(int index, const QString &title, const QColor &color, Qt::Alignment alignment)
{
    setItemText(index, title);
    setItemData(index, color, Qt::ForegroundRole);
    setItemData(index, int(alignment), Qt::TextAlignmentRole);
    update();
}

void WqPopUpButton::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void WqPopUpButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect arrow = arrowRect();
    QStyleOption option;
    option.initFrom(this);
    // A quarter off each side leaves the arrow half the square: at a height of 24 it is 12 by 12.
    option.rect = arrow.adjusted(arrow.width() / 4, arrow.height() / 4, -arrow.width() / 4, -arrow.height() / 4);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);

    const QRect titleArea = rect().adjusted(kTitleInset, 0, -arrow.width(), 0);
    painter.setPen(titleColor());
    painter.setFont(font());
    painter.drawText(titleArea, int(titleAlignment() | Qt::AlignVCenter), currentText());

    if (m_borderColor.isValid()) {
        painter.setPen(QPen(m_borderColor, 1.0));
        painter.setBrush(Qt::NoBrush);
        // The half-point inset keeps the one-point stroke, which is centred on its path, within
        // the widget.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

QRect WqPopUpButton::arrowRect() const
{
    const int side = height();
    return QRect(width() - side, 0, side, side);
}

QColor WqPopUpButton::titleColor() const
{
    const QVariant itemColor = itemData(currentIndex(), Qt::ForegroundRole);
    // With no current item or no stored colour, itemData gives an invalid variant, which ends here
    // too.
    if (!isEnabled() || !itemColor.canConvert<QColor>())
        return palette().color(QPalette::ButtonText);
    return itemColor.value<QColor>();
}

Qt::Alignment WqPopUpButton::titleAlignment() const
{
    const Qt::Alignment horizontal =
        Qt::Alignment(itemData(currentIndex(), Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    return horizontal ? horizontal : Qt::AlignLeft;
}
