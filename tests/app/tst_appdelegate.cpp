/*
 * Tests the application delegate: the launched window and its menus, the links it opens, closing
 * and reopening, and a setting kept between runs. Most cases launch a delegate inside the test
 * process and inspect its window. Persistence needs separate processes, so main lets this same
 * binary act as a helper that launches the program, stores or prints one setting and exits. The
 * test reads the helper's result from its output and exit code.
 */
#include "app/AppDelegate.h"
#include "app/MainWindowController.h"
#include "framework/VoAppBaseInfo.h"
#include "framework/widgets/VoImageListView.h"
#include "records/AppGlobals.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Storing and printing both use this key, so a value written by one run is the one looked up by
// the next.
const QString storedKey = QStringLiteral("bDoNotShowConfirmToSaveImagesToPicturesDialogAgain");
// The helper half: this binary run again with one of these as its first argument.
const char *const storeArgument = "--store-setting";
const char *const printArgument = "--print-setting";

// Launches the program as a user's start does, then stores or prints the setting.
int runHelper(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    VoAppBaseInfo &info = *delegate.appBaseInfo();
    if (qstrcmp(argv[1], printArgument) == 0) {
        // A bool is streamed as 0 or 1, and a missing key converts to false, so a fresh
        // configuration prints 0.
        QTextStream(stdout) << info.dictSettingGlobal().value(storedKey).toBool();
        return 0;
    }
    info.dictSettingGlobal().insert(storedKey, true);
    // The exit code carries the result of the save, so a failed write reaches the parent process
    // as 1.
    return info.saveGlobalSetting() ? 0 : 1;
}

// Takes the addresses the program asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    // QDesktopServices calls this by its name, given as the string "open", so it has to remain a
    // slot taking one QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

class TestAppDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void launchOpensTheTitledWindowWithItsMenus();
    void supportMailUrl_data();
    void supportMailUrl();
    void helpMenuOpensMailAndHomePage();
    void closingTheWindowAndShowingItAgainKeepsItsState();
    void settingsPersistAcrossLaunches();

private:
    // The helper runs share this folder, which is how one run can see what another stored; it is
    // removed with the test object.
    QTemporaryDir home;
};

void TestAppDelegate::initTestCase()
{
    // Test mode moves the standard paths of this process only. The helper processes do not inherit
    // it and get their folders through the environment instead.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(home.isValid());
}

