#pragma once

#include <QSize>

class QLineEdit;
class QString;
class QWidget;

// Drives a panel as its user does: shown in an active window of its own, fields typed into
// with keystrokes, so every text goes through the field's filter and editing rules.
class PanelDriver
{
public:
    PanelDriver() = delete;

    // Shows the panel as a window of that size and waits until it is active.
    static bool showActive(QWidget *panel, const QSize &size);
    // Gives the field the focus and replaces its text by typing; the edit is left open.
    static void type(QLineEdit *field, const QString &text);
};
