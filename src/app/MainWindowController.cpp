#include "app/MainWindowController.h"

MainWindowController::MainWindowController(const QString &title, QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(title);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kMinimumWidth, 760);
}
