/*
 * Checks how ImageImport lists pictures from folders, shares the OperationRunner with other
 * operations and reacts to a stop or to its own destruction. Delivered collects what the signals
 * bring, in order of arrival, to be compared with the expected paths. To stop or destroy an import
 * while it is surely running, two tests pass in a thumbnail reader that waits at a gate: a
 * semaphore tells that a read has begun, and a promise lets the reads go on.
 */
#include "app/ImageImport.h"
#include "framework/OperationRunner.h"
#include "support/ImageFixtures.h"
#include "support/ImportTree.h"

#include <QLocale>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <future>

namespace {

// Limits the wait for a gated read to begin, so that an import that never reads fails the test
// instead of hanging it.
constexpr int stepTimeoutMs = 10000;
const QStringList types{QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("TIF")};

// What one import delivered, in the order it arrived.
struct Delivered
{
    // The connected functions hold this object's address and have no context object. They run
    // directly on the emitting thread and stay connected when this object goes, so it must live
    // until the import has sent its last signal, and it must not be copied.
    explicit Delivered(ImageImport &import)
    {
        QObject::connect(&import, &ImageImport::filesRead, [this](const VoDataFileInfoList &batch) {
            items.append(batch);
        });
        QObject::connect(&import, &ImageImport::progressChanged, [this](qsizetype index, qsizetype count) {
            progress.append({index, count});
        });
        QObject::connect(&import, &ImageImport::finished, [this] { ++finished; });
    }

    QStringList paths() const
    {
        QStringList list;
        for (const auto &item : items)
            list.append(item->fileFullPath());
        return list;
    }

    VoDataFileInfoList items;
    QList<std::pair<qsizetype, qsizetype>> progress;
    int finished = 0;
};

} // namespace

class TestImageImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void folderListsExactlyTheImages();
    void nothingStartsWhenEmptyOrBusy();
    void stopLeavesTheFirstFilesAndRefusesANewImportUntilTheEnd();
    void importDestroyedMidRunLetsTheRunnerGo();

private:
    // The folders are filled once in initTestCase(); the tests only read from them and may run in
    // any order.
    QTemporaryDir folder;
    QString tree;
    QString many;
    QStringList manyFiles;
};

void TestImageImport::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(folder.isValid());
    tree = folder.filePath(QStringLiteral("tree"));
    QVERIFY(ImportTree::build(tree));
    many = folder.filePath(QStringLiteral("many"));
    QVERIFY(QDir().mkpath(many));
    const QImage picture = ImageFixtures::pattern(QSize(300, 150), QImage::Format_RGB32);
    for (int i = 0; i < 40; ++i) {
        // The numbers are padded to three digits, 000.png to 039.png, so that sorting by name
        // gives the same order as this list.
        manyFiles.append(QDir(many).filePath(QStringLiteral("%1.png").arg(i, 3, 10, QLatin1Char('0'))));
        QVERIFY(picture.save(manyFiles.last()));
    }
}

void TestImageImport::folderListsExactlyTheImages()
{
    OperationRunner runner;
    ImageImport import(runner);
    Delivered delivered(import);
    QVERIFY(import.importPaths({tree}, types));
    // The call returns while the import still runs, and the runner is held until the end.
    QVERIFY(runner.isBusy());
    QTRY_COMPARE(delivered.finished, 1);
    QVERIFY(!runner.isBusy());
    QStringList expected;
    for (const QString &name : ImportTree::images())
        expected.append(QDir(tree).filePath(name));
    // The lists are compared with their order, so the import has to deliver the pictures in the
    // order that images() names them, with no other file of the tree among them.
    QCOMPARE(delivered.paths(), expected);
    for (const auto &item : std::as_const(delivered.items)) {
        QCOMPARE(item->imageThumbnail().size(), QSize(12, 8));
    }
    // The index in the progress signal counts from zero: with n pictures the last report is n - 1
    // of n.
    QCOMPARE(delivered.progress.last(), std::make_pair(qsizetype(expected.size() - 1), qsizetype(expected.size())));
}

