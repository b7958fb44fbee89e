// Times the export's image work on 24-megapixel pictures, one thread: reading the
// source, compositing a design layer over it, and writing the result with metadata.

#include "framework/VoImage.h"
#include "platform/ImageFileReader.h"
#include "platform/ImageFileWriter.h"
#include "platform/ImageMetadata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

const QSize pictureSize(6000, 4000);

QImage photograph()
{
    QImage image(pictureSize, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 255) / image.width(), (y * 255) / image.height(), (x ^ y) & 0xFF);
    }
    return image;
}

QImage designLayer()
{
    QImage layer(pictureSize, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 102, 255, 140));
    painter.setPen(QPen(Qt::white, 12));
    for (int i = 0; i < 12; ++i)
        painter.drawRoundedRect(QRectF(200 + i * 450, 300 + i * 280, 900, 500), 60, 60);
    return layer;
}

double megapixelsPerSecond(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    return double(pictureSize.width()) * pictureSize.height() / 1e6 / seconds;
}

QVariantMap exportProperties(const QString &source)
{
    QVariantMap properties = ImageMetadata::readProperties(source);
    properties.insert(QStringLiteral("Orientation"), QStringLiteral("1"));
    properties.insert(QStringLiteral("DPIWidth"), qint64(300));
    properties.insert(QStringLiteral("DPIHeight"), qint64(300));
    QVariantMap tiff = properties.value(QStringLiteral("{TIFF}")).toMap();
    tiff.insert(QStringLiteral("Copyright"), QStringLiteral("Orvalen benchmark"));
    properties.insert(QStringLiteral("{TIFF}"), tiff);
    properties.insert(ImageFileWriter::qualityKey, 0.9);
    return properties;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir folder;
    const QImage picture = photograph();
    const QImage layer = designLayer();
    struct Format
    {
        const char *extension;
        const char *type;
    };
    const Format formats[] = {{"jpg", "public.jpeg"}, {"png", "public.png"}, {"tiff", "public.tiff"}};
    out << "24-megapixel pipeline, megapixels per second (one thread)\n";
    for (const Format &format : formats) {
        const QString source = folder.filePath(QStringLiteral("source.") + QLatin1String(format.extension));
        const QString result = folder.filePath(QStringLiteral("result.") + QLatin1String(format.extension));
        if (!ImageFileWriter::write(source, picture, QLatin1String(format.type), {}))
            return 1;
        QImage read;
        QImage composited;
        const QVariantMap properties = exportProperties(source);
        const double readRate = megapixelsPerSecond([&] { read = ImageFileReader::read(source); });
        const double compositeRate = megapixelsPerSecond(
            [&] { composited = VoImage::imageWithAddingImage(read, layer, 1.0, 1.0); });
        bool written = false;
        const double writeRate = megapixelsPerSecond([&] {
            written = ImageFileWriter::write(result, composited, QLatin1String(format.type), properties);
        });
        if (read.size() != pictureSize || !written)
            return 1;
        out << Qt::left << qSetFieldWidth(6) << format.extension << qSetFieldWidth(0)
            << " read " << QString::number(readRate, 'f', 1) << "  composite "
            << QString::number(compositeRate, 'f', 1) << "  write " << QString::number(writeRate, 'f', 1)
            << '\n';
    }
    return 0;
}
