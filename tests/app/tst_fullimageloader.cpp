/*
 * Checks that FullImageLoader reads pictures away from the GUI thread and answers only the newest
 * request. Most tests replace the file access with GatedReader, which can hold one chosen read at
 * a gate; this makes the moment at which further requests or the destruction arrive certain
 * instead of a matter of timing. One test uses the default reader on real files, a whole one and a
 * cut one.
 */
#include "app/FullImageLoader.h"
#include "support/ImageFixtures.h"

#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <future>

namespace {

// Limits the wait for a read to begin, so that a read that never starts fails the test instead of
// hanging it.
constexpr int stepTimeoutMs = 10000;

// A reader whose reads of the first path wait at a gate, and that notes every read.
struct GatedReader
{
    QString gatedPath;
    // Released when the gated read has begun, which tells the GUI thread that the loader is now
    // busy.
    QSemaphore reached;
    std::promise<void> open;
    // Taken from the promise above, which therefore has to be declared first. Once the promise is
    // set the gate stays open for good.
    std::shared_future<void> gate = open.get_future().share();
    // Guards the two lists below, which are filled on the reading threads.
    QMutex mutex;
    QStringList reads;
    QList<QThread *> threads;

    // The returned function holds a pointer to this object, so the object has to outlive the
    // loader; the tests declare it before the loader for that reason.
    FullImageLoader::Reader reader()
    {
        return [this](const QString &path, QString *error) {
            {
                // The lock ends with this block, before the wait at the gate, so that a held read
                // does not keep another one from being noted.
                QMutexLocker lock(&mutex);
                reads.append(path);
                threads.append(QThread::currentThread());
            }
            if (path == gatedPath) {
                reached.release();
                gate.wait();
            }
            if (path.endsWith(QLatin1String(".bad"))) {
                *error = QStringLiteral("corrupt");
                return QImage();
            }
            return QImage(QSize(40, 20), QImage::Format_RGB32);
        };
    }
};

} // namespace

class TestFullImageLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsOffTheGuiThreadAndAnswersTheNewestOnly();
    void aFileWithoutPictureFails();
    void readsAWholeFile();
    void goingWhileAReadRunsDropsItsAnswer();
};

void TestFullImageLoader::readsOffTheGuiThreadAndAnswersTheNewestOnly()
{
    GatedReader gated;
    gated.gatedPath = QStringLiteral("first.png");
    FullImageLoader loader(gated.reader());
    QSignalSpy loaded(&loader, &FullImageLoader::loaded);
    QSignalSpy failed(&loader, &FullImageLoader::failed);
    loader.load(QStringLiteral("first.png"));
    // From here on the first read is surely under way, so the next two requests meet a busy
    // loader.
    QVERIFY(gated.reached.tryAcquire(1, stepTimeoutMs));
    // Clicks while the first read runs: only the last one is read, and only it answered.
    loader.load(QStringLiteral("second.png"));
    loader.load(QStringLiteral("third.png"));
    gated.open.set_value();
    QTRY_COMPARE(loaded.size(), 1);
    QCOMPARE(loaded.at(0).at(0).toString(), QStringLiteral("third.png"));
    QCOMPARE(loaded.at(0).at(1).value<QImage>().size(), QSize(40, 20));
    // The first path was read but its answer dropped, and the second was replaced by the third
    // before its turn came.
    QCOMPARE(gated.reads, (QStringList{QStringLiteral("first.png"), QStringLiteral("third.png")}));
    for (QThread *thread : std::as_const(gated.threads))
        QVERIFY(thread != QThread::currentThread());
    QCOMPARE(failed.size(), 0);
}

void TestFullImageLoader::aFileWithoutPictureFails()
{
    GatedReader gated;
    FullImageLoader loader(gated.reader());
    QSignalSpy loaded(&loader, &FullImageLoader::loaded);
    QSignalSpy failed(&loader, &FullImageLoader::failed);
    // No gate is in play here; the ending makes the reader return a null picture together with an
    // error text.
    loader.load(QStringLiteral("broken.bad"));
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("broken.bad"));
    QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("corrupt"));
    QCOMPARE(loaded.size(), 0);
}

void TestFullImageLoader::readsAWholeFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString photo = folder.filePath(QStringLiteral("wide.jpg"));
    const QString truncated = folder.filePath(QStringLiteral("cut.jpg"));
    // The size is large on purpose: the loader must hand over all 6000 by 1000 pixels and not a
    // reduced picture.
    QVERIFY(ImageFixtures::pattern(QSize(6000, 1000), QImage::Format_RGB32).save(photo));
    // Only the first 2000 bytes are kept, and a picture that breaks off like this has to be
    // reported as failed, not shown in part.
    QVERIFY(ImageFixtures::writeBytes(truncated, ImageFixtures::readBytes(photo).left(2000)));
    FullImageLoader loader;
    QSignalSpy loaded(&loader, &FullImageLoader::loaded);
    QSignalSpy failed(&loader, &FullImageLoader::failed);
    loader.load(photo);
    QTRY_COMPARE(loaded.size(), 1);
    QCOMPARE(loaded.at(0).at(1).value<QImage>().size(), QSize(6000, 1000));
    loader.load(truncated);
    QTRY_COMPARE(failed.size(), 1);
    QVERIFY(!failed.at(0).at(1).toString().isEmpty());
}

void TestFullImageLoader::goingWhileAReadRunsDropsItsAnswer()
{
    GatedReader gated;
    gated.gatedPath = QStringLiteral("big.png");
    // Held by pointer so that the test can destroy the loader while its read is still running.
    auto loader = std::make_unique<FullImageLoader>(gated.reader());
    int answers = 0;
    connect(loader.get(), &FullImageLoader::loaded, this, [&answers] { ++answers; });
    loader->load(QStringLiteral("big.png"));
    QVERIFY(gated.reached.tryAcquire(1, stepTimeoutMs));
    loader->load(QStringLiteral("next.png"));
    // Opened before the loader goes, so that a destructor which waits for the running read can
    // come to its end.
    gated.open.set_value();
    loader.reset();
    // Gives an answer that might still be queued the chance to arrive, as it would otherwise go
    // uncounted.
    QCoreApplication::processEvents();
    QCOMPARE(answers, 0);
}

QTEST_MAIN(TestFullImageLoader)
#include "tst_fullimageloader.moc"
