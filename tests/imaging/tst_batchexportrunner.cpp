/*
 * Runs whole exports from one temporary folder into another and checks the reported results, the
 * files on disk and their metadata. Each test writes its sources into the first folder and, except
 * for the quitting test, hands them to run, which starts the runner, waits for its finished signal
 * and checks the progress reports on the way. The stop tests hook into the overlay's onRender
 * callback, which is called while a picture is being exported, and so end a run at a chosen
 * moment. Afterwards no partial or unreported file may be left in the output folder.
 */
#include "imaging/BatchExportRunner.h"
#include "imaging/BivoFileOperation.h"
#include "platform/ImageFileReader.h"
#include "platform/ImageHeaderResolution.h"
#include "platform/JpegStructure.h"
#include "support/ImageFixtures.h"
#include "support/TestOverlaySource.h"

#include <QDir>
#include <QDirIterator>
#include <QImageWriter>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <exiv2/exiv2.hpp>

#include <atomic>

class TestBatchExportRunner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void metadataIsWrittenIntoTheFile_data();
    void metadataIsWrittenIntoTheFile();
    void rotatedSourceExportsUpright_data();
    void rotatedSourceExportsUpright();
    void overlayIsDrawnAtThePixelSize();
    void failedFilesAreSkippedAndReported();
    void stopLeavesOnlyCompleteFiles_data();
    void stopLeavesOnlyCompleteFiles();
    void quittingDuringARunLeavesOnlyCompleteFiles();
    void stopWithEveryWorkerLeavesOnlyCompleteFiles();
    void foldersNamesAndDates();
    void unsupportedSourceIsWrittenAsJpeg();

private:
    QString source(const QString &name) const { return m_in->filePath(name); }
    QString output(const QString &name) const { return m_out->filePath(name); }
    ExportRunResult run(BatchExportRunner &runner, const ImageSetting &setting, const QStringList &sources,
                        std::shared_ptr<TestOverlaySource> overlay = std::make_shared<TestOverlaySource>(),
                        std::function<bool()> stopRequested = {});
    QStringList writeSources(int count, int width, int step);
    QStringList outputFiles() const;
    static ImageSetting setting(const QString &extension);

    // Held by pointer so that init can replace them; the old folder is deleted together with its
    // files.
    std::unique_ptr<QTemporaryDir> m_in;
    std::unique_ptr<QTemporaryDir> m_out;
};

namespace {

struct ExifReading
{
    // Tells a file that could not be read from one that was read and has no tags.
    bool opened = false;
    QMap<QString, QString> values;
    bool thumbnail = false;
};

// Exiv2 reports trouble by throwing. opened is set as the very last step, so an exception at any
// point leaves it false. A key that occurs twice keeps its later value.
ExifReading readExif(const QString &path)
{
    ExifReading reading;
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        for (const Exiv2::Exifdatum &datum : image->exifData())
            reading.values.insert(QString::fromStdString(datum.key()), QString::fromStdString(datum.toString()));
        reading.thumbnail = Exiv2::ExifThumbC(image->exifData()).copy().size_ > 0;
        reading.opened = true;
    } catch (const std::exception &) {
    }
    return reading;
}

