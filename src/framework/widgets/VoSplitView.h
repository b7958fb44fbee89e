#pragma once

#include <QSplitter>

// The main window's columns side by side with thin dividers between them. Every column
// takes part when the window's width changes, and none can be dragged shut.
class VoSplitView : public QSplitter
{
    Q_OBJECT

public:
    explicit VoSplitView(QWidget *parent = nullptr);
};
