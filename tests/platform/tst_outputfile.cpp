/*
 * Files are written into a real temporary folder and the result is then read back from disk. The
 * path is the same throughout: a DestinationFolder is opened, an OutputFile is created in it,
 * bytes go through device(), and commit() gives the file its final name by asking a callback for
 * one candidate after another. Until commit() succeeds, dropping the OutputFile must leave nothing
 * behind. init() replaces the folder before each test row, so rows do not see each other's files.
 */
#include "platform/DestinationFolder.h"
#include "platform/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

#include <sys/stat.h>

class TestOutputFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void takenNamesAreSkipped_data();
    void takenNamesAreSkipped();
    void concurrentWritersKeepBothFiles();
    void droppedFileLeavesNothing_data();
    void droppedFileLeavesNothing();
    void datesAndPermissions_data();
    void datesAndPermissions();
    void foldersAreMadeWithoutFollowingLinks();

private:
    static QString candidate(int attempt);
    static bool commitBytes(const QString &folder, const QByteArray &bytes, QString *name);
    QStringList entries() const;
    // Replacing the pointer deletes the previous QTemporaryDir, which removes its folder and
    // contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Attempt 0 gives a.png and attempt 2 gives a_2.png. The names expected by the tests follow from
// this sequence.
QString TestOutputFile::candidate(int attempt)
{
    return attempt == 0 ? QStringLiteral("a.png") : QStringLiteral("a_%1.png").arg(attempt);
}

// The && chain fixes the order of the steps and stops at the first failure; a short write counts
// as one. It uses only local objects and its arguments, so several threads can run it at once.
bool TestOutputFile::commitBytes(const QString &folder, const QByteArray &bytes, QString *name)
{
    DestinationFolder destination;
    OutputFile output;
    QString error;
    return destination.open(folder, {}, &error) && output.create(destination, &error)
        && output.device()->write(bytes) == bytes.size() && output.commit(candidate, {}, name, &error);
}

QStringList TestOutputFile::entries() const
{
    // Hidden and System also list dot files and broken links, so a leftover working file would
    // show up in the count.
    return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void TestOutputFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestOutputFile::takenNamesAreSkipped_data()
{
    // Each item is name:kind, separated by blanks. "a.png:file a_1.png:folder" occupies the first
    // two candidates, so the commit must end at a_2.png.
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << "" << "a.png";
    QTest::newRow("a file") << "a.png:file" << "a_1.png";
    QTest::newRow("a file and a folder") << "a.png:file a_1.png:folder" << "a_2.png";
    QTest::newRow("a dangling link") << "a.png:link" << "a_1.png";
}

void TestOutputFile::takenNamesAreSkipped()
{
    QFETCH(QString, taken);
    QFETCH(QString, expected);
    const QDir dir(m_dir->path());
    for (const QString &item : taken.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(':'));
        if (parts[1] == QLatin1String("file")) {
            QFile file(dir.filePath(parts[0]));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        } else if (parts[1] == QLatin1String("folder")) {
            QVERIFY(dir.mkdir(parts[0]));
        } else {
            // The target does not exist, so an existence check that follows links would call the
            // name free. It still has to count as taken.
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing")), dir.filePath(parts[0])));
        }
    }
    QString name;
    QVERIFY(commitBytes(m_dir->path(), "new", &name));
    QCOMPARE(name, expected);
    QFile written(dir.filePath(expected));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("new"));
    // Choosing another name is not enough: the file that held a.png must also keep its old bytes.
    if (taken.startsWith(QLatin1String("a.png:file"))) {
        QFile old(dir.filePath(QStringLiteral("a.png")));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
}

void TestOutputFile::concurrentWritersKeepBothFiles()
{
    const QString folder = m_dir->path();
    // Each content uses its own letter, so a mixed or overwritten file fails the comparison below.
    const QList<QByteArray> contents = {QByteArray(200000, 'x'), QByteArray(200000, 'y'), QByteArray(10, 'z'),
                                        QByteArray(5, 'w')};
    // blockingMapped keeps the order of its input, so names[i] belongs to contents[i] whichever
    // thread finished first.
    const QList<QString> names = QtConcurrent::blockingMapped(contents, [folder](const QByteArray &bytes) {
        QString name;
        return commitBytes(folder, bytes, &name) ? name : QString();
    });
    // Which writer gets which name is not fixed, so the names are compared as a set.
    QCOMPARE(QSet<QString>(names.begin(), names.end()),
             QSet<QString>({"a.png", "a_1.png", "a_2.png", "a_3.png"}));
    for (int i = 0; i < contents.size(); ++i) {
        QFile file(QDir(folder).filePath(names[i]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), contents[i]);
    }
    // Four entries in all means no working file was left beside the results.
    QCOMPARE(entries().size(), contents.size());
}

