#pragma once

#include <QLatin1String>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// File-system and metadata services for the canvas and the export: a file's attributes,
// counts of image files, the properties of a file's first image and editable copies of
// metadata dictionaries. Nothing here reports an error: what cannot be read is none.
class BivoFileOperation
{
public:
    // Keys of the attribute dictionary, named as the image properties' platform names them.
    static constexpr QLatin1String NSFileCreationDate{"NSFileCreationDate"};
    static constexpr QLatin1String NSFileModificationDate{"NSFileModificationDate"};
    static constexpr QLatin1String NSFileSize{"NSFileSize"};
    static constexpr QLatin1String NSFileType{"NSFileType"};
    static constexpr QLatin1String NSFilePosixPermissions{"NSFilePosixPermissions"};

    // The attributes of the item itself (a symbolic link is not followed): creation date
    // (the birth time where the file system keeps one, else the modification time) and
    // modification date as QDateTime, size in bytes, type ("NSFileTypeRegular",
    // "NSFileTypeDirectory", "NSFileTypeSymbolicLink", ...) and permission bits.
    static std::optional<QVariantMap> getFileAttr(const QString &path);
    // Files that pass isCorrectFileType, plus the image files below each folder; paths
    // that do not exist add nothing.
    static qint64 getImagesFromFileArray(const QStringList &paths, const QStringList &arrayAllowedFileType);
    // The upper-cased extension is in the list (compared upper-cased), or the path is a
    // folder; an empty list lets nothing pass.
    static bool isCorrectFileType(const QString &path, const QStringList &arrayAllowedFileType);
    // Files at any depth below the folder, hidden ones included, whose resolved path
    // passes isCorrectFileType.
    static qint64 getDirectoryImagesCount(const QString &folder, const QStringList &arrayAllowedFileType);
    // The properties dictionary of the file's first image; none when it is no image.
    static std::optional<QVariantMap> getImageExif(const QString &path);
    // A copy to edit before writing: every level is a value of its own, so changing the
    // copy or any dictionary or list inside it leaves the argument untouched.
    static QVariantMap convertDictionaryToMutableDictionary(const QVariantMap &dictionary);
};
