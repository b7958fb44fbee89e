// Imports 100 photograph-like JPEGs of 24 megapixels into the image list and prints
// images per second, on all cores and on one, beside vipsthumbnail on the same files
// in the same run, and the GUI thread's longest stall during the import. Not a test.
//
//   bench_import_thumbnails [folder]
//
// The pictures are made in the folder once and kept there (by default in a temporary
// folder, made afresh on every run). vipsthumbnail comes with libvips-tools
// (`scripts/install-deps.sh libvips-tools` installs it).

#include "app/ImageImport.h"
#include "framework/OperationRunner.h"
#include "framework/widgets/VoImageListView.h"
#include "records/AppGlobals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent/QtConcurrent>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int pictureCount = 100;
const QSize pictureSize(6000, 4000);

// Smoothly interpolated random values on a grid of the given cell size: one octave of
// the picture's texture.
class ValueNoise
{
public:
    ValueNoise(QRandomGenerator &random, int cell, float amplitude)
        : m_cell(cell)
        , m_columns(pictureSize.width() / cell + 2)
    {
        const int rows = pictureSize.height() / cell + 2;
        m_values.resize(size_t(m_columns) * size_t(rows));
        for (float &value : m_values)
            value = float(random.generateDouble() * 2.0 - 1.0) * amplitude;
    }

    // The octave's values along row y, added to line.
    void addRow(int y, std::vector<float> &line) const
    {
        const float fy = smooth(float(y % m_cell) / float(m_cell));
        const float *top = &m_values[size_t(y / m_cell) * size_t(m_columns)];
        const float *bottom = top + m_columns;
        for (int x = 0; x < int(line.size()); ++x) {
            const int column = x / m_cell;
            const float fx = smooth(float(x % m_cell) / float(m_cell));
            const float upper = top[column] + (top[column + 1] - top[column]) * fx;
            const float lower = bottom[column] + (bottom[column + 1] - bottom[column]) * fx;
            line[size_t(x)] += upper + (lower - upper) * fy;
        }
    }

private:
    static float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

    int m_cell;
    int m_columns;
    std::vector<float> m_values;
};

// Light and shade at four scales with colour that drifts across the frame and a fine
// grain, so the file carries a camera picture's amount of detail (no smooth gradient
// that a decoder would skim through).
QImage photograph(quint32 seed)
{
    QRandomGenerator random(seed);
    const ValueNoise light[] = {{random, 700, 70.0f}, {random, 160, 40.0f}, {random, 40, 22.0f}, {random, 9, 12.0f}};
    const ValueNoise redShift(random, 500, 40.0f);
    const ValueNoise blueShift(random, 380, 40.0f);
    QImage image(pictureSize, QImage::Format_RGB32);
    std::vector<float> luminance(size_t(pictureSize.width()));
    std::vector<float> red(luminance.size());
    std::vector<float> blue(luminance.size());
    quint32 grain = seed * 2654435761u + 1u;
    for (int y = 0; y < pictureSize.height(); ++y) {
        std::fill(luminance.begin(), luminance.end(), 128.0f);
        std::fill(red.begin(), red.end(), 0.0f);
        std::fill(blue.begin(), blue.end(), 0.0f);
        for (const ValueNoise &octave : light)
            octave.addRow(y, luminance);
        redShift.addRow(y, red);
        blueShift.addRow(y, blue);
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < pictureSize.width(); ++x) {
            grain ^= grain << 13;
            grain ^= grain >> 17;
            grain ^= grain << 5;
            const float l = luminance[size_t(x)] + float(int(grain & 15u) - 8);
            const auto channel = [](float v) { return qBound(0, int(v), 255); };
            pixels[x] = qRgb(channel(l + red[size_t(x)]), channel(l - 0.3f * (red[size_t(x)] + blue[size_t(x)])),
                             channel(l + blue[size_t(x)]));
        }
    }
    return image;
}

QStringList makePictures(const QString &folder)
{
    QStringList files;
    for (int i = 0; i < pictureCount; ++i)
        files.append(QDir(folder).filePath(QStringLiteral("photo_%1.jpg").arg(i, 3, 10, QLatin1Char('0'))));
    QtConcurrent::blockingMap(files, [](const QString &path) {
        if (QFileInfo::exists(path))
            return;
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        const quint32 seed = quint32(qHash(path));
        if (!writer.write(photograph(seed)))
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
    });
    return files;
}

