/*
 * Decodes, inspects and encodes JPEG 2000 pictures with OpenJPEG, working on files and memory
 * buffers alike through QIODevice callbacks. Reading and layout both start in readHeader(), which
 * recognises the format from the first bytes and leaves an image description without samples.
 * Decoding then checks the size, chooses a reduced resolution, fetches the samples and converts
 * them to a QImage. Encoding goes the other way, from RGBA rows to component planes to a JP2
 * buffer, to which Jp2Boxes adds the resolution. The library's first error message ends up in the
 * text given to the caller.
 */
#include "platform/Jpeg2000Codec.h"

#include "platform/ImageFileReader.h"
#include "platform/Jp2Boxes.h"

#include <QBuffer>
#include <QFile>
#include <QThread>

#include <openjpeg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// 2147483648 bytes; read() refuses a larger file before any decoding.
constexpr qint64 maxFileBytes = qint64(1) << 31;
constexpr OPJ_SIZE_T streamChunk = OPJ_J2K_STREAM_CHUNK_SIZE;

struct StreamDeleter
{
    void operator()(opj_stream_t *stream) const { opj_stream_destroy(stream); }
};
struct CodecDeleter
{
    void operator()(opj_codec_t *codec) const { opj_destroy_codec(codec); }
};
struct ImageDeleter
{
    void operator()(opj_image_t *image) const { opj_image_destroy(image); }
};
using Stream = std::unique_ptr<opj_stream_t, StreamDeleter>;
using Codec = std::unique_ptr<opj_codec_t, CodecDeleter>;
using Image = std::unique_ptr<opj_image_t, ImageDeleter>;

// OpenJPEG reads and writes through these, on a file or a buffer.
OPJ_SIZE_T readFrom(void *buffer, OPJ_SIZE_T bytes, void *device)
{
    const qint64 read = static_cast<QIODevice *>(device)->read(static_cast<char *>(buffer), qint64(bytes));
    // OpenJPEG takes -1, not 0, as the end of the stream, so an exhausted device and a read error
    // are both reported that way.
    return read <= 0 ? OPJ_SIZE_T(-1) : OPJ_SIZE_T(read);
}

OPJ_SIZE_T writeTo(void *buffer, OPJ_SIZE_T bytes, void *device)
{
    const qint64 written = static_cast<QIODevice *>(device)->write(static_cast<const char *>(buffer), qint64(bytes));
    return written < 0 ? OPJ_SIZE_T(-1) : OPJ_SIZE_T(written);
}

OPJ_OFF_T skipIn(OPJ_OFF_T bytes, void *device)
{
    auto *io = static_cast<QIODevice *>(device);
    const qint64 target = io->pos() + bytes;
    // A QFile can seek past its end without failing, so a read-only device is checked against its
    // size here; otherwise a damaged length would seem to be skipped successfully. The end itself
    // is allowed. A writable device may move beyond its present size, as the output is still
    // growing.
    if (target < 0 || (!io->isWritable() && target > io->size()) || !io->seek(target))
        return -1;
    return bytes;
}

OPJ_BOOL seekIn(OPJ_OFF_T position, void *device)
{
    auto *io = static_cast<QIODevice *>(device);
    if (position < 0 || (!io->isWritable() && position > io->size()))
        return OPJ_FALSE;
    return io->seek(position) ? OPJ_TRUE : OPJ_FALSE;
}

// The stream borrows the device: no free function is registered, so the device must stay open and
// outlive the stream. A null stream means that OpenJPEG could not create one.
Stream streamOn(QIODevice *device, bool input)
{
    Stream stream(opj_stream_create(streamChunk, input ? OPJ_TRUE : OPJ_FALSE));
    if (!stream)
        return stream;
    opj_stream_set_user_data(stream.get(), device, nullptr);
    if (input) {
        // OpenJPEG cannot ask the device for its size; it uses this length to work out how many
        // bytes are left.
        opj_stream_set_user_data_length(stream.get(), OPJ_UINT64(device->size()));
        opj_stream_set_read_function(stream.get(), readFrom);
    } else {
        opj_stream_set_write_function(stream.get(), writeTo);
    }
    // The encoder needs these as well, since it goes back to fill in the length of the code stream
    // box once that is known.
    opj_stream_set_skip_function(stream.get(), skipIn);
    opj_stream_set_seek_function(stream.get(), seekIn);
    return stream;
}

void keepFirstMessage(const char *message, void *data)
{
    auto *text = static_cast<QString *>(data);
    // Later messages are dropped, so the text names the first failure and not what followed from
    // it. OpenJPEG ends its messages with a line break, which trimmed() removes.
    if (text->isEmpty())
        *text = QString::fromLocal8Bit(message).trimmed();
}

