#include "platform/PropertyList.h"

#include "platform/AtomicFile.h"
#include "platform/PropertyListReader.h"
#include "platform/PropertyListWriter.h"

#include <QFile>

namespace {

void report(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

} // namespace

QByteArray PropertyList::toXml(const QVariant &root, QString *error)
{
    PropertyListWriter writer;
    const QByteArray xml = writer.write(root);
    if (xml.isEmpty())
        report(error, QStringLiteral("Cannot write the property list: %1").arg(writer.error()));
    return xml;
}

QVariant PropertyList::fromXml(const QByteArray &xml, QString *error)
{
    PropertyListReader reader(xml);
    const QVariant root = reader.read();
    if (!root.isValid())
        report(error, QStringLiteral("Malformed property list at %1").arg(reader.error()));
    return root;
}

bool PropertyList::writeFile(const QString &path, const QVariant &root, QString *error)
{
    const QByteArray xml = toXml(root, error);
    if (xml.isEmpty())
        return false;
    QString why;
    if (!AtomicFile::write(path, xml, &why)) {
        report(error, QStringLiteral("Cannot write %1: %2").arg(path, why));
        return false;
    }
    return true;
}

QVariant PropertyList::readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(error, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        return QVariant();
    }
    // Read one byte past the limit, so a file that grows while it is read is caught too.
    const QByteArray xml = file.read(maximumFileSize + 1);
    if (xml.size() > maximumFileSize) {
        report(error, QStringLiteral("Cannot read %1: it is larger than %2 bytes").arg(path).arg(maximumFileSize));
        return QVariant();
    }
    QString why;
    const QVariant root = fromXml(xml, &why);
    if (!root.isValid())
        report(error, QStringLiteral("%1: %2").arg(path, why));
    return root;
}