qint64 totalBytes(const QStringList &files)
{
    qint64 bytes = 0;
    for (const QString &path : files) {
        QFile file(path);
        // Read once, so every contender starts from the page cache.
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    return bytes;
}

struct ImportResult
{
    double imagesPerSecond = 0.0;
    qint64 longestStallMs = 0;
    bool complete = false;
};

// One import into a shown list, timed from the request to the end; a 1 ms timer on the
// GUI thread measures how long the thread was ever kept from its events.
ImportResult timeImport(const QString &folder, int threads)
{
    VoImageListView list;
    list.resize(200, 800);
    list.show();
    OperationRunner runner;
    runner.threadPool()->setMaxThreadCount(threads);
    ImageImport import(runner);
    QObject::connect(&import, &ImageImport::filesRead, &list, &VoImageListView::addFiles);
    ImportResult result;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { result.longestStallMs = qMax(result.longestStallMs, sinceTick.restart()); });
    QEventLoop loop;
    QObject::connect(&import, &ImageImport::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    ticker.start();
    if (!import.importPaths({folder}, arrayImportFileTypes()))
        return result;
    loop.exec();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    result.imagesPerSecond = list.arrayImageFileInfo().size() / seconds;
    result.complete = list.arrayImageFileInfo().size() == pictureCount;
    for (const auto &item : list.arrayImageFileInfo())
        result.complete = result.complete && item->imageThumbnail().size() == QSize(200, 133);
    return result;
}

// vipsthumbnail over the files split among the given number of processes; 0 when it
// failed.
double timeVips(const QString &vips, const QStringList &files, int processes, bool oneThreadEach,
                const QString &output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (oneThreadEach)
        environment.insert(QStringLiteral("VIPS_CONCURRENCY"), QStringLiteral("1"));
    std::vector<std::unique_ptr<QProcess>> running;
    QElapsedTimer clock;
    clock.start();
    for (int p = 0; p < processes; ++p) {
        QStringList arguments{QStringLiteral("-s"), QStringLiteral("200x200"), QStringLiteral("-o"),
                              QDir(output).filePath(QStringLiteral("%s.v"))};
        for (int i = p; i < files.size(); i += processes)
            arguments.append(files.at(i));
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(vips, arguments);
        running.push_back(std::move(process));
    }
    bool ok = true;
    for (const auto &process : running)
        ok = process->waitForFinished(-1) && process->exitStatus() == QProcess::NormalExit
            && process->exitCode() == 0 && ok;
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    return ok ? files.size() / seconds : 0.0;
}

void printRate(const char *name, double imagesPerSecond)
{
    std::printf("  %-44s %7.1f images/s\n", name, imagesPerSecond);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initAppGlobals();
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    if (!QDir().mkpath(folder))
        return 1;
    std::printf("Making %d JPEG photographs of %d x %d in %s ...\n", pictureCount, pictureSize.width(),
                pictureSize.height(), qPrintable(folder));
    std::fflush(stdout);
    const QStringList files = makePictures(folder);
    const qint64 bytes = totalBytes(files);
    const int cores = QThread::idealThreadCount();
    std::printf("%d files, %.1f MB; thumbnails fitted into 200 x 200; %d cores\n", int(files.size()),
                double(bytes) / 1e6, cores);

    const ImportResult all = timeImport(folder, cores);
    const ImportResult one = timeImport(folder, 1);
    if (!all.complete || !one.complete) {
        std::fprintf(stderr, "The import did not list every picture with its thumbnail\n");
        return 1;
    }
    printRate(qPrintable(QStringLiteral("Orvalen import, %1 threads").arg(cores)), all.imagesPerSecond);

    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    QTemporaryDir output;
    if (vips.isEmpty()) {
        std::printf("  vipsthumbnail not found: apt-get install libvips-tools\n");
    } else {
        printRate(qPrintable(QStringLiteral("vipsthumbnail, %1 processes").arg(cores)),
                  timeVips(vips, files, cores, false, output.path()));
        printRate("vipsthumbnail, one process", timeVips(vips, files, 1, false, output.path()));
    }
    printRate("Orvalen import, 1 thread", one.imagesPerSecond);
    if (!vips.isEmpty())
        printRate("vipsthumbnail, one process, VIPS_CONCURRENCY=1", timeVips(vips, files, 1, true, output.path()));
    std::printf("GUI thread's longest stall while importing: %lld ms (all cores), %lld ms (1 thread)\n",
                static_cast<long long>(all.longestStallMs), static_cast<long long>(one.longestStallMs));
    return 0;
}
