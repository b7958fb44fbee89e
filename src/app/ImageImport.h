#pragma once

#include "framework/VoDataFileInfo.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class OperationRunner;
class OperationToken;
class QThreadPool;

// Brings files and folders into the image list. The entry runs on the GUI thread and
// claims the shared OperationRunner; a worker expands the folders (VoFileOperation)
// and reads the thumbnails in parallel on the runner's pool, always starting the next
// file in list order, so a stop leaves exactly the first files read. Results reach
// the GUI thread asynchronously, in list order and coalesced (at most one delivery
// queued, at most about 25 a second); QPixmaps and QIcons are made there by the list.
class ImageImport : public QObject
{
    Q_OBJECT

public:
    // Reads one file's list thumbnail on a worker; a null image when there is none.
    using ThumbnailReader = std::function<QImage(const QString &path)>;

    static constexpr double thumbnailMaxPixelSize = 5000.0;
    static constexpr double thumbnailSide = 200.0;

    // The runner must outlive the import's runs; the reader defaults to the file's
    // image bounded to 5000 pixels and fitted into 200 by 200.
    explicit ImageImport(OperationRunner &runner, QObject *parent = nullptr);
    ImageImport(OperationRunner &runner, ThumbnailReader reader, QObject *parent = nullptr);
    ~ImageImport() override;

    // GUI thread. Starts importing the paths (files and folders) of the given types,
    // hidden entries inside folders left out. False, with nothing done and nothing
    // kept, for an empty list or while the runner is busy.
    bool importPaths(const QStringList &paths, const QStringList &allowedTypes);

Q_SIGNALS:
    // The files read so far reach index (from 0) of count files to read.
    void progressChanged(qsizetype index, qsizetype count);
    // The next items in list order, each file once.
    void filesRead(const VoDataFileInfoList &items);
    // After the last delivery, also after a stop; the runner is free again by then.
    void finished();

private:
    struct Run;

    void deliver();
    void deliverOrRest();
    void emitReady();
    void finish();
    static void readAll(Run &run, const OperationToken &token, QThreadPool &pool, const QStringList &paths,
                        const QStringList &allowedTypes);

    OperationRunner &m_runner;
    ThumbnailReader m_reader;
    std::shared_ptr<Run> m_run;
    QTimer m_pause;
};
