/*
 * Gives the whole application a fixed dark palette on the Fusion style, and can turn a single
 * widget's background black.
 */
#include "app/DarkAppearance.h"

#include <QApplication>
#include <QWidget>
#include <QPalette>
#include <QStyleFactory>

void DarkAppearance::apply(QApplication &app)
{
    // Fusion draws its controls from the palette, whereas native styles may ignore parts of it.
    // The application takes ownership of the style.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor text(230, 230, 230);
    const QColor disabledText(127, 127, 127);
    const QColor highlight(255, 102, 255);

    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Link, highlight);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    // Setting a colour without a group, as above, writes it for the active, inactive and disabled
    // groups alike, so the disabled greys have to come after those lines or they would be
    // overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    app.setPalette(palette);
}

void DarkAppearance::setBlackBackground(QWidget *window)
{
    QPalette black = window->palette();
    black.setColor(QPalette::Window, Qt::black);
    window->setPalette(black);
    // Makes Qt fill the widget with its Window colour before painting, which a child widget does
    // not do by default.
    window->setAutoFillBackground(true);
}
