/*
 * Checks the image import dialog against a temporary folder that holds pictures, a text file, a
 * hidden picture, a subfolder and a link. The folder is filled once before the tests, and each
 * test opens its own dialog on it. The tests reach the file list and the name field by object
 * name, which works because the dialog is not the native one.
 */
#include "app/ImportFileDialog.h"
#include "records/AppGlobals.h"
#include "support/ImageFixtures.h"

#include <QAbstractItemModel>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

class TestImportFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsFoldersAndImagesOfAnyCase();
    void acceptTakesFilesAndFoldersTogether();
    void acceptingClosesTheCompletions();

private:
    QTemporaryDir folder;
};

void TestImportFileDialog::initTestCase()
{
    initAppGlobals();
    QVERIFY(folder.isValid());
    QDir dir(folder.path());
    QVERIFY(dir.mkpath(QStringLiteral("sub")));
    for (const char *name : {"a.jpg", "B.JPEG", "c.Cr2", "notes.txt", ".hidden.png"})
        QVERIFY(ImageFixtures::writeBytes(dir.filePath(QLatin1String(name)), "x"));
    // Links to a.jpg so that the accept test can tell the resolved target from the name that was
    // typed.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("a.jpg")), dir.filePath(QStringLiteral("link.jpg"))));
}

void TestImportFileDialog::showsFoldersAndImagesOfAnyCase()
{
    ImportFileDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose Images"));
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    dialog.setDirectory(folder.path());
    dialog.show();
    auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    QVERIFY(view);
    QCOMPARE(view->selectionMode(), QAbstractItemView::ExtendedSelection);
    const auto shown = [view] {
        QStringList names;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names.append(view->model()->index(row, 0, root).data().toString());
        names.sort();
        return names;
    };
    // The sort is case sensitive, so B.JPEG comes before a.jpg. notes.txt and .hidden.png must be
    // absent, while the link is listed under its own name.
    const QStringList expected{QStringLiteral("B.JPEG"), QStringLiteral("a.jpg"), QStringLiteral("c.Cr2"),
                               QStringLiteral("link.jpg"), QStringLiteral("sub")};
    // The dialog's file model fills in the background, so the list is polled until it matches.
    QTRY_COMPARE(shown(), expected);
}

void TestImportFileDialog::acceptTakesFilesAndFoldersTogether()
{
    ImportFileDialog dialog;
    dialog.setDirectory(folder.path());
    dialog.show();
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(QStringLiteral("\"link.jpg\" \"sub\" \"B.JPEG\""));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The temporary folder may itself lie behind a link, so the expected paths start from its
    // canonical form. The order typed is kept, and link.jpg comes back as a.jpg.
    const QDir dir(QFileInfo(folder.path()).canonicalFilePath());
    QCOMPARE(dialog.chosenPaths(), (QStringList{dir.filePath(QStringLiteral("a.jpg")), dir.filePath(QStringLiteral("sub")),
                                                dir.filePath(QStringLiteral("B.JPEG"))}));
}

void TestImportFileDialog::acceptingClosesTheCompletions()
{
    ImportFileDialog dialog;
    dialog.setDirectory(folder.path());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name && name->completer());
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("sub"));
    QAbstractItemView *completions = name->completer()->popup();
    // The popup must be seen open first, or the final check would pass without accept() having
    // closed anything.
    QTRY_VERIFY(completions->isVisible());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!completions->isVisible());
}

QTEST_MAIN(TestImportFileDialog)
#include "tst_importfiledialog.moc"
