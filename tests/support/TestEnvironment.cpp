#include "support/TestEnvironment.h"

#include <QStandardPaths>

void TestEnvironment::isolatePaths()
{
    QStandardPaths::setTestModeEnabled(true);
}

QString TestEnvironment::pinnedFontFamily()
{
    return QStringLiteral("DejaVu Sans");
}
