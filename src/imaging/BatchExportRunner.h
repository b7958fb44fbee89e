#pragma once

#include "imaging/ExportOverlaySource.h"
#include "imaging/ExportRunResult.h"
#include "records/ImageSetting.h"

#include <QObject>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <memory>

struct BatchExportRun;

// Runs an export in the background: every source file is exported (ExportFileWorker)
// into the destination with the run's design drawn over it, on as many worker threads
// as the machine has cores. The GUI thread only starts, stops and hears: progress and
// the end arrive as queued signals, at most one progress signal waiting at a time.
// A file that fails is skipped and the run goes on; the end reports every file.
class BatchExportRunner : public QObject
{
    Q_OBJECT

public:
    explicit BatchExportRunner(QObject *parent = nullptr);
    // Stops a run and waits for its workers to leave their current step.
    ~BatchExportRunner() override;

    // Worker threads; QThread::idealThreadCount() unless set.
    void setWorkerCount(int workers);
    // Bytes of whole decoded pictures the workers may hold together;
    // PixelByteBudget::defaultCapacity() unless set.
    void setPixelBudget(qint64 bytes);

    // Starts a run over the sources, each exported with its own copy of exportSetting
    // (fileFullPath set, caches empty). The overlay is rendered once a picture size and
    // must stay usable on worker threads until finished. stopRequested, when given,
    // is asked as often as the runner's own stop flag, from worker threads. False, and
    // nothing starts, while a run is going on.
    bool start(const ImageSetting &exportSetting, const QStringList &sourcePaths, const QString &destination,
               std::shared_ptr<const ExportOverlaySource> overlay, std::function<bool()> stopRequested = {});
    bool isRunning() const { return std::atomic_load(&m_run) != nullptr; }
    // From any thread: no worker starts another file or gives a file its name after
    // this, and the file a worker is on is dropped unfinished.
    void requestStop();

Q_SIGNALS:
    // finished counts the files done (written, failed or skipped by a stop).
    void progress(qsizetype finished, qsizetype total);
    // After every worker has left and the written files are flushed to disk.
    void finished(const ExportRunResult &result);

private:
    void drive(const std::shared_ptr<BatchExportRun> &run);
    void fileDone(const std::shared_ptr<BatchExportRun> &run);
    void finishRun(const std::shared_ptr<BatchExportRun> &run);

    QThreadPool m_pool;
    qint64 m_pixelBudget;
    // Read from any thread by requestStop, so it is loaded and stored atomically.
    std::shared_ptr<BatchExportRun> m_run;
};
