#pragma once

#include <QMainWindow>

// The one main window of the program.
class MainWindowController : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 1200;
    static constexpr int kMinimumHeight = 400;

    explicit MainWindowController(const QString &title, QWidget *parent = nullptr);
};
