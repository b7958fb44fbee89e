/*
 * Exports a list of files on a thread pool, with one BatchExportRun shared by the workers of a
 * run. start queues the drive loops, which draw file indexes from an atomic counter, so each entry
 * of results is written by at most one worker. The last worker to leave calls finishRun, which
 * syncs what was written and queues the closing signals to the runner's own thread. Only there is
 * m_run cleared, and until then the run counts as going on.
 */
#include "imaging/BatchExportRunner.h"

#include "imaging/ExportFileWorker.h"
#include "imaging/ExportOverlayCache.h"
#include "imaging/PixelByteBudget.h"
#include "platform/FileSystemSync.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

// The state of one run, shared by its workers.
struct BatchExportRun
{
    BatchExportRun(qint64 pixelBudget, std::shared_ptr<const ExportOverlaySource> overlay)
        : overlays(std::move(overlay)), budget(pixelBudget)
    {
    }

    ImageSetting exportSetting;
    QStringList sources;
    ExportOverlayCache overlays;
    PixelByteBudget budget;
    FileSystemSync sync;
    ExportFileWorker::Shared shared;
    std::function<bool()> stopRequested;
    std::atomic<bool> stopFlag{false};
    std::atomic<qsizetype> nextFile{0};
    std::atomic<qsizetype> finishedFiles{0};
    std::atomic<int> activeWorkers{0};
    std::atomic<bool> progressPending{false};
    QList<ExportFileResult> results;

    bool stopped() const { return stopFlag.load() || (stopRequested && stopRequested()); }

    // Metadata and attributes describe one particular file, so they are emptied instead of being
    // carried from exportSetting to every source.
    ImageSetting settingsFor(const QString &source) const
    {
        ImageSetting settings = exportSetting.copy();
        settings.setFileFullPath(source);
        settings.setDictMetadata(std::nullopt);
        settings.setDictFileAttr(std::nullopt);
        return settings;
    }
};

BatchExportRunner::BatchExportRunner(QObject *parent)
    : QObject(parent), m_pixelBudget(PixelByteBudget::defaultCapacity())
{
    m_pool.setMaxThreadCount(QThread::idealThreadCount());
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &BatchExportRunner::requestStop);
}

// The stop has to come first, or waitForDone would sit through the rest of the run. Signals still
// queued to this object are dropped with it, so finished may not arrive.
BatchExportRunner::~BatchExportRunner()
{
    requestStop();
    m_pool.waitForDone();
}

void BatchExportRunner::setWorkerCount(int workers)
{
    m_pool.setMaxThreadCount(qMax(1, workers));
}

// Read by start, so a change during a run applies to the next one.
void BatchExportRunner::setPixelBudget(qint64 bytes)
{
    m_pixelBudget = bytes;
}

bool BatchExportRunner::start(const ImageSetting &exportSetting, const QStringList &sourcePaths,
                              const QString &destination, std::shared_ptr<const ExportOverlaySource> overlay,
                              std::function<bool()> stopRequested)
{
    if (m_run)
        return false;
    auto run = std::make_shared<BatchExportRun>(m_pixelBudget, std::move(overlay));
    run->exportSetting = exportSetting.copy();
    run->sources = sourcePaths;
    run->stopRequested = std::move(stopRequested);
    // Each file begins as stopped; those no worker gets to keep that status, and finishRun derives
    // the run's stopped flag from it.
    for (const QString &source : sourcePaths)
        run->results.append(ExportFileResult::stopped(source));
    // The callback is stored inside the run itself, so a shared pointer captured in it would form
    // a cycle and the run would never be freed.
    BatchExportRun *raw = run.get();
    run->shared = {destination, &run->overlays, &run->budget, &run->sync, [raw] { return raw->stopped(); }};
    std::atomic_store(&m_run, run);
    // Eight threads and three files give three workers. With no files there is no worker to call
    // finishRun, so start does it, and the signals still arrive queued.
    const int workers = int(qMin<qsizetype>(m_pool.maxThreadCount(), sourcePaths.size()));
    if (workers == 0) {
        finishRun(run);
        return true;
    }
    // Set before the first worker starts; otherwise a quick one could bring the count to zero
    // while others are still to be queued.
    run->activeWorkers = workers;
    for (int i = 0; i < workers; ++i)
        m_pool.start([this, run] { drive(run); });
    return true;
}

void BatchExportRunner::requestStop()
{
    // The local copy keeps the run alive even if m_run is cleared meanwhile.
    const std::shared_ptr<BatchExportRun> run = std::atomic_load(&m_run);
    if (!run)
        return;
    // The flag is raised before the wake, so a woken thread that asks stopped() sees it.
    run->stopFlag = true;
    run->budget.wakeAll();
}

void BatchExportRunner::drive(const std::shared_ptr<BatchExportRun> &run)
{
    ExportFileWorker worker;
    // Each worker leaves on an index it does not export: three files and two workers bring the
    // counter to 5 when nothing stops the run.
    for (qsizetype file = run->nextFile++; file < run->sources.size() && !run->stopped(); file = run->nextFile++) {
        run->results[file] = worker.exportFile(run->settingsFor(run->sources.at(file)), run->shared);
        fileDone(run);
    }
    if (--run->activeWorkers == 0)
        finishRun(run);
}

void BatchExportRunner::fileDone(const std::shared_ptr<BatchExportRun> &run)
{
    ++run->finishedFiles;
    if (run->progressPending.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this, run] {
            // Cleared before the count is read: a file that finishes after the read then queues a
            // signal of its own, so no count is lost.
            run->progressPending = false;
            Q_EMIT progress(run->finishedFiles.load(), run->sources.size());
        },
        Qt::QueuedConnection);
}

void BatchExportRunner::finishRun(const std::shared_ptr<BatchExportRun> &run)
{
    ExportRunResult result;
    result.files = run->results;
    if (result.writtenCount() > 0)
        run->sync.syncAll(&result.syncError);
    for (const ExportFileResult &file : std::as_const(result.files))
        result.stopped = result.stopped || file.status == ExportFileResult::Status::Stopped;
    QMetaObject::invokeMethod(
        this,
        [this, run, result] {
            // Cleared before the signals, so a slot connected to finished can start the next run
            // at once.
            std::atomic_store(&m_run, std::shared_ptr<BatchExportRun>());
            Q_EMIT progress(run->sources.size(), run->sources.size());
            Q_EMIT finished(result);
        },
        Qt::QueuedConnection);
}