// Compares channel by channel and ignores alpha. JPEG does not keep exact colours, so an equality
// test would fail on a good export.
bool closeTo(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

// The common starting point: output straight into the target folder, with the source's dates not
// carried over. ORIGIN keeps the type of the source, so a.jpg stays a.jpg, while another value
// becomes the new extension exactly as written, as in a.PNG. Tests change only the settings they
// are about.
ImageSetting TestBatchExportRunner::setting(const QString &extension)
{
    ImageSetting setting;
    setting.setFileExtension(extension);
    setting.setImageQuality(0.9);
    setting.setKeepSouceFolderLevel(0);
    setting.setBKeepCreateAndModifyTime(false);
    return setting;
}

// Qt Test calls this before every data row too. Without fresh folders, a file left by one row
// would make the next one export under a numbered name.
void TestBatchExportRunner::init()
{
    m_in = std::make_unique<QTemporaryDir>();
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(m_in->isValid() && m_out->isValid());
}

ExportRunResult TestBatchExportRunner::run(BatchExportRunner &runner, const ImageSetting &setting,
                                           const QStringList &sources, std::shared_ptr<TestOverlaySource> overlay,
                                           std::function<bool()> stopRequested)
{
    // Both spies are connected before the start, so that no early signal is missed.
    QSignalSpy finished(&runner, &BatchExportRunner::finished);
    QSignalSpy progress(&runner, &BatchExportRunner::progress);
    // A runner that does not start, a run longer than a minute and inconsistent progress all end
    // in a default result, which holds none of the files the tests then look for.
    if (!runner.start(setting, sources, m_out->path(), overlay, std::move(stopRequested)))
        return {};
    // The wait counts only a signal that arrives while it runs, so this relies on finished coming
    // through the event loop and not from within start. It also lets the progress signals arrive.
    if (!finished.wait(60000))
        return {};
    qsizetype last = 0;
    for (const QList<QVariant> &step : std::as_const(progress)) {
        const qsizetype done = step.at(0).value<qsizetype>();
        // The count may repeat but not fall, and every report must name the full number of sources
        // as its total.
        if (done < last || step.at(1).value<qsizetype>() != sources.size())
            return {};
        last = done;
    }
    // This holds for stopped runs as well: the pictures they drop still count as done, so the last
    // report reaches the total. The runner must also be idle by the time finished is delivered.
    if (last != sources.size() || runner.isRunning())
        return {};
    return finished.constFirst().constFirst().value<ExportRunResult>();
}

// Pictures of different widths, so each has a design of its own.
QStringList TestBatchExportRunner::writeSources(int count, int width, int step)
{
    // The widths repeat after six files: from 64 in steps of 16 they run 64, 80, 96, 112, 128, 144
    // and then start again at 64. A failed write gives an empty list, which the callers notice by
    // its size.
    QStringList sources;
    for (int i = 0; i < count; ++i) {
        sources.append(source(QStringLiteral("p%1.jpg").arg(i)));
        if (!ImageFixtures::writeJpegWithDpi(sources.last(), QSize(width + step * (i % 6), 160), 72))
            return {};
    }
    return sources;
}

QStringList TestBatchExportRunner::outputFiles() const
{
    QStringList files;
    // Hidden and system files are listed too, so a temporary file left behind by an export would
    // show up in the comparisons.
    QDirIterator items(m_out->path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (items.hasNext())
        files.append(QDir(m_out->path()).relativeFilePath(items.next()));
    // QDirIterator promises no order, so the list is sorted before it is compared with fixed
    // names.
    files.sort();
    return files;
}

void TestBatchExportRunner::metadataIsWrittenIntoTheFile_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("saveExif");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("writtenCopyright");
    QTest::addColumn<QSize>("writtenSize");
    // The fraction of 300.7 is dropped, giving 300/1.
    QTest::newRow("jpeg in bands, exif kept") << "ORIGIN" << QSize(64, 32) << 1 << true << 300.7 << "Me" << "a.jpg"
                                              << "300/1" << "Me" << QSize(64, 32);
    // The picture is turned upright, so the written width and height are those of the source
    // swapped.
    QTest::newRow("jpeg turned in bands") << "ORIGIN" << QSize(64, 32) << 6 << true << 300.0 << "Me" << "a.jpg"
                                          << "300/1" << "Me" << QSize(32, 64);
    // 20 is not a multiple of the 8 pixels of a JPEG block, unlike the 64 and 32 of the rows
    // above.
    QTest::newRow("jpeg decoded whole") << "ORIGIN" << QSize(40, 20) << 6 << true << 150.0 << "Me" << "a.jpg"
                                        << "150/1" << "Me" << QSize(20, 40);
    QTest::newRow("jpeg, exif left out") << "ORIGIN" << QSize(64, 32) << 1 << false << 300.0 << "Me" << "a.jpg"
                                         << "300/1" << "Me" << QSize();
    // The source's own resolution (96 dpi, as Qt writes it) stays when the field gives none.
    QTest::newRow("source copyright stays") << "ORIGIN" << QSize(64, 32) << 1 << true << 0.5 << "" << "a.jpg"
                                            << "96/1" << "Source Copyright" << QSize(64, 32);
    // 65535 is the largest density that the 16-bit field of a JFIF header can hold.
    QTest::newRow("huge dpi saturates") << "ORIGIN" << QSize(64, 32) << 1 << false << 1e300 << "" << "a.jpg"
                                        << "65535/1" << "" << QSize();
    QTest::newRow("png") << "PNG" << QSize(64, 32) << 6 << true << 300.0 << "Me" << "a.PNG"
                         << "300/1" << "Me" << QSize(32, 64);
    QTest::newRow("tiff, exif left out") << "TIFF" << QSize(64, 32) << 1 << false << 96.0 << "Me" << "a.TIFF"
                                         << "96/1" << "Me" << QSize();
}

void TestBatchExportRunner::metadataIsWrittenIntoTheFile()
{
    QFETCH(QString, extension);
    QFETCH(QSize, size);
    QFETCH(int, orientation);
    QFETCH(bool, saveExif);
    QFETCH(double, dpi);
    QFETCH(QString, copyright);
    QFETCH(QString, name);
    QFETCH(QString, resolution);
    QFETCH(QString, writtenCopyright);
    QFETCH(QSize, writtenSize);
    QVERIFY(ImageFixtures::writeJpegWithExif(source("a.jpg"), size, orientation));
    ImageSetting exportSetting = setting(extension);
    exportSetting.setBSaveExif(saveExif);
    exportSetting.setDpi(dpi);
    exportSetting.setCopyright(copyright);
    BatchExportRunner runner;
    const ExportRunResult result = run(runner, exportSetting, {source("a.jpg")});
    QVERIFY(result.succeeded());
    QCOMPARE(result.files.constFirst().outputPath, output(name));

    const ExifReading exif = readExif(output(name));
    QVERIFY(exif.opened);
    // The pixels have already been turned, so the tag must say upright; a 6 carried over from the
    // source would make viewers turn the picture a second time.
    QCOMPARE(exif.values.value("Exif.Image.Orientation"), QStringLiteral("1"));
    QCOMPARE(exif.values.value("Exif.Image.XResolution"), resolution);
    QCOMPARE(exif.values.value("Exif.Image.YResolution"), resolution);
    QCOMPARE(exif.values.value("Exif.Image.Copyright"), writtenCopyright);
    // A missing key gives an empty string from the map, so the empty expectation stands for a tag
    // that is not there.
    QCOMPARE(exif.values.value("Exif.Image.Make"), saveExif ? QStringLiteral("Orvalen Camera") : QString());
    QCOMPARE(exif.values.contains("Exif.GPSInfo.GPSLatitude"), saveExif);
    // A thumbnail carried over from a turned source would still show the picture in its old
    // position.
    QVERIFY(!exif.thumbnail);
    const QString width = writtenSize.isValid() ? QString::number(writtenSize.width()) : QString();
    const QString height = writtenSize.isValid() ? QString::number(writtenSize.height()) : QString();
    QCOMPARE(exif.values.value("Exif.Photo.PixelXDimension"), width);
    QCOMPARE(exif.values.value("Exif.Photo.PixelYDimension"), height);
    // The format's own field (JFIF, pHYs) says the same; TIFF has only the tags.
    if (!name.endsWith(QLatin1String("TIFF")))
        QCOMPARE(ImageHeaderResolution::read(output(name)).width(), resolution.section(QLatin1Char('/'), 0, 0).toDouble());
}

void TestBatchExportRunner::rotatedSourceExportsUpright_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("extension");
    QTest::newRow("jpeg turned without decoding") << QSize(64, 32) << "ORIGIN";
    // Where colour is halved both ways, JPEG codes units of 16 by 16 pixels, which neither 40 nor
    // 24 fills evenly.
    QTest::newRow("jpeg with partial blocks") << QSize(40, 24) << "ORIGIN";
    QTest::newRow("png") << QSize(64, 32) << "PNG";
}

