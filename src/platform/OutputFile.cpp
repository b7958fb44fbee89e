/*
 * Writes a new file out of sight and gives it its final name once it is complete. create opens an
 * unnamed file, or a hidden .part file where that fails; the caller writes through the device, may
 * set the times and then commits, which tries candidate names until one is free. An empty
 * m_temporaryName marks the unnamed kind for claim and discard. commit ends in discard whether it
 * succeeds or not. The folder's descriptor is never closed here and must stay open until then.
 */
#include "platform/OutputFile.h"

#include "platform/DestinationFolder.h"

#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString OutputFile::stoppedReason = QStringLiteral("Stopped");

namespace {

constexpr int maxAttempts = 1'000'000;
constexpr int temporaryAttempts = 16;

// Reads errno, so it must run before another call can change it.
QString reason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// One lock for every claim in the program, so two workers that want the same name take
// their turns and get a.jpg and a_1.jpg in a stable order.
QMutex &claimLock()
{
    static QMutex lock;
    return lock;
}

} // namespace

OutputFile::~OutputFile()
{
    discard();
}

bool OutputFile::createNamed(QString *error)
{
    for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
        const QByteArray name = ".orvalen-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".part";
        // O_EXCL refuses an existing item, symbolic links included, so nothing already there is
        // opened; the umask narrows mode 0666.
        m_descriptor = openat(m_folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_descriptor >= 0) {
            m_temporaryName = name;
            return true;
        }
        // Only a name collision is worth another try; a lack of permission would fail again.
        if (errno != EEXIST)
            break;
    }
    *error = QStringLiteral("Cannot write into %1: %2").arg(m_folderPath, reason());
    return false;
}

bool OutputFile::create(const DestinationFolder &folder, QString *error)
{
    // Drops an uncommitted file from an earlier create, so the object can be used again.
    discard();
    m_folder = folder.descriptor();
    m_folderPath = folder.path();
    // An unnamed file vanishes by itself if the program dies before it is committed.
    m_descriptor = openat(m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_descriptor < 0 && !createNamed(error))
        return false;
    // QFile must not own the descriptor, which setTimes and claim use and discard closes. Without
    // a buffer, no late flush can change the modification time after setTimes.
    if (!m_file.open(m_descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        *error = m_file.errorString();
        discard();
        return false;
    }
    return true;
}

bool OutputFile::setTimes(const QDateTime &time, QString *error)
{
    const qint64 msecs = time.toMSecsSinceEpoch();
    // Whole seconds rounded down, so a time before 1970 keeps a positive fraction.
    const qint64 seconds = msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000);
    // For -1500 ms, seconds is -2 and 500 ms remain, or 500000000 ns; futimens takes only 0 to
    // 999999999 there.
    const timespec stamp{time_t(seconds), long(msecs - seconds * 1000) * 1000000L};
    const timespec both[2] = {stamp, stamp};
    if (futimens(m_descriptor, both) == 0)
        return true;
    *error = QStringLiteral("Cannot set the file's dates: %1").arg(reason());
    return false;
}

// Where renaming without replacing is not supported (some network file systems), the
// name is first taken with an exclusive create and the data then renamed over it.
OutputFile::Claim OutputFile::claimByRename(const QByteArray &name)
{
    if (renameat2(m_folder, m_temporaryName.constData(), m_folder, name.constData(), RENAME_NOREPLACE) == 0)
        return Claim::Claimed;
    if (errno == EEXIST)
        return Claim::Taken;
    // These two codes mean that the flag is not supported; any other is a real failure.
    if (errno != EINVAL && errno != ENOSYS)
        return Claim::Failed;
    const int placeholder = openat(m_folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (placeholder < 0)
        return errno == EEXIST ? Claim::Taken : Claim::Failed;
    ::close(placeholder);
    if (renameat(m_folder, m_temporaryName.constData(), m_folder, name.constData()) == 0)
        return Claim::Claimed;
    // The clean-up may overwrite errno, which commit still needs for its message.
    const int failure = errno;
    unlinkat(m_folder, name.constData(), 0);
    errno = failure;
    return Claim::Failed;
}

OutputFile::Claim OutputFile::claim(const QByteArray &name)
{
    if (!m_temporaryName.isEmpty())
        return claimByRename(name);
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_descriptor);
    // Linking through /proc names the unnamed file. Without AT_SYMLINK_FOLLOW the link would be
    // made to the /proc entry, not the file.
    if (linkat(AT_FDCWD, self.constData(), m_folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return Claim::Claimed;
    return errno == EEXIST ? Claim::Taken : Claim::Failed;
}

bool OutputFile::commit(const NameCandidate &candidate, const std::function<bool()> &stopped,
                        QString *committedName, QString *error)
{
    const QMutexLocker locker(&claimLock());
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        if (stopped && stopped()) {
            *error = stoppedReason;
            break;
        }
        const QString name = candidate(attempt);
        const Claim result = claim(QFile::encodeName(name));
        if (result == Claim::Taken)
            continue;
        if (result == Claim::Failed) {
            *error = QStringLiteral("Cannot write %1/%2: %3").arg(m_folderPath, name, reason());
            break;
        }
        // The temporary name no longer exists, so discard must not try to remove it.
        m_temporaryName.clear();
        *committedName = name;
        discard();
        return true;
    }
    // Both breaks set a text, so an empty one means that every attempt found its name taken.
    if (error->isEmpty())
        *error = QStringLiteral("No free name in %1").arg(m_folderPath);
    discard();
    return false;
}

void OutputFile::discard()
{
    // QFile goes first, since it leaves the descriptor open. Closing that frees an unnamed file
    // that was never linked; the resets below make a second call harmless.
    m_file.close();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    if (!m_temporaryName.isEmpty())
        unlinkat(m_folder, m_temporaryName.constData(), 0);
    m_descriptor = -1;
    m_temporaryName.clear();
}
