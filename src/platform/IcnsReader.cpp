/*
 * Picks the best picture in an Apple icon file and decodes it. The file is split into typed
 * entries, each recognised entry becomes a candidate with a known size, and the candidates are
 * sorted so that the largest comes first. Reading tries them in that order until one decodes,
 * while the layout query reports the first without decoding it. Candidates hold pointers into the
 * entry list, so that list must stay alive and unchanged while they are in use.
 */
#include "platform/IcnsReader.h"

#include "platform/ImageFileReader.h"
#include "platform/Jpeg2000Codec.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Checked before the file is loaded, as all its entries are held in memory.
constexpr qint64 maxFileBytes = qint64(256) * 1024 * 1024;
constexpr qsizetype entryHeaderBytes = 8;

enum class Kind { Png, Jpeg2000, Bitmap };

struct Entry
{
    // The four-character code from the entry header; data holds what follows that header.
    QByteArray type;
    QByteArray data;
};

// An older bitmap kind: its size, bits a pixel and the entry holding its mask (for
// one-bit icons the mask is in the same data).
struct BitmapKind
{
    const char *type;
    int width;
    int height;
    int depth;
    const char *mask;
};

// Consulted only for entries whose content is neither PNG nor JPEG 2000. A mask entry can serve
// two kinds and be a picture itself: ICN# is the mask of icl8 and icl4 and also a one-bit icon.
const BitmapKind bitmapKinds[] = {
    {"ic04", 16, 16, 32, nullptr}, {"ic05", 32, 32, 32, nullptr},
    {"it32", 128, 128, 24, "t8mk"}, {"ih32", 48, 48, 24, "h8mk"},
    {"il32", 32, 32, 24, "l8mk"},   {"is32", 16, 16, 24, "s8mk"},
    {"ich8", 48, 48, 8, "ich#"},    {"icl8", 32, 32, 8, "ICN#"},
    {"ics8", 16, 16, 8, "ics#"},    {"icm8", 16, 12, 8, "icm#"},
    {"ich4", 48, 48, 4, "ich#"},    {"icl4", 32, 32, 4, "ICN#"},
    {"ics4", 16, 16, 4, "ics#"},    {"icm4", 16, 12, 4, "icm#"},
    {"ich#", 48, 48, 1, nullptr},   {"ICN#", 32, 32, 1, nullptr},
    {"ics#", 16, 16, 1, nullptr},   {"icm#", 16, 12, 1, nullptr},
    {"ICON", 32, 32, 1, nullptr},
};

const BitmapKind *bitmapKindOf(const QByteArray &type)
{
    for (const BitmapKind &kind : bitmapKinds) {
        if (type == kind.type)
            return &kind;
    }
    return nullptr;
}

// One entry as a candidate picture.
struct Candidate
{
    // Points into the vector that was given to candidatesOf; not owned.
    const Entry *entry;
    Kind kind;
    PixelLayout layout;
    int depth;
    const char *mask;
};

std::vector<Entry> entriesOf(const QByteArray &file)
{
    std::vector<Entry> entries;
    if (file.size() < entryHeaderBytes || !file.startsWith("icns"))
        return entries;
    // The smaller of the real and the declared size bounds the walk, so neither a shortened file
    // nor bytes after the declared end are read as entries.
    const qsizetype end = qMin<qsizetype>(file.size(), qFromBigEndian<quint32>(file.constData() + 4));
    qsizetype pos = entryHeaderBytes;
    while (pos + entryHeaderBytes <= end) {
        const quint32 length = qFromBigEndian<quint32>(file.constData() + pos + 4);
        // An entry's length includes its own 8-byte header, so 264 means 256 bytes of data. A
        // smaller length than 8 would not move past the header, and 0 would loop for ever. Entries
        // found before a damaged one are kept.
        if (length < entryHeaderBytes || length > quint64(end - pos))
            break;
        entries.push_back({file.mid(pos, 4), file.mid(pos + entryHeaderBytes, length - entryHeaderBytes)});
        pos += length;
    }
    return entries;
}

bool isJpeg2000(const QByteArray &data)
{
    // The first signature starts with NUL bytes, so its length has to be given; as a plain C
    // string it would be empty and match everything. The second is a bare codestream without the
    // container.
    return data.startsWith(QByteArray("\x00\x00\x00\x0cjP  ", 8)) || data.startsWith("\xFF\x4F\xFF\x51");
}

// The content is examined before the type code, because the same code can hold different formats:
// an ic04 entry with PNG data is treated as PNG. Unknown types, such as a separate mask or a table
// of contents, give no candidate.
std::optional<Candidate> candidateOf(const Entry &entry)
{
    if (entry.data.startsWith("\x89PNG\r\n\x1a\n")) {
        const PixelLayout layout = PixelLayout::fromPng(entry.data);
        return Candidate{&entry, Kind::Png, layout, 32, nullptr};
    }
    if (isJpeg2000(entry.data))
        return Candidate{&entry, Kind::Jpeg2000, Jpeg2000Codec::layout(entry.data), 32, nullptr};
    const BitmapKind *kind = bitmapKindOf(entry.type);
    if (!kind)
        return std::nullopt;
    PixelLayout layout;
    layout.size = QSize(kind->width, kind->height);
    layout.colorModel = kind->depth == 1 ? QStringLiteral("Gray") : QStringLiteral("RGB");
    // The table counts bits for a pixel, the layout for a channel: 24 and 32 become 8, while 8, 4
    // and 1 stay as they are.
    layout.depth = kind->depth >= 24 ? 8 : kind->depth;
    layout.hasAlpha = kind->depth == 32 || kind->mask != nullptr || kind->depth == 1;
    return Candidate{&entry, Kind::Bitmap, layout, kind->depth, kind->mask};
}

