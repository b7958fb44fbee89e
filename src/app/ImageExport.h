#pragma once

#include "framework/OperationToken.h"
#include "imaging/BatchExportRunner.h"
#include "imaging/ExportRunResult.h"

#include <QObject>
#include <QStringList>

#include <memory>

class CanvasDesign;
class ImageSetting;
class OperationRunner;

// Exports files with the design applied, as one operation of the shared OperationRunner:
// the entry claims the runner on the GUI thread, hands a frozen design (drawn through
// CanvasDesignOverlaySource) and a copy of the export settings to a BatchExportRunner,
// and lets the runner's stop reach the workers. Progress and the end arrive as signals;
// the claim is released before finished is emitted, so the receiver may start the next
// operation from it.
class ImageExport : public QObject
{
    Q_OBJECT

public:
    // The runner must outlive the export's runs.
    explicit ImageExport(OperationRunner &runner, QObject *parent = nullptr);
    // Stops a run and waits for its workers to leave their current step.
    ~ImageExport() override;

    // GUI thread. Starts exporting the sources into the destination, each with its own
    // copy of the setting, the design scaled to each picture's pixel size. False, with
    // nothing started, while the runner is busy.
    bool exportFiles(const CanvasDesign &design, const ImageSetting &exportSetting, const QStringList &sourcePaths,
                     const QString &destination);
    bool isRunning() const { return m_token.isValid(); }
    BatchExportRunner &batchRunner() { return *m_batch; }

Q_SIGNALS:
    // finished counts the files done (written, failed or left by a stop) of total.
    void progressChanged(qsizetype finished, qsizetype total);
    // After every worker has left and the written files are on disk; the runner is free.
    void finished(const ExportRunResult &result);

private:
    void runFinished(const ExportRunResult &result);

    OperationRunner &m_runner;
    std::unique_ptr<BatchExportRunner> m_batch;
    OperationToken m_token;
};
