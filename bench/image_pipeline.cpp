// Times the export's image work on 24-megapixel pictures, one thread: reading the
// source, compositing a design layer over it, and writing the result with metadata.
// The pictures look like photographs to the codecs: noise at several scales, from
// broad shapes to grain, so a JPEG at quality 90 takes about 6 MB. (A smooth gradient
// decodes some 2.5 times faster and would overstate the speed.)

#include "framework/VoImage.h"
#include "platform/ImageFileReader.h"
#include "platform/ImageFileWriter.h"
#include "platform/ImageMetadata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Builds one noisy picture and one design layer, then takes both through the same three steps for
// JPEG, PNG and TIFF. Each format first gets an untimed source file; its timed read yields the
// picture for the composite, whose result goes to the timed write. The steps pass their images
// through captured variables, so they must run in that order. The properties are gathered between
// the steps, outside the timings.
const QSize pictureSize(6000, 4000);

// Random colours on a coarse grid, smoothly scaled up to the picture: one scale of noise.
QImage noiseLayer(int cell, QRandomGenerator &random)
{
    // Two spare cells make the enlarged grid larger than the picture, so the crop below stays
    // inside it: a cell of 800 gives 9 x 7 points and 7200 x 5600 pixels.
    const QSize grid(pictureSize.width() / cell + 2, pictureSize.height() / cell + 2);
    QImage coarse(grid, QImage::Format_RGB32);
    for (int y = 0; y < grid.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(coarse.scanLine(y));
        // The top byte of an RGB32 pixel should be 0xFF, and the random number would leave
        // anything there.
        for (int x = 0; x < grid.width(); ++x)
            line[x] = QRgb(random.generate()) | 0xFF000000u;
    }
    return coarse.scaled(grid * cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(QRect(QPoint(0, 0), pictureSize));
}

QImage photograph()
{
    QRandomGenerator random(20240303);
    const struct {
        int cell;
        int weight;
    } scales[] = {{800, 90}, {200, 60}, {50, 40}, {12, 28}, {3, 14}, {1, 7}};
    // The weights add up to 239. Dividing by this total later turns a weighted sum back into a
    // level from 0 to 255.
    int total = 0;
    for (const auto &scale : scales)
        total += scale.weight;
    // Full integers are needed because a sum can reach 255 * 239 = 60945. Adding up in one buffer
    // lets each full-size layer be freed before the next is made.
    std::vector<int> sum(size_t(pictureSize.width()) * pictureSize.height() * 3, 0);
    for (const auto &scale : scales) {
        const QImage layer = noiseLayer(scale.cell, random);
        for (int y = 0; y < pictureSize.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
            int *out = sum.data() + size_t(y) * pictureSize.width() * 3;
            for (int x = 0; x < pictureSize.width(); ++x) {
                out[3 * x] += qRed(line[x]) * scale.weight;
                out[3 * x + 1] += qGreen(line[x]) * scale.weight;
                out[3 * x + 2] += qBlue(line[x]) * scale.weight;
            }
        }
    }
    QImage image(pictureSize, QImage::Format_RGB32);
    for (int y = 0; y < pictureSize.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int *in = sum.data() + size_t(y) * pictureSize.width() * 3;
        // Sums of several uniform values crowd the middle; stretching them back out
        // gives the contrast of a photograph.
        auto channel = [&](int value) { return std::clamp((value / total - 128) * 2 + 128, 0, 255); };
        for (int x = 0; x < pictureSize.width(); ++x)
            line[x] = qRgb(channel(in[3 * x]), channel(in[3 * x + 1]), channel(in[3 * x + 2]));
    }
    return image;
}

QImage designLayer()
{
    QImage layer(pictureSize, QImage::Format_ARGB32_Premultiplied);
    // The pixels between the shapes must be fully transparent, or undefined memory would be
    // composited over the picture.
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 102, 255, 140));
    painter.setPen(QPen(Qt::white, 12));
    // Each shape overlaps the one before it, 450 to the right and 280 lower. The last spans 5150
    // to 6050 and is clipped at the picture's right edge.
    for (int i = 0; i < 12; ++i)
        painter.drawRoundedRect(QRectF(200 + i * 450, 300 + i * 280, 900, 500), 60, 60);
    return layer;
}

// Runs the step once and divides the picture's 24 megapixels by its time, so half a second gives
// 48. The step returns nothing and must leave its result in a captured variable.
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
    // This is a copy of the nested map, so the changed copy has to be put back under the same key.
    // If the source had none, it starts empty.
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
        if (!ImageFileWriter::write(source, picture, QLatin1String(format.type), {{ImageFileWriter::qualityKey, 0.9}}))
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
        // A failed read leaves a null image, whose size differs from the picture's. Testing before
        // the line is printed keeps rates of failed steps out of the output.
        if (read.size() != pictureSize || !written)
            return 1;
        // The width of 6 lines up the names and must be set back to 0, because the stream would
        // otherwise pad everything that follows.
        out << Qt::left << qSetFieldWidth(6) << format.extension << qSetFieldWidth(0) << " source "
            << QString::number(QFileInfo(source).size() / 1e6, 'f', 1) << " MB  read "
            << QString::number(readRate, 'f', 1) << "  composite "
            << QString::number(compositeRate, 'f', 1) << "  write " << QString::number(writeRate, 'f', 1)
            << '\n';
    }
    return 0;
}
