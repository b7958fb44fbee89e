/*
 * Walks an XML property list by recursive descent over one QXmlStreamReader and builds the
 * matching QVariant tree. read() finds the root tag, lets readValue() pick a reader by element
 * name, and then insists that nothing but the end follows. The readers start with the stream on a
 * start tag and leave it on the matching end tag. The stream's error flag is the fault state they
 * all share: fail() sets it, and callers test it after a nested read. A reader object serves one
 * document, because the stream is used up.
 */
#include "platform/PropertyListReader.h"

#include "platform/PropertyList.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

PropertyListReader::PropertyListReader(const QByteArray &xml)
    : m_xml(xml)
{
}

QVariant PropertyListReader::read()
{
    if (!openPlist())
        return QVariant();
    if (nextChild() != Step::Element)
        return fail(QStringLiteral("the property list holds no value"));
    // Depth counts the containers around a value: 0 here, so a root dict or array is checked as
    // level 1.
    const QVariant root = readValue(0);
    // The error flag decides, not the value. A complete value followed by a fault is still
    // dropped.
    if (m_xml.hasError() || !closePlist())
        return QVariant();
    return root;
}

QString PropertyListReader::error() const
{
    if (!m_xml.hasError())
        return QString();
    return QStringLiteral("line %1, column %2: %3")
        .arg(m_xml.lineNumber())
        .arg(m_xml.columnNumber())
        .arg(m_xml.errorString());
}

bool PropertyListReader::parseReal(QStringView text, double *value)
{
    // Lower case makes the words match in any spelling, such as "NaN" or "+Infinity".
    const QString word = text.trimmed().toString().toLower();
    if (word == u"nan" || word == u"+nan" || word == u"-nan") {
        *value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (word == u"inf" || word == u"+inf" || word == u"infinity" || word == u"+infinity") {
        *value = std::numeric_limits<double>::infinity();
        return true;
    }
    if (word == u"-inf" || word == u"-infinity") {
        *value = -std::numeric_limits<double>::infinity();
        return true;
    }
    // from_chars takes no leading plus sign; other signs and forms it checks itself.
    const QByteArray latin = (word.startsWith(u'+') ? word.mid(1) : word).toLatin1();
    const char *end = latin.constData() + latin.size();
    const std::from_chars_result result = std::from_chars(latin.constData(), end, *value);
    // The whole text must be used up: "12pt" stops at the p and gives false. So do empty text and
    // "1e999", which is out of a double's range.
    return !latin.isEmpty() && result.ec == std::errc() && result.ptr == end;
}

bool PropertyListReader::openPlist()
{
    // Passes over whatever precedes the root, such as the XML declaration, the DOCTYPE and
    // comments. atEnd() is also true after an error, so malformed input ends the loop.
    while (!m_xml.atEnd() && m_xml.readNext() != QXmlStreamReader::StartElement) {
    }
    if (m_xml.hasError())
        return false;
    if (!m_xml.isStartElement()) {
        fail(QStringLiteral("the document is empty"));
        return false;
    }
    if (m_xml.name() != u"plist") {
        fail(QStringLiteral("the root element is <%1>, not <plist>").arg(m_xml.name()));
        return false;
    }
    return true;
}

bool PropertyListReader::closePlist()
{
    // The value's reader has consumed its own end tag, so the next tag must be </plist>. A start
    // tag here means a second value.
    if (nextChild() != Step::End) {
        if (!m_xml.hasError())
            fail(QStringLiteral("<plist> holds more than one value"));
        return false;
    }
    // Reading on to the end brings out markup faults after </plist>, which would otherwise pass
    // unnoticed.
    while (!m_xml.atEnd())
        m_xml.readNext();
    return !m_xml.hasError();
}

// Moves to the next child element of the current container, or to its end; text
// other than white space between the elements is a fault.
PropertyListReader::Step PropertyListReader::nextChild()
{
    // Once an error is raised atEnd() is true, so a stream that has already failed gives Failed
    // without another token. Comments and other tokens without a case of their own are passed
    // over.
    while (!m_xml.atEnd()) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::StartElement:
            return Step::Element;
        case QXmlStreamReader::EndElement:
            return Step::End;
        case QXmlStreamReader::Characters:
            if (!m_xml.isWhitespace()) {
                fail(QStringLiteral("unexpected text \"%1\"").arg(m_xml.text().left(40)));
                return Step::Failed;
            }
            break;
        case QXmlStreamReader::Invalid:
            return Step::Failed;
        default:
            break;
        }
    }
    return Step::Failed;
}

QVariant PropertyListReader::readValue(int depth)
{
    // The name is a view into the reader's buffer and goes stale when the stream moves, so it is
    // used only before the next token is read.
    const QStringView name = m_xml.name();
    if (name == u"dict")
        return readDict(depth + 1);
    if (name == u"array")
        return readArray(depth + 1);
    if (name == u"string")
        return readString();
    if (name == u"integer")
        return readInteger();
    if (name == u"real")
        return readReal();
    if (name == u"true" || name == u"false")
        return readBool(name == u"true");
    if (name == u"date")
        return readDate();
    if (name == u"data")
        return readData();
    return fail(QStringLiteral("<%1> is not a property-list value").arg(name));
}

