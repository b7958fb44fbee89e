/*
 * Expands a mix of file and folder paths into one flat list of files with a wanted extension. A
 * single Walk carries the filter, the collator, the folders already read, the result and the stop
 * flag, so the folders given in one call share their record of visits. Files given directly go
 * straight to addFile, folders to walkFolder, which reads one folder per round and reports after
 * it. The completion callback runs last, with whatever was gathered.
 */
#include "framework/VoFileOperation.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

struct Walk
{
    // Held in upper case; addFile raises the suffix the same way before looking it up.
    QSet<QString> types;
    bool hiddenAllowed = false;
    QCollator collator;
    // Device and inode of every folder read.
    std::set<std::pair<dev_t, ino_t>> visited;
    QStringList files;
    bool stopped = false;
};

void addFile(Walk &walk, const QFileInfo &info)
{
    if (info.isFile() && walk.types.contains(info.suffix().toUpper()))
        walk.files.append(info.filePath());
}

// Follows links, so a folder reached by two paths has one device and inode pair and gives false
// the second time. A folder that stat cannot read gives false too and is skipped.
bool markVisited(Walk &walk, const QString &folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return false;
    return walk.visited.insert({status.st_dev, status.st_ino}).second;
}

QFileInfoList sortedEntries(const Walk &walk, const QString &folder)
{
    QDir::Filters filters = QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot;
    if (walk.hiddenAllowed)
        filters |= QDir::Hidden;
    QFileInfoList entries = QDir(folder).entryInfoList(filters, QDir::Unsorted);
    std::sort(entries.begin(), entries.end(), [&walk](const QFileInfo &a, const QFileInfo &b) {
        return walk.collator.compare(a.fileName(), b.fileName()) < 0;
    });
    return entries;
}

// Depth first with an explicit stack, so a deep tree cannot exhaust the thread's stack.
void walkFolder(Walk &walk, const QString &root, const VoFileOperation::ProgressBlock &progress)
{
    QStringList pending{root};
    while (!pending.isEmpty() && !walk.stopped) {
        // Sub-folders 1, 2 and 10 are pushed as 10, 2, 1, so 1 is taken first, and what it adds
        // lies above 2 and is read before it.
        const QString folder = pending.takeLast();
        if (!markVisited(walk, folder))
            continue;
        QStringList subfolders;
        for (const QFileInfo &entry : sortedEntries(walk, folder)) {
            if (!entry.isDir())
                addFile(walk, entry);
            else if (!entry.isSymLink())
                subfolders.append(entry.filePath());
        }
        // Reversed onto the stack, so the first sub-folder is read next.
        std::for_each(subfolders.crbegin(), subfolders.crend(),
                      [&pending](const QString &path) { pending.append(path); });
        // A stop set here also ends the loop over the given paths in importFilesFromArray.
        if (progress)
            progress(walk.files, &walk.stopped);
    }
}

} // namespace

void VoFileOperation::importFilesFromArray(const QStringList &paths, const QStringList &arrayFileType,
                                           bool bFolderAllowed, bool bHiddenFileAllowed,
                                           const ProgressBlock &progressBlock,
                                           const CompletionBlock &completionBlock)
{
    Walk walk;
    for (const QString &type : arrayFileType)
        walk.types.insert(type.toUpper());
    walk.hiddenAllowed = bHiddenFileAllowed;
    walk.collator.setNumericMode(true);
    walk.collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (const QString &path : paths) {
        if (walk.stopped)
            break;
        QFileInfo info(path);
        info.makeAbsolute();
        // A path that does not exist lands in addFile too, where isFile drops it.
        if (!info.isDir())
            addFile(walk, info);
        else if (bFolderAllowed)
            walkFolder(walk, info.filePath(), progressBlock);
    }
    if (completionBlock)
        completionBlock(walk.files);
}
