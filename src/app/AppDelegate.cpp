#include "app/AppDelegate.h"

#include "app/MainWindowController.h"
#include "records/AppGlobals.h"

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    initAppGlobals();
    initValue();
    m_mainWindowController = std::make_unique<MainWindowController>(m_appDisplayName);
    m_mainWindowController->show();
}

void AppDelegate::initValue()
{
    m_appDisplayName = QStringLiteral("Orvalen");
}
