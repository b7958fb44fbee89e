// Times the batch export on 24 photo-like 24-megapixel JPEGs (quality 90, with EXIF)
// on every core, with a design of a text object and a picture object drawn by the
// canvas's painter, beside vips and ImageMagick compositing the same design's pieces and
// saving in parallel over the files, and beside the codec-only limit: decoding and encoding the
// same files with libjpeg-turbo, no design and no metadata. Prints the ratios and the
// peak memory of the export per worker. Installs libvips-tools and imagemagick when
// they are missing. Not run by ctest.
//
//   bench_export_batch [folder]   (default /tmp/orvalen-export-bench; the inputs are
//                                  made once and kept there)

#include "design/CanvasDesignOverlaySource.h"
#include "design/CanvasObjectGeometry.h"
#include "design/RichTextDocument.h"
#include "imaging/BatchExportRunner.h"
#include "platform/ImageFileWriter.h"
#include "platform/JpegBandTranscoder.h"
#include "platform/TextFontSize.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Runs one export in a child process and sets its time beside two outside tools and a bare codec
// pass over the same inputs. The parent makes the inputs and the overlay PNGs, then starts its own
// program again with runFlag; the child runs the export and hands six figures back on standard
// output. Both processes build the design with benchDesign, so the same objects are drawn for all
// contenders. The contenders run one after another, each with the cores to itself, and a failure
// ends the program instead of giving a misleading time.
const QSize pictureSize(6000, 4000);
constexpr int fileCount = 24;
constexpr double quality = 0.9;
const char *const runFlag = "--run-export";

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// One channel of value noise: a coarse grid of random levels, interpolated.
class NoiseOctave
{
public:
    // The two spare columns and rows let at() read the neighbour to the right and below at the
    // picture's edge. With a cell of 7, x = 5999 lies in column 857 and needs column 858, the last
    // of 6000 / 7 + 2 = 859. The grid's size uses m_columns and m_rows, so they must stay declared
    // before m_grid.
    NoiseOctave(int cell, int amplitude, QRandomGenerator &random)
        : m_cell(cell), m_amplitude(amplitude), m_columns(pictureSize.width() / cell + 2),
          m_rows(pictureSize.height() / cell + 2), m_grid(size_t(m_columns) * size_t(m_rows))
    {
        for (quint8 &level : m_grid)
            level = quint8(random.bounded(256));
    }
    // Blends the four grid levels around a pixel in whole numbers, with weights out of 256 in each
    // direction, and scales the result to 0 up to the amplitude. Halfway between levels 100 and
    // 200, alike in both rows, fx is 128 and top is 38400; after the vertical blend and the shift
    // this is 150, and an amplitude of 150 makes it 150 * 150 / 255 = 88. x and y must lie inside
    // the picture.
    int at(int x, int y) const
    {
        const int gx = x / m_cell;
        const int gy = y / m_cell;
        const int fx = (x % m_cell) * 256 / m_cell;
        const int fy = (y % m_cell) * 256 / m_cell;
        // The grid is stored row by row, so row[m_columns] is the level just below row[0].
        const quint8 *row = &m_grid[size_t(gy) * size_t(m_columns) + size_t(gx)];
        const int top = row[0] * (256 - fx) + row[1] * fx;
        const int bottom = row[m_columns] * (256 - fx) + row[m_columns + 1] * fx;
        return ((top * (256 - fy) + bottom * fy) >> 16) * m_amplitude / 255;
    }

private:
    int m_cell;
    int m_amplitude;
    int m_columns;
    int m_rows;
    std::vector<quint8> m_grid;
};

// Noise at four scales in each channel, the way a photograph's detail is spread,
// rather than a smooth gradient, which would decode far faster than a photograph.
QImage photograph(quint32 seed)
{
    // The seed fixes the whole picture, so an input that has to be made again gets the same
    // pixels.
    QRandomGenerator random(seed);
    std::vector<std::vector<NoiseOctave>> channels(3);
    // The channels draw from one generator in turn, so their grids differ and the picture is
    // coloured, not grey.
    for (auto &octaves : channels) {
        octaves.emplace_back(500, 150, random);
        octaves.emplace_back(60, 60, random);
        octaves.emplace_back(7, 36, random);
    }
    QImage image(pictureSize, QImage::Format_RGB32);
    for (int y = 0; y < pictureSize.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < pictureSize.width(); ++x) {
            int value[3];
            for (int c = 0; c < 3; ++c) {
                const auto &octaves = channels[size_t(c)];
                // The three octaves add up to at most 150 + 60 + 36 = 246, and the per-pixel
                // grain, the fourth scale, adds -12 to 11. The sum can thus run from -12 to 257
                // and must be clamped before it becomes a byte.
                value[c] = qBound(0, octaves[0].at(x, y) + octaves[1].at(x, y) + octaves[2].at(x, y)
                                         + int(random.bounded(24)) - 12, 255);
            }
            line[x] = qRgb(value[0], value[1], value[2]);
        }
    }
    return image;
}