void TestBatchExportRunner::rotatedSourceExportsUpright()
{
    QFETCH(QSize, size);
    QFETCH(QString, extension);
    QVERIFY(ImageFixtures::writeJpegWithExif(source("a.jpg"), size, 6));
    // The reader applies the orientation itself, as the next line confirms, so its image can serve
    // as the reference for the exported one.
    const QImage upright = ImageFileReader::read(source("a.jpg"));
    QCOMPARE(upright.size(), size.transposed());
    BatchExportRunner runner;
    const ExportRunResult result = run(runner, setting(extension), {source("a.jpg")});
    QVERIFY(result.succeeded());
    const QImage written = ImageFileReader::read(result.files.constFirst().outputPath).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(written.size(), upright.size());
    // The design's block lies over the upright picture's top left corner.
    QVERIFY(closeTo(written.pixel(1, 1), qRgb(255, 0, 0), 24));
    // For the 64 by 32 source the upright picture is 32 by 64, so this is pixel (6, 14), which
    // must still lie inside the block.
    QVERIFY(closeTo(written.pixel(upright.width() / 4 - 2, upright.height() / 4 - 2), qRgb(255, 0, 0), 24));
    // The other three corners and the centre lie outside the block and must match the source.
    // Together they show up a picture that was mirrored or turned the wrong way.
    for (const QPoint &point : {QPoint(upright.width() - 2, 2), QPoint(2, upright.height() - 2),
                                QPoint(upright.width() - 2, upright.height() - 2), QPoint(upright.width() / 2, upright.height() / 2)})
        QVERIFY2(closeTo(written.pixel(point), upright.pixel(point), 24), qPrintable(QStringLiteral("%1,%2").arg(point.x()).arg(point.y())));
}