void TestOutputFile::droppedFileLeavesNothing_data()
{
    QTest::addColumn<bool>("stopAtCommit");
    QTest::newRow("discarded") << false;
    QTest::newRow("stopped at the name") << true;
}

void TestOutputFile::droppedFileLeavesNothing()
{
    QFETCH(bool, stopAtCommit);
    DestinationFolder destination;
    QString error;
    QVERIFY(destination.open(m_dir->path(), {}, &error));
    {
        // The inner scope destroys the output before the folder is listed, while the destination
        // is still open.
        OutputFile output;
        QVERIFY(output.create(destination, &error));
        output.device()->write("partial");
        QString name;
        if (stopAtCommit) {
            // A stop callback that returns true makes commit() fail with stoppedReason instead of
            // naming the file.
            QVERIFY(!output.commit(candidate, [] { return true; }, &name, &error));
            QCOMPARE(error, OutputFile::stoppedReason);
        }
    }
    QCOMPARE(entries(), QStringList());
}

void TestOutputFile::datesAndPermissions_data()
{
    QTest::addColumn<qint64>("msecs");
    QTest::newRow("2020") << qint64(1'600'000'000'123);
    // Before 1970 the count is negative. As whole seconds plus a positive fraction this is
    // -1'000'001 s and 877 ms, so plain truncation would give the wrong moment.
    QTest::newRow("1969") << qint64(-1'000'000'123);
}

void TestOutputFile::datesAndPermissions()
{
    QFETCH(qint64, msecs);
    DestinationFolder destination;
    OutputFile output;
    QString error;
    QString name;
    const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(msecs);
    QVERIFY(destination.open(m_dir->path(), {}, &error));
    QVERIFY(output.create(destination, &error));
    output.device()->write("data");
    // The times are set after the write, because writing changes a file's modification time. The
    // commit that follows must leave them alone.
    QVERIFY2(output.setTimes(stamp, &error), qPrintable(error));
    QVERIFY2(output.commit(candidate, {}, &name, &error), qPrintable(error));
    const QFileInfo info(QDir(m_dir->path()).filePath(name));
    QCOMPARE(info.lastModified(), stamp);
    QCOMPARE(info.lastRead(), stamp);
    // umask() can be read only by setting it, so the old value is put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    QCOMPARE(int(info.permissions() & (QFile::ReadOwner | QFile::WriteOwner)), int(QFile::ReadOwner | QFile::WriteOwner));
    // The file must follow the umask: with 022 others may read it, with 077 they may not.
    QCOMPARE(bool(info.permissions() & QFile::ReadOther), !(mask & S_IROTH));
}

void TestOutputFile::foldersAreMadeWithoutFollowingLinks()
{
    const QDir dir(m_dir->path());
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), dir.filePath(QStringLiteral("Trip"))));
    DestinationFolder folder;
    QString error;
    // Trip is a link to another folder. Opening must fail, and the next check shows that Day1 was
    // not made behind the link.
    QVERIFY(!folder.open(m_dir->path(), {"Trip", "Day1"}, &error));
    QVERIFY(!QFileInfo::exists(QDir(elsewhere.path()).filePath(QStringLiteral("Day1"))));
    QVERIFY2(folder.open(m_dir->path(), {"Other", "Day1"}, &error), qPrintable(error));
    QCOMPARE(folder.path(), dir.filePath(QStringLiteral("Other/Day1")));
    QVERIFY(QFileInfo(folder.path()).isDir());
    // Opening the same path again must succeed although both folders now exist.
    QVERIFY2(folder.open(m_dir->path(), {"Other", "Day1"}, &error), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_outputfile.moc"
