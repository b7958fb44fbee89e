#pragma once

class QApplication;
class QWidget;

// The program always runs in a dark appearance, whatever the desktop theme.
class DarkAppearance
{
public:
    static void apply(QApplication &app);
    // A window of pictures shows them on black.
    static void setBlackBackground(QWidget *window);
};
