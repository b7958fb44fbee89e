/*
 * Ties each batch export to a claim on the shared runner. m_token holds that claim from a
 * successful start until runFinished or the destructor releases it, and isRunning reads nothing
 * else.
 */
#include "app/ImageExport.h"

#include "design/CanvasDesignOverlaySource.h"
#include "framework/OperationRunner.h"

ImageExport::ImageExport(OperationRunner &runner, QObject *parent)
    : QObject(parent), m_runner(runner), m_batch(std::make_unique<BatchExportRunner>())
{
    connect(m_batch.get(), &BatchExportRunner::progress, this, &ImageExport::progressChanged);
    connect(m_batch.get(), &BatchExportRunner::finished, this, &ImageExport::runFinished);
}

// The claim is held until the workers have left, so no other operation starts beside them.
ImageExport::~ImageExport()
{
    m_batch.reset();
    m_runner.release(m_token);
}

bool ImageExport::exportFiles(const CanvasDesign &design, const ImageSetting &exportSetting,
                              const QStringList &sourcePaths, const QString &destination)
{
    const OperationToken token = m_runner.claim();
    if (!token.isValid())
        return false;
    auto overlay = std::make_shared<const CanvasDesignOverlaySource>(design);
    // The workers' stop check owns a copy of the token, so it does not depend on m_token, which is
    // set only after the start succeeds.
    if (!m_batch->start(exportSetting, sourcePaths, destination, std::move(overlay),
                       [token] { return token.isStopRequested(); })) {
        // Without this a refused start would leave the runner claimed.
        m_runner.release(token);
        return false;
    }
    m_token = token;
    return true;
}

void ImageExport::runFinished(const ExportRunResult &result)
{
    m_runner.release(m_token);
    // Cleared before the signal, so a receiver already sees isRunning() as false.
    m_token = OperationToken();
    Q_EMIT finished(result);
}
