#pragma once

#include <QString>
#include <QStringList>

// A folder as users keep them: images of several types and letter cases among a text
// file, hidden files and folders, a sub-folder, a link to a file, a link to a folder,
// a link back up that would loop, a broken link and a named pipe.
class ImportTree
{
public:
    // Builds the tree in the empty folder root; false when a part cannot be made.
    static bool build(const QString &root);
    // The images a walk keeps, relative to root, in walk order.
    static QStringList images();
    static QStringList imagesWithHidden();
};
