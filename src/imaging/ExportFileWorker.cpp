/*
 * Takes one picture from its source to its final name in the destination, with everything about it
 * carried in an ExportFileJob. exportOne fixes the order: folder and metadata first, then encoding
 * into the output, the creation time, and last the commit that names the file. encode tries the
 * band path for JPEG to JPEG and falls back to encodeWhole when that path declines. Memory for
 * whole pictures is leased from a budget shared by the run's workers, and a stop while waiting for
 * it fails the step without an error text.
 */
#include "imaging/ExportFileWorker.h"

#include "imaging/BivoFileOperation.h"
#include "imaging/ExportFileName.h"
#include "imaging/ExportFolderLevels.h"
#include "imaging/ExportMetadata.h"
#include "imaging/ExportOverlayCache.h"
#include "imaging/PixelByteBudget.h"
#include "platform/DestinationFolder.h"
#include "platform/FileSystemSync.h"
#include "platform/ImageFileReader.h"
#include "platform/ImageFileWriter.h"
#include "platform/ImageMetadata.h"
#include "platform/ImageTypes.h"
#include "platform/JpegLosslessTurn.h"
#include "platform/JpegMetadataSegments.h"
#include "platform/JpegStructure.h"
#include "platform/OutputFile.h"

#include <QColorSpace>
#include <QFile>
#include <QFileInfo>

// The state of the file being exported.
struct ExportFileJob
{
    const ExportFileWorker::Shared &shared;
    ImageSetting settings;
    ExportFileName name;
    QVariantMap properties;
    // Declared before output, so that output is destroyed first, while its folder object still
    // exists.
    DestinationFolder folder;
    OutputFile output;
    QString error;

    // A run without a stop function counts as never stopped.
    bool stopped() const { return shared.stopped && shared.stopped(); }
    const QString &source() const { return settings.fileFullPath(); }
};

