/*
 * Settles an exported file's name once, in forSource, and keeps base and extension apart so that
 * candidate can put a counter between them and typeIdentifier can derive the format from the
 * extension alone.
 */
#include "imaging/ExportFileName.h"

#include "platform/ImageTypes.h"
#include "records/ImageSetting.h"

#include <QFileInfo>

namespace {

const QString unsupportedExtension = QStringLiteral("JPG");

// The list's first entry stands for the source's own extension and is no format: a
// file that happens to be called x.origin has no format to be written in.
bool isWritable(const QString &extension)
{
    const QStringList names = ImageSetting::getFileExtentionNameList();
    // An unknown extension gives -1 and the first entry 0, so both are refused.
    return names.indexOf(extension.toUpper()) > 0;
}

} // namespace

ExportFileName ExportFileName::forSource(const QString &sourcePath, const QString &fileExtension)
{
    const QFileInfo source(sourcePath);
    const QString origin = ImageSetting::getFileExtentionNameList().constFirst();
    const QString extension = fileExtension.toUpper() == origin ? source.suffix() : fileExtension;
    // Cuts at the last dot only: a.b.png has the base a.b.
    const QString base = source.completeBaseName();
    ExportFileName result;
    if (isWritable(extension)) {
        result.m_base = base;
        result.m_extension = extension;
    } else {
        // Both arguments are filled in one pass, so a "%2" inside the source's name stays as it
        // is.
        result.m_base = QStringLiteral("%1_%2_Not_Supported_For_Output").arg(base, extension);
        result.m_extension = unsupportedExtension;
    }
    result.m_name = result.m_base + QLatin1Char('.') + result.m_extension;
    return result;
}

QString ExportFileName::typeIdentifier() const
{
    return ImageTypes::typeIdentifierForExtension(m_extension);
}

bool ExportFileName::isSingleComponent() const
{
    return !m_name.contains(QLatin1Char('/')) && !m_name.contains(QChar(0));
}

QString ExportFileName::candidate(int attempt) const
{
    if (attempt <= 0)
        return m_name;
    // photo.png becomes photo_2.png at attempt 2.
    return QStringLiteral("%1_%2.%3").arg(m_base, QString::number(attempt), m_extension);
}
