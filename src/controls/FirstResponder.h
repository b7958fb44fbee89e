#pragma once

class QWidget;

// Takes the keyboard focus away from whatever holds it in the view's window, which ends
// any text editing there. Does nothing without a view.
void resignFirstResponderInWindow(QWidget *view);
