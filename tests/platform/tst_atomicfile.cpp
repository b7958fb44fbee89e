/*
 * Writes files through AtomicFile::write and checks that a success replaces the old content whole
 * and that a failure leaves the old state behind. Each test works in its own temporary folder.
 * Listing that folder afterwards shows whether a helper file was left next to the target.
 */
#include "platform/AtomicFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestAtomicFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesTheWholeFile();
    void failureKeepsNothingAndSaysWhy();
    void writeCutShortByAFullDiskFails_data();
    void writeCutShortByAFullDiskFails();
};

namespace {

// Gives an empty array both for an empty file and for one that can't be opened, so callers compare
// with text that isn't empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestAtomicFile::replacesTheWholeFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("a.txt"));
    QVERIFY(AtomicFile::write(path, QByteArray(1000, 'x')));
    // Shorter than the first content: overwriting in place without truncation would leave 995 of
    // the old bytes behind.
    QVERIFY(AtomicFile::write(path, "short"));
    QCOMPARE(contents(path), QByteArray("short"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
}

void TestAtomicFile::failureKeepsNothingAndSaysWhy()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("missing/a.txt"));
    QString error;
    QVERIFY(!AtomicFile::write(path, "data", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
    // The error argument is optional, and failing without it must work too.
    QVERIFY(!AtomicFile::write(path, "data"));
}

// The disk takes the first bytes and then no more: the old file stays as it was.
void TestAtomicFile::writeCutShortByAFullDiskFails_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("smaller than a buffer") << 100;
    QTest::newRow("larger than a buffer") << 100000;
}

void TestAtomicFile::writeCutShortByAFullDiskFails()
{
    QFETCH(int, size);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("a.txt"));
    QVERIFY(AtomicFile::write(path, "old"));
    QString error;
    {
        // Set after the old content is written, and gone at the closing brace, before the checks.
        // Both sizes exceed 16, but the small one may fail only when buffered data is flushed, so
        // that late error has to be reported too.
        const FileSizeLimit limit(16);
        QVERIFY(!AtomicFile::write(path, QByteArray(size, 'x'), &error));
    }
    QVERIFY(!error.isEmpty());
    QCOMPARE(contents(path), QByteArray("old"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
