#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

// Small image files made by the tests themselves, so no sample file is needed; each is
// built the way another program writes it.
class ImageFixtures
{
public:
    // A deterministic colour gradient, so that scaled or rotated results differ visibly:
    // red grows to the right, green downwards, blue is 128.
    static QImage pattern(const QSize &size, QImage::Format format = QImage::Format_ARGB32);
    // A solid picture with a green top-left quarter, to tell how it was turned.
    static QImage marked(const QSize &size, const QColor &colour);
    static QByteArray encoded(const QImage &image, const char *format);
    // The pattern as a JPEG of quality 90 whose JFIF header gives the resolution.
    static bool writeJpegWithDpi(const QString &path, const QSize &size, int dpi);
    // A JPEG with camera, capture date, GPS position, copyright, the given orientation
    // and an embedded EXIF thumbnail.
    static bool writeJpegWithExif(const QString &path, const QSize &size, int orientation);
    // A JPEG and a TIFF whose resolution has no unit: JFIF units 0 with a density of 1,
    // EXIF or TIFF ResolutionUnit 1 with a resolution of 1.
    static bool writeUnitlessJpeg(const QString &path, const QSize &size);
    static bool writeUnitlessTiff(const QString &path, const QSize &size);
    // The pattern as a PNG whose eXIf chunk names the orientation, as exiftool writes it.
    static bool writePngWithExifOrientation(const QString &path, const QSize &size, int orientation);
    // A bitmap stored top row first, which its negative height says.
    static bool writeTopDownBmp(const QString &path, const QSize &size);
    // An icon file whose one picture is a PNG of that size; the directory holds what a
    // byte a side can.
    static bool writeIcoWithPng(const QString &path, const QSize &pngSize);
    // A PSD of that size whose resolution resource says dpi (pixels per inch).
    static bool writePsd(const QString &path, const QSize &size, double dpi);
    // A linear (demosaiced) DNG of 16-bit RGB samples, stretched horizontally by its
    // DefaultScale when stretch is not 1.
    static bool writeMinimalDng(const QString &path, const QSize &size, int orientation, int stretch = 1);
    // A DNG whose main directory is an RGB preview (marked(previewSize, blue)) with
    // the orientation (0 writes none) and whose sub-directory holds the linear RAW pattern.
    static bool writeDngWithPreview(const QString &path, const QSize &size, const QSize &previewSize,
                                    int orientation = 0);
    // As writeDngWithPreview, with a solid blue JPEG preview of that size.
    static bool writeDngWithJpegPreview(const QString &path, const QSize &size, const QSize &previewSize);
    // One entry of an Apple icon file, and a file of such entries.
    static QByteArray icnsEntry(const char *type, const QByteArray &data);
    static bool writeIcns(const QString &path, const QList<QByteArray> &entries);
    // The run-length coded red, green and blue planes of an "is32" or "il32" entry.
    static QByteArray icnsRunLengthRgb(const QImage &image);
    static bool writeEps(const QString &path, const QSize &size);
    // A red page of that size whose program ends with the text given, and no "%%EOF".
    static bool writeEpsEnding(const QString &path, const QSize &size, const QByteArray &ending);
    static bool writeBytes(const QString &path, const QByteArray &bytes);
    static QByteArray readBytes(const QString &path);

    static constexpr double latitude = 48.858333333333334;
    static constexpr double longitude = 2.2944444444444443;
};