namespace {

const QString jpegType = QStringLiteral("public.jpeg");
const QString jpeg2000Type = QStringLiteral("public.jpeg-2000");
constexpr qint64 bytesPerPixel = 4;
// Source and turned coefficients, two bytes each for up to three components.
constexpr qint64 turnBytesPerPixel = 12;

// Bytes of the budget held while a picture is worked on whole.
class BudgetLease
{
public:
    // Zero or fewer bytes take nothing from the budget and need no release. Otherwise the
    // constructor returns once bytes are granted or the run stops, and the destructor gives back
    // the amount that acquire returned.
    BudgetLease(PixelByteBudget *budget, qint64 bytes, const ExportFileJob &job)
        : m_budget(budget), m_bytes(bytes > 0 ? budget->acquire(bytes, [&job] { return job.stopped(); }) : 0)
    {
    }
    ~BudgetLease()
    {
        if (m_bytes > 0)
            m_budget->release(m_bytes);
    }
    // A copy would release the same bytes a second time.
    BudgetLease(const BudgetLease &) = delete;
    BudgetLease &operator=(const BudgetLease &) = delete;
    // False when the run stopped while waiting for the bytes.
    bool held(qint64 wanted) const { return wanted <= 0 || m_bytes > 0; }

private:
    PixelByteBudget *m_budget;
    qint64 m_bytes;
};

bool isJpegSource(const QString &path)
{
    // Goes by the file name alone; the content is examined later, by readSource and the
    // transcoder.
    return ImageTypes::qtFormatForExtension(QFileInfo(path).suffix()) == "jpeg";
}

// The memory of a whole decoded picture, twice that when the reader turns it; the
// whole budget when the size cannot be told beforehand.
qint64 wholePictureBytes(const QVariantMap &properties, qint64 unknown)
{
    const qint64 width = properties.value(QStringLiteral("PixelWidth")).toLongLong();
    const qint64 height = properties.value(QStringLiteral("PixelHeight")).toLongLong();
    if (width <= 0 || height <= 0)
        return unknown;
    const qint64 orientation = properties.value(QStringLiteral("Orientation"), 1).toLongLong();
    // A 4000 by 3000 picture with orientation 6 counts as 4000 * 3000 * 4 * 2 = 96000000 bytes.
    return width * height * bytesPerPixel * (orientation > 1 ? 2 : 1);
}

QSize jfifDensity(const QVariantMap &properties)
{
    // Without a usable resolution the density stays an invalid QSize. Otherwise each side is held
    // between 1 and maxDpi before rounding, so 0.4 becomes 1 and 72.6 becomes 73.
    const QSizeF dpi = ImageMetadata::resolution(properties);
    if (dpi.isEmpty())
        return {};
    const double limit = double(ExportMetadata::maxDpi);
    return {qRound(qBound(1.0, dpi.width(), limit)), qRound(qBound(1.0, dpi.height(), limit))};
}

bool jpegEncoding(ExportFileJob &job, const QSize &size, JpegEncoding *encoding)
{
    // Both JPEG paths take quality, density and metadata segments from here. The size must be that
    // of the upright picture being written, and false means that the segments could not be built.
    encoding->quality = JpegEncoding::qualityForFactor(job.settings.imageQuality());
    encoding->density = jfifDensity(job.properties);
    return JpegMetadataSegments::build(job.properties, size, &encoding->segments, &job.error);
}

// Drawing and encoding work on 32-bit pixels; pictures that have them are not copied.
void prepareForDrawing(QImage &image)
{
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

} // namespace

ExportFileResult ExportFileWorker::exportFile(ImageSetting settings, const Shared &shared)
{
    // The path and the name are taken before settings is moved into the job, because the
    // moved-from object can no longer be relied on for them.
    const QString source = settings.fileFullPath();
    const ExportFileName name = ExportFileName::forSource(source, settings.fileExtension());
    ExportFileJob job{shared, std::move(settings), name, {}, {}, {}, {}};
    try {
        return exportOne(job);
    } catch (const std::exception &failure) {
        return ExportFileResult::failed(source, QString::fromLocal8Bit(failure.what()));
    }
}

ExportFileResult ExportFileWorker::exportOne(ExportFileJob &job)
{
    if (job.stopped())
        return ExportFileResult::stopped(job.source());
    if (!job.name.isSingleComponent())
        return ExportFileResult::failed(job.source(), QStringLiteral("The output extension \"%1\" cannot be part of a file name")
                                                          .arg(job.settings.fileExtension()));
    const QStringList folders = ExportFolderLevels::components(job.source(), job.settings.keepSouceFolderLevel());
    if (!job.folder.open(job.shared.destination, folders, &job.error))
        return ExportFileResult::failed(job.source(), job.error);
    // Must come before encode: it fills job.properties for the encoders and may store the source's
    // metadata in the settings, which encodeWhole then reuses.
    job.properties = ExportMetadata::properties(&job.settings);
    // The creation time is set after the last pixel is written and before the commit, so a file
    // whose date cannot be carried over is never given its name.
    const bool written = encode(job) && (!job.settings.bKeepCreateAndModifyTime() || applyCreationTime(job));
    QString used;
    if (written) {
        const ExportFileName &name = job.name;
        if (job.output.commit([&name](int attempt) { return name.candidate(attempt); }, [&job] { return job.stopped(); },
                              &used, &job.error)) {
            // The folder is handed over for syncing only once the file has its name there. A stop
            // that arrives from here on no longer changes the result.
            job.shared.sync->add(job.folder.descriptor());
            return ExportFileResult::written(job.source(), job.folder.path() + QLatin1Char('/') + used);
        }
    }
    // Asked before the error is used, because a stop can end a step with no reason set.
    if (job.stopped())
        return ExportFileResult::stopped(job.source());
    return ExportFileResult::failed(job.source(), job.error);
}

bool ExportFileWorker::encode(ExportFileJob &job)
{
    // Both paths write to this output's device, so it has to exist before either starts.
    if (!job.output.create(job.folder, &job.error))
        return false;
    if (job.name.typeIdentifier() == jpegType && isJpegSource(job.source())) {
        // Declined is returned only before the transcoder writes anything, so the whole path still
        // starts on an empty output.
        const BandResult result = encodeInBands(job);
        if (result != BandResult::Declined)
            return result == BandResult::Done;
        job.error.clear();
    }
    return encodeWhole(job);
}

bool ExportFileWorker::readSource(ExportFileJob &job)
{
    QFile file(job.source());
    if (!file.open(QIODevice::ReadOnly)) {
        job.error = QStringLiteral("The picture could not be read: %1").arg(file.errorString());
        return false;
    }
    const qint64 size = file.size();
    m_sourceBytes.resize(qsizetype(size));
    // Fewer bytes than the size told mean that the file shrank, and bytes left over mean that it
    // grew; either way the buffer is no consistent picture.
    if (file.read(m_sourceBytes.data(), size) != size || !file.atEnd()) {
        job.error = QStringLiteral("The picture changed while it was read");
        return false;
    }
    if (!JpegStructure::isComplete(QByteArrayView(m_sourceBytes))) {
        job.error = QStringLiteral("The picture is damaged or cut short");
        return false;
    }
    return true;
}

// Turns the opened source upright without decoding it; Declined when only a whole
// decode can show it upright. The turn holds all of the picture's coefficients, twice.
ExportFileWorker::BandResult ExportFileWorker::turnUpright(ExportFileJob &job)
{
    const QSize size = m_transcoder.size();
    // A 6000 by 4000 picture needs 24000000 * 12 = 288000000 bytes. The lease ends with this
    // method, before encodeInBands asks for its own; a worker that waited for more while holding
    // some could block the others and itself.
    const qint64 bytes = qint64(size.width()) * size.height() * turnBytesPerPixel;
    const BudgetLease lease(job.shared.budget, bytes, job);
    if (!lease.held(bytes))
        return BandResult::Failed;
    QByteArray upright;
    QString ignored;
    // On success the transcoder is open on the turned bytes, so the caller goes on with the
    // upright picture.
    if (!JpegLosslessTurn::turn(m_sourceBytes, m_transcoder.orientation(), &upright, &ignored)
        || !m_transcoder.open(upright, &ignored))
        return BandResult::Declined;
    return BandResult::Done;
}

ExportFileWorker::BandResult ExportFileWorker::encodeInBands(ExportFileJob &job)
{
    if (!readSource(job))
        return BandResult::Failed;
    QString ignored;
    if (!m_transcoder.open(m_sourceBytes, &ignored))
        return BandResult::Declined;
    // Checked before the turn and the leases, so an oversized picture fails without claiming
    // memory.
    if (!ImageFileReader::isWithinLimits(m_transcoder.size())) {
        job.error = QStringLiteral("The picture is too large");
        return BandResult::Failed;
    }
    if (m_transcoder.orientation() != 1) {
        const BandResult turned = turnUpright(job);
        if (turned != BandResult::Done)
            return turned;
    }
    // Read again after the turn, since a quarter turn swaps the sides: 4000 by 3000 becomes 3000
    // by 4000, and the overlay and metadata must match that.
    const QSize size = m_transcoder.size();
    // Zero when the transcoder works in bands, in which case the lease takes nothing.
    const qint64 wholeBytes = m_transcoder.holdsWholeImage() ? qint64(size.width()) * size.height() * bytesPerPixel : 0;
    const BudgetLease lease(job.shared.budget, wholeBytes, job);
    JpegEncoding encoding;
    if (!lease.held(wholeBytes) || !jpegEncoding(job, size, &encoding))
        return BandResult::Failed;
    // The shared pointer keeps the overlay alive until the last band is drawn.
    const std::shared_ptr<const ExportOverlay> overlay = job.shared.overlays->overlayFor(size);
    const bool written = m_transcoder.transcode(
        job.output.device(), encoding, [&overlay](QImage &band, int top) { overlay->compositeOnto(band, top); },
        [&job] { return job.stopped(); }, &job.error);
    return written ? BandResult::Done : BandResult::Failed;
}

bool ExportFileWorker::encodeWhole(ExportFileJob &job)
{
    // The memory estimate needs the source's own size and orientation. job.properties will not do:
    // its orientation is already set to 1, and it has no pixel size when the metadata is not
    // saved.
    const QVariantMap source = job.settings.dictMetadata() ? *job.settings.dictMetadata()
                                                           : ImageMetadata::readProperties(job.source());
    const qint64 wholeBytes = wholePictureBytes(source, job.shared.budget->capacity());
    // Taken before decoding and declared before image, so the pixels are freed before their bytes
    // return to the budget.
    const BudgetLease lease(job.shared.budget, wholeBytes, job);
    if (!lease.held(wholeBytes))
        return false;
    QImage image = ImageFileReader::read(job.source());
    if (image.isNull()) {
        job.error = QStringLiteral("The picture could not be read");
        return false;
    }
    prepareForDrawing(image);
    // The whole picture is drawn as a single band that starts at row 0.
    job.shared.overlays->overlayFor(image.size())->compositeOnto(image, 0);
    return !job.stopped() && writeWhole(job, image);
}

bool ExportFileWorker::writeWhole(ExportFileJob &job, QImage &image)
{
    const QString type = job.name.typeIdentifier();
    if (type == jpegType) {
        JpegEncoding encoding;
        encoding.iccProfile = image.colorSpace().iccProfile();
        return jpegEncoding(job, image.size(), &encoding)
            && m_encoder.encodeImage(job.output.device(), image, encoding, &job.error);
    }
    // Works on a copy, so the quality key does not end up in the job's own properties.
    QVariantMap properties = job.properties;
    // Quality is a setting of lossy formats: PNG, TIFF, BMP and GIF keep their normal compression.
    if (type == jpeg2000Type)
        properties.insert(ImageFileWriter::qualityKey, job.settings.imageQuality());
    ImageFileWriter::setResolution(&image, properties);
    const QByteArray bytes = ImageFileWriter::encode(image, type, properties, &job.error);
    if (bytes.isEmpty())
        return false;
    // A short write counts as a failure, which keeps a truncated file from being committed.
    if (job.output.device()->write(bytes) != bytes.size()) {
        job.error = QStringLiteral("Cannot write the encoded image: %1").arg(job.output.device()->errorString());
        return false;
    }
    return true;
}

bool ExportFileWorker::applyCreationTime(ExportFileJob &job)
{
    const std::optional<QVariantMap> attributes = BivoFileOperation::getFileAttr(job.source());
    job.settings.setDictFileAttr(attributes);
    // Missing attributes, a missing entry and a value that is no date all give an invalid date,
    // and that fails the export.
    const QDateTime created = attributes ? attributes->value(BivoFileOperation::NSFileCreationDate).toDateTime() : QDateTime();
    if (!created.isValid()) {
        job.error = QStringLiteral("The source's creation date could not be read");
        return false;
    }
    return job.output.setTimes(created, &job.error);
}
