#pragma once

#include <QHash>
#include <QString>

#include <mutex>

// Flushes the file systems that a batch of files went to, once at the end instead of
// once a file: each file is only renamed into place, and one sync a file system makes
// the whole batch durable before it is reported written.
class FileSystemSync
{
public:
    FileSystemSync() = default;
    ~FileSystemSync();
    FileSystemSync(const FileSystemSync &) = delete;
    FileSystemSync &operator=(const FileSystemSync &) = delete;

    // Remembers the file system of an open folder; safe from any thread.
    void add(int folderDescriptor);
    // False, with the reason, when a file system reports that it could not write.
    bool syncAll(QString *error);

private:
    std::mutex m_mutex;
    QHash<quint64, int> m_descriptors;
};
