/*
 * Turns the first page of an EPS file into an image by running gs on it and reading back the PNG
 * it wrote. The header, the DOS section range and the bounding box are checked before the program
 * starts. The finished picture is then measured again, because the box is only what the file says
 * about itself. The layout path takes the size from the comments alone and starts no program.
 */
#include "platform/GhostscriptRenderer.h"

#include "platform/ImageFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>

namespace {

constexpr qint64 headerBytes = 4096;
constexpr qint64 dosHeaderBytes = 30;

// PostScript text, or the binary header of a DOS EPS file.
bool looksLikePostScript(const QByteArray &header)
{
    // An unreadable file arrives here as an empty header and is refused like any other non-match.
    return header.startsWith("%!PS") || header.startsWith("\xC5\xD0\xD3\xC6");
}

// A DOS EPS file names where its PostScript lies; a file cut before its end is short.
bool dosSectionsFit(const QByteArray &header, qint64 fileSize)
{
    if (!header.startsWith("\xC5\xD0\xD3\xC6"))
        return true;
    if (header.size() < dosHeaderBytes)
        return false;
    // Both numbers are widened before they are added, so large values cannot wrap. An offset of 30
    // and a length of 1000 need a file of at least 1030 bytes.
    const quint32 offset = qFromLittleEndian<quint32>(header.constData() + 4);
    const quint32 length = qFromLittleEndian<quint32>(header.constData() + 8);
    return qint64(offset) + qint64(length) <= fileSize;
}

// The bounding box's size in points, from the comments; a box deferred to the trailer
// ("(atend)") is read from the file's end.
QSize boundingBoxSize(QFile *file, const QByteArray &header)
{
    // Matches whole numbers only, so a deferred box fails here and leads to the search in the
    // tail.
    static const QRegularExpression box(QStringLiteral(
        "%%BoundingBox:[ \\t]*(-?\\d+)[ \\t]+(-?\\d+)[ \\t]+(-?\\d+)[ \\t]+(-?\\d+)"));
    QRegularExpressionMatch match = box.match(QString::fromLatin1(header));
    if (!match.hasMatch() && header.contains("%%BoundingBox: (atend)")) {
        // A file shorter than the header length is read again from its start.
        const qint64 tail = qMin<qint64>(file->size(), headerBytes);
        if (file->seek(file->size() - tail))
            match = box.match(QString::fromLatin1(file->read(tail)));
    }
    if (!match.hasMatch())
        return {};
    // The numbers are the left, bottom, right and top edges, so "10 20 110 220" gives 100 x 200. A
    // reversed box is clamped to 0 and thus counts as empty.
    const qint64 width = match.captured(3).toLongLong() - match.captured(1).toLongLong();
    const qint64 height = match.captured(4).toLongLong() - match.captured(2).toLongLong();
    return QSize(int(std::clamp<qint64>(width, 0, INT_MAX)), int(std::clamp<qint64>(height, 0, INT_MAX)));
}

QStringList arguments(const QString &input, const QString &output)
{
    // gs reads '%' in the output name as a page-number pattern.
    QString escapedOutput = output;
    escapedOutput.replace(QLatin1Char('%'), QLatin1String("%%"));
    // Cropping to the EPS box at 72 dpi makes one point one pixel, which is why render can hold
    // the box against pixel limits beforehand. A different resolution would break that comparison
    // and the size that layout reports.
    return {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
            QStringLiteral("-dNOPAUSE"), QStringLiteral("-dEPSCrop"),
            QStringLiteral("-dFirstPage=1"), QStringLiteral("-dLastPage=1"),
            QStringLiteral("-sDEVICE=pngalpha"), QStringLiteral("-r72"),
            QStringLiteral("-sOutputFile=") + escapedOutput, input};
}

// Blocks the calling thread until the program ends or the time limit passes.
bool runGhostscript(const QString &program, const QStringList &args, QString *error)
{
    QProcess process;
    // Error output is merged in so that the failure message below can quote it, whichever channel
    // gs used.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args, QIODevice::ReadOnly);
    if (!process.waitForStarted()) {
        *error = QStringLiteral("Ghostscript cannot be started: %1").arg(process.errorString());
        return false;
    }
    if (!process.waitForFinished(GhostscriptRenderer::timeLimitMs)) {
        // The second wait lets the killed process end before the QProcess is destroyed.
        process.kill();
        process.waitForFinished();
        *error = QStringLiteral("Ghostscript took longer than %1 seconds").arg(GhostscriptRenderer::timeLimitMs / 1000);
        return false;
    }
    // The exit code means something only after a normal exit, so a crash is tested for first. At
    // most 500 bytes of the output go into the message.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("Ghostscript cannot render the file: %1")
                     .arg(QString::fromLocal8Bit(process.readAll().left(500).trimmed()));
        return false;
    }
    return true;
}

// The size comes from the PNG header, so a picture beyond the limits is refused before memory is
// taken for its pixels.
QImage readRendering(const QString &output)
{
    QImageReader reader(output, "png");
    reader.setAutoDetectImageFormat(false);
    if (!ImageFileReader::isWithinLimits(reader.size()))
        return {};
    return reader.read();
}

} // namespace

QImage GhostscriptRenderer::render(const QString &path, int maxPixelSize, QString *error)
{
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(headerBytes) : QByteArray();
    if (!looksLikePostScript(header) || !dosSectionsFit(header, file.size())) {
        *error = QStringLiteral("the file is no whole EPS file");
        return {};
    }
    // A bounding box that would render beyond the size limits is refused before
    // Ghostscript spends time and disk on it.
    const QSize box = boundingBoxSize(&file, header);
    // A missing or empty box is let through, since the size of the finished rendering is checked
    // anyway.
    if (box.isValid() && !box.isEmpty() && !ImageFileReader::isWithinLimits(box)) {
        *error = QStringLiteral("the bounding box %1 x %2 is beyond the size limits").arg(box.width()).arg(box.height());
        return {};
    }
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gs"));
    // Removes itself and the rendering when render returns, on the failure paths too.
    QTemporaryDir folder;
    if (program.isEmpty() || !folder.isValid()) {
        *error = QStringLiteral("Ghostscript is not available");
        return {};
    }
    const QString output = folder.filePath(QStringLiteral("page.png"));
    // An absolute path never starts with '-' or '@', which gs would take as options.
    const QString input = QFileInfo(path).absoluteFilePath();
    if (!runGhostscript(program, arguments(input, output), error))
        return {};
    const QImage image = readRendering(output);
    if (image.isNull())
        *error = QStringLiteral("Ghostscript gave no picture within the size limits");
    return ImageFileReader::fitted(image, maxPixelSize);
}

// Gives an invalid size for a file that cannot be opened, is not PostScript or has no box.
PixelLayout GhostscriptRenderer::layout(const QString &path)
{
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(headerBytes) : QByteArray();
    PixelLayout layout;
    if (looksLikePostScript(header))
        layout.size = boundingBoxSize(&file, header);
    return layout;
}