QVariantMap cameraProperties(int index)
{
    QVariantMap tiff{{"Make", "Orvalen Bench"}, {"Model", "B-24"}, {"Copyright", "Bench Source"}};
    // The remainder keeps the day between 01 and 28, which exists in every month; index 23 gives
    // 2024:05:24.
    QVariantMap exif{{"DateTimeOriginal", QStringLiteral("2024:05:%1 10:00:00").arg(index % 28 + 1, 2, 10, QLatin1Char('0'))},
                     {"ISOSpeedRatings", QVariantList{qint64(200)}},
                     {"ExposureTime", 0.004}, {"FNumber", 5.6}};
    QVariantMap gps{{"LatitudeRef", "N"}, {"Latitude", 48.85}, {"LongitudeRef", "E"}, {"Longitude", 2.29}};
    // The encoding quality travels in the same map as the metadata, under the writer's own key.
    return {{"{TIFF}", tiff}, {"{Exif}", exif}, {"{GPS}", gps}, {ImageFileWriter::qualityKey, quality},
            {"DPIWidth", qint64(300)}, {"DPIHeight", qint64(300)}};
}

QStringList makeInputs(const QString &folder)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < fileCount; ++i)
        paths.append(QDir(folder).filePath(QStringLiteral("photo_%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));
    QStringList missing;
    for (const QString &path : paths) {
        // A file that does not exist has size 0, so this test catches absent inputs as well as
        // ones cut short. Larger files are kept without looking inside them: after a change to
        // photograph or cameraProperties the folder must be emptied by hand.
        if (QFileInfo(path).size() < 1'000'000)
            missing.append(path);
    }
    if (missing.isEmpty())
        return paths;
    out() << "making " << missing.size() << " inputs in " << folder << " ..." << Qt::endl;
    QtConcurrent::blockingMap(missing, [&paths](const QString &path) {
        // The index comes from the full list, not from the missing ones, so each file keeps its
        // seed and date whichever others are being remade. The workers only read the list, which
        // needs no lock.
        const int index = int(paths.indexOf(path));
        QString error;
        if (!ImageFileWriter::write(path, photograph(quint32(index + 1)), "public.jpeg", cameraProperties(index), &error))
            qFatal("cannot write %s: %s", qPrintable(path), qPrintable(error));
    });
    return paths;
}

// The design of the bench, built as the canvas holds one: on a canvas of 1200 x 800
// points (the photograph as the canvas shows it), a line of bold white text on a
// translucent band with a border near the bottom left, and a round badge picture turned
// by 15 degrees near the top right, faded to 85%.
const QSizeF canvasSize(1200, 800);

CanvasObjectModel textObject()
{
    QTextDocument document;
    RichTextDocument::prepare(document);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("DejaVu Sans")});
    format.setFontWeight(QFont::Bold);
    format.setForeground(QColor(255, 255, 255, 220));
    TextFontSize::set(format, 48);
    QTextCursor cursor(&document);
    cursor.setBlockCharFormat(format);
    cursor.insertText(QStringLiteral("\u00A9 Orvalen Bench 2026"), format);
    CanvasObjectModel model;
    model.text = RichText::fromDocument(document);
    // The size is measured from the laid-out text, so the document must be filled before this, and
    // the centre below depends on it.
    model.size = CanvasObjectGeometry::textObjectSize(RichTextDocument::layOutUnwrapped(document), true);
    // The model stores a centre; adding half the size puts the object's near edges 60 points from
    // the canvas's edges, however wide the font makes the text.
    model.imageSetting.setPointCenter(QPointF(60 + model.size.width() / 2, 60 + model.size.height() / 2));
    model.imageSetting.setColorBackground(RgbaColor(0.0, 0.0, 0.0, 0.35));
    model.imageSetting.setWidthImageFrame(6.0);
    model.imageSetting.setColorImageFrame(RgbaColor(1.0, 1.0, 1.0, 0.8));
    model.imageSetting.setRadiusPercentX(0.2);
    return model;
}

