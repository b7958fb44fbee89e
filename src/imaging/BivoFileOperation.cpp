/*
 * Looks up facts about paths through statx, Qt's file classes and ImageMetadata, keeping no state
 * between calls. Counting begins in getImagesFromFileArray, which tests files with
 * isCorrectFileType and hands folders to getDirectoryImagesCount, where the same test is applied
 * to the files below. The two lookups that return a map give nullopt when nothing could be read,
 * and an unreadable path simply adds nothing to a count.
 */
#include "imaging/BivoFileOperation.h"

#include "platform/ImageMetadata.h"
#include "platform/Log.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Nanoseconds are cut, not rounded, to milliseconds: 5 s and 1999999 ns give 5001.
QDateTime dateOf(const struct statx_timestamp &stamp)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(stamp.tv_sec) * 1000 + stamp.tv_nsec / 1000000);
}

QString typeName(quint16 mode)
{
    // The mask separates the type bits from the permission bits. A FIFO has no case here and comes
    // out as unknown.
    switch (mode & S_IFMT) {
    case S_IFREG:
        return QStringLiteral("NSFileTypeRegular");
    case S_IFDIR:
        return QStringLiteral("NSFileTypeDirectory");
    case S_IFLNK:
        return QStringLiteral("NSFileTypeSymbolicLink");
    case S_IFSOCK:
        return QStringLiteral("NSFileTypeSocket");
    case S_IFCHR:
        return QStringLiteral("NSFileTypeCharacterSpecial");
    case S_IFBLK:
        return QStringLiteral("NSFileTypeBlockSpecial");
    default:
        return QStringLiteral("NSFileTypeUnknown");
    }
}

} // namespace

std::optional<QVariantMap> BivoFileOperation::getFileAttr(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    struct statx status {};
    const QByteArray encoded = QFile::encodeName(path);
    if (statx(AT_FDCWD, encoded.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &status) != 0)
        return std::nullopt;
    const QDateTime modified = dateOf(status.stx_mtime);
    QVariantMap attributes;
    // statx can succeed without supplying a birth time, and only the mask tells; the zeroed field
    // would otherwise read as 1970.
    attributes.insert(NSFileCreationDate, (status.stx_mask & STATX_BTIME) ? dateOf(status.stx_btime) : modified);
    attributes.insert(NSFileModificationDate, modified);
    attributes.insert(NSFileSize, qint64(status.stx_size));
    attributes.insert(NSFileType, typeName(status.stx_mode));
    // Keeps the set-user-ID, set-group-ID and sticky bits beside the nine access bits: mode
    // 0100644 is stored as 0644, which is 420 in decimal.
    attributes.insert(NSFilePosixPermissions, qint64(status.stx_mode & 07777));
    return attributes;
}

qint64 BivoFileOperation::getImagesFromFileArray(const QStringList &paths, const QStringList &arrayAllowedFileType)
{
    qint64 count = 0;
    for (const QString &path : paths) {
        // exists() follows links, so a dangling link is passed over. A path listed twice is
        // counted twice.
        const QFileInfo info(path);
        if (path.isEmpty() || !info.exists())
            continue;
        if (info.isDir())
            count += getDirectoryImagesCount(path, arrayAllowedFileType);
        else if (isCorrectFileType(path, arrayAllowedFileType))
            ++count;
    }
    return count;
}

bool BivoFileOperation::isCorrectFileType(const QString &path, const QStringList &arrayAllowedFileType)
{
    if (arrayAllowedFileType.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString extension = info.suffix().toUpper();
    // A name without an extension skips the list, so an empty entry in it matches nothing. The
    // disk is consulted only when the extension did not decide.
    if (!extension.isEmpty()) {
        for (const QString &type : arrayAllowedFileType)
            if (type.toUpper() == extension)
                return true;
    }
    return info.isDir();
}

qint64 BivoFileOperation::getDirectoryImagesCount(const QString &folder, const QStringList &arrayAllowedFileType)
{
    if (folder.isEmpty())
        return 0;
    qint64 count = 0;
    // System lets dangling links through as well. Without FollowSymlinks the iterator does not
    // enter linked folders, and the isDir test below leaves them uncounted.
    QDirIterator items(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (items.hasNext()) {
        items.next();
        const QFileInfo info = items.fileInfo();
        if (info.isDir())
            continue;
        // The target's name decides, not the link's: a link "pic" to "photo.png" counts as PNG. A
        // dangling link has no canonical path, so its own name is tested.
        const QString resolved = info.canonicalFilePath();
        const QString path = resolved.isEmpty() ? info.filePath() : resolved;
        if (isCorrectFileType(path, arrayAllowedFileType))
            ++count;
    }
    return count;
}

std::optional<QVariantMap> BivoFileOperation::getImageExif(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    QVariantMap properties = ImageMetadata::readProperties(path);
    if (properties.isEmpty())
        return std::nullopt;
    return properties;
}

QVariantMap BivoFileOperation::convertDictionaryToMutableDictionary(const QVariantMap &dictionary)
{
    // An invalid value has no type name to print, hence the fixed word.
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        qCDebug(lcOrvalen, "className=%s", it.value().isValid() ? it.value().typeName() : "none");
    // Qt's containers are values: the copy is already independent at every depth.
    return dictionary;
}
