#pragma once

#include <QString>
#include <QStringList>

// Which of a source's parent folders an export recreates below its destination.
class ExportFolderLevels
{
public:
    // The last `level` folders that hold the source, outermost first: level 2 for
    // /Photos/Trip/Day1/a.jpg gives Trip, Day1. A negative level counts as 0, and a
    // level beyond the folders there are gives them all. The path is cleaned first, so
    // "." and ".." never become folders below the destination.
    static QStringList components(const QString &sourcePath, qint64 level);
};
