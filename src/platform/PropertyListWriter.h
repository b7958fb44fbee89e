#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QXmlStreamWriter>

// Writes one QVariant tree as an XML property list; PropertyList is its caller.
class PropertyListWriter
{
public:
    PropertyListWriter();

    // An empty result, with error() telling why, when some value has no plist form.
    QByteArray write(const QVariant &root);
    QString error() const { return m_error; }

    // The float's double value with 17 significant digits: it reads back as that double,
    // and narrowed as the same float.
    static QString floatText(float value);
    // The shortest text that reads back as the same double.
    static QString doubleText(double value);

private:
    bool writeValue(const QVariant &value, int depth);
    bool writeDict(const QVariantMap &dict, int depth);
    bool writeArray(const QVariantList &array, int depth);
    bool writeStringList(const QStringList &array, int depth);
    bool writeText(const QString &element, const QString &text);
    bool writeInteger(const QVariant &value);
    bool writeDate(const QDateTime &date);
    void writeCharacters(const QString &text);
    bool withinDepth(int depth);
    bool fail(const QString &message);

    QByteArray m_bytes;
    QXmlStreamWriter m_xml;
    QString m_error;
};
