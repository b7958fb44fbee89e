#include "platform/GhostscriptRenderer.h"

#include "platform/ImageFileReader.h"
#include "platform/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr qint64 headerBytes = 4096;

// PostScript text, or the binary header of a DOS EPS file.
bool looksLikePostScript(const QByteArray &header)
{
    return header.startsWith("%!PS") || header.startsWith("\xC5\xD0\xD3\xC6");
}

// A PostScript program cut short may still draw its first part; the end-of-file
// comment that conforming EPS writers close with tells a whole file from a cut one.
// The binary DOS form keeps a preview after the program and is not checked.
bool endsAsWritten(QFile *file, const QByteArray &header)
{
    if (!header.startsWith("%!PS"))
        return true;
    const qint64 tail = qMin<qint64>(file->size(), 1024);
    if (!file->seek(file->size() - tail))
        return false;
    return file->read(tail).contains("%%EOF");
}

// A bounding box that would render beyond the size limits is refused before
// Ghostscript spends time and disk on it.
bool boundingBoxFits(const QByteArray &header)
{
    const QRegularExpression box(QStringLiteral(
        "%%BoundingBox:\\s*(-?\\d+)\\s+(-?\\d+)\\s+(-?\\d+)\\s+(-?\\d+)"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(header));
    if (!match.hasMatch())
        return true;
    const qint64 width = match.captured(3).toLongLong() - match.captured(1).toLongLong();
    const qint64 height = match.captured(4).toLongLong() - match.captured(2).toLongLong();
    return width <= ImageFileReader::maxSide && height <= ImageFileReader::maxSide
        && (width <= 0 || height <= 0 || width * height <= ImageFileReader::maxPixelCount);
}

QStringList arguments(const QString &input, const QString &output)
{
    // gs reads '%' in the output name as a page-number pattern.
    QString escapedOutput = output;
    escapedOutput.replace(QLatin1Char('%'), QLatin1String("%%"));
    return {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
            QStringLiteral("-dNOPAUSE"), QStringLiteral("-dEPSCrop"),
            QStringLiteral("-dFirstPage=1"), QStringLiteral("-dLastPage=1"),
            QStringLiteral("-sDEVICE=pngalpha"), QStringLiteral("-r72"),
            QStringLiteral("-sOutputFile=") + escapedOutput, input};
}

bool runGhostscript(const QString &program, const QStringList &args, const QString &path)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args, QIODevice::ReadOnly);
    if (!process.waitForStarted()) {
        qCWarning(lcOrvalen) << "Cannot start Ghostscript for" << path << process.errorString();
        return false;
    }
    if (!process.waitForFinished(GhostscriptRenderer::timeLimitMs)) {
        process.kill();
        process.waitForFinished();
        qCWarning(lcOrvalen) << "Ghostscript took too long on" << path;
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qCWarning(lcOrvalen) << "Ghostscript cannot render" << path
                             << process.readAll().left(500).trimmed();
        return false;
    }
    return true;
}

QImage readRendering(const QString &output)
{
    QImageReader reader(output, "png");
    reader.setAutoDetectImageFormat(false);
    if (!ImageFileReader::isWithinLimits(reader.size()))
        return {};
    return reader.read();
}

} // namespace

QImage GhostscriptRenderer::render(const QString &path, int maxPixelSize)
{
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(headerBytes) : QByteArray();
    if (!looksLikePostScript(header) || !boundingBoxFits(header) || !endsAsWritten(&file, header)) {
        qCWarning(lcOrvalen) << "Not a renderable EPS file:" << path;
        return {};
    }
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gs"));
    QTemporaryDir folder;
    if (program.isEmpty() || !folder.isValid()) {
        qCWarning(lcOrvalen) << "Ghostscript is not available to render" << path;
        return {};
    }
    const QString output = folder.filePath(QStringLiteral("page.png"));
    // An absolute path never starts with '-' or '@', which gs would take as options.
    const QString input = QFileInfo(path).absoluteFilePath();
    if (!runGhostscript(program, arguments(input, output), path))
        return {};
    const QImage image = readRendering(output);
    if (image.isNull())
        qCWarning(lcOrvalen) << "Ghostscript gave no image for" << path;
    return ImageFileReader::fitted(image, maxPixelSize);
}
