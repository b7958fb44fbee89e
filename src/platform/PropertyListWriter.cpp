/*
 * Turns a QVariant tree into XML by recursion, streaming the elements into m_bytes as it goes.
 * writeValue() chooses the element by the stored type, and containers call it again for their
 * items. A value that cannot be written makes fail() store the message and return false, which
 * passes straight up to write(), where the partial bytes are withheld. A writer object serves one
 * tree, since m_bytes is not cleared between calls.
 */
#include "platform/PropertyListWriter.h"

#include "platform/PropertyList.h"

#include <QDateTime>
#include <QTimeZone>

#include <charconv>
#include <cmath>

namespace {

const QString doctype = QStringLiteral(
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">");

template <typename Real>
QString shortestText(Real value)
{
    // The special values get the words that PropertyListReader::parseReal() knows.
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("+infinity") : QStringLiteral("-infinity");
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back as the same value,
    // independent of locale: 0.1 becomes "0.1". The buffer is far longer than any such text, so
    // the error code is not tested.
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

// The stream writer holds a pointer to m_bytes, so m_bytes must stay declared before m_xml: it is
// then built first and destroyed last.
PropertyListWriter::PropertyListWriter()
    : m_xml(&m_bytes)
{
    m_xml.setAutoFormatting(true);
    // A negative indent means tabs, here one for each level.
    m_xml.setAutoFormattingIndent(-1);
}

QByteArray PropertyListWriter::write(const QVariant &root)
{
    m_xml.writeStartDocument();
    m_xml.writeDTD(doctype);
    m_xml.writeStartElement(QStringLiteral("plist"));
    m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    // On failure elements are still open and m_bytes holds a broken document, so an empty array is
    // returned instead.
    if (!writeValue(root, 0))
        return QByteArray();
    m_xml.writeEndElement();
    m_xml.writeEndDocument();
    return m_bytes;
}

QString PropertyListWriter::floatText(float value)
{
    // Readers take a real as a double. Seventeen significant digits of the widened value
    // read back as exactly that double, so a design read back equals the one written.
    const double widened = value;
    if (!std::isfinite(widened))
        return shortestText(widened);
    char buffer[64];
    // 0.1f widens to a double slightly above 0.1 and is written as 0.10000000149011612, while
    // doubleText(0.1) gives "0.1". The general format drops trailing zeros, so 12.0f is "12".
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, widened, std::chars_format::general, 17);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString PropertyListWriter::doubleText(double value)
{
    return shortestText(value);
}

bool PropertyListWriter::writeValue(const QVariant &value, int depth)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        return writeDict(value.toMap(), depth + 1);
    case QMetaType::QVariantList:
        return writeArray(value.toList(), depth + 1);
    case QMetaType::QStringList:
        return writeStringList(value.toStringList(), depth + 1);
    case QMetaType::QString:
        return writeText(QStringLiteral("string"), value.toString());
    case QMetaType::Bool:
        m_xml.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        return true;
    case QMetaType::Float:
        return writeText(QStringLiteral("real"), floatText(value.toFloat()));
    case QMetaType::Double:
        return writeText(QStringLiteral("real"), doubleText(value.toDouble()));
    case QMetaType::QDateTime:
        return writeDate(value.toDateTime());
    case QMetaType::QByteArray:
        return writeText(QStringLiteral("data"), QString::fromLatin1(value.toByteArray().toBase64()));
    // Types without a case above end here too; writeInteger() refuses those that are not integers
    // and sets the message.
    default:
        return writeInteger(value);
    }
}

bool PropertyListWriter::writeDict(const QVariantMap &dict, int depth)
{
    if (!withinDepth(depth))
        return false;
    m_xml.writeStartElement(QStringLiteral("dict"));
    // The map iterates in key order, so equal maps give their keys in the same order.
    for (auto it = dict.cbegin(); it != dict.cend(); ++it) {
        if (!writeText(QStringLiteral("key"), it.key()) || !writeValue(it.value(), depth))
            return false;
    }
    m_xml.writeEndElement();
    return true;
}

bool PropertyListWriter::writeArray(const QVariantList &array, int depth)
{
    if (!withinDepth(depth))
        return false;
    m_xml.writeStartElement(QStringLiteral("array"));
    for (const QVariant &item : array) {
        if (!writeValue(item, depth))
            return false;
    }
    m_xml.writeEndElement();
    return true;
}

bool PropertyListWriter::writeStringList(const QStringList &array, int depth)
{
    QVariantList items;
    items.reserve(array.size());
    for (const QString &text : array)
        items.append(text);
    // The depth is not raised again: writeValue() has already counted this list as a level.
    return writeArray(items, depth);
}

bool PropertyListWriter::writeText(const QString &element, const QString &text)
{
    // holdableText() only removes characters, so a different length means that at least one was
    // unfit. The test covers dict keys as well as strings.
    if (PropertyList::holdableText(text).size() != text.size())
        return fail(QStringLiteral("the text \"%1\" holds a character XML cannot carry").arg(text.left(40)));
    m_xml.writeStartElement(element);
    writeCharacters(text);
    m_xml.writeEndElement();
    return true;
}

bool PropertyListWriter::writeInteger(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return writeText(QStringLiteral("integer"), QString::number(value.toLongLong()));
    // Unsigned types take their own path, because a quint64 above 9223372036854775807 would not
    // survive toLongLong().
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return writeText(QStringLiteral("integer"), QString::number(value.toULongLong()));
    default:
        if (!value.isValid())
            return fail(QStringLiteral("an empty value has no property-list form"));
        return fail(QStringLiteral("a value of type %1 has no property-list form")
                        .arg(QString::fromLatin1(value.metaType().name())));
    }
}

bool PropertyListWriter::writeDate(const QDateTime &date)
{
    // The year is tested after the conversion, since the shift to UTC can move a date over a year
    // boundary and the UTC year is the one written.
    const QDateTime utc = date.toTimeZone(QTimeZone::utc());
    const int year = utc.date().year();
    if (!utc.isValid() || year < 1 || year > 9999)
        return fail(QStringLiteral("the date is invalid or outside the years 1 to 9999"));
    // Four-digit years keep the text at the 20 characters readDate() demands. Fractions of a
    // second are dropped.
    return writeText(QStringLiteral("date"), utc.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")));
}

// A carriage return written as itself would come back as a line feed, since XML
// readers normalise line ends; a character reference survives.
void PropertyListWriter::writeCharacters(const QString &text)
{
    // "a\rb" splits into "a" and "b" and is written as a, &#13;, b. A lone carriage return gives
    // two empty pieces and so just the reference.
    const QStringList pieces = text.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            m_xml.writeEntityReference(QStringLiteral("#13"));
        if (!pieces[i].isEmpty())
            m_xml.writeCharacters(pieces[i]);
    }
}

bool PropertyListWriter::withinDepth(int depth)
{
    // The limit and the way of counting match the reader's, so nesting accepted here is also
    // accepted when read back.
    if (depth <= PropertyList::maximumDepth)
        return true;
    return fail(QStringLiteral("containers nest deeper than %1 levels").arg(PropertyList::maximumDepth));
}

bool PropertyListWriter::fail(const QString &message)
{
    // Callers stop at the first false, so the message stays that of the first fault.
    m_error = message;
    return false;
}
