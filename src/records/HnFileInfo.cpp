/*
 * Describes one file in a rename: its path, the path it would get, and a result code with a
 * matching message. The check splits the preview path with the helpers here and stores its finding
 * as the result code, which getRenameErrorMsgByType turns into text. The preview path therefore
 * has to be set before the check, and the code read after it.
 */
#include "records/HnFileInfo.h"

namespace {

constexpr qsizetype maximumNameLength = 255;

// The last path component as path utilities see it: trailing slashes do not count.
QString lastComponent(const QString &path)
{
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == QLatin1Char('/'))
        --end;
    const QString trimmed = path.left(end);
    if (trimmed == QStringLiteral("/"))
        return trimmed;
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and keeps the whole path; /a/b.txt/
    // gives b.txt.
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

// The point that starts the extension; a leading point starts a hidden name instead.
qsizetype extensionPoint(const QString &component)
{
    const qsizetype point = component.lastIndexOf(QLatin1Char('.'));
    // a.tar.gz gives 5, so its extension is gz; .profile has its point at 0 and counts as having
    // none.
    return point > 0 ? point : -1;
}

QString extensionOf(const QString &component)
{
    const qsizetype point = extensionPoint(component);
    return point < 0 ? QString() : component.mid(point + 1);
}

QString baseNameOf(const QString &component)
{
    const qsizetype point = extensionPoint(component);
    return point < 0 ? component : component.left(point);
}

} // namespace

HnFileInfo::HnFileInfo()
{
    reset();
}

HnFileInfo::HnFileInfo(const QVariantMap &)
{
    reset();
}

void HnFileInfo::reset()
{
    setDictAttr(std::nullopt);
    setMetadata(std::nullopt);
    setFileFullPath(QStringLiteral(""));
    setFileFullPathPreview(QStringLiteral(""));
    setTips(QStringLiteral(""));
    setResultCode(RenameResultCodeUnchecked);
    setTag(0);
    setBSelected(true);
}

HnFileInfo HnFileInfo::copy() const
{
    // Fields are carried over one by one, so a new field has to be added here too.
    HnFileInfo result;
    result.setDictAttr(m_dictAttr);
    result.setMetadata(m_metadata);
    result.setFileFullPath(m_fileFullPath);
    result.setFileFullPathPreview(m_fileFullPathPreview);
    result.setTips(m_tips);
    result.setResultCode(m_resultCode);
    result.setTag(m_tag);
    result.setBSelected(m_bSelected);
    return result;
}

QString HnFileInfo::getRenameErrorMsgByType(quint64 code)
{
    const QStringList messages = getRenameErrorMsgList();
    // The range test comes before the conversion to a signed index, so a huge code gives a null
    // string.
    return code < quint64(messages.size()) ? messages.at(qsizetype(code)) : QString();
}

QStringList HnFileInfo::getRenameErrorMsgList()
{
    // Result codes index the list, so each code used below must be under 14.
    QStringList messages(14, QStringLiteral(""));
    messages[RenameResultCodeSuccess] = QStringLiteral("Success");
    messages[RenameResultCodeIndexAdded] =
        QStringLiteral("Index would be added automatically for multi files that with the same name");
    messages[RenameResultCodeNoExtension] = QStringLiteral("File name has no extension");
    messages[RenameResultCodeFileSystemError] = QStringLiteral("File system error");
    messages[RenameResultCodeNameTooLong] = QStringLiteral("Lenth of file name is out of limit (255)");
    messages[RenameResultCodeNameTooShort] = QStringLiteral("Lenth of file name is less than 1");
    messages[RenameResultCodeDisabledCharacters] = QStringLiteral("File name contains disabled characters ");
    return messages;
}

bool HnFileInfo::bCheckFileNameIsCorrect()
{
    const QString path = m_fileFullPathPreview;
    const QString component = lastComponent(path);
    // Later tests overwrite earlier ones, so the code left is that of the last failing test: a
    // name that is too long in a path with a colon reports the length.
    setResultCode(RenameResultCodeUnchecked);
    if (extensionOf(component).isEmpty())
        setResultCode(RenameResultCodeNoExtension);
    // lastComponent drops trailing slashes, so the path itself is tested for one.
    const bool nameEmpty = component.isEmpty() || component.startsWith(QLatin1Char('.'))
        || path.endsWith(QLatin1Char('/'));
    if (nameEmpty)
        setResultCode(RenameResultCodeNameTooShort);
    if (path.contains(QLatin1Char(':')))
        setResultCode(RenameResultCodeDisabledCharacters);
    const qsizetype length = baseNameOf(component).size();
    if (length > maximumNameLength)
        setResultCode(RenameResultCodeNameTooLong);
    // The return value covers only length and emptiness; a colon or a missing extension shows in
    // the result code alone.
    return length <= maximumNameLength && !nameEmpty;
}
