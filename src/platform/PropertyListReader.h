#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QXmlStreamReader>

// Reads one XML property list into a QVariant tree; PropertyList is its caller.
// The first fault stops the reading and the whole result is dropped.
class PropertyListReader
{
public:
    explicit PropertyListReader(const QByteArray &xml);

    // An invalid QVariant, with error() telling where and why, on any fault.
    QVariant read();
    QString error() const;

    // Reads a real's text as plist writers spell it, "nan" and "+infinity" included.
    static bool parseReal(QStringView text, double *value);

private:
    enum class Step { Element, End, Failed };

    bool openPlist();
    bool closePlist();
    Step nextChild();
    QVariant readValue(int depth);
    QVariant readDict(int depth);
    QVariant readArray(int depth);
    QVariant readString();
    QVariant readInteger();
    QVariant readReal();
    QVariant readBool(bool value);
    QVariant readDate();
    QVariant readData();
    QString readText();
    bool withinDepth(int depth);
    QVariant fail(const QString &message);

    QXmlStreamReader m_xml;
};
