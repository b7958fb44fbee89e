/*
 * Keeps one duplicated folder descriptor for each device number and calls syncfs on each of them
 * at the end. The mutex guards the map in add and syncAll but not in the destructor, so no thread
 * may still use the object then.
 */
#include "platform/FileSystemSync.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileSystemSync::~FileSystemSync()
{
    for (const int descriptor : std::as_const(m_descriptors))
        ::close(descriptor);
}

void FileSystemSync::add(int folderDescriptor)
{
    struct stat status {};
    if (fstat(folderDescriptor, &status) != 0)
        return;
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_descriptors.contains(quint64(status.st_dev)))
        return;
    // An own copy lets the caller close its folder before the sync.
    const int copy = fcntl(folderDescriptor, F_DUPFD_CLOEXEC, 0);
    if (copy >= 0)
        m_descriptors.insert(quint64(status.st_dev), copy);
}

bool FileSystemSync::syncAll(QString *error)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    bool synced = true;
    for (const int descriptor : std::as_const(m_descriptors)) {
        // A failure does not end the loop, so the other file systems are still flushed.
        if (syncfs(descriptor) != 0) {
            *error = QStringLiteral("The written files could not be flushed to disk: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
            synced = false;
        }
    }
    return synced;
}
