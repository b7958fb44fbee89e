/*
 * Restyles a button through a changed copy of its palette, leaving the other colour roles as they
 * were.
 */
#include "controls/ButtonStyle.h"

#include <QAbstractButton>
#include <QPalette>
#include <QPushButton>

void ButtonStyle::setTitle(QAbstractButton *button, const QString &text, const QColor &color, const QFont &font)
{
    QPalette palette = button->palette();
    // The Disabled group is left alone, so a disabled button keeps its own text colour.
    palette.setColor(QPalette::Active, QPalette::ButtonText, color);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, color);
    button->setPalette(palette);
    button->setFont(font);
    button->setText(text);
}

void ButtonStyle::setFlatFace(QAbstractButton *button, const QColor &face)
{
    if (auto *push = qobject_cast<QPushButton *>(button))
        push->setFlat(true);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    button->setPalette(palette);
    // A flat push button paints no face while at rest, so the Button colour shows only through
    // this fill.
    button->setAutoFillBackground(true);
}
