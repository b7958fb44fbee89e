/*
 * Builds the program's identity, then the main window on top of it, and wires the window's menu
 * actions to handlers here. The File handlers pass straight on to the window, while the Help
 * handlers build a URL and give it to the desktop through QDesktopServices. Launching has to come
 * before any menu handler or window call, since the window pointer is null until then and the
 * handlers use it unchecked.
 */
#include "app/AppDelegate.h"

#include "app/MainWindowController.h"
#include "framework/VoAppBaseInfo.h"
#include "platform/Log.h"
#include "records/AppGlobals.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrlQuery>

namespace {

const QString kDisplayName = QStringLiteral("Orvalen");

} // namespace

AppDelegate::AppDelegate() = default;

// The window goes first: it uses the identity object.
AppDelegate::~AppDelegate()
{
    m_mainWindowController.reset();
}

// The order matters: the window is constructed with a reference to the identity object and with
// the display name, and the menu can be connected only once the window that holds it exists. The
// last call shows the window by the same path as the menu command.
void AppDelegate::applicationDidFinishLaunching()
{
    initAppGlobals();
    initValue();
    m_mainWindowController = std::make_unique<MainWindowController>(*m_appBaseInfo, m_appDisplayName);
    connectMainMenu();
    clickMenuItemFileNew();
}

// The identity object is created only if there is none yet, with one name registered for types 1
// to 3. The display name is read back through appName(), so it follows whatever that object
// answers.
void AppDelegate::initValue()
{
    if (!m_appBaseInfo) {
        m_appBaseInfo = std::make_unique<VoAppBaseInfo>();
        for (int type = 1; type <= 3; ++type)
            m_appBaseInfo->addAppNameByType(type, kDisplayName);
    }
    m_appDisplayName = m_appBaseInfo->appName();
}

// Meant to run once per window: a second call would connect each action again, and one click would
// then run its handler twice.
void AppDelegate::connectMainMenu()
{
    const MainMenu &menu = m_mainWindowController->mainMenu();
    connect(menu.menuItemFileNew(), &QAction::triggered, this, &AppDelegate::clickMenuItemFileNew);
    connect(menu.menuItemFileClose(), &QAction::triggered, this, &AppDelegate::clickMenuItemFileClose);
    connect(menu.menuItemImport(), &QAction::triggered, this, &AppDelegate::clickMenuItemImport);
    connect(menu.menuItemSave(), &QAction::triggered, this, &AppDelegate::clickMenuItemSave);
    connect(menu.menuItemSupport(), &QAction::triggered, this, &AppDelegate::clickMenuItemSupport);
    connect(menu.menuItemSupportWeb(), &QAction::triggered, this, &AppDelegate::clickMenuItemSupportWeb);
}

void AppDelegate::clickMenuItemFileNew()
{
    MainWindowController *window = m_mainWindowController.get();
    // Clears only the minimized bit, so a window that was maximized before it was minimized comes
    // back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// Closing the one window ends the program, as on any Linux desktop: hidden, it could
// not be brought back.
void AppDelegate::clickMenuItemFileClose()
{
    m_mainWindowController->close();
}

void AppDelegate::clickMenuItemImport()
{
    m_mainWindowController->importFile();
}

void AppDelegate::clickMenuItemSave()
{
    m_mainWindowController->exportImages();
}

void AppDelegate::clickMenuItemSupport()
{
    // With the display name "Orvalen" the subject reads "Orvalen(Linux) Help"; the body is left
    // empty for the user to write.
    sendEmailWithMail(QString::fromLatin1(kSupportMailAddress),
                      QStringLiteral("%1(Linux) Help").arg(m_appDisplayName), QStringLiteral(""));
}

void AppDelegate::clickMenuItemSupportWeb()
{
    openWebsite(QString::fromLatin1(kHomePageAddress));
}

QUrl AppDelegate::supportMailUrl(const QString &address, const QString &subject, const QString &body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("Subject"), subject);
    query.addQueryItem(QStringLiteral("body"), body);
    url.setQuery(query);
    return url;
}

bool AppDelegate::sendEmailWithMail(const QString &address, const QString &subject, const QString &body)
{
    const QUrl url = supportMailUrl(address, subject, body);
    qCDebug(lcOrvalen) << "Mailto:" << url.toString(QUrl::FullyEncoded);
    return QDesktopServices::openUrl(url);
}

bool AppDelegate::openWebsite(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    // Strict parsing rejects malformed text instead of repairing it. A bare host name still parses
    // as a valid relative URL, so the missing scheme needs its own check.
    if (!url.isValid() || url.isRelative()) {
        qCWarning(lcOrvalen) << "Not a web address:" << address;
        return false;
    }
    return QDesktopServices::openUrl(url);
}
