/*
 * Makes a titled top-level window, 480 by 270 at first, with an empty settings widget as its
 * centre.
 */
#include "app/WCOutputSetting.h"

#include "app/VCOutputSetting.h"
#include "platform/Localization.h"

WCOutputSetting::WCOutputSetting(QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_contentViewController(new VCOutputSetting(this))
{
    setWindowTitle(Localization::text("Output Setting"));
    setCentralWidget(m_contentViewController);
    resize(480, 270);
}
