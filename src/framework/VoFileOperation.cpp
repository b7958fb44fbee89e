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

using FolderIdentity = std::pair<dev_t, ino_t>;

class FolderWalk
{
public:
    FolderWalk(const QStringList &fileTypes, bool hiddenAllowed,
               const VoFileOperation::ProgressBlock &progress)
        : m_progress(progress)
        , m_hiddenAllowed(hiddenAllowed)
    {
        for (const QString &type : fileTypes)
            m_types.insert(type.toUpper());
        m_collator.setNumericMode(true);
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    }

    bool isStopped() const { return m_stopped; }
    const QStringList &files() const { return m_files; }

    void addFile(const QFileInfo &info)
    {
        if (info.isFile() && m_types.contains(info.suffix().toUpper()))
            m_files.append(info.filePath());
    }

    // Depth first with an explicit stack, so a deep tree cannot exhaust the thread's stack.
    void walk(const QString &root)
    {
        QStringList pending{root};
        while (!pending.isEmpty() && !m_stopped) {
            const QString folder = pending.takeLast();
            if (!markVisited(folder))
                continue;
            QStringList subfolders;
            for (const QFileInfo &entry : sortedEntries(folder)) {
                if (entry.isDir()) {
                    if (!entry.isSymLink())
                        subfolders.append(entry.filePath());
                } else {
                    addFile(entry);
                }
            }
            // Reversed onto the stack, so the first sub-folder is read next.
            std::for_each(subfolders.crbegin(), subfolders.crend(),
                          [&pending](const QString &path) { pending.append(path); });
            if (m_progress)
                m_progress(m_files, &m_stopped);
        }
    }

private:
    bool markVisited(const QString &folder)
    {
        struct stat status {};
        if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
            return false;
        return m_visited.insert({status.st_dev, status.st_ino}).second;
    }

    QFileInfoList sortedEntries(const QString &folder) const
    {
        QDir::Filters filters = QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot;
        if (m_hiddenAllowed)
            filters |= QDir::Hidden;
        QFileInfoList entries = QDir(folder).entryInfoList(filters, QDir::Unsorted);
        std::sort(entries.begin(), entries.end(), [this](const QFileInfo &a, const QFileInfo &b) {
            return m_collator.compare(a.fileName(), b.fileName()) < 0;
        });
        return entries;
    }

    const VoFileOperation::ProgressBlock &m_progress;
    const bool m_hiddenAllowed;
    QSet<QString> m_types;
    QCollator m_collator;
    std::set<FolderIdentity> m_visited;
    QStringList m_files;
    bool m_stopped = false;
};

} // namespace

void VoFileOperation::importFilesFromArray(const QStringList &paths, const QStringList &arrayFileType,
                                           bool bFolderAllowed, bool bHiddenFileAllowed,
                                           const ProgressBlock &progressBlock,
                                           const CompletionBlock &completionBlock)
{
    FolderWalk walk(arrayFileType, bHiddenFileAllowed, progressBlock);
    for (const QString &path : paths) {
        if (walk.isStopped())
            break;
        QFileInfo info(path);
        info.makeAbsolute();
        if (info.isDir()) {
            if (bFolderAllowed)
                walk.walk(info.filePath());
        } else {
            walk.addFile(info);
        }
    }
    if (completionBlock)
        completionBlock(walk.files());
}