void ignoreMessage(const char *, void *)
{
}

// The codec keeps the errors pointer, so the text must stay at the same address for as long as the
// codec can report anything. Both callers attach the handlers before setting the codec up, so that
// a failing setup is explained too.
void attachHandlers(opj_codec_t *codec, QString *errors)
{
    opj_set_error_handler(codec, keepFirstMessage, errors);
    opj_set_warning_handler(codec, ignoreMessage, nullptr);
    opj_set_info_handler(codec, ignoreMessage, nullptr);
    opj_codec_set_threads(codec, std::max(1, QThread::idealThreadCount()));
}

std::optional<OPJ_CODEC_FORMAT> codecFormatOf(const QByteArray &head)
{
    // The length is given because the signature starts with zero bytes: read as a C string it
    // would be empty, and every file would match an empty prefix.
    if (head.startsWith(QByteArray("\x00\x00\x00\x0cjP  \r\n\x87\n", 12)))
        return OPJ_CODEC_JP2;
    // A bare code stream, without the JP2 boxes around it.
    if (head.startsWith("\xFF\x4F\xFF\x51"))
        return OPJ_CODEC_J2K;
    return std::nullopt;
}

// One decoding from header to samples; the error text lives with it, since the
// codec's handler writes into it.
struct Decoding
{
    // Members are destroyed from last to first, so the text, declared first, outlives the codec
    // that points to it.
    QString errors;
    Stream stream;
    Codec codec;
    Image image;
};

// On success the result holds the picture's extent and its components' properties, but no samples
// yet. The device must be at its start and must outlive the result. On failure it returns null and
// sets error, which may not be a null pointer.
std::unique_ptr<Decoding> readHeader(QIODevice *device, QString *error)
{
    // peek() leaves the position alone, so OpenJPEG still reads the signature itself.
    const std::optional<OPJ_CODEC_FORMAT> format = codecFormatOf(device->peek(12));
    if (!format) {
        *error = QStringLiteral("the file holds no JPEG 2000 data");
        return nullptr;
    }
    // On the heap, so that the address of errors given to the codec stays valid when the result is
    // handed to the caller.
    auto decoding = std::make_unique<Decoding>();
    decoding->stream = streamOn(device, true);
    decoding->codec.reset(opj_create_decompress(*format));
    if (!decoding->stream || !decoding->codec) {
        *error = QStringLiteral("the JPEG 2000 decoder cannot be set up");
        return nullptr;
    }
    attachHandlers(decoding->codec.get(), &decoding->errors);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    opj_image_t *image = nullptr;
    const bool read = opj_setup_decoder(decoding->codec.get(), &parameters)
        && opj_read_header(decoding->stream.get(), decoding->codec.get(), &image);
    // Taken over before the checks, so that an image left by a failed read is freed as well.
    decoding->image.reset(image);
    // With at least one component guaranteed here, layoutFrom() can read comps[0].
    if (!read || !image || image->numcomps == 0) {
        *error = QStringLiteral("the JPEG 2000 header is damaged: %1").arg(decoding->errors);
        return nullptr;
    }
    return decoding;
}

QSize gridSize(const opj_image_t &image)
{
    // The corners are unsigned, so a reversed pair would wrap round to a huge size when
    // subtracted. The cap at INT_MAX below keeps a very large extent from turning negative as an
    // int.
    if (image.x1 <= image.x0 || image.y1 <= image.y0)
        return {};
    return QSize(int(std::min<OPJ_UINT32>(image.x1 - image.x0, INT_MAX)),
                 int(std::min<OPJ_UINT32>(image.y1 - image.y0, INT_MAX)));
}

// The resolution levels to leave out so that the longer side still reaches maxPixelSize.
OPJ_UINT32 reductionFor(opj_codec_t *codec, const QSize &size, int maxPixelSize)
{
    // Zero or less asks for the full resolution.
    if (maxPixelSize <= 0)
        return 0;
    opj_codestream_info_v2_t *info = opj_get_cstr_info(codec);
    OPJ_UINT32 levels = 1;
    // This count includes the full size, so at most one less than it can be left out. Without code
    // stream information levels stays 1 and nothing is reduced.
    if (info && info->m_default_tile_info.tccp_info)
        levels = info->m_default_tile_info.tccp_info[0].numresolutions;
    opj_destroy_cstr_info(&info);
    const qint64 longer = std::max(size.width(), size.height());
    OPJ_UINT32 reduction = 0;
    // The shift rounds up as JPEG 2000 does when it halves a side. For a longer side of 4000, a
    // maxPixelSize of 1000 and 6 levels, one reduction gives 2000 and two give 1000, both enough;
    // a third would give 500, so the result is 2.
    while (reduction + 1 < levels && ((longer - 1) >> (reduction + 1)) + 1 >= maxPixelSize)
        ++reduction;
    return reduction;
}

