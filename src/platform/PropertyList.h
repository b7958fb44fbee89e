#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// XML property lists (plist 1.0) to and from QVariant.
//
//   dict    <-> QVariantMap            array <-> QVariantList (QStringList is written too)
//   string  <-> QString                integer <-> qint64 (any Qt integer type is written)
//   real    <-> double (float and double are written)
//   true/false <-> bool                date <-> QDateTime in UTC, whole seconds
//   data    <-> QByteArray, base64
//
// A float is written as its double value with 17 significant digits, so it reads back
// as exactly that double; a double with the shortest text that reads back as the same
// double. Reading never returns part of a document: any fault gives an invalid QVariant
// and a message.
class PropertyList
{
public:
    // Containers may nest this deep; deeper files are refused, since they come from disk.
    static constexpr int maximumDepth = 512;
    // Larger files are not read: no design comes near it, and a planted file could
    // otherwise take any amount of memory.
    static constexpr qint64 maximumFileSize = 8 * 1024 * 1024;

    // An empty result means the value cannot be written (a type without a plist
    // form, a string with characters XML cannot hold, nesting too deep).
    static QByteArray toXml(const QVariant &root, QString *error = nullptr);
    static QVariant fromXml(const QByteArray &xml, QString *error = nullptr);

    // The text without the characters a property list cannot hold (most control
    // characters, unpaired surrogates, U+FFFE and U+FFFF); the text itself when it has none.
    static QString holdableText(const QString &text);

    // Writes atomically: the old file stays as it was unless the whole new one is written.
    static bool writeFile(const QString &path, const QVariant &root, QString *error = nullptr);
    // Refuses files larger than maximumFileSize.
    static QVariant readFile(const QString &path, QString *error = nullptr);
};
