/*
 * Clears the focus of the window's focus widget, whichever widget that is.
 */
#include "controls/FirstResponder.h"

#include <QWidget>

void resignFirstResponderInWindow(QWidget *view)
{
    if (view == nullptr)
        return;
    if (QWidget *focused = view->window()->focusWidget())
        focused->clearFocus();
}