QImage badge()
{
    const int side = 512;
    QImage pixels(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the circle leaves the corners untouched, so they
    // must be cleared first.
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient gradient(side / 2.0, side / 2.0, side / 2.0);
    gradient.setColorAt(0, QColor(255, 102, 255, 230));
    gradient.setColorAt(1, QColor(40, 40, 200, 120));
    painter.setBrush(gradient);
    painter.setPen(QPen(Qt::white, side / 40.0));
    // The inset of 5% is 25.6 pixels, and half of the 12.8-pixel pen takes 6.4 of it, so the
    // outline is not cut off at the edge.
    painter.drawEllipse(QRectF(side * 0.05, side * 0.05, side * 0.9, side * 0.9));
    return pixels;
}

CanvasObjectModel pictureObject()
{
    CanvasObjectModel model;
    model.objectType = ObjectTypeImage;
    model.size = QSizeF(160, 160);
    model.picture = badge();
    // Turned by 15 degrees, the 160-point square reaches about 80 * (0.966 + 0.259) = 98 points
    // from its centre, so 140 keeps it wholly on the canvas.
    model.imageSetting.setPointCenter(QPointF(canvasSize.width() - 140, canvasSize.height() - 140));
    model.imageSetting.setRotateDegreeFrame(15.0);
    model.imageSetting.setImageAlpha(0.85);
    model.pictureSetting.setImageDisplayType(ImageDisplayTypeProportion);
    return model;
}

CanvasDesign benchDesign()
{
    return CanvasDesign(canvasSize, {textObject(), pictureObject()});
}

// The installer's exit code is ignored, since the second search decides: if the program still
// cannot be found, the bench stops before any timing.
void ensureTool(const QString &program, const QString &package)
{
    if (!QStandardPaths::findExecutable(program).isEmpty())
        return;
    out() << "installing " << package << " ..." << Qt::endl;
    QProcess::execute(QStringLiteral("apt-get"), {"install", "-y", "-qq", "--no-install-recommends", package});
    if (QStandardPaths::findExecutable(program).isEmpty())
        qFatal("%s is needed (apt-get install %s)", qPrintable(program), qPrintable(package));
}

// Deletes the folder with everything in it, so it must be given an output folder only, not the
// root that holds the inputs and overlay pieces.
void cleanFolder(const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

// Each command once a file, as many at a time as there are cores; the seconds taken.
double runInParallel(const QString &program, const QList<QStringList> &commands, const QStringList &environment)
{
    // Each task blocks until its process ends, so the number of threads in this pool is also the
    // number of processes running at once.
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    std::atomic<int> failures{0};
    QElapsedTimer timer;
    timer.start();
    for (const QStringList &arguments : commands) {
        // The arguments are copied because the loop variable is gone before the task may run. The
        // other captures are references, which stay valid because waitForDone comes before the
        // function returns.
        pool.start([&, arguments] {
            QProcess process;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const QString &pair : environment)
                env.insert(pair.section('=', 0, 0), pair.section('=', 1));
            process.setProcessEnvironment(env);
            process.start(program, arguments);
            // With -1 there is no time limit. The wait also returns false when the program could
            // not be started, so that counts as a failure.
            if (!process.waitForFinished(-1) || process.exitCode() != 0) {
                ++failures;
                std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
            }
        });
    }
    pool.waitForDone();
    // A command that fails early would shorten the total, so one failure discards the whole
    // measurement.
    if (failures > 0)
        qFatal("%s failed on %d files", qPrintable(program), failures.load());
    return double(timer.nsecsElapsed()) / 1e9;
}

// The design's pieces at the photographs' size, as PNG files for vips and ImageMagick.
struct OverlayFile
{
    QString path;
    // Where the piece's top left corner goes, in pixels of the full-size photograph.
    QPoint at;
};

QList<OverlayFile> writeOverlayFiles(const QString &folder)
{
    QList<OverlayFile> files;
    for (const ExportOverlayPiece &piece : CanvasDesignOverlaySource(benchDesign()).renderOverlay(pictureSize)) {
        // The list's size before the append numbers the file, so the first piece is piece0.png.
        // The list order is kept, as later pieces are laid over earlier ones.
        files.append({QDir(folder).filePath(QStringLiteral("piece%1.png").arg(files.size())), piece.position});
        piece.image.save(files.last().path);
    }
    return files;
}

double vipsSeconds(const QStringList &inputs, const QString &folder, const QList<OverlayFile> &overlay)
{
    cleanFolder(folder);
    QStringList images;
    QStringList modes;
    QStringList xs;
    QStringList ys;
    for (const OverlayFile &piece : overlay) {
        images.append(piece.path);
        // Blend mode 2 is "over".
        modes.append(QStringLiteral("2"));
        xs.append(QString::number(piece.at.x()));
        ys.append(QString::number(piece.at.y()));
    }
    QList<QStringList> commands;
    for (const QString &input : inputs) {
        // vips reads options for the saver from brackets after the file name; this sets JPEG
        // quality 90, like the export's 0.9.
        const QString output = QDir(folder).filePath(QFileInfo(input).fileName()) + "[Q=90]";
        // vips takes a list as one argument split at spaces: the photograph and the pieces form
        // one list, with one mode, x and y for each piece. The folder's path must therefore
        // contain no spaces.
        commands.append({"composite", (QStringList{input} + images).join(' '), output, modes.join(' '), "--x",
                         xs.join(' '), "--y", ys.join(' ')});
    }
    // One thread for each process, because runInParallel already fills the cores with processes.
    return runInParallel("vips", commands, {"VIPS_CONCURRENCY=1"});
}

double magickSeconds(const QStringList &inputs, const QString &folder, const QList<OverlayFile> &overlay)
{
    cleanFolder(folder);
    QList<QStringList> commands;
    for (const QString &input : inputs) {
        QStringList arguments{input};
        // Each round lays one more piece over the result so far, and the geometry given before
        // -composite applies to that piece.
        for (const OverlayFile &piece : overlay)
            arguments << piece.path << "-geometry" << QStringLiteral("+%1+%2").arg(piece.at.x()).arg(piece.at.y())
                      << "-composite";
        arguments << "-quality" << "90" << QDir(folder).filePath(QFileInfo(input).fileName());
        commands.append(arguments);
    }
    return runInParallel("convert-im6.q16", commands, {"MAGICK_THREAD_LIMIT=1"});
}

// Decoding and encoding alone, with the same library and quality, on every core.
double codecSeconds(const QStringList &inputs)
{
    QElapsedTimer timer;
    timer.start();
    QtConcurrent::blockingMap(inputs, [](const QString &input) {
        QFile file(input);
        file.open(QIODevice::ReadOnly);
        // Reading the file is part of the time, but the encoded bytes stay in memory, so no disk
        // writing is counted.
        const QByteArray bytes = file.readAll();
        JpegBandTranscoder transcoder;
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        JpegEncoding encoding;
        encoding.quality = JpegEncoding::qualityForFactor(quality);
        QString error;
        if (!transcoder.open(bytes, &error) || !transcoder.transcode(&buffer, encoding, {}, {}, &error))
            qFatal("codec run failed: %s", qPrintable(error));
    });
    return double(timer.nsecsElapsed()) / 1e9;
}

// The second field of statm is the resident size in pages: 2000 pages of 4096 bytes give 8192000.
// If the file cannot be read, the field is empty and the result is 0.
qint64 residentBytes()
{
    QFile statm("/proc/self/statm");
    statm.open(QIODevice::ReadOnly);
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// The export itself, in a process of its own so its peak memory is its own.
int runExport(int argc, char **argv)
{
    // Expects the input folder in argv[2] and the output folder in argv[3]; main has checked the
    // count.
    QGuiApplication app(argc, argv);
    const QString inputs = QString::fromLocal8Bit(argv[2]);
    const QString destination = QString::fromLocal8Bit(argv[3]);
    QStringList sources;
    for (const QFileInfo &info : QDir(inputs).entryInfoList({"photo_*.jpg"}, QDir::Files, QDir::Name))
        sources.append(info.absoluteFilePath());
    ImageSetting setting;
    setting.setFileExtension("ORIGIN");
    setting.setImageQuality(quality);
    setting.setBSaveExif(true);
    setting.setDpi(300);
    setting.setCopyright("Orvalen bench");
    setting.setKeepSouceFolderLevel(0);
    setting.setBKeepCreateAndModifyTime(true);
    BatchExportRunner runner;
    // Taken once the application and runner exist but before any picture is loaded, so main can
    // subtract what the process needs when idle.
    const qint64 baseline = residentBytes();
    QElapsedTimer timer;
    double allWritten = 0;
    // The last file's progress arrives while the destination is being synced.
    QObject::connect(&runner, &BatchExportRunner::progress, &app, [&](qsizetype done, qsizetype total) {
        // The zero test keeps the first moment at which all files were done, should that progress
        // be reported again.
        if (done == total && allWritten == 0)
            allWritten = double(timer.nsecsElapsed()) / 1e9;
    });
    QObject::connect(&runner, &BatchExportRunner::finished, &app, [&](const ExportRunResult &result) {
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Main reads these six figures by position: seconds, files written, peak bytes, starting
        // bytes, workers, seconds of the closing sync. A change here needs the same change there,
        // and nothing else may go to standard output. Linux gives ru_maxrss in kilobytes, hence
        // the 1024.
        std::printf("%f %lld %lld %lld %lld %f\n", seconds, (long long)result.writtenCount(),
                    (long long)usage.ru_maxrss * 1024, (long long)baseline, (long long)QThread::idealThreadCount(),
                    seconds - allWritten);
        for (const ExportFileResult &failure : result.failures())
            std::fprintf(stderr, "failed: %s: %s\n", qPrintable(failure.sourcePath), qPrintable(failure.reason));
        app.quit();
    });
    // Started after both connections are in place, so no signal is missed and the setup is not
    // timed.
    timer.start();
    // The window freezes the canvas's design once a run on the GUI thread; the workers
    // draw it at each picture's size.
    runner.start(setting, sources, destination, std::make_shared<CanvasDesignOverlaySource>(benchDesign()));
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // This must come first: the child creates its own application object and must not install
    // tools, make inputs or start a further child.
    if (argc == 4 && qstrcmp(argv[1], runFlag) == 0)
        return runExport(argc, argv);
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/orvalen-export-bench");
    ensureTool("vips", "libvips-tools");
    ensureTool("convert-im6.q16", "imagemagick");
    const QStringList inputs = makeInputs(QDir(root).filePath("inputs"));
    qint64 inputBytes = 0;
    for (const QString &input : inputs)
        inputBytes += QFileInfo(input).size();
    // The pieces lie in the root itself, so emptying the output folders does not remove them.
    // Drawing and saving them is not charged to the other tools.
    const QList<OverlayFile> overlay = writeOverlayFiles(root);
    const int cores = QThread::idealThreadCount();
    out() << fileCount << " JPEGs of " << pictureSize.width() << "x" << pictureSize.height() << ", "
          << QString::number(double(inputBytes) / fileCount / 1e6, 'f', 1) << " MB each, EXIF kept, " << cores
          << " workers\n"
          << "design: a text object and a picture object on a canvas of " << canvasSize.width() << "x"
          << canvasSize.height() << ", drawn by the canvas's painter in " << overlay.size() << " pieces\n";

    const QString ours = QDir(root).filePath("out-orvalen");
    // Emptied before the sync below, so that the deletions are flushed as well.
    cleanFolder(ours);
    // The export ends with a sync of the file system; what earlier runs left unwritten
    // must not be counted in it.
    ::sync();
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {runFlag, QDir(root).filePath("inputs"), ours});
    child.waitForFinished(-1);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    std::fputs(child.readAllStandardError().constData(), stderr);
    // A crashed child prints too few figures, and the count is tested first so that the indexes
    // below are valid. A run that skipped even one file is refused too, since its time would be
    // too short.
    if (figures.size() != 6 || figures[1].toInt() != fileCount)
        qFatal("the export run failed");
    const double orvalen = figures[0].toDouble();
    const double peak = figures[2].toDouble();
    // The growth above the idle process, shared among the workers: a peak of 1000 MB from a start
    // of 40 MB with 8 workers is 120 MB each.
    const double perWorker = (peak - figures[3].toDouble()) / figures[4].toDouble();
    const double sync = figures[5].toDouble();

    const double vips = vipsSeconds(inputs, QDir(root).filePath("out-vips"), overlay);
    const double magick = magickSeconds(inputs, QDir(root).filePath("out-magick"), overlay);
    const double codec = codecSeconds(inputs);

    const auto seconds = [](double value) -> QString { return QString::number(value, 'f', 2) + " s"; };
    // The tool ratios are their time over the export's, so 6 s against 3 s prints 2.00x. The codec
    // line is turned into a percentage: 2.4 s against 3 s means 80% of the limit is reached.
    out() << "orvalen export   " << seconds(orvalen) << ", of which " << seconds(sync)
          << " in the one sync of the destination (vips and ImageMagick do not sync)\n"
          << "vips             " << seconds(vips) << "   orvalen is " << QString::number(vips / orvalen, 'f', 2)
          << "x faster (goal 1.5x)\n"
          << "imagemagick      " << seconds(magick) << "   orvalen is " << QString::number(magick / orvalen, 'f', 2)
          << "x faster (goal 2x)\n"
          << "codec-only limit " << seconds(codec) << "   orvalen reaches "
          << QString::number(100.0 * codec / orvalen, 'f', 0) << "% of it (goal 60%)\n"
          << "peak memory      " << QString::number(peak / 1048576.0, 'f', 0) << " MB in all, "
          << QString::number(perWorker / 1048576.0, 'f', 1) << " MB a worker above the start (goal 150 MB)\n";
    return 0;
}