// Largest first, deeper first between two of a size; pictures beyond the limits go.
std::vector<Candidate> candidatesOf(const std::vector<Entry> &entries)
{
    std::vector<Candidate> candidates;
    for (const Entry &entry : entries) {
        const std::optional<Candidate> candidate = candidateOf(entry);
        if (candidate && ImageFileReader::isWithinLimits(candidate->layout.size))
            candidates.push_back(*candidate);
    }
    // The areas are computed in 64 bits to avoid overflow. At 32 x 32, il32 with 24 bits goes
    // before icl8 with 8, and full ties keep the order of the file.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        const qint64 areaA = qint64(a.layout.size.width()) * a.layout.size.height();
        const qint64 areaB = qint64(b.layout.size.width()) * b.layout.size.height();
        return areaA != areaB ? areaA > areaB : a.depth > b.depth;
    });
    return candidates;
}

// The reverse of entriesOf: the big-endian length counts the header too.
QByteArray entryBytes(const Entry &entry)
{
    QByteArray header(entryHeaderBytes, '\0');
    std::copy(entry.type.cbegin(), entry.type.cend(), header.begin());
    qToBigEndian(quint32(entryHeaderBytes + entry.data.size()), header.data() + 4);
    return header + entry.data;
}

// Qt's reader decodes an older kind from a file of that entry and its mask alone, so
// that its own choice of picture cannot differ from this one.
QImage decodeBitmap(const Candidate &candidate, const std::vector<Entry> &entries)
{
    QByteArray body = entryBytes(*candidate.entry);
    for (const Entry &entry : entries) {
        // A file without the mask entry simply adds nothing here, and the picture is passed on
        // alone.
        if (candidate.mask && entry.type == candidate.mask)
            body += entryBytes(entry);
    }
    QByteArray file = QByteArray("icns") + QByteArray(4, '\0') + body;
    // Filled in last, when the total with the entries is known.
    qToBigEndian(quint32(file.size()), file.data() + 4);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "icns");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // A picture of another size than the table promises is dropped, and read moves on to the next
    // candidate.
    return image.size() == candidate.layout.size ? image : QImage();
}

QImage decodePng(const Candidate &candidate, int maxPixelSize)
{
    QByteArray data = candidate.entry->data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    // The limits were checked against the size in the layout, so the decoder has to agree with it
    // before it may allocate pixels.
    if (reader.size() != candidate.layout.size)
        return {};
    // Scaling is handed to the reader, so the result already has the fitted size.
    reader.setScaledSize(ImageFileReader::fittedSize(candidate.layout.size, maxPixelSize));
    return reader.read();
}

QImage decode(const Candidate &candidate, const std::vector<Entry> &entries, int maxPixelSize)
{
    // One candidate's failure is not reported, since a smaller one may still succeed; read sets
    // its own message when all fail.
    QString ignored;
    switch (candidate.kind) {
    case Kind::Png:
        return decodePng(candidate, maxPixelSize);
    case Kind::Jpeg2000:
        return Jpeg2000Codec::decode(candidate.entry->data, maxPixelSize, &ignored);
    case Kind::Bitmap:
        return decodeBitmap(candidate, entries);
    }
    return {};
}

QByteArray fileContents(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    if (file.size() > maxFileBytes) {
        *error = QStringLiteral("the file is larger than %1 bytes").arg(maxFileBytes);
        return {};
    }
    return file.readAll();
}

} // namespace

QImage IcnsReader::read(const QString &path, int maxPixelSize, QString *error)
{
    const QByteArray file = fileContents(path, error);
    if (file.isEmpty())
        return {};
    const std::vector<Entry> entries = entriesOf(file);
    // One damaged picture does not fail the file: a large entry that cannot be decoded gives way
    // to the next smaller one.
    for (const Candidate &candidate : candidatesOf(entries)) {
        const QImage image = decode(candidate, entries, maxPixelSize);
        // JPEG 2000 and bitmap results may still exceed the requested size, so the fitting is
        // applied to each kind.
        if (!image.isNull())
            return ImageFileReader::fitted(image, maxPixelSize);
    }
    *error = entries.empty() ? QStringLiteral("the file is no icon file")
                             : QStringLiteral("no picture of the icon file can be decoded within the size limits");
    return {};
}

PixelLayout IcnsReader::layout(const QString &path)
{
    QString error;
    // Needs a name of its own, because the candidates point into it and a temporary would be gone
    // before they are used.
    const std::vector<Entry> entries = entriesOf(fileContents(path, &error));
    const std::vector<Candidate> candidates = candidatesOf(entries);
    return candidates.empty() ? PixelLayout() : candidates.front().layout;
}