void TestImageImport::nothingStartsWhenEmptyOrBusy()
{
    OperationRunner runner;
    ImageImport import(runner);
    Delivered delivered(import);
    QVERIFY(!import.importPaths({}, types));
    const OperationToken exportRunning = runner.claim();
    QVERIFY(!import.importPaths({tree}, types));
    QVERIFY(runner.release(exportRunning));
    // Neither of the two refused calls has left a claim of its own on the runner.
    QVERIFY(!runner.isBusy());
    QCOMPARE(delivered.finished, 0);
}

void TestImageImport::stopLeavesTheFirstFilesAndRefusesANewImportUntilTheEnd()
{
    // Every file from the sixth on waits at a gate, so the stop comes while the
    // import is surely running.
    constexpr int stopAt = 5;
    QSemaphore reached;
    std::promise<void> open;
    std::shared_future<void> gate = open.get_future().share();
    // Atomic because several reading threads use it while the GUI thread checks it at the end.
    std::atomic<bool> readOnGuiThread{false};
    QThread *gui = QThread::currentThread();
    const ImageImport::ThumbnailReader reader = [&](const QString &path) {
        readOnGuiThread = readOnGuiThread || QThread::currentThread() == gui;
        const int index = manyFiles.indexOf(path);
        // Files 0 to 4 pass freely. Only file 5 gives the signal, so it is given once, whichever
        // later files already wait beside it.
        if (index == stopAt)
            reached.release();
        if (index >= stopAt)
            gate.wait();
        return QImage(QSize(20, 10), QImage::Format_RGB32);
    };
    OperationRunner runner;
    // A stop can leave at most one file a reader running past the stopping point.
    runner.threadPool()->setMaxThreadCount(4);
    ImageImport import(runner, reader);
    // Shares the runner but keeps the default reader, so it reads the real files and never meets
    // the gate.
    ImageImport second(runner);
    Delivered delivered(import);
    Delivered secondDelivered(second);
    QVERIFY(import.importPaths({many}, types));
    QVERIFY(reached.tryAcquire(1, stepTimeoutMs));
    runner.requestStop();
    // A requested stop does not free the runner. Until the held reads have ended, both the other
    // import and the stopped one itself are refused, which is why the gate is still closed here.
    QVERIFY(!second.importPaths({many}, types));
    QVERIFY(!import.importPaths({many}, types));
    open.set_value();
    QTRY_COMPARE(delivered.finished, 1);
    QVERIFY(!runner.isBusy());
    QVERIFY(!readOnGuiThread);

    // The files read are the first ones, each once and in order; the readers stopped
    // at most one file each past the stop.
    const QStringList listed = delivered.paths();
    // File 5 was already being read when the stop came, so it is delivered as well. With stopAt 5
    // and four threads the list holds between 6 and 9 files.
    QVERIFY(listed.size() > stopAt);
    QVERIFY(listed.size() <= stopAt + runner.threadPool()->maxThreadCount());
    QCOMPARE(listed, manyFiles.mid(0, listed.size()));
    QCOMPARE(secondDelivered.finished, 0);

    // The stop ended with the run it was meant for: the next import on the same runner delivers
    // all 40 files.
    QVERIFY(second.importPaths({many}, types));
    QTRY_COMPARE(secondDelivered.finished, 1);
    QCOMPARE(secondDelivered.paths(), manyFiles);
    // The second import has added nothing to what the first one delivered.
    QCOMPARE(delivered.paths(), listed);
}

void TestImageImport::importDestroyedMidRunLetsTheRunnerGo()
{
    QSemaphore reached;
    std::promise<void> open;
    std::shared_future<void> gate = open.get_future().share();
    OperationRunner runner;
    // The reader uses the semaphore and the gate by reference, and here every read waits,
    // whichever file it is for.
    auto import = std::make_unique<ImageImport>(runner, [&](const QString &) {
        reached.release();
        gate.wait();
        return QImage(QSize(20, 10), QImage::Format_RGB32);
    });
    QVERIFY(import->importPaths({many}, types));
    QVERIFY(reached.tryAcquire(1, stepTimeoutMs));
    import.reset();
    // Reached with the gate still closed, so the destructor asks for a stop but must not wait for
    // the running reads; if it did, the test would hang.
    QVERIFY(runner.isStopRequested());
    open.set_value();
    // The held reads still use the local variables of this test, so it must not return before they
    // have ended and the runner is free.
    QTRY_VERIFY(!runner.isBusy());
}

QTEST_MAIN(TestImageImport)
#include "tst_imageimport.moc"