void TestBatchExportRunner::overlayIsDrawnAtThePixelSize()
{
    // At 300 dots per inch the picture is 300 by 200 pixels but only 72 by 48 points, so a design
    // rendered at the point size would be noticed.
    QVERIFY(ImageFixtures::writeJpegWithDpi(source("print.jpg"), QSize(300, 200), 300));
    QCOMPARE(ImageHeaderResolution::read(source("print.jpg")).width(), 300.0);
    // The block takes the last quarter of each side, so it begins at column 0.75 * 300 = 225 and
    // row 0.75 * 200 = 150.
    auto overlay = std::make_shared<TestOverlaySource>(QRectF(0.75, 0.75, 0.25, 0.25));
    BatchExportRunner runner;
    const ExportRunResult result = run(runner, setting("PNG"), {source("print.jpg")}, overlay);
    QVERIFY(result.succeeded());
    // One entry also means that the design was rendered just once for the picture.
    QCOMPARE(overlay->renderedSizes(), QList<QSize>{QSize(300, 200)});
    const QImage written = ImageFileReader::read(result.files.constFirst().outputPath);
    QCOMPARE(written.size(), QSize(300, 200));
    QCOMPARE(written.pixel(299, 199), qRgb(255, 0, 0));
    QCOMPARE(written.pixel(225, 150), qRgb(255, 0, 0));
    // Two pixels outside the block's corner. PNG is lossless, so these colours can be compared
    // exactly.
    QVERIFY(written.pixel(223, 148) != qRgb(255, 0, 0));
}

void TestBatchExportRunner::failedFilesAreSkippedAndReported()
{
    QVERIFY(ImageFixtures::writeJpegWithDpi(source("a.jpg"), QSize(32, 32), 72));
    QVERIFY(ImageFixtures::writeBytes(source("broken.jpg"), QByteArray("\xFF\xD8 not a picture", 16)));
    QVERIFY(ImageFixtures::pattern(QSize(20, 10)).save(source("c.png")));
    QVERIFY(ImageFixtures::writeJpegWithDpi(source("cut.jpg"), QSize(64, 64), 72));
    QFile cut(source("cut.jpg"));
    // Half of the file keeps a valid start but loses its end, so an incomplete JPEG has to count
    // as failed and must not be exported as part of a picture.
    QVERIFY(cut.resize(cut.size() / 2));
    ImageSetting exportSetting = setting("ORIGIN");
    BatchExportRunner runner;
    // moved.jpg is never created and stands for a source that disappeared after it was chosen.
    const ExportRunResult result = run(runner, exportSetting, {source("a.jpg"), source("broken.jpg"), source("c.png"),
                                                              source("moved.jpg"), source("cut.jpg")});
    QCOMPARE(result.files.size(), 5);
    QCOMPARE(result.writtenCount(), 2);
    QVERIFY(!result.succeeded());
    const QList<ExportFileResult> failures = result.failures();
    QCOMPARE(failures.size(), 3);
    // Failures come in the order of the sources, with the successful ones left out.
    QCOMPARE(failures[0].sourcePath, source("broken.jpg"));
    QCOMPARE(failures[1].sourcePath, source("moved.jpg"));
    QCOMPARE(failures[2].sourcePath, source("cut.jpg"));
    for (const ExportFileResult &failure : failures)
        QVERIFY(!failure.reason.isEmpty());
    // A failed source leaves nothing behind, not even a partial file.
    QCOMPARE(outputFiles(), QStringList({"a.jpg", "c.png"}));
}

