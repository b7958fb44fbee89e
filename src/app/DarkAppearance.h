#pragma once

class QApplication;

// The program always runs in a dark appearance, whatever the desktop theme.
class DarkAppearance
{
public:
    static void apply(QApplication &app);
};