// A component's samples as bytes: signed samples are shifted up, and any precision is
// scaled to eight bits.
struct Channel
{
    // Points into the OpenJPEG image, which must outlive the channel.
    const opj_image_comp_t *component = nullptr;
    // The component's column for each column of the result, worked out once and reused for each
    // row.
    std::vector<OPJ_UINT32> columns;

    quint8 at(int row, int x) const
    {
        const OPJ_INT32 raw = component->data[qint64(row) * component->w + columns[size_t(x)]];
        // Keeps the shifts below defined and the maximum at least 1, which the division needs.
        const int precision = int(std::clamp<OPJ_UINT32>(component->prec, 1, 31));
        // A signed 8-bit sample runs from -128 to 127; adding 128 brings it to 0 to 255.
        const qint64 offset = component->sgnd ? qint64(1) << (precision - 1) : 0;
        const qint64 maximum = (qint64(1) << precision) - 1;
        const qint64 value = std::clamp<qint64>(qint64(raw) + offset, 0, maximum);
        // Higher precisions lose their low bits: 4095 at 12 bits becomes 255. Lower ones are
        // stretched to the full range: 1 at one bit becomes 255, and 7 at 4 bits becomes 119.
        return quint8(precision >= 8 ? value >> (precision - 8) : value * 255 / maximum);
    }
};

Channel channelOf(const opj_image_comp_t &component, int width)
{
    Channel channel;
    channel.component = &component;
    channel.columns.resize(size_t(width));
    // A component may be narrower than the result, as subsampled chroma is. With 50 samples for a
    // width of 100, columns 98 and 99 both take sample 49. The product is formed in 64 bits so
    // that it cannot overflow.
    for (int x = 0; x < width; ++x)
        channel.columns[size_t(x)] = OPJ_UINT32(qint64(x) * component.w / width);
    return channel;
}

quint8 clampedByte(double value)
{
    // Colour conversion can leave the byte range: a luma of 255 with a cr of 127 gives a red of
    // about 433, which becomes 255.
    return quint8(std::clamp(std::lround(value), 0L, 255L));
}

// Red, green and blue of one pixel from the colour channels in the image's colour space.
void toRgb(OPJ_COLOR_SPACE space, const quint8 *in, quint8 *out)
{
    if (space == OPJ_CLRSPC_SYCC || space == OPJ_CLRSPC_EYCC) {
        const double y = in[0];
        // Chroma bytes are stored around 128, which stands for no colour.
        const double cb = in[1] - 128.0;
        const double cr = in[2] - 128.0;
        out[0] = clampedByte(y + 1.402 * cr);
        out[1] = clampedByte(y - 0.344136 * cb - 0.714136 * cr);
        out[2] = clampedByte(y + 1.772 * cb);
    } else if (space == OPJ_CLRSPC_CMYK) {
        // Each ink and the black darken the channel in turn: no ink and no black give 255, while
        // full ink or full black gives 0.
        for (int c = 0; c < 3; ++c)
            out[c] = quint8((255 - in[c]) * (255 - in[3]) / 255);
    } else {
        std::memcpy(out, in, 3);
    }
}

