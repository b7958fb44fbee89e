#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class MainWindowController;
class VoAppBaseInfo;

// Runs the launch sequence once the application object exists, owns the program's
// identity and its one main window, and answers the commands of the File and Help menus.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    // Where users reach the makers.
    static constexpr const char *kSupportMailAddress = "support@orvalen.org";
    static constexpr const char *kHomePageAddress = "https://orvalen.org/";

    AppDelegate();
    ~AppDelegate() override;

    // The globals, the identity object and its display name, then the main window.
    void applicationDidFinishLaunching();

    MainWindowController *mainWindowController() const { return m_mainWindowController.get(); }
    VoAppBaseInfo *appBaseInfo() const { return m_appBaseInfo.get(); }
    QString appDisplayName() const { return m_appDisplayName; }

    // The menu commands.
    void clickMenuItemFileNew();
    void clickMenuItemFileClose();
    void clickMenuItemImport();
    void clickMenuItemSave();
    void clickMenuItemSupport();
    void clickMenuItemSupportWeb();

    // A mail to the address with the subject and body, every character a mail address
    // or header cannot carry as it stands percent-encoded.
    static QUrl supportMailUrl(const QString &address, const QString &subject, const QString &body);
    // Hands the mail to the user's mail program; false when it could not.
    bool sendEmailWithMail(const QString &address, const QString &subject, const QString &body);
    // Opens the address in the user's browser; false, with nothing opened, when it is no
    // valid absolute address.
    bool openWebsite(const QString &address);

private:
    void initValue();
    void connectMainMenu();

    std::unique_ptr<VoAppBaseInfo> m_appBaseInfo;
    QString m_appDisplayName;
    std::unique_ptr<MainWindowController> m_mainWindowController;
};
