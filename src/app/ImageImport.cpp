#include "app/ImageImport.h"

#include "framework/OperationRunner.h"
#include "framework/VoFileOperation.h"
#include "framework/VoImage.h"
#include "platform/MainThread.h"

#include <QMutex>
#include <QPointer>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent/QtConcurrent>

#include <atomic>
#include <vector>

namespace {

// Deliveries after the first wait this long, so a fast import does not flood the GUI
// thread with list updates.
constexpr int deliveryPauseMs = 40;

QImage readListThumbnail(const QString &path)
{
    return VoImage::thumbnailFittedInBox(QUrl::fromLocalFile(path), ImageImport::thumbnailMaxPixelSize,
                                         ImageImport::thumbnailSide);
}

} // namespace

// What one import's worker and the GUI thread share.
struct ImageImport::Run
{
    ImageImport::ThumbnailReader reader;
    // Queues a delivery on the GUI thread.
    std::function<void()> queueDelivery;

    QMutex mutex;
    // Guarded by mutex: files read but still waiting for an earlier one, the number of
    // files handed on in order, the files to read, and what the GUI thread takes next.
    std::vector<std::shared_ptr<VoDataFileInfo>> waiting;
    qsizetype published = 0;
    qsizetype count = 0;
    VoDataFileInfoList ready;
    bool deliveryQueued = false;

    void publish(qsizetype index, std::shared_ptr<VoDataFileInfo> item)
    {
        bool queue = false;
        {
            QMutexLocker lock(&mutex);
            waiting[size_t(index)] = std::move(item);
            while (published < count && waiting[size_t(published)]) {
                ready.append(std::move(waiting[size_t(published)]));
                ++published;
            }
            queue = !ready.isEmpty() && !deliveryQueued;
            deliveryQueued = deliveryQueued || queue;
        }
        if (queue)
            queueDelivery();
    }
};

ImageImport::ImageImport(OperationRunner &runner, QObject *parent)
    : ImageImport(runner, readListThumbnail, parent)
{
}

ImageImport::ImageImport(OperationRunner &runner, ThumbnailReader reader, QObject *parent)
    : QObject(parent)
    , m_runner(runner)
    , m_reader(std::move(reader))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(deliveryPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &ImageImport::deliverOrRest);
}

ImageImport::~ImageImport()
{
    // Nothing would take the results any more; the worker winds down on its own.
    if (m_run)
        m_runner.requestStop();
}

bool ImageImport::importPaths(const QStringList &paths, const QStringList &allowedTypes)
{
    if (paths.isEmpty())
        return false;
    auto run = std::make_shared<Run>();
    run->reader = m_reader;
    const QPointer<ImageImport> self(this);
    run->queueDelivery = [self] {
        MainThread::runAsync([self] {
            if (self)
                self->deliver();
        });
    };
    const bool started = m_runner.start(
        [run, paths, allowedTypes, pool = m_runner.threadPool()](const OperationToken &token) {
            readAll(*run, token, *pool, paths, allowedTypes);
        },
        [self] {
            if (self)
                self->finish();
        });
    if (started)
        m_run = run;
    return started;
}

void ImageImport::readAll(Run &run, const OperationToken &token, QThreadPool &pool, const QStringList &paths,
                          const QStringList &allowedTypes)
{
    QStringList files;
    VoFileOperation::importFilesFromArray(
        paths, allowedTypes, true, false,
        [&token](const QStringList &, bool *stop) { *stop = token.isStopRequested(); },
        [&files](const QStringList &found) { files = found; });
    const qsizetype count = files.size();
    if (count == 0 || token.isStopRequested())
        return;
    {
        QMutexLocker lock(&run.mutex);
        run.count = count;
        run.waiting.resize(size_t(count));
    }
    // Files are taken strictly in list order, so after a stop the files read are
    // exactly the first ones: every file taken is finished.
    std::atomic<qsizetype> next{0};
    const auto readFiles = [&] {
        while (!token.isStopRequested()) {
            const qsizetype index = next.fetch_add(1);
            if (index >= count)
                return;
            auto item = std::make_shared<VoDataFileInfo>();
            item->setFileFullPath(files.at(index));
            item->setImageThumbnail(run.reader(files.at(index)));
            run.publish(index, std::move(item));
        }
    };
    // This thread reads too, so the pool's threads all read.
    const qsizetype helpers = qMin<qsizetype>(pool.maxThreadCount(), count) - 1;
    QList<QFuture<void>> helping;
    for (qsizetype i = 0; i < helpers; ++i)
        helping.append(QtConcurrent::run(&pool, readFiles));
    readFiles();
    for (QFuture<void> &helper : helping)
        helper.waitForFinished();
}

void ImageImport::deliver()
{
    if (!m_run)
        return;
    emitReady();
    m_pause.start();
}

void ImageImport::deliverOrRest()
{
    if (!m_run)
        return;
    {
        QMutexLocker lock(&m_run->mutex);
        if (m_run->ready.isEmpty()) {
            m_run->deliveryQueued = false;
            return;
        }
    }
    deliver();
}

void ImageImport::emitReady()
{
    VoDataFileInfoList batch;
    qsizetype index = 0;
    qsizetype count = 0;
    {
        QMutexLocker lock(&m_run->mutex);
        batch.swap(m_run->ready);
        index = m_run->published - 1;
        count = m_run->count;
    }
    if (batch.isEmpty())
        return;
    Q_EMIT progressChanged(index, count);
    Q_EMIT filesRead(batch);
}

void ImageImport::finish()
{
    m_pause.stop();
    if (m_run)
        emitReady();
    m_run.reset();
    Q_EMIT finished();
}
