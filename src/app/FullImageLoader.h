#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <optional>

// Reads the pictures the window shows in full (the current image of the board) on a
// thread of its own, so a large photograph never freezes the window while it decodes.
// Only the newest request is answered: a request made while a read runs waits in place
// of any earlier waiting one, and the answer of a read that a newer request overtook is
// dropped. So clicking quickly through a list costs at most one read beyond the last.
class FullImageLoader : public QObject
{
    Q_OBJECT

public:
    // Reads a file's whole picture on the loader's thread; a null image and the reason
    // when it has none.
    using Reader = std::function<QImage(const QString &path, QString *error)>;

    explicit FullImageLoader(QObject *parent = nullptr);
    FullImageLoader(Reader reader, QObject *parent = nullptr);
    // Waits for a read that is running; its answer is dropped.
    ~FullImageLoader() override;

    // GUI thread. Reads the file in place of every request not yet answered.
    void load(const QString &path);

Q_SIGNALS:
    // The picture of the newest request; never null.
    void loaded(const QString &path, const QImage &image);
    // The newest request's file gave no picture.
    void failed(const QString &path, const QString &reason);

private:
    void startWaiting();
    void readDone(quint64 request, const QString &path, const QImage &image, const QString &error);

    Reader m_reader;
    // One thread: reads never run beside each other, and the global pool stays free
    // for Qt's own short jobs.
    QThreadPool m_pool;
    // GUI thread only: the number of the newest request, the path waiting for the
    // running read to end, and whether one runs.
    quint64 m_newest = 0;
    std::optional<QString> m_waiting;
    bool m_running = false;
};
