#pragma once

#include <QFileDialog>

// An open dialog whose accept button reads "Save".
class VoOpenPanel : public QFileDialog
{
    Q_OBJECT

public:
    explicit VoOpenPanel(QWidget *parent = nullptr);
};