void TestAppDelegate::launchOpensTheTitledWindowWithItsMenus()
{
    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    MainWindowController *window = delegate.mainWindowController();
    // A failed QVERIFY returns from the test, so the lines below never use a null window.
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(delegate.appDisplayName(), QStringLiteral("Orvalen"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Orvalen"));
    QCOMPARE(arrayImportFileTypes().size(), 36);
    QStringList menus;
    // Hidden menus are skipped, and the comparison below covers the order as well as the titles.
    for (QAction *menu : window->menuBar()->actions()) {
        if (menu->isVisible())
            menus.append(menu->text());
    }
    QCOMPARE(menus, (QStringList{QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Help")}));
    QStringList items;
    for (QAction *item : window->mainMenu().menuFile()->actions()) {
        if (!item->isSeparator())
            items.append(item->text());
    }
    QCOMPARE(items, (QStringList{QStringLiteral("New Window"), QStringLiteral("Import Image"), QStringLiteral("Save"),
                                 QStringLiteral("Clear"), QStringLiteral("Close")}));
    QCOMPARE(window->mainMenu().menuItemImport()->shortcut(), QKeySequence(QKeySequence::Open));
}

void TestAppDelegate::supportMailUrl_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    // The space becomes %20 and the parentheses stay as they are; an empty body still leaves
    // "body=" at the end.
    QTest::newRow("the support mail") << QStringLiteral("Orvalen(Linux) Help") << QStringLiteral("")
                                      << QStringLiteral("mailto:support@orvalen.org?Subject=Orvalen(Linux)%20Help&body=");
    // Nothing in a subject or body becomes a further header or recipient.
    QTest::newRow("delimiters stay in their field")
        << QStringLiteral("a&cc=x@evil.example#b") << QStringLiteral("line\nnext 100%")
        << QStringLiteral("mailto:support@orvalen.org?Subject=a%26cc%3Dx@evil.example%23b&body=line%0Anext%20100%25");
}

void TestAppDelegate::supportMailUrl()
{
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QString, expected);
    const QUrl url = AppDelegate::supportMailUrl(QString::fromLatin1(AppDelegate::kSupportMailAddress), subject, body);
    // FullyEncoded keeps the escapes visible for the comparison. In the second row "&" must become
    // %26, "=" %3D, "#" %23, the line break %0A and "%" %25, while "@" stays.
    QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
}

void TestAppDelegate::helpMenuOpensMailAndHomePage()
{
    UrlRecorder recorder;
    // Both handlers are set before the menu items are triggered, so the links land in the recorder
    // and not in the desktop's mail program or browser.
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    const MainMenu &menu = delegate.mainWindowController()->mainMenu();
    menu.menuItemSupport()->trigger();
    menu.menuItemSupportWeb()->trigger();
    // Text that is no address must be refused; the count of two below also shows that it did not
    // reach the recorder.
    QVERIFY(!delegate.openWebsite(QStringLiteral("no address at all")));
    // The handlers go before the comparisons, because a failing comparison leaves the test at once
    // and would skip this.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(recorder.urls.size(), 2);
    QCOMPARE(recorder.urls.at(0).toString(QUrl::FullyEncoded),
             QStringLiteral("mailto:support@orvalen.org?Subject=Orvalen(Linux)%20Help&body="));
    QCOMPARE(recorder.urls.at(1), QUrl(QString::fromLatin1(AppDelegate::kHomePageAddress)));
}

void TestAppDelegate::closingTheWindowAndShowingItAgainKeepsItsState()
{
    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    MainWindowController *window = delegate.mainWindowController();
    auto item = std::make_shared<VoDataFileInfo>();
    item->setFileFullPath(QStringLiteral("/pictures/a.jpg"));
    window->viewImageThumbnailList()->addFiles({item});
    const MainMenu &menu = window->mainMenu();
    menu.menuItemFileClose()->trigger();
    QVERIFY(!window->isVisible());
    menu.menuItemFileNew()->trigger();
    // The same pointer shows that the menu item brought back the existing window controller
    // instead of making another.
    QCOMPARE(delegate.mainWindowController(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->viewImageThumbnailList()->arrayImageFileInfo(), VoDataFileInfoList{item});
}

void TestAppDelegate::settingsPersistAcrossLaunches()
{
    // Returns the helper's exit code, or -1 when it does not start, crashes or runs longer than 30
    // seconds; the helper itself returns 0 or 1.
    const auto launch = [this](const char *mode, QString *output) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Home and configuration folders point into the temporary folder, which keeps the user's
        // own settings out of the test, and the offscreen platform needs no display.
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {QLatin1String(mode)});
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        *output = QString::fromUtf8(process.readAllStandardOutput());
        return process.exitCode();
    };
    QString printed;
    // The first run must print 0, or the later 1 would prove nothing. The store run then ends
    // before the last one starts, so that 1 has to come from saved data and not from memory.
    QCOMPARE(launch(printArgument, &printed), 0);
    QCOMPARE(printed, QStringLiteral("0"));
    QCOMPARE(launch(storeArgument, &printed), 0);
    QCOMPARE(launch(printArgument, &printed), 0);
    QCOMPARE(printed, QStringLiteral("1"));
}

int main(int argc, char *argv[])
{
    // This check comes before the QApplication below because the helper creates its own and a
    // process may hold only one. Other arguments go on to QTest.
    if (argc > 1 && (qstrcmp(argv[1], storeArgument) == 0 || qstrcmp(argv[1], printArgument) == 0))
        return runHelper(argc, argv);
    QApplication app(argc, argv);
    TestAppDelegate test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appdelegate.moc"
