/*
 * Wraps one libjpeg decompressor that is reused from picture to picture. The open step parses the
 * header and gathers orientation and colour profile, start fixes the pixel format, readRows pulls
 * scanlines, and finish or abort makes the decompressor idle again. Those first three and finish
 * each set their own jump point, because a fatal libjpeg error lands there and the point is valid
 * only while the function that set it is running.
 */
#include "platform/JpegBandDecoder.h"

#include "platform/ExifOrientation.h"

namespace {

constexpr int app1 = JPEG_APP0 + 1;
constexpr int app2 = JPEG_APP0 + 2;
constexpr unsigned maxMarkerLength = 0xFFFF;
// Always-opaque alpha: the X of BGRX may hold anything, and QImage's RGB32 wants 0xFF.
constexpr J_COLOR_SPACE rowLayout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// A segment that yields 0 is passed over, so a later APP1 can still supply the orientation; 1,
// meaning upright, is the fallback.
int exifOrientation(jpeg_saved_marker_ptr marker)
{
    for (; marker; marker = marker->next) {
        if (marker->marker != app1)
            continue;
        const int orientation = ExifOrientation::fromApp1(
            QByteArrayView(reinterpret_cast<const char *>(marker->data), qsizetype(marker->data_length)));
        if (orientation != 0)
            return orientation;
    }
    return 1;
}

} // namespace

JpegBandDecoder::JpegBandDecoder()
{
    m_info.err = m_errors.install();
    jpeg_create_decompress(&m_info);
}

JpegBandDecoder::~JpegBandDecoder()
{
    jpeg_destroy_decompress(&m_info);
}

bool JpegBandDecoder::fail(QString *error)
{
    *error = QStringLiteral("JPEG decoding failed: %1").arg(QString::fromLocal8Bit(m_errors.message));
    abort();
    return false;
}

bool JpegBandDecoder::readHeader()
{
    // libjpeg reads these bytes in place, so m_data has to hold them until finish or abort clears
    // it.
    jpeg_mem_src(&m_info, reinterpret_cast<const unsigned char *>(m_data.constData()), (unsigned long)m_data.size());
    // Markers are kept only when asked for before the header is read.
    jpeg_save_markers(&m_info, app1, maxMarkerLength);
    jpeg_save_markers(&m_info, app2, maxMarkerLength);
    jpeg_read_header(&m_info, TRUE);
    return m_info.jpeg_color_space != JCS_CMYK && m_info.jpeg_color_space != JCS_YCCK;
}

bool JpegBandDecoder::open(const QByteArray &jpeg, QString *error)
{
    abort();
    m_data = jpeg;
    m_iccProfile.clear();
    // Set before anything can fail, so that abort on the failure path really resets the
    // decompressor.
    m_open = true;
    if (setjmp(m_errors.jump))
        return fail(error);
    if (!readHeader()) {
        *error = QStringLiteral("CMYK JPEG data has no RGB rows");
        abort();
        return false;
    }
    m_orientation = exifOrientation(m_info.marker_list);
    JOCTET *profile = nullptr;
    unsigned int length = 0;
    if (jpeg_read_icc_profile(&m_info, &profile, &length)) {
        m_iccProfile = QByteArray(reinterpret_cast<const char *>(profile), qsizetype(length));
        // The joined profile was allocated by libjpeg with malloc and belongs to the caller.
        free(profile);
    }
    return true;
}

QSize JpegBandDecoder::size() const
{
    return m_open ? QSize(int(m_info.image_width), int(m_info.image_height)) : QSize();
}

bool JpegBandDecoder::holdsWholeImage() const
{
    return m_open && jpeg_has_multiple_scans(const_cast<jpeg_decompress_struct *>(&m_info));
}

bool JpegBandDecoder::start(QString *error)
{
    if (setjmp(m_errors.jump))
        return fail(error);
    m_info.out_color_space = rowLayout;
    m_info.dct_method = JDCT_ISLOW;
    m_info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&m_info);
    return true;
}

int JpegBandDecoder::readRows(uchar *const *rows, int count, QString *error)
{
    if (setjmp(m_errors.jump)) {
        fail(error);
        return -1;
    }
    // One call may deliver fewer rows than asked for, hence the loop; with 16 wanted and 10 left
    // it ends at 10.
    int done = 0;
    while (done < count && m_info.output_scanline < m_info.output_height)
        done += int(jpeg_read_scanlines(&m_info, const_cast<JSAMPARRAY>(rows + done), JDIMENSION(count - done)));
    return done;
}

bool JpegBandDecoder::finish(QString *error)
{
    if (setjmp(m_errors.jump))
        return fail(error);
    // libjpeg raises an error here while rows are still unread, so a picture given up halfway goes
    // through abort instead.
    jpeg_finish_decompress(&m_info);
    m_open = false;
    m_data.clear();
    return true;
}

void JpegBandDecoder::abort()
{
    if (m_open)
        jpeg_abort_decompress(&m_info);
    m_open = false;
    m_data.clear();
}
