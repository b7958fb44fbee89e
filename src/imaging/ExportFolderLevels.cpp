#include "imaging/ExportFolderLevels.h"

#include <QDir>

QStringList ExportFolderLevels::components(const QString &sourcePath, qint64 level)
{
    const QString absolute = QDir::isAbsolutePath(sourcePath) ? sourcePath : QDir::current().absoluteFilePath(sourcePath);
    QStringList folders = QDir::cleanPath(absolute).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!folders.isEmpty())
        folders.removeLast();
    // A cleaned absolute path keeps ".." only where it climbs above the root, which
    // stays at the root.
    folders.removeAll(QStringLiteral(".."));
    const qint64 count = qBound<qint64>(0, level, folders.size());
    return folders.mid(folders.size() - qsizetype(count));
}
