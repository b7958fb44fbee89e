#pragma once

#include <QMainWindow>

class VCOutputSetting;

// The output-setting window, whose content is a VCOutputSetting. Its opener makes it on
// first use and keeps it; closing only hides it.
class WCOutputSetting : public QMainWindow
{
    Q_OBJECT

public:
    explicit WCOutputSetting(QWidget *parent = nullptr);

    VCOutputSetting *contentViewController() const { return m_contentViewController; }

private:
    VCOutputSetting *m_contentViewController;
};
