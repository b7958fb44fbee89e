/*
 * Paints a line edit in layers: the Base background, then Qt's own text and cursor, then the
 * border, then the focus ring. The ring depends on both focus and window activation, so
 * changeEvent asks for a repaint when the window's activation changes.
 */
#include "controls/WqTextFieldRoundCorner.h"

#include "records/AppGlobals.h"

#include <QEvent>
#include <QPainter>

WqTextFieldRoundCorner::WqTextFieldRoundCorner(QWidget *parent) : QLineEdit(parent)
{
    // The field draws its own border; Qt's frame would add a second one.
    setFrame(false);
    setTextMargins(kBorderWidth, 0, kBorderWidth, 0);
}

void WqTextFieldRoundCorner::setBordered(bool bordered)
{
    m_bordered = bordered;
    update();
}

bool WqTextFieldRoundCorner::isBeingEdited() const
{
    return hasFocus() && isActiveWindow();
}

void WqTextFieldRoundCorner::paintEvent(QPaintEvent *event)
{
    {
        // The inner scope ends this painter before QLineEdit opens its own, as a widget takes one
        // active painter at a time.
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
    }
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    if (m_bordered)
        drawSquare(&painter, (isEnabled() ? colorWhite() : colorLightGray()).toQColor());
    // Drawn last along the same square, so an opaque ring replaces the border's colour while
    // editing.
    if (isBeingEdited())
        drawSquare(&painter, palette().color(QPalette::Highlight));
}

void WqTextFieldRoundCorner::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        update();
}

void WqTextFieldRoundCorner::drawSquare(QPainter *painter, const QColor &color) const
{
    const double half = kBorderWidth / 2.0;
    painter->setPen(QPen(color, kBorderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}