void TestBatchExportRunner::stopLeavesOnlyCompleteFiles_data()
{
    QTest::addColumn<bool>("byToken");
    QTest::newRow("the runner's stop") << false;
    QTest::newRow("a stop token") << true;
}

void TestBatchExportRunner::stopLeavesOnlyCompleteFiles()
{
    QFETCH(bool, byToken);
    const QStringList sources = writeSources(6, 64, 16);
    QCOMPARE(sources.size(), 6);
    BatchExportRunner runner;
    // With one worker the pictures are exported in the order given, so the third design belongs to
    // p2.jpg and exactly p0.jpg and p1.jpg are finished before it.
    runner.setWorkerCount(1);
    auto overlay = std::make_shared<TestOverlaySource>();
    auto token = std::make_shared<std::atomic<bool>>(false);
    // The third picture's design is drawn, then the user stops: that picture is dropped.
    overlay->onRender = [&runner, token, byToken](int count) {
        if (count != 3)
            return;
        // Each row uses one way of stopping only; in the first the token stays false throughout.
        if (byToken)
            *token = true;
        else
            runner.requestStop();
    };
    const ExportRunResult result = run(runner, setting("ORIGIN"), sources, overlay, [token] { return token->load(); });
    // The result lists every source, including those the stop kept from being written.
    QCOMPARE(result.files.size(), 6);
    QVERIFY(result.stopped);
    QCOMPARE(result.writtenCount(), 2);
    // Being dropped by a stop is not a failure.
    QVERIFY(result.failures().isEmpty());
    QCOMPARE(outputFiles(), QStringList({"p0.jpg", "p1.jpg"}));
    for (const QString &file : outputFiles())
        QVERIFY(JpegStructure::isComplete(output(file)));
}

void TestBatchExportRunner::quittingDuringARunLeavesOnlyCompleteFiles()
{
    const QStringList sources = writeSources(30, 96, 16);
    QCOMPARE(sources.size(), 30);
    // Held by pointer so that the test can destroy the runner in the middle of its run.
    auto runner = std::make_unique<BatchExportRunner>();
    auto overlay = std::make_shared<TestOverlaySource>();
    QSemaphore rendering;
    overlay->onRender = [&rendering](int) { rendering.release(); };
    QSignalSpy finished(runner.get(), &BatchExportRunner::finished);
    // Started directly and not through run, whose wait would handle events.
    QVERIFY(runner->start(setting("ORIGIN"), sources, m_out->path(), overlay));
    // No event is handled between the first design and the end of the runner, as when
    // the window closes during a run.
    rendering.acquire();
    // The destructor may return only when no worker is left: the folder is listed right after it,
    // and onRender refers to a semaphore that is local to this test.
    runner.reset();
    // A finished signal still in the queue would arrive here, but the runner is gone and none may
    // come.
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 0);
    // How many files were done depends on timing, so only their names and completeness are
    // checked. A leftover under a temporary name would not begin with p.
    for (const QString &file : outputFiles())
        QVERIFY2(file.startsWith(QLatin1Char('p')) && JpegStructure::isComplete(output(file)), qPrintable(file));
}

void TestBatchExportRunner::stopWithEveryWorkerLeavesOnlyCompleteFiles()
{
    const QStringList sources = writeSources(24, 80, 16);
    QCOMPARE(sources.size(), 24);
    BatchExportRunner runner;
    auto overlay = std::make_shared<TestOverlaySource>();
    // The runner keeps its default number of workers here, so other pictures may be in progress
    // when the stop comes, and the call is made from within one picture's export.
    overlay->onRender = [&runner](int count) {
        if (count == 2)
            runner.requestStop();
    };
    const ExportRunResult result = run(runner, setting("ORIGIN"), sources, overlay);
    QVERIFY(result.stopped);
    QStringList written;
    // The number of written files varies with the threads, so the expected list is built from the
    // result itself.
    for (const ExportFileResult &file : result.files) {
        QVERIFY(file.status != ExportFileResult::Status::Failed);
        if (file.status == ExportFileResult::Status::Written)
            written.append(QFileInfo(file.outputPath).fileName());
    }
    written.sort();
    // The folder and the result must agree both ways: no file that was not reported, and no
    // reported file missing.
    QCOMPARE(outputFiles(), written);
    for (const QString &file : written)
        QVERIFY(JpegStructure::isComplete(output(file)));
}