QImage toQImage(const opj_image_t &image)
{
    std::vector<const opj_image_comp_t *> colours;
    const opj_image_comp_t *alpha = nullptr;
    for (OPJ_UINT32 c = 0; c < image.numcomps; ++c) {
        const opj_image_comp_t &component = image.comps[c];
        // A component without samples would leave at() nothing to read, so the whole picture is
        // refused.
        if (!component.data || component.w == 0 || component.h == 0)
            return {};
        // The first channel marked as alpha is used; a further one is treated as a colour channel.
        if (component.alpha && !alpha)
            alpha = &component;
        else
            colours.push_back(&component);
    }
    // The fourth channel of CMYK is black and must not be taken for alpha below.
    const bool cmyk = image.color_space == OPJ_CLRSPC_CMYK && colours.size() >= 4;
    // A bare code stream names no alpha channel; a second or fourth channel is one.
    if (!alpha && !cmyk && (colours.size() == 2 || colours.size() == 4)) {
        alpha = colours.back();
        colours.pop_back();
    }
    // Channels beyond those needed are dropped; two colour channels beside a marked alpha are
    // shown as gray from the first.
    const size_t used = cmyk ? 4 : colours.size() >= 3 ? 3 : 1;
    colours.resize(used);
    // The first colour channel sets the size, and the others are stretched to it. These are the
    // decoded dimensions, already smaller than the grid when resolution levels were left out.
    const int width = int(colours.front()->w);
    const int height = int(colours.front()->h);
    const bool gray = used == 1;
    QImage result(width, height, gray && !alpha ? QImage::Format_Grayscale8 : QImage::Format_RGBA8888);
    if (result.isNull())
        return {};
    std::vector<Channel> channels;
    for (const opj_image_comp_t *component : colours)
        channels.push_back(channelOf(*component, width));
    const std::optional<Channel> alphaChannel = alpha ? std::optional<Channel>(channelOf(*alpha, width)) : std::nullopt;
    for (int y = 0; y < height; ++y) {
        uchar *line = result.scanLine(y);
        for (int x = 0; x < width; ++x) {
            quint8 in[4];
            // Rows are matched like columns: with 50 component rows for a height of 100, row 99
            // reads row 49.
            for (size_t c = 0; c < used; ++c)
                in[c] = channels[c].at(int(qint64(y) * channels[c].component->h / height), x);
            if (result.format() == QImage::Format_Grayscale8) {
                line[x] = in[0];
                continue;
            }
            quint8 *pixel = line + 4 * x;
            if (gray)
                std::fill(pixel, pixel + 3, in[0]);
            else
                toRgb(image.color_space, in, pixel);
            pixel[3] = alphaChannel ? alphaChannel->at(int(qint64(y) * alpha->h / height), x) : 255;
        }
    }
    return result;
}

QImage decodeFrom(QIODevice *device, int maxPixelSize, QString *error)
{
    const std::unique_ptr<Decoding> decoding = readHeader(device, error);
    if (!decoding)
        return {};
    const QSize size = gridSize(*decoding->image);
    // Checked from the header alone, before opj_decode() allocates the samples. The full size
    // counts, even where a reduced one would be decoded.
    if (!ImageFileReader::isWithinLimits(size)) {
        *error = QStringLiteral("the picture's size %1 x %2 is beyond the limits").arg(size.width()).arg(size.height());
        return {};
    }
    const OPJ_UINT32 reduction = reductionFor(decoding->codec.get(), size, maxPixelSize);
    // The factor has to be set after the header is read, which tells the number of levels, and
    // before decoding.
    if (reduction > 0)
        opj_set_decoded_resolution_factor(decoding->codec.get(), reduction);
    // Both calls must succeed; a picture whose stream does not end properly is refused, not
    // returned in part.
    if (!opj_decode(decoding->codec.get(), decoding->stream.get(), decoding->image.get())
        || !opj_end_decompress(decoding->codec.get(), decoding->stream.get())) {
        *error = QStringLiteral("the JPEG 2000 data is damaged or cut short: %1").arg(decoding->errors);
        return {};
    }
    // The reduction only halves, so the picture may still be larger than maxPixelSize; fitted()
    // gets the limit for the rest.
    const QImage image = toQImage(*decoding->image);
    if (image.isNull())
        *error = QStringLiteral("the JPEG 2000 samples cannot be shown");
    return ImageFileReader::fitted(image, maxPixelSize);
}

// Reads the header and no samples, so it costs little for a large picture. Data that cannot be
// read gives a default layout, and the reason is dropped.
PixelLayout layoutFrom(QIODevice *device)
{
    QString error;
    const std::unique_ptr<Decoding> decoding = readHeader(device, &error);
    PixelLayout layout;
    if (!decoding)
        return layout;
    const opj_image_t &image = *decoding->image;
    layout.size = gridSize(image);
    const bool colour = image.numcomps >= 3 || image.color_space == OPJ_CLRSPC_SRGB;
    layout.colorModel = colour ? QStringLiteral("RGB") : QStringLiteral("Gray");
    // Bits per component, not per pixel: an 8-bit RGB picture gives 8.
    layout.depth = int(image.comps[0].prec);
    layout.hasAlpha = image.numcomps == 2 || image.numcomps >= 4;
    return layout;
}

