/*
 * Builds a tree of pictures, links and odd files once, then runs the import walk over chosen parts
 * of it and compares the paths found, order included. The rows name paths relative to root;
 * keepsTheImages makes them absolute for the walk, and relative turns the results back for the
 * comparison. Each test also counts the completions, which must come exactly once, whether the
 * walk ran to its end or was stopped.
 */
#include "framework/VoFileOperation.h"
#include "support/ImportTree.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

class TestVoFileOperation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keepsTheImages_data();
    void keepsTheImages();
    void stopEndsTheWalkWithWhatWasFound();

private:
    QStringList walk(const QStringList &paths, bool folders, bool hidden, int *completions = nullptr,
                     int stopAfterFolders = -1);
    QStringList relative(const QStringList &paths) const;

    QTemporaryDir folder;
    QString root;
};

void TestVoFileOperation::initTestCase()
{
    // The natural order comes from the locale's collation; pin it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(folder.isValid());
    root = folder.filePath(QStringLiteral("photos"));
    QVERIFY(ImportTree::build(root));
}

QStringList TestVoFileOperation::walk(const QStringList &paths, bool folders, bool hidden, int *completions,
                                      int stopAfterFolders)
{
    const QStringList types{QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("TIF")};
    QStringList result;
    // The counter is raised before it is compared, so the first folder report sees 1: a limit of 1
    // stops there, while the default of -1 is never met.
    int folderCount = 0;
    // Both callbacks refer to locals of this function, and result is returned right after the
    // call, so the import has to be finished when importFilesFromArray returns.
    VoFileOperation::importFilesFromArray(
        paths, types, folders, hidden,
        [&](const QStringList &, bool *stop) { *stop = ++folderCount == stopAfterFolders; },
        [&](const QStringList &files) {
            result = files;
            if (completions)
                ++*completions;
        });
    return result;
}

QStringList TestVoFileOperation::relative(const QStringList &paths) const
{
    // Only the path text is rewritten and no link is resolved, so a picture reached through
    // linkdir keeps that name.
    QStringList names;
    for (const QString &path : paths)
        names.append(QDir(root).relativeFilePath(path));
    return names;
}

void TestVoFileOperation::keepsTheImages_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<bool>("folders");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<QStringList>("expected");
    const QStringList tree{QStringLiteral(".")};
    // Neither the folder link nor the link back up is followed, and the walk ends.
    QTest::newRow("folder: images only, hidden left out") << tree << true << false << ImportTree::images();
    QTest::newRow("hidden allowed") << tree << true << true << ImportTree::imagesWithHidden();
    // Only B.JPG stays. notes.txt has no listed type; the other three have one and must still be
    // dropped.
    QTest::newRow("given files filtered by type in any case")
        << QStringList{QStringLiteral("notes.txt"), QStringLiteral("B.JPG"), QStringLiteral("fifo.jpg"),
                       QStringLiteral("broken.jpg"), QStringLiteral("missing.png")}
        << true << false << QStringList{QStringLiteral("B.JPG")};
    QTest::newRow("a given hidden file is the user's choice")
        << QStringList{QStringLiteral(".hidden.jpg")} << true << false << QStringList{QStringLiteral(".hidden.jpg")};
    QTest::newRow("folders not allowed") << QStringList{QStringLiteral("sub"), QStringLiteral("a.jpg")} << false
                                         << false << QStringList{QStringLiteral("a.jpg")};
    QTest::newRow("a given folder link is followed, its links are not")
        << QStringList{QStringLiteral("linkdir"), QStringLiteral("loop")} << true << false
        << QStringList{QStringLiteral("linkdir/d.tif")};
    // sub is given first, so its picture is listed under sub and not a second time under linkdir.
    QTest::newRow("a folder is read once") << QStringList{QStringLiteral("sub"), QStringLiteral("linkdir")} << true
                                           << false << QStringList{QStringLiteral("sub/d.tif")};
}

void TestVoFileOperation::keepsTheImages()
{
    QFETCH(QStringList, paths);
    QFETCH(bool, folders);
    QFETCH(bool, hidden);
    QFETCH(QStringList, expected);
    QStringList absolute;
    for (const QString &path : paths)
        absolute.append(QDir(root).filePath(path));
    int completions = 0;
    QCOMPARE(relative(walk(absolute, folders, hidden, &completions)), expected);
    // A second completion would simply overwrite the result, so it shows only in this count.
    QCOMPARE(completions, 1);
}

void TestVoFileOperation::stopEndsTheWalkWithWhatWasFound()
{
    int completions = 0;
    // sub is given again as a path of its own, so the stop has to end the outer list of paths as
    // well as the folder being read.
    const QStringList found = walk({root, QDir(root).filePath(QStringLiteral("sub"))}, true, false, &completions, 1);
    QCOMPARE(relative(found), ImportTree::images().mid(0, 5));
    QCOMPARE(completions, 1);
}

QTEST_GUILESS_MAIN(TestVoFileOperation)
#include "tst_vofileoperation.moc"