QVariant PropertyListReader::readDict(int depth)
{
    if (!withinDepth(depth))
        return QVariant();
    QVariantMap dict;
    // Nested values consume their own end tags, so an End seen here belongs to this dict.
    for (Step step = nextChild(); step != Step::End; step = nextChild()) {
        if (step == Step::Failed)
            return QVariant();
        if (m_xml.name() != u"key")
            return fail(QStringLiteral("<%1> in a <dict> where a <key> belongs").arg(m_xml.name()));
        const QString key = readText();
        if (m_xml.hasError())
            return QVariant();
        // QVariantMap::insert() would silently replace the first value, so a repeated key is
        // refused before its second value is read.
        if (dict.contains(key))
            return fail(QStringLiteral("the key \"%1\" appears twice").arg(key));
        // Two cases meet here: the dict ended right after the key, which needs a message, or the
        // stream failed and already has one.
        if (nextChild() != Step::Element)
            return m_xml.hasError() ? QVariant() : fail(QStringLiteral("the key \"%1\" has no value").arg(key));
        // The depth is passed on unchanged, since readValue() adds the level for a nested
        // container.
        const QVariant value = readValue(depth);
        if (m_xml.hasError())
            return QVariant();
        dict.insert(key, value);
    }
    return dict;
}

QVariant PropertyListReader::readArray(int depth)
{
    if (!withinDepth(depth))
        return QVariant();
    QVariantList array;
    for (Step step = nextChild(); step != Step::End; step = nextChild()) {
        if (step == Step::Failed)
            return QVariant();
        const QVariant value = readValue(depth);
        // Without this test the array would take in the invalid QVariant of a failed item and go
        // on.
        if (m_xml.hasError())
            return QVariant();
        array.append(value);
    }
    return array;
}

QVariant PropertyListReader::readString()
{
    // White space is kept, unlike in numbers and dates, because it is part of the string.
    const QString text = readText();
    return m_xml.hasError() ? QVariant() : QVariant(text);
}

QVariant PropertyListReader::readInteger()
{
    const QString text = readText().trimmed();
    if (m_xml.hasError())
        return QVariant();
    bool ok = false;
    // Signed comes first, so whatever fits is a qint64. 9223372036854775808 is one too large for
    // that and becomes a quint64; numbers beyond 64 bits fail both.
    const qint64 value = text.toLongLong(&ok);
    if (ok)
        return QVariant(value);
    const quint64 large = text.toULongLong(&ok);
    if (ok && !text.startsWith(u'-'))
        return QVariant(large);
    return fail(QStringLiteral("\"%1\" is not an integer").arg(text.left(40)));
}

QVariant PropertyListReader::readReal()
{
    const QString text = readText();
    if (m_xml.hasError())
        return QVariant();
    double value = 0.0;
    if (!parseReal(text, &value))
        return fail(QStringLiteral("\"%1\" is not a real number").arg(text.trimmed().left(40)));
    return QVariant(value);
}

QVariant PropertyListReader::readBool(bool value)
{
    // The value is known from the tag, but the text must still be read to bring the stream to the
    // end tag. <true/> and <true></true> both pass.
    const QString text = readText();
    if (m_xml.hasError())
        return QVariant();
    if (!text.trimmed().isEmpty())
        return fail(QStringLiteral("<%1/> holds text").arg(value ? u"true" : u"false"));
    return QVariant(value);
}

QVariant PropertyListReader::readDate()
{
    const QString text = readText().trimmed();
    if (m_xml.hasError())
        return QVariant();
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
    // The form is 10 characters of date, T, 8 of time and Z, 20 in all. The size is tested first,
    // so the indexing cannot run past a short text.
    const bool shaped = text.size() == 20 && text[10] == u'T' && text[19] == u'Z';
    if (!shaped || !date.isValid() || !time.isValid())
        return fail(QStringLiteral("\"%1\" is not a date of the form yyyy-MM-ddTHH:mm:ssZ").arg(text.left(40)));
    // The digits are taken as UTC as they stand; no local time zone enters.
    return QDateTime(date, time, QTimeZone::utc());
}

QVariant PropertyListReader::readData()
{
    QString text = readText();
    if (m_xml.hasError())
        return QVariant();
    // Base64 is often wrapped and indented, and the strict decoding below would treat a line break
    // as an error.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return fail(QStringLiteral("<data> does not hold base64 text"));
    return *decoded;
}

// The text of a leaf element, never null: an empty <string/> is an empty string.
QString PropertyListReader::readText()
{
    // A child element inside a leaf raises an error. The text returned then may be incomplete, so
    // callers test hasError() before using it.
    const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    return text.isNull() ? QStringLiteral("") : text;
}

bool PropertyListReader::withinDepth(int depth)
{
    // The limit itself is allowed: level 512 passes and 513 fails. The test comes before a
    // container's children are read, which bounds the recursion.
    if (depth <= PropertyList::maximumDepth)
        return true;
    fail(QStringLiteral("containers nest deeper than %1 levels").arg(PropertyList::maximumDepth));
    return false;
}

QVariant PropertyListReader::fail(const QString &message)
{
    // The first message stays, since it names the real cause. Raising the error also ends the
    // loops that wait for atEnd(), and the invalid QVariant lets callers return the call directly.
    if (!m_xml.hasError())
        m_xml.raiseError(message);
    return QVariant();
}
