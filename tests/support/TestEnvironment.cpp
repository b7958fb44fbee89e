#include "support/TestEnvironment.h"

#include <QDir>
#include <QStandardPaths>

void TestEnvironment::isolatePaths()
{
    QStandardPaths::setTestModeEnabled(true);
}

QString TestEnvironment::pinnedFontFamily()
{
    return QStringLiteral("DejaVu Sans");
}

QString TestEnvironment::fixturePath(const QString &name)
{
    return QDir(QStringLiteral(ORVALEN_TEST_FIXTURES)).filePath(name);
}