void TestBatchExportRunner::foldersNamesAndDates()
{
    QVERIFY(QDir(m_in->path()).mkpath("A/B/C") && QDir(m_in->path()).mkpath("A/D/C"));
    QVERIFY(ImageFixtures::writeJpegWithDpi(source("A/B/C/x.jpg"), QSize(16, 16), 72));
    QVERIFY(ImageFixtures::writeJpegWithDpi(source("A/D/C/x.jpg"), QSize(16, 16), 72));
    const QDateTime past = QDateTime::fromMSecsSinceEpoch(1'500'000'000'250);
    QFile old(source("A/D/C/x.jpg"));
    // setFileTime needs an open file; it is closed again before the export reads it.
    QVERIFY(old.open(QIODevice::ReadWrite) && old.setFileTime(past, QFileDevice::FileModificationTime));
    old.close();
    ImageSetting exportSetting = setting("ORIGIN");
    // Level 2 keeps the last two folders above the file, so A/B/C/x.jpg goes to B/C/x.jpg. The
    // different middle folders keep the two equal names apart.
    exportSetting.setKeepSouceFolderLevel(2);
    exportSetting.setBKeepCreateAndModifyTime(true);
    BatchExportRunner runner;
    ExportRunResult result = run(runner, exportSetting, {source("A/B/C/x.jpg"), source("A/D/C/x.jpg")});
    QVERIFY(result.succeeded());
    QCOMPARE(outputFiles(), QStringList({"B/C/x.jpg", "D/C/x.jpg"}));
    for (const QString &path : {QStringLiteral("A/B/C/x.jpg"), QStringLiteral("A/D/C/x.jpg")}) {
        // The source's creation date, as getFileAttr reports it, is expected as both the
        // modification and the read time of the exported file.
        const QDateTime created = BivoFileOperation::getFileAttr(source(path))->value(BivoFileOperation::NSFileCreationDate).toDateTime();
        // mid(2) cuts off the leading A/, which gives the path below the output folder.
        const QFileInfo written(output(path.mid(2)));
        QCOMPARE(written.lastModified(), created);
        QCOMPARE(written.lastRead(), created);
    }

    // Without kept folders both sources want the name x.jpg, and the second to claim it becomes
    // x_1.jpg. Which source gets which name is not checked, since several workers may run.
    exportSetting.setKeepSouceFolderLevel(0);
    result = run(runner, exportSetting, {source("A/B/C/x.jpg"), source("A/D/C/x.jpg")});
    QVERIFY(result.succeeded());
    // The output folder is the same as before, so the files of the first run are still listed and
    // must not have been touched by the second.
    QCOMPARE(outputFiles(), QStringList({"B/C/x.jpg", "D/C/x.jpg", "x.jpg", "x_1.jpg"}));
}

void TestBatchExportRunner::unsupportedSourceIsWrittenAsJpeg()
{
    QVERIFY(ImageFixtures::pattern(QSize(30, 20), QImage::Format_RGB32).save(source("scan.ppm")));
    BatchExportRunner runner;
    const ExportRunResult result = run(runner, setting("ORIGIN"), {source("scan.ppm")});
    QVERIFY(result.succeeded());
    // ORIGIN cannot keep this type, so the export falls back to JPEG and the old extension moves
    // into the file name.
    const QString name = output(QStringLiteral("scan_ppm_Not_Supported_For_Output.JPG"));
    QCOMPARE(result.files.constFirst().outputPath, name);
    // Shows that the content really is a whole JPEG and that not just the name was changed.
    QVERIFY(JpegStructure::isComplete(name));
    QCOMPARE(ImageFileReader::read(name).size(), QSize(30, 20));
}

QTEST_MAIN(TestBatchExportRunner)
#include "tst_batchexportrunner.moc"
