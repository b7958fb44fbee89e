#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QAbstractButton;

// The flat, titled buttons of the fields and panels: a plain coloured face without a
// bevel and a title in a colour and font of its own.
class ButtonStyle
{
public:
    ButtonStyle() = delete;

    // The title is centred, as on every such button of the program.
    static void setTitle(QAbstractButton *button, const QString &text, const QColor &color, const QFont &font);
    static void setFlatFace(QAbstractButton *button, const QColor &face);
};