// The pixels must be Format_RGBA8888, as four bytes are stepped over per pixel even without alpha;
// the fourth is then left out.
Image sourceImage(const QImage &pixels, bool alpha)
{
    const OPJ_UINT32 count = alpha ? 4 : 3;
    opj_image_cmptparm_t parameters[4];
    // Leaves the offsets at zero and the samples unsigned.
    std::memset(parameters, 0, sizeof parameters);
    for (opj_image_cmptparm_t &component : parameters) {
        component.dx = 1;
        component.dy = 1;
        component.w = OPJ_UINT32(pixels.width());
        component.h = OPJ_UINT32(pixels.height());
        component.prec = 8;
    }
    Image image(opj_image_create(count, parameters, OPJ_CLRSPC_SRGB));
    if (!image)
        return image;
    // opj_image_create() sets up the components but not the picture's extent on the grid; left at
    // zero, the picture would be empty.
    image->x1 = OPJ_UINT32(pixels.width());
    image->y1 = OPJ_UINT32(pixels.height());
    if (alpha)
        image->comps[3].alpha = 1;
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar *line = pixels.constScanLine(y);
        for (int x = 0; x < pixels.width(); ++x) {
            for (OPJ_UINT32 c = 0; c < count; ++c)
                image->comps[c].data[qint64(y) * pixels.width() + x] = line[4 * x + c];
        }
    }
    return image;
}

opj_cparameters_t encoderParameters(const QSize &size, double quality)
{
    opj_cparameters_t parameters;
    opj_set_default_encoder_parameters(&parameters);
    parameters.tcp_numlayers = 1;
    // The colour transform works on the first three components, which sourceImage() provides with
    // or without alpha.
    parameters.tcp_mct = 1;
    // Each level halves the picture; the smallest must keep a pixel.
    const int shorter = std::min(size.width(), size.height());
    // The count includes the full size: a shorter side of 5 gives 3 levels (5, 3, 2), one of 1
    // gives 1, and one of 3000 would give 12 and is held at 6.
    parameters.numresolution = std::clamp(int(std::floor(std::log2(double(shorter)))) + 1, 1, 6);
    // A negative quality, like 1 or more, means lossless: the reversible transform with a rate of
    // 0, which sets no size limit.
    if (quality < 0 || quality >= 1) {
        parameters.irreversible = 0;
        parameters.cp_disto_alloc = 1;
        parameters.tcp_rates[0] = 0;
    } else {
        parameters.irreversible = 1;
        parameters.cp_fixed_quality = 1;
        // The target is a signal-to-noise ratio in decibels: quality 0 asks for 20, 0.5 for 35,
        // and values just below 1 for nearly 50.
        parameters.tcp_distoratio[0] = float(20.0 + 30.0 * quality);
    }
    return parameters;
}

} // namespace

QImage Jpeg2000Codec::read(const QString &path, int maxPixelSize, QString *error)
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
    return decodeFrom(&file, maxPixelSize, error);
}

QImage Jpeg2000Codec::decode(const QByteArray &data, int maxPixelSize, QString *error)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return decodeFrom(&buffer, maxPixelSize, error);
}

PixelLayout Jpeg2000Codec::layout(const QString &path)
{
    QFile file(path);
    // No size limit applies here, unlike read(), as the samples are not decoded.
    return file.open(QIODevice::ReadOnly) ? layoutFrom(&file) : PixelLayout();
}

PixelLayout Jpeg2000Codec::layout(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return layoutFrom(&buffer);
}

QByteArray Jpeg2000Codec::encode(const QImage &image, double quality, const QSizeF &dpi, QString *error)
{
    // Asked of the image as given, since the converted one has an alpha channel in any case.
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    const Image source = sourceImage(pixels, alpha);
    // Always JP2, not a bare code stream, so that there is a header box to hold the resolution.
    const Codec codec(opj_create_compress(OPJ_CODEC_JP2));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const Stream stream = streamOn(&buffer, false);
    if (!source || !codec || !stream) {
        *error = QStringLiteral("the JPEG 2000 encoder cannot be set up");
        return {};
    }
    QString errors;
    attachHandlers(codec.get(), &errors);
    opj_cparameters_t parameters = encoderParameters(pixels.size(), quality);
    // OpenJPEG requires this order, and the chain stops at the first step that fails.
    // opj_end_compress() completes the output, so the bytes are of no use before it succeeds.
    const bool encoded = opj_setup_encoder(codec.get(), &parameters, source.get())
        && opj_start_compress(codec.get(), source.get(), stream.get()) && opj_encode(codec.get(), stream.get())
        && opj_end_compress(codec.get(), stream.get());
    if (!encoded) {
        *error = QStringLiteral("the JPEG 2000 encoder failed: %1").arg(errors);
        return {};
    }
    buffer.close();
    // An empty dpi leaves the encoded bytes as they are.
    return Jp2Boxes::withResolution(bytes, dpi);
}
