#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <optional>

// The outcome of checking a proposed file name; codes without a name have no message.
enum RenameResultCode : quint32 {
    RenameResultCodeSuccess = 1,
    RenameResultCodeUnchecked = 2,
    RenameResultCodeIndexAdded = 5,
    RenameResultCodeNoExtension = 6,
    RenameResultCodeFileSystemError = 9,
    RenameResultCodeNameTooLong = 10,
    RenameResultCodeNameTooShort = 11,
    RenameResultCodeDisabledCharacters = 12,
};

// One file of a list of files that are to receive new names.
class HnFileInfo
{
public:
    HnFileInfo();
    // The dictionary is not read: the result equals the plain constructor's.
    explicit HnFileInfo(const QVariantMap &dict);

    // Leaves metadataMovie, assetMusic and tmpString as they are.
    void reset();
    // metadataMovie, assetMusic and tmpString are not carried over: the copy has none.
    HnFileInfo copy() const;

    // The message of a code from 0 to 13; a null string for a larger code.
    static QString getRenameErrorMsgByType(quint64 code);
    // 14 messages indexed by code, "" where a code has none.
    static QStringList getRenameErrorMsgList();

    // Checks the last component of fileFullPathPreview and leaves the outcome in
    // resultCode. A name without extension (6) or with ":" (12) still passes when
    // its length is acceptable; an empty or hidden name (11) and one of 256 or more
    // UTF-16 units before its extension (10) fail.
    bool bCheckFileNameIsCorrect();

    const QString &fileFullPath() const { return m_fileFullPath; }
    void setFileFullPath(const QString &fileFullPath) { m_fileFullPath = fileFullPath; }
    const QString &fileFullPathPreview() const { return m_fileFullPathPreview; }
    void setFileFullPathPreview(const QString &fileFullPathPreview) { m_fileFullPathPreview = fileFullPathPreview; }
    const QString &tips() const { return m_tips; }
    void setTips(const QString &tips) { m_tips = tips; }
    const std::optional<QVariantMap> &dictAttr() const { return m_dictAttr; }
    void setDictAttr(const std::optional<QVariantMap> &dictAttr) { m_dictAttr = dictAttr; }
    const std::optional<QVariantMap> &metadata() const { return m_metadata; }
    void setMetadata(const std::optional<QVariantMap> &metadata) { m_metadata = metadata; }
    const std::optional<QVariantMap> &metadataMovie() const { return m_metadataMovie; }
    void setMetadataMovie(const std::optional<QVariantMap> &metadataMovie) { m_metadataMovie = metadataMovie; }
    // The audio of the file, by its location; an empty URL is none.
    const QUrl &assetMusic() const { return m_assetMusic; }
    void setAssetMusic(const QUrl &assetMusic) { m_assetMusic = assetMusic; }
    RenameResultCode resultCode() const { return m_resultCode; }
    void setResultCode(RenameResultCode resultCode) { m_resultCode = resultCode; }
    qint64 tag() const { return m_tag; }
    void setTag(qint64 tag) { m_tag = tag; }
    bool bSelected() const { return m_bSelected; }
    void setBSelected(bool bSelected) { m_bSelected = bSelected; }
    const QString &tmpString() const { return m_tmpString; }
    void setTmpString(const QString &tmpString) { m_tmpString = tmpString; }

private:
    QString m_fileFullPath;
    QString m_fileFullPathPreview;
    QString m_tips;
    std::optional<QVariantMap> m_dictAttr;
    std::optional<QVariantMap> m_metadata;
    std::optional<QVariantMap> m_metadataMovie;
    QUrl m_assetMusic;
    RenameResultCode m_resultCode = RenameResultCodeUnchecked;
    qint64 m_tag = 0;
    bool m_bSelected = false;
    QString m_tmpString;
};
