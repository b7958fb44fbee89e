/*
 * Runs ImageExport on small generated pictures and checks the written pixels, the hold on the
 * shared OperationRunner and the effect of a stop. An export claims the runner when exportFiles()
 * accepts it, works on after the call has returned, and lets the runner go before it emits
 * finished. The tests therefore start an export, wait for that signal and then look at the result
 * and the output folder.
 */
#include "app/ImageExport.h"
#include "design/CanvasDesign.h"
#include "framework/OperationRunner.h"
#include "platform/ImageFileReader.h"
#include "support/DesignFixtures.h"
#include "support/ImageFixtures.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A red block over the top-left quarter of any picture.
CanvasDesign quarterDesign()
{
    // The point is the centre of the block and y grows upwards: on the 100 by 100 canvas a centre
    // of (25, 75) and sides of 50 cover x from 0 to 50 and y from 50 to 100, the upper left
    // quarter.
    return CanvasDesign(QSizeF(100, 100), {DesignFixtures::solidBlock(QPointF(25, 75), QSizeF(50, 50))});
}

ImageSetting pngSetting()
{
    ImageSetting setting;
    // PNG loses nothing, so the tests can compare colours exactly.
    setting.setFileExtension(QStringLiteral("PNG"));
    setting.setBKeepCreateAndModifyTime(false);
    // With level 0 the files land directly in the output folder, which is where the tests count
    // them.
    setting.setKeepSouceFolderLevel(0);
    return setting;
}

} // namespace

class TestImageExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void exportsWithTheDesignAndFreesTheRunnerBeforeFinishing();
    void refusedWhileTheRunnerIsBusy();
    void theRunnersStopReachesTheWorkers();

private:
    QStringList writeSources(const QList<QSize> &sizes);

    std::unique_ptr<QTemporaryDir> m_in;
    std::unique_ptr<QTemporaryDir> m_out;
};

void TestImageExport::init()
{
    // Each test gets new folders, so the number of files in the output always starts at zero.
    m_in = std::make_unique<QTemporaryDir>();
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(m_in->isValid() && m_out->isValid());
}

// Writes source0.jpg, source1.jpg and so on, one for each size, and returns their paths in that
// order. If one cannot be written the list comes back empty.
QStringList TestImageExport::writeSources(const QList<QSize> &sizes)
{
    QStringList paths;
    for (const QSize &size : sizes) {
        paths.append(m_in->filePath(QStringLiteral("source%1.jpg").arg(paths.size())));
        if (!ImageFixtures::writeJpegWithDpi(paths.last(), size, 72))
            return {};
    }
    return paths;
}

// Pictures of two sizes each get the design at their own size.
void TestImageExport::exportsWithTheDesignAndFreesTheRunnerBeforeFinishing()
{
    const QStringList sources = writeSources({QSize(120, 80), QSize(64, 64)});
    QCOMPARE(sources.size(), 2);
    OperationRunner runner;
    ImageExport exporter(runner);
    QSignalSpy finished(&exporter, &ImageExport::finished);
    QSignalSpy progress(&exporter, &ImageExport::progressChanged);
    // Starts as true, so the check below also fails if the connected function never ran. It
    // samples the runner at the very moment of the signal, which a check after the wait could not
    // do.
    bool busyAtTheEnd = true;
    connect(&exporter, &ImageExport::finished, this, [&] { busyAtTheEnd = runner.isBusy(); });
    QVERIFY(exporter.exportFiles(quarterDesign(), pngSetting(), sources, m_out->path()));
    QVERIFY(runner.isBusy() && exporter.isRunning());
    QVERIFY(finished.wait(30000));
    QVERIFY(!busyAtTheEnd && !exporter.isRunning());
    // The last progress report counts both files as done.
    QCOMPARE(progress.last().at(0).value<qsizetype>(), qsizetype(2));
    const ExportRunResult result = finished.constFirst().constFirst().value<ExportRunResult>();
    QVERIFY(result.succeeded());
    for (const ExportFileResult &file : result.files) {
        const QImage written = ImageFileReader::read(file.outputPath);
        QCOMPARE(written.size(), ImageFileReader::read(file.sourcePath).size());
        // For the 120 by 80 picture the block ends at x 60 and y 40. The samples at (30, 20) and
        // (2, 2) lie inside, while (62, 20) and (30, 42) lie just outside; the two pixels of
        // distance stay clear of blending at the edge.
        const int w = written.width();
        const int h = written.height();
        QCOMPARE(written.pixel(w / 4, h / 4), qRgb(255, 0, 0));
        QCOMPARE(written.pixel(2, 2), qRgb(255, 0, 0));
        QVERIFY(written.pixel(w / 2 + 2, h / 4) != qRgb(255, 0, 0));
        QVERIFY(written.pixel(w / 4, h / 2 + 2) != qRgb(255, 0, 0));
    }
}

void TestImageExport::refusedWhileTheRunnerIsBusy()
{
    const QStringList sources = writeSources({QSize(32, 32)});
    OperationRunner runner;
    // Stands for another operation that already holds the runner.
    const OperationToken other = runner.claim();
    QVERIFY(other.isValid());
    ImageExport exporter(runner);
    QSignalSpy finished(&exporter, &ImageExport::finished);
    QVERIFY(!exporter.exportFiles(quarterDesign(), pngSetting(), sources, m_out->path()));
    QVERIFY(!exporter.isRunning());
    // The refused request let the other claim be.
    QVERIFY(runner.isBusy() && runner.release(other));
    // The same request is accepted once the runner is free, and a second one during the run is
    // refused. One signal and one file at the end show that the refused call left no trace.
    QVERIFY(exporter.exportFiles(quarterDesign(), pngSetting(), sources, m_out->path()));
    QVERIFY(!exporter.exportFiles(quarterDesign(), pngSetting(), sources, m_out->path()));
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(QDir(m_out->path()).entryList(QDir::Files).size(), 1);
}

// The user's stop, asked of the shared runner as soon as the export holds it and before
// any worker runs, leaves every file unwritten.
void TestImageExport::theRunnersStopReachesTheWorkers()
{
    const QStringList sources = writeSources({QSize(32, 32), QSize(48, 32), QSize(64, 32)});
    OperationRunner runner;
    // The signal comes on this thread, so the function runs directly inside the emission and the
    // stop is set before the export goes on.
    connect(&runner, &OperationRunner::busyChanged, this, [&runner](bool busy) {
        if (busy)
            runner.requestStop();
    });
    ImageExport exporter(runner);
    QSignalSpy finished(&exporter, &ImageExport::finished);
    // A stop does not turn the start into a refusal: the call still succeeds and finished still
    // arrives, with the files marked as stopped.
    QVERIFY(exporter.exportFiles(quarterDesign(), pngSetting(), sources, m_out->path()));
    QVERIFY(finished.wait(30000));
    const ExportRunResult result = finished.constFirst().constFirst().value<ExportRunResult>();
    QVERIFY(result.stopped);
    QCOMPARE(result.writtenCount(), qsizetype(0));
    for (const ExportFileResult &file : result.files)
        QVERIFY(file.status == ExportFileResult::Status::Stopped);
    // Hidden files are counted too, so a temporary file left behind would be noticed.
    QVERIFY(QDir(m_out->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(!runner.isBusy());
}

QTEST_MAIN(TestImageExport)
#include "tst_imageexport.moc"
