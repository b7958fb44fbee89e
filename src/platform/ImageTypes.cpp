/*
 * Answers questions about a format from fixed tables keyed by its extension. The decoder tables
 * share no extension, so the order of the tests in decoderForExtension() does not affect its
 * answer, and a new extension belongs in one of them only. The type identifiers form a separate
 * table for output, so an extension can have an identifier without a decoder, as JPM does, or a
 * decoder without an identifier, as ICO does.
 */
#include "platform/ImageTypes.h"

#include <QHash>
#include <QStringList>

namespace {

const QHash<QString, QByteArray> &qtFormats()
{
    // The keys of this and the other tables are upper case, since the lookups turn the extension
    // to upper case first: "tif" becomes "TIF" and gives "tiff". An entry in lower case would not
    // be found.
    static const QHash<QString, QByteArray> formats = {
        {QStringLiteral("JPG"), "jpeg"},  {QStringLiteral("JPEG"), "jpeg"},
        {QStringLiteral("PNG"), "png"},   {QStringLiteral("BMP"), "bmp"},
        {QStringLiteral("GIF"), "gif"},   {QStringLiteral("ICO"), "ico"},
        {QStringLiteral("PPM"), "ppm"},   {QStringLiteral("TIF"), "tiff"},
        {QStringLiteral("TIFF"), "tiff"},
    };
    return formats;
}

const QHash<QString, QByteArray> &magickFormats()
{
    static const QHash<QString, QByteArray> formats = {
        {QStringLiteral("PSD"), "PSD"},
        {QStringLiteral("PCT"), "PICT"},
    };
    return formats;
}

// JPF and JPX are JP2 files with the extended feature set, which OpenJPEG reads as far
// as it can; JPM and MJ2 have their own box structure and no decoder on Debian 12.
const QStringList &jpeg2000Extensions()
{
    static const QStringList extensions = {
        QStringLiteral("JP2"), QStringLiteral("JPF"), QStringLiteral("JPX"), QStringLiteral("J2K"),
    };
    return extensions;
}

const QStringList &cameraRawExtensions()
{
    static const QStringList extensions = {
        QStringLiteral("DNG"), QStringLiteral("RAW"), QStringLiteral("3FR"), QStringLiteral("KDC"),
        QStringLiteral("DCR"), QStringLiteral("ORF"), QStringLiteral("ARW"), QStringLiteral("RAF"),
        QStringLiteral("NEF"), QStringLiteral("CR2"), QStringLiteral("RW2"), QStringLiteral("IIQ"),
        QStringLiteral("MEF"), QStringLiteral("MRW"), QStringLiteral("PEF"), QStringLiteral("MOS"),
        QStringLiteral("ERF"),
    };
    return extensions;
}

const QHash<QString, QString> &typeIdentifiers()
{
    static const QString jpeg2000 = QStringLiteral("public.jpeg-2000");
    static const QHash<QString, QString> identifiers = {
        {QStringLiteral("PNG"), QStringLiteral("public.png")},
        {QStringLiteral("JPG"), QStringLiteral("public.jpeg")},
        {QStringLiteral("JPEG"), QStringLiteral("public.jpeg")},
        {QStringLiteral("TIFF"), QStringLiteral("public.tiff")},
        {QStringLiteral("TIF"), QStringLiteral("public.tiff")},
        {QStringLiteral("BMP"), QStringLiteral("com.microsoft.bmp")},
        {QStringLiteral("GIF"), QStringLiteral("com.compuserve.gif")},
        {QStringLiteral("JP2"), jpeg2000},
        {QStringLiteral("J2K"), jpeg2000},
        {QStringLiteral("JPF"), jpeg2000},
        {QStringLiteral("JPX"), jpeg2000},
        {QStringLiteral("JPM"), jpeg2000},
        {QStringLiteral("MJ2"), jpeg2000},
    };
    return identifiers;
}

} // namespace

ImageTypes::Decoder ImageTypes::decoderForExtension(const QString &extension)
{
    // The extension comes without its dot; ".png" matches no table and gives None.
    const QString upper = extension.toUpper();
    if (qtFormats().contains(upper))
        return Decoder::QtReader;
    if (upper == QLatin1String("ICNS"))
        return Decoder::Icns;
    if (jpeg2000Extensions().contains(upper))
        return Decoder::Jpeg2000;
    if (magickFormats().contains(upper))
        return Decoder::Magick;
    if (cameraRawExtensions().contains(upper))
        return Decoder::CameraRaw;
    if (upper == QLatin1String("EPS"))
        return Decoder::Ghostscript;
    return Decoder::None;
}

QByteArray ImageTypes::qtFormatForExtension(const QString &extension)
{
    // value() gives an empty QByteArray for an extension not in the table, so ICNS or a camera raw
    // extension ends up with no name here.
    return qtFormats().value(extension.toUpper());
}

QByteArray ImageTypes::magickFormatForExtension(const QString &extension)
{
    // The coder's name can differ from the extension: "pct" gives "PICT".
    return magickFormats().value(extension.toUpper());
}

QString ImageTypes::typeIdentifierForExtension(const QString &extension)
{
    // JPG and JPEG share one identifier, as do TIF and TIFF, so the extension cannot be told back
    // from it.
    return typeIdentifiers().value(extension.toUpper());
}
