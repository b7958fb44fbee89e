#include "support/TestEnvironment.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

// Qt's test mode alone puts every test program in the same ~/.qttest folders, so tests
// that ctest runs side by side would see each other's settings; each program gets a
// home of its own, removed when it ends.
void TestEnvironment::isolatePaths()
{
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/orvalen-test-home-XXXXXX"));
    if (home.isValid()) {
        qputenv("HOME", QFile::encodeName(home.path()));
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(variable);
    }
    QStandardPaths::setTestModeEnabled(true);
}

QString TestEnvironment::pinnedFontFamily()
{
    return QStringLiteral("DejaVu Sans");
}
