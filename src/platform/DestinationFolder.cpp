/*
 * Opens a destination folder and walks down from it one component at a time, making folders that
 * do not exist yet. The object holds a descriptor for the deepest folder reached, and each step
 * resolves its name against that descriptor, so renaming a parent meanwhile does not divert the
 * walk.
 */
#include "platform/DestinationFolder.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Reads errno as it stands, so it has to run before another system call can overwrite it.
QString reason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

DestinationFolder::~DestinationFolder()
{
    close();
}

void DestinationFolder::close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    // Reset so that a second close, or the destructor after it, does not close a number the system
    // may have reused.
    m_descriptor = -1;
}

bool DestinationFolder::enter(const QString &component, QString *error)
{
    const QByteArray name = QFile::encodeName(component);
    const QString path = m_path + QLatin1Char('/') + component;
    // O_NOFOLLOW makes a component that is a symbolic link fail instead of leading elsewhere.
    int next = openat(m_descriptor, name.constData(), folderFlags | O_NOFOLLOW);
    // EEXIST counts as success because another process may create the folder between the two
    // calls; the second open then decides whether it is usable.
    if (next < 0 && errno == ENOENT && (mkdirat(m_descriptor, name.constData(), 0777) == 0 || errno == EEXIST))
        next = openat(m_descriptor, name.constData(), folderFlags | O_NOFOLLOW);
    if (next < 0) {
        *error = QStringLiteral("Cannot make the folder %1: %2").arg(path, reason());
        qCWarning(lcOrvalen).noquote() << QStringLiteral("Error: Create folder failed %1").arg(path);
        return false;
    }
    // The parent is released only once the child is open, since openat needed it.
    close();
    m_descriptor = next;
    m_path = path;
    return true;
}

bool DestinationFolder::open(const QString &root, const QStringList &components, QString *error)
{
    close();
    m_path = QDir::cleanPath(root);
    // The root must already exist, and unlike the components it may be a symbolic link.
    m_descriptor = ::open(QFile::encodeName(m_path).constData(), folderFlags);
    if (m_descriptor < 0) {
        *error = QStringLiteral("Cannot open the destination folder %1: %2").arg(m_path, reason());
        qCWarning(lcOrvalen).noquote() << QStringLiteral("Error: Create folder failed %1").arg(m_path);
        return false;
    }
    for (const QString &component : components) {
        if (!enter(component, error)) {
            // Folders made before the failure stay on disk; only the descriptor is given up.
            close();
            return false;
        }
    }
    return true;
}
