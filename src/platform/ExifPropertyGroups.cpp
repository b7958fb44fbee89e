/*
 * Translates metadata in both directions, with a QVariantMap of groups on one side and Exiv2's
 * lists on the other. When reading, groupOfExifKey picks the group and the member name, and
 * toVariant or decimalDegrees makes the value. When writing, exifKeyName rebuilds the key,
 * valueText spells the value as text, and Exiv2 parses that text into the tag's default type. The
 * two directions share the layout tag set, the IPTC rename table and the GPS naming rules, so a
 * change to one of these affects both.
 */
#include "platform/ExifPropertyGroups.h"

#include "platform/Log.h"

#include <QHash>
#include <QSet>

#include <exiv2/exiv2.hpp>

#include <cmath>

const QString ExifPropertyGroups::tiffGroup = QStringLiteral("{TIFF}");
const QString ExifPropertyGroups::exifGroup = QStringLiteral("{Exif}");
const QString ExifPropertyGroups::gpsGroup = QStringLiteral("{GPS}");
const QString ExifPropertyGroups::iptcGroup = QStringLiteral("{IPTC}");

namespace {

// Longer values are left out: a tag can hold millions of values, and as a list of
// variants they would take gigabytes. Picture descriptions never come near it.
constexpr long maxListValues = 64;

// Tags that describe how the pixels are stored (or point to other directories); they
// belong to the file they were read from, not to the picture.
const QSet<QString> &layoutTags()
{
    // Checked by bare tag name on reading for the Image and Photo groups, and on writing for every
    // EXIF group.
    static const QSet<QString> tags = {
        QStringLiteral("NewSubfileType"), QStringLiteral("SubfileType"),
        QStringLiteral("ImageWidth"), QStringLiteral("ImageLength"),
        QStringLiteral("BitsPerSample"), QStringLiteral("Compression"),
        QStringLiteral("PhotometricInterpretation"), QStringLiteral("StripOffsets"),
        QStringLiteral("SamplesPerPixel"), QStringLiteral("RowsPerStrip"),
        QStringLiteral("StripByteCounts"), QStringLiteral("PlanarConfiguration"),
        QStringLiteral("TileWidth"), QStringLiteral("TileLength"), QStringLiteral("TileOffsets"),
        QStringLiteral("TileByteCounts"), QStringLiteral("SubIFDs"), QStringLiteral("ExtraSamples"),
        QStringLiteral("SampleFormat"), QStringLiteral("JPEGInterchangeFormat"),
        QStringLiteral("JPEGInterchangeFormatLength"), QStringLiteral("ExifTag"),
        QStringLiteral("GPSTag"), QStringLiteral("InteroperabilityTag"),
        QStringLiteral("MakerNote"), QStringLiteral("Predictor"), QStringLiteral("FillOrder"),
        QStringLiteral("YCbCrSubSampling"), QStringLiteral("YCbCrPositioning"),
    };
    return tags;
}

// Exiv2's IPTC names where the properties dictionary uses other ones.
const QHash<QString, QString> &iptcRenames()
{
    // Looked up by key when reading and by value when writing, so the values must stay as unique
    // as the keys.
    static const QHash<QString, QString> names = {
        {QStringLiteral("Copyright"), QStringLiteral("CopyrightNotice")},
        {QStringLiteral("Caption"), QStringLiteral("Caption/Abstract")},
        {QStringLiteral("Writer"), QStringLiteral("Writer/Editor")},
        {QStringLiteral("ProvinceState"), QStringLiteral("Province/State")},
        {QStringLiteral("CountryName"), QStringLiteral("Country/PrimaryLocationName")},
        {QStringLiteral("CountryCode"), QStringLiteral("Country/PrimaryLocationCode")},
        {QStringLiteral("TransmissionReference"), QStringLiteral("OriginalTransmissionReference")},
    };
    return names;
}

// Cutting the GPS prefix from GPSVersionID would give "VersionID", so this tag is mapped by hand
// in both directions.
const QString gpsVersionKey = QStringLiteral("GPSVersion");

// Expects the name without its GPS prefix, as groupOfExifKey leaves it. These four are the members
// held as one decimal number instead of a list of three.
bool isGpsCoordinate(const QString &name)
{
    return name == QLatin1String("Latitude") || name == QLatin1String("Longitude")
        || name == QLatin1String("DestLatitude") || name == QLatin1String("DestLongitude");
}

// A zero denominator gives 0, which keeps infinities and NaN out of the dictionary.
double rationalToDouble(const Exiv2::Rational &r)
{
    return r.second == 0 ? 0.0 : double(r.first) / double(r.second);
}

// Rationals and floating-point types become double, and the remaining numeric types qint64, wide
// enough for unsigned 32-bit values.
QVariant number(const Exiv2::Value &value, long i)
{
    switch (value.typeId()) {
    case Exiv2::unsignedRational:
    case Exiv2::signedRational:
        return rationalToDouble(value.toRational(i));
    case Exiv2::tiffFloat:
    case Exiv2::tiffDouble:
        return double(value.toFloat(i));
    default:
        return qint64(value.toLong(i));
    }
}

// One component becomes a plain number, several become a list: a resolution of 72/1 gives 72.0,
// while bits 8 8 8 would give a list of three. An empty value would give an empty list, which
// toVariant prevents by checking the count first.
QVariant numbers(const Exiv2::Value &value)
{
    if (value.count() == 1)
        return number(value, 0);
    QVariantList list;
    for (long i = 0; i < value.count(); ++i)
        list.append(number(value, i));
    return list;
}

// EXIF strings can carry their terminating NUL and padding. The NULs have to go before trimming,
// because trimmed() removes white space only and would stop at them.
QString text(const std::string &s)
{
    QString result = QString::fromStdString(s);
    while (result.endsWith(QChar(0)))
        result.chop(1);
    return result.trimmed();
}

// An invalid variant means that the value has no place in the dictionary, and addExif then skips
// the tag.
QVariant toVariant(const Exiv2::Value &value)
{
    switch (value.typeId()) {
    case Exiv2::asciiString:
    case Exiv2::string:
    case Exiv2::date:
    case Exiv2::time:
        return text(value.toString());
    // The raw value starts with a character set code, which comment() takes off.
    case Exiv2::comment:
        return text(static_cast<const Exiv2::CommentValue &>(value).comment());
    case Exiv2::undefined:
    case Exiv2::unsignedByte:
    case Exiv2::signedByte:
    case Exiv2::unsignedShort:
    case Exiv2::signedShort:
    case Exiv2::unsignedLong:
    case Exiv2::signedLong:
    case Exiv2::unsignedRational:
    case Exiv2::signedRational:
    case Exiv2::tiffFloat:
    case Exiv2::tiffDouble:
        // A list of 64 values is kept and one of 65 dropped as a whole; nothing is cut short.
        return value.count() > 0 && value.count() <= maxListValues ? numbers(value) : QVariant();
    default:
        return {};
    }
}

// Degrees, minutes and seconds as one positive decimal number of degrees.
QVariant decimalDegrees(const Exiv2::Value &value)
{
    // The power of 60 follows the position: 48, 51, 30 gives 48 + 51/60 + 30/3600, about 48.8583.
    // Components after the third are ignored, and missing ones count as zero.
    double degrees = 0;
    for (long i = 0; i < value.count() && i < 3; ++i)
        degrees += rationalToDouble(value.toRational(i)) / std::pow(60.0, double(i));
    return std::fabs(degrees);
}

// Returns an empty group for a tag to leave out, either a layout tag or one from another directory
// such as a thumbnail's or a maker note's. The name is written in either case, so callers must
// test the group.
QString groupOfExifKey(const Exiv2::Exifdatum &datum, QString *name)
{
    const std::string group = datum.groupName();
    *name = QString::fromStdString(datum.tagName());
    if (group == "Image")
        return layoutTags().contains(*name) ? QString() : ExifPropertyGroups::tiffGroup;
    if (group == "Photo")
        return layoutTags().contains(*name) ? QString() : ExifPropertyGroups::exifGroup;
    // The group already says GPS, so GPSLatitude becomes Latitude; exifKeyName puts the prefix
    // back.
    if (group == "GPSInfo") {
        if (*name == QLatin1String("GPSVersionID"))
            *name = gpsVersionKey;
        else if (name->startsWith(QLatin1String("GPS")))
            *name = name->mid(3);
        return ExifPropertyGroups::gpsGroup;
    }
    return {};
}

// Collects the members apart from the result, so a group appears only when it has at least one
// value. A tag that occurs twice in a group keeps its later value.
void addExif(const Exiv2::ExifData &exif, QVariantMap *groups)
{
    QHash<QString, QVariantMap> members;
    for (const Exiv2::Exifdatum &datum : exif) {
        QString name;
        const QString group = groupOfExifKey(datum, &name);
        if (group.isEmpty())
            continue;
        // The type is checked as well as the name, because decimalDegrees reads the components as
        // rationals. A coordinate stored in another type goes through toVariant like any other
        // tag.
        const bool coordinate = group == ExifPropertyGroups::gpsGroup && isGpsCoordinate(name)
            && datum.typeId() == Exiv2::unsignedRational;
        const QVariant value = coordinate ? decimalDegrees(datum.value()) : toVariant(datum.value());
        if (value.isValid())
            members[group].insert(name, value);
    }
    for (auto it = members.cbegin(); it != members.cend(); ++it)
        groups->insert(it.key(), it.value());
}

void addIptc(const Exiv2::IptcData &iptc, QVariantMap *groups)
{
    QVariantMap members;
    for (const Exiv2::Iptcdatum &datum : iptc) {
        // Only the application record holds the descriptive fields; the envelope record is
        // skipped.
        if (datum.groupName() != "Application2")
            continue;
        const QString tag = QString::fromStdString(datum.tagName());
        const QString name = iptcRenames().value(tag, tag);
        const QVariant value = text(datum.toString());
        // IPTC repeats a data set to hold several values. The first stays a plain string and the
        // second turns it into a list: "A", then "B", gives [A, B]. Keywords is a list from its
        // first value on, so readers of the dictionary meet one shape for it.
        if (members.contains(name) || name == QLatin1String("Keywords")) {
            const QVariant earlier = members.value(name);
            QVariantList list;
            if (earlier.typeId() == QMetaType::QVariantList)
                list = earlier.toList();
            else if (earlier.isValid())
                list.append(earlier);
            list.append(value);
            members.insert(name, list);
        } else {
            members.insert(name, value);
        }
    }
    if (!members.isEmpty())
        groups->insert(ExifPropertyGroups::iptcGroup, members);
}

// Whole numbers below two thousand million fit a signed 32-bit numerator and stay exact, so 50
// becomes "50/1". Others go through Exiv2's approximation from float.
QString rationalText(double value)
{
    const Exiv2::Rational r = std::floor(value) == value && std::fabs(value) < 2e9
        ? Exiv2::Rational(int32_t(value), 1)
        : Exiv2::floatToRationalCast(float(value));
    return QStringLiteral("%1/%2").arg(r.first).arg(r.second);
}

QString degreesText(double degrees)
{
    const double absolute = std::fabs(degrees);
    const int whole = int(absolute);
    const double minutes = (absolute - whole) * 60.0;
    const int wholeMinutes = int(minutes);
    const qint64 seconds = qRound64((minutes - wholeMinutes) * 60.0 * 10000.0);
    return QStringLiteral("%1/1 %2/1 %3/10000").arg(whole).arg(wholeMinutes).arg(seconds);
}

// Booleans need their own case because QVariant would spell them "true" and "false", which a
// numeric tag type cannot parse.
QString elementText(const QVariant &element, Exiv2::TypeId type)
{
    const bool rational = type == Exiv2::unsignedRational || type == Exiv2::signedRational;
    if (rational && element.canConvert<double>())
        return rationalText(element.toDouble());
    if (element.typeId() == QMetaType::Bool)
        return element.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return element.toString();
}

// Exiv2 reads several components from one text with spaces between them, so a list of 8, 8 and 8
// becomes "8 8 8". A coordinate is split into degrees only when it comes as a single number.
QString valueText(const QVariant &value, Exiv2::TypeId type, bool coordinate)
{
    if (coordinate && value.canConvert<double>())
        return degreesText(value.toDouble());
    if (value.typeId() != QMetaType::QVariantList)
        return elementText(value, type);
    QStringList parts;
    for (const QVariant &element : value.toList())
        parts.append(elementText(element, type));
    return parts.join(QLatin1Char(' '));
}

// Undoes the naming of groupOfExifKey. A group other than {TIFF} and {Exif} is taken as GPS, so
// callers must pass one of the three EXIF groups.
QString exifKeyName(const QString &group, const QString &name)
{
    if (group == ExifPropertyGroups::tiffGroup)
        return QStringLiteral("Exif.Image.") + name;
    if (group == ExifPropertyGroups::exifGroup)
        return QStringLiteral("Exif.Photo.") + name;
    if (name == gpsVersionKey)
        return QStringLiteral("Exif.GPSInfo.GPSVersionID");
    return QStringLiteral("Exif.GPSInfo.GPS") + name;
}

// Handles one member on its own: a name Exiv2 does not know makes the key's constructor throw,
// which is caught and logged here, so the remaining members are still written. Nested dictionaries
// have no text form and are skipped.
void setExifValue(const QString &group, const QString &name, const QVariant &value,
                  Exiv2::ExifData *exif)
{
    if (layoutTags().contains(name) || value.typeId() == QMetaType::QVariantMap)
        return;
    try {
        const Exiv2::ExifKey key(exifKeyName(group, name).toStdString());
        // The tag's standard type, not the variant's, decides how the text is spelled and parsed,
        // so a whole number given for a rational tag is still written as a fraction.
        const Exiv2::TypeId type = key.defaultTypeId();
        const bool coordinate = group == ExifPropertyGroups::gpsGroup && isGpsCoordinate(name);
        const auto converted = Exiv2::Value::create(type);
        // The tag is assigned only after its text has been parsed, so an unreadable value leaves
        // an earlier one in place.
        if (converted->read(valueText(value, type, coordinate).toStdString()) != 0)
            return;
        (*exif)[key.key()].setValue(converted.get());
    } catch (const std::exception &error) {
        qCDebug(lcOrvalen) << "No EXIF tag for" << group << name << error.what();
    }
}

// Replaces all data sets of the name by the given value or list; an empty list just removes them.
void setIptcValue(const QString &name, const QVariant &value, Exiv2::IptcData *iptc)
{
    const QString tag = iptcRenames().key(name, name);
    const QVariantList values = value.typeId() == QMetaType::QVariantList ? value.toList()
                                                                          : QVariantList{value};
    try {
        const Exiv2::IptcKey key(QStringLiteral("Iptc.Application2.%1").arg(tag).toStdString());
        // Erasing invalidates iterators, so the search starts again after each removal. Without
        // this loop, add would append to the old values of a repeatable data set.
        for (auto it = iptc->findKey(key); it != iptc->end(); it = iptc->findKey(key))
            iptc->erase(it);
        for (const QVariant &element : values) {
            const auto converted = Exiv2::Value::create(
                Exiv2::IptcDataSets::dataSetType(key.tag(), key.record()));
            // An element that cannot be parsed is left out alone; the others are still added.
            if (converted->read(element.toString().toStdString()) == 0)
                iptc->add(key, converted.get());
        }
    } catch (const std::exception &error) {
        qCDebug(lcOrvalen) << "No IPTC data set for" << name << error.what();
    }
}

} // namespace

QVariantMap ExifPropertyGroups::fromExiv2(const Exiv2::ExifData &exif, const Exiv2::IptcData &iptc)
{
    QVariantMap groups;
    addExif(exif, &groups);
    addIptc(iptc, &groups);
    return groups;
}

// Merges into the given lists: tags the dictionary does not mention keep their values, and an
// absent group reads as an empty map and changes nothing.
void ExifPropertyGroups::toExiv2(const QVariantMap &properties, Exiv2::ExifData *exif,
                                 Exiv2::IptcData *iptc)
{
    for (const QString &group : {tiffGroup, exifGroup, gpsGroup}) {
        const QVariantMap members = properties.value(group).toMap();
        for (auto it = members.cbegin(); it != members.cend(); ++it)
            setExifValue(group, it.key(), it.value(), exif);
    }
    const QVariantMap iptcMembers = properties.value(iptcGroup).toMap();
    for (auto it = iptcMembers.cbegin(); it != iptcMembers.cend(); ++it)
        setIptcValue(it.key(), it.value(), iptc);
}
