/*
 * Runs one read at a time and keeps a single waiting path, which each load overwrites. The pool
 * thread touches only its captured copies and queues readDone, so the counter, the slot and the
 * flag stay on the loader's own thread without a lock.
 */
#include "app/FullImageLoader.h"

#include "platform/ImageFileReader.h"

namespace {

QImage readWholePicture(const QString &path, QString *error)
{
    return ImageFileReader::read(path, 0, error);
}

} // namespace

FullImageLoader::FullImageLoader(QObject *parent) : FullImageLoader(readWholePicture, parent) {}

FullImageLoader::FullImageLoader(Reader reader, QObject *parent) : QObject(parent), m_reader(std::move(reader))
{
    m_pool.setMaxThreadCount(1);
}

FullImageLoader::~FullImageLoader()
{
    // Nothing is left to start, and waiting keeps `this` valid for the read's queued call, which
    // Qt discards with the object.
    m_waiting.reset();
    m_pool.waitForDone();
}

void FullImageLoader::load(const QString &path)
{
    ++m_newest;
    m_waiting = path;
    if (!m_running)
        startWaiting();
}

void FullImageLoader::startWaiting()
{
    const QString path = *m_waiting;
    m_waiting.reset();
    m_running = true;
    const quint64 request = m_newest;
    m_pool.start([this, request, path, reader = m_reader] {
        QString error;
        const QImage image = reader(path, &error);
        // The loader waits for this read before it goes, so it is there to take the answer.
        QMetaObject::invokeMethod(
            this, [this, request, path, image, error] { readDone(request, path, image, error); },
            Qt::QueuedConnection);
    });
}

void FullImageLoader::readDone(quint64 request, const QString &path, const QImage &image, const QString &error)
{
    m_running = false;
    // With A being read as 1, loads of B and C make m_newest 3 and leave only C waiting; A's
    // answer is dropped here and C starts as request 3.
    if (m_waiting) {
        startWaiting();
        return;
    }
    if (request != m_newest)
        return;
    if (image.isNull())
        Q_EMIT failed(path, error.isEmpty() ? QStringLiteral("no picture") : error);
    else
        Q_EMIT loaded(path, image);
}
