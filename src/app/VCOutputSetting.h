#pragma once

#include <QWidget>

// The content of the output-setting window. It holds nothing yet: the window exists so
// that the toolbar's "OutputSetting" command has somewhere to go.
class VCOutputSetting : public QWidget
{
    Q_OBJECT

public:
    explicit VCOutputSetting(QWidget *parent = nullptr);
};
