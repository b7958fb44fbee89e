// Feeds arbitrary bytes to the image reader and the properties reader, as a file of
// one of the 36 importable types: the first byte picks the extension (and, with its
// high bit, a reduced read), the rest is the file. Nothing may crash, leak or hang, and
// whatever is read must be within the size limits.
#include "platform/ImageFileReader.h"
#include "platform/ImageMetadata.h"

#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

const char *const extensions[] = {
    "eps", "psd", "jpg", "jpeg", "png", "tif", "tiff", "dng", "raw", "3fr", "ppm", "kdc",
    "dcr", "orf", "arw", "raf", "nef", "cr2", "rw2", "iiq", "mef", "mrw", "pef", "mos",
    "erf", "bmp", "gif", "icns", "ico", "jp2", "j2k", "jpf", "jpx", "jpm", "mj2", "pct"};
constexpr size_t extensionCount = sizeof extensions / sizeof extensions[0];

QTemporaryDir *folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    // Every refused input logs a line; the fuzzer's own output is what counts.
    QLoggingCategory::setFilterRules(QStringLiteral("orvalen.warning=false\nqt.*=false"));
    static QTemporaryDir temporary;
    folder = &temporary;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || !folder->isValid())
        return 0;
    const QString path = folder->filePath(QStringLiteral("input.") + QLatin1String(extensions[data[0] % extensionCount]));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    file.close();
    const int maxPixelSize = (data[0] & 0x80) ? 64 : 0;
    const QImage image = ImageFileReader::read(path, maxPixelSize);
    if (!image.isNull() && !ImageFileReader::isWithinLimits(image.size()))
        std::abort();
    ImageMetadata::readProperties(path);
    return 0;
}
