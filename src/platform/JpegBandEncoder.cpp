/*
 * Feeds 32-bit rows to one reusable libjpeg compressor and sends the result to a QIODevice through
 * a custom destination. The order is begin, writeRows until the full height is reached, then
 * finish; abort drops an image in between, and begin calls it first to clear leftovers. Fatal
 * libjpeg errors jump back to the running call, while device errors are only noted in the
 * destination and surface in finish.
 */
#include "platform/JpegBandEncoder.h"

#include <QIODevice>

// Collects the encoder's output in a buffer that is written to the device whenever it
// fills. A failed write is remembered rather than raised: raising would jump through
// the callback, and the caller learns of it when the image is finished.
struct JpegDeviceDestination
{
    // Must stay the first member: libjpeg knows only this part, and of() casts its address back to
    // the whole struct.
    jpeg_destination_mgr manager;
    QIODevice *device = nullptr;
    QByteArray buffer;
    bool failed = false;

    static JpegDeviceDestination *of(j_compress_ptr info) { return reinterpret_cast<JpegDeviceDestination *>(info->dest); }

    void writeOut(qsizetype count)
    {
        // After one failed or short write nothing more is sent, so the device never receives later
        // data behind a gap.
        if (!failed && device->write(buffer.constData(), count) != count)
            failed = true;
    }
    void reset()
    {
        manager.next_output_byte = reinterpret_cast<JOCTET *>(buffer.data());
        manager.free_in_buffer = size_t(buffer.size());
    }
    static void init(j_compress_ptr info) { of(info)->reset(); }
    static boolean empty(j_compress_ptr info)
    {
        JpegDeviceDestination *self = of(info);
        // libjpeg expects the entire buffer to be written here, whatever free_in_buffer says at
        // this moment.
        self->writeOut(self->buffer.size());
        self->reset();
        return TRUE;
    }
    static void term(j_compress_ptr info)
    {
        JpegDeviceDestination *self = of(info);
        // Only the filled part goes out: of 262144 bytes with 200000 still free, the last 62144
        // are written.
        self->writeOut(self->buffer.size() - qsizetype(self->manager.free_in_buffer));
    }
};

namespace {

constexpr qsizetype outputChunk = 256 * 1024;
// QImage's 32-bit pixels are one word 0xAARRGGBB, so their byte order follows the CPU's.
constexpr J_COLOR_SPACE rowLayout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
constexpr int maxDensity = 65535;

UINT16 density(int dpi)
{
    // The field has 16 bits, so an unclamped 70000 would wrap round to 4464.
    return UINT16(qBound(1, dpi, maxDensity));
}

} // namespace

JpegBandEncoder::JpegBandEncoder()
{
    m_info.err = m_errors.install();
    jpeg_create_compress(&m_info);
    m_destination = std::make_unique<JpegDeviceDestination>();
    m_destination->buffer.resize(outputChunk);
    m_destination->manager.init_destination = JpegDeviceDestination::init;
    m_destination->manager.empty_output_buffer = JpegDeviceDestination::empty;
    m_destination->manager.term_destination = JpegDeviceDestination::term;
    m_info.dest = &m_destination->manager;
}

JpegBandEncoder::~JpegBandEncoder()
{
    jpeg_destroy_compress(&m_info);
}

bool JpegBandEncoder::fail(QString *error)
{
    *error = QStringLiteral("JPEG encoding failed: %1").arg(QString::fromLocal8Bit(m_errors.message));
    abort();
    return false;
}

// Must run after jpeg_start_compress and before the first row, the only stretch in which libjpeg
// accepts extra markers.
void JpegBandEncoder::writeMarkers(const JpegEncoding &encoding)
{
    for (const JpegEncoding::Segment &segment : encoding.segments)
        jpeg_write_marker(&m_info, segment.marker, reinterpret_cast<const JOCTET *>(segment.payload.constData()),
                          unsigned(segment.payload.size()));
    if (!encoding.iccProfile.isEmpty())
        jpeg_write_icc_profile(&m_info, reinterpret_cast<const JOCTET *>(encoding.iccProfile.constData()),
                               unsigned(encoding.iccProfile.size()));
}

bool JpegBandEncoder::startCompress(const QSize &size, const JpegEncoding &encoding)
{
    m_info.image_width = JDIMENSION(size.width());
    m_info.image_height = JDIMENSION(size.height());
    m_info.input_components = 4;
    m_info.in_color_space = rowLayout;
    // The defaults depend on the input colour space, so that is set before; quality, coding and
    // density come after, or this call would overwrite them.
    jpeg_set_defaults(&m_info);
    jpeg_set_quality(&m_info, encoding.quality, TRUE);
    // Optimised Huffman tables need a pass over the whole picture with its coefficients held in
    // memory; the standard tables let data leave as the rows arrive.
    m_info.optimize_coding = FALSE;
    if (!encoding.density.isEmpty()) {
        // Unit 1 stands for dots per inch.
        m_info.density_unit = 1;
        m_info.X_density = density(encoding.density.width());
        m_info.Y_density = density(encoding.density.height());
    }
    jpeg_start_compress(&m_info, TRUE);
    writeMarkers(encoding);
    return true;
}

bool JpegBandEncoder::begin(QIODevice *device, const QSize &size, const JpegEncoding &encoding, QString *error)
{
    abort();
    if (size.isEmpty()) {
        *error = QStringLiteral("No image to encode");
        return false;
    }
    m_destination->device = device;
    m_destination->failed = false;
    // Set before the jump point, so that a failure while starting makes abort reset the
    // compressor.
    m_started = true;
    if (setjmp(m_errors.jump))
        return fail(error);
    return startCompress(size, encoding);
}

bool JpegBandEncoder::writeRows(const uchar *const *rows, int count, QString *error)
{
    // The jump point from begin ended when begin returned, so each call needs a fresh one.
    if (setjmp(m_errors.jump))
        return fail(error);
    jpeg_write_scanlines(&m_info, const_cast<JSAMPARRAY>(rows), JDIMENSION(count));
    return true;
}

bool JpegBandEncoder::finish(QString *error)
{
    if (setjmp(m_errors.jump))
        return fail(error);
    jpeg_finish_compress(&m_info);
    m_started = false;
    // Checked only now because jpeg_finish_compress itself writes out the last part of the buffer,
    // which can fail too.
    if (m_destination->failed) {
        *error = QStringLiteral("Cannot write the encoded image: %1").arg(m_destination->device->errorString());
        return false;
    }
    return true;
}

void JpegBandEncoder::abort()
{
    // This resets the compressor but keeps it allocated, ready for the next begin.
    if (m_started)
        jpeg_abort_compress(&m_info);
    m_started = false;
}

bool JpegBandEncoder::encodeImage(QIODevice *device, const QImage &image, const JpegEncoding &encoding,
                                  QString *error)
{
    // These formats share one byte order for the colours; rows of another layout would be misread
    // as four bytes a pixel.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied
        && image.format() != QImage::Format_ARGB32) {
        *error = QStringLiteral("The JPEG encoder takes 32-bit pixels only");
        return false;
    }
    if (!begin(device, image.size(), encoding, error))
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *row = image.constScanLine(y);
        if (!writeRows(&row, 1, error))
            return false;
    }
    return finish(error);
}
