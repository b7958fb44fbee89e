/*
 * Checks the settings object both in this process and through child processes: the binary starts
 * itself again with a mode and a key, so a value one process saved is read back by another. main
 * picks between the helper half and the Qt Test half before a test object exists. The helper
 * answers with its exit code and standard output, and each child gets a HOME and XDG_CONFIG_HOME
 * of its own, which keeps these runs apart from the user's real settings.
 */
#include "framework/VoAppBaseInfo.h"
#include "records/AppGlobals.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString confirmKey = QStringLiteral("bDoNotShowConfirmToSaveImagesToPicturesDialogAgain");

// The helper half: this binary run again with one of these as its first argument.
const char *const setArgument = "--set-setting";
const char *const removeArgument = "--remove-setting";
const char *const printArgument = "--print-setting";

bool isHelperMode(const QString &mode)
{
    return mode == QLatin1String(setArgument) || mode == QLatin1String(removeArgument)
        || mode == QLatin1String(printArgument);
}

// Exit code 1 means that saving returned false. Print mode saves nothing and writes the bool as a
// number, so a key that was never stored prints 0.
int runHelper(const QString &mode, const QString &key)
{
    VoAppBaseInfo info;
    if (mode == QLatin1String(printArgument)) {
        QTextStream(stdout) << info.dictSettingGlobal().value(key).toBool();
        return 0;
    }
    if (mode == QLatin1String(setArgument))
        info.dictSettingGlobal().insert(key, true);
    else
        info.dictSettingGlobal().remove(key);
    return info.saveGlobalSetting() ? 0 : 1;
}

} // namespace

class TestVoAppBaseInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void settingPersistsAcrossProcesses();
    void unwritableSettingsAreReported();
    void displayNameRegistry();
    void allowedTypesAreTheImportableTypes();

private:
    // Runs the helper with HOME and XDG_CONFIG_HOME in home; its exit code, or -1.
    int helper(const QString &home, const char *mode, QString *output = nullptr) const;
    // Shared by the helper calls of one test, so that a value set by one child is there for the
    // next.
    QTemporaryDir home;
};

void TestVoAppBaseInfo::initTestCase()
{
    TestEnvironment::isolatePaths();
    QVERIFY(home.isValid());
}

int TestVoAppBaseInfo::helper(const QString &homePath, const char *mode, QString *output) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), homePath);
    // Set as well as HOME, because an XDG_CONFIG_HOME inherited from the caller would take
    // precedence over the folder derived from HOME.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), homePath + QStringLiteral("/config"));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QLatin1String(mode), confirmKey});
    // A helper that does not start, crashes or still runs after 30 seconds gives -1, so it cannot
    // pass for the 1 of a failed save.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitCode();
}

void TestVoAppBaseInfo::settingPersistsAcrossProcesses()
{
    QString printed;
    QCOMPARE(helper(home.path(), printArgument, &printed), 0);
    QCOMPARE(printed, QStringLiteral("0"));
    QCOMPARE(helper(home.path(), setArgument), 0);
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("config/Orvalen/Orvalen.conf"))));
    QCOMPARE(helper(home.path(), printArgument, &printed), 0);
    QCOMPARE(printed, QStringLiteral("1"));
    QCOMPARE(helper(home.path(), removeArgument), 0);
    QCOMPARE(helper(home.path(), printArgument, &printed), 0);
    QCOMPARE(printed, QStringLiteral("0"));
}

void TestVoAppBaseInfo::unwritableSettingsAreReported()
{
    // A file where the configuration folder should be: no one, not even root, can
    // create the settings file below it.
    QTemporaryDir blocked;
    QVERIFY(blocked.isValid());
    QFile config(blocked.filePath(QStringLiteral("config")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.close();
    QCOMPARE(helper(blocked.path(), setArgument), 1);
}

void TestVoAppBaseInfo::displayNameRegistry()
{
    VoAppBaseInfo info;
    QVERIFY(info.appName().isEmpty());
    info.addAppNameByType(2, QStringLiteral("Second"));
    // Type 2 is the only name so far and is used. Once type 1 is registered its name wins,
    // although type 3 was added last.
    QCOMPARE(info.appName(), QStringLiteral("Second"));
    info.addAppNameByType(1, QStringLiteral("Orvalen"));
    info.addAppNameByType(3, QStringLiteral("Third"));
    QCOMPARE(info.appName(), QStringLiteral("Orvalen"));
    QVERIFY(!info.dictSettingGlobal().value(confirmKey).toBool());
}

void TestVoAppBaseInfo::allowedTypesAreTheImportableTypes()
{
    initAppGlobals();
    const QStringList types = VoAppBaseInfo().arrayVoGlobleAllowImageFileType();
    QCOMPARE(types, arrayImportFileTypes());
    QVERIFY(types.contains(QStringLiteral("JPEG")));
    // The comparison above would still hold if both lists lost the same entry; the fixed count
    // catches that.
    QCOMPARE(types.size(), 36);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Other argument lists go on to Qt Test, so its own options keep working.
    if (argc == 3 && isHelperMode(QString::fromLocal8Bit(argv[1])))
        return runHelper(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    TestVoAppBaseInfo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_voappbaseinfo.moc"
