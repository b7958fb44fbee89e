/*
 * Converts property lists to XML and back, in memory or as files. The file methods build on toXml
 * and fromXml; empty XML or an invalid QVariant signals failure, and the reason goes to error,
 * which may be null. holdableText removes from a text what XML 1.0 cannot carry.
 */
#include "platform/PropertyList.h"

#include "platform/AtomicFile.h"
#include "platform/PropertyListReader.h"
#include "platform/PropertyListWriter.h"

#include <QFile>

namespace {

// Whether the code unit at i starts a character XML 1.0 can carry, and how many units it has.
qsizetype holdableUnits(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
        return 2;
    // A proper pair has returned above, so a surrogate seen here stands alone.
    if (QChar::isSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
        return 0;
    if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
        return 0;
    return 1;
}

void report(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

} // namespace

QString PropertyList::holdableText(const QString &text)
{
    // The first pass only looks for a character to drop; a text without one is returned as it is,
    // without building a new string.
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype units = holdableUnits(text, i);
        if (units == 0)
            break;
        i += units;
    }
    if (i == text.size())
        return text;
    QString kept = text.left(i);
    while (i < text.size()) {
        const qsizetype units = holdableUnits(text, i);
        kept += QStringView(text).mid(i, units);
        // A character to drop has 0 units: nothing is appended, yet i must advance by one or the
        // loop would never end. An "a", a 0x01 and a "b" become "ab".
        i += std::max<qsizetype>(units, 1);
    }
    return kept;
}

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
    // The reason is collected apart, so the path can be put before it even when the caller passes
    // no error.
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
    // A file of exactly the limit passes; the extra byte shows that there is more.
    if (xml.size() > maximumFileSize) {
        report(error, QStringLiteral("Cannot read %1: it is larger than %2 bytes").arg(path).arg(maximumFileSize));
        return QVariant();
    }
    QString why;
    const QVariant root = fromXml(xml, &why);
    // Validity decides, not the text in why, so a good list leaves error untouched.
    if (!root.isValid())
        report(error, QStringLiteral("%1: %2").arg(path, why));
    return root;
}
