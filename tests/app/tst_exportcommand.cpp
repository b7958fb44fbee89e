/*
 * Drives the image export through a whole running application, from the checks before the first
 * dialog to the files on disk. init() writes three photos and starts a new AppDelegate for each
 * test and data row, and cleanup() closes the dialogs, waits for running work and drops the
 * delegate again. Most tests first call importPhotos(), which leaves the imported files selected.
 * They then either go through exportImages() and look at the dialogs it opens, or call
 * exportInto(), which skips the dialogs and waits for the result.
 */
#include "app/AppDelegate.h"
#include "app/ExportCommand.h"
#include "app/MainWindowController.h"
#include "board/TavViewCollageBoard.h"
#include "canvas/WqWatermarkView.h"
#include "framework/OperationRunner.h"
#include "framework/VoAppBaseInfo.h"
#include "framework/widgets/VoImageListView.h"
#include "imaging/ExportRunResult.h"
#include "records/AppGlobals.h"
#include "support/ImageFixtures.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// exportInto() takes the result out of the QVariant that the signal spy recorded, which needs the
// type declared.
Q_DECLARE_METATYPE(ExportRunResult)

namespace {

// The names of the files below the folder, whichever source folders the export recreated.
QStringList writtenFiles(const QString &folder)
{
    QStringList names;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        names.append(QFileInfo(files.next()).fileName());
    // A directory iterator promises no order, so the names are sorted to compare with a fixed
    // list.
    names.sort();
    return names;
}

// Searches all descendants of the window and returns the first visible dialog of the type, or
// null. Hidden ones are passed over, since a dialog that was closed may still exist as a child.
template <typename Dialog>
Dialog *openDialog(QWidget *window)
{
    for (Dialog *dialog : window->findChildren<Dialog *>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

class TestExportCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void progressLabel_data();
    void progressLabel();
    void startConditionsAreCheckedBeforeAnyDialog_data();
    void startConditionsAreCheckedBeforeAnyDialog();
    void confirmationCanBeSilencedForGood();
    void exportWritesEverySelectedFile();
    void aFileThatFailsIsReportedAndTheRestWritten();

private:
    void importPhotos();
    ExportRunResult exportInto(const QString &destination);

    // One folder serves the whole run, so the tests use different names below it to keep their
    // files apart.
    QTemporaryDir folder;
    QString photos;
    std::unique_ptr<AppDelegate> delegate;
    // Fetched from the new delegate in init(), so it must not be used once cleanup() has reset
    // that delegate.
    MainWindowController *window = nullptr;
};

void TestExportCommand::initTestCase()
{
    TestEnvironment::isolatePaths();
    initAppGlobals();
    qRegisterMetaType<ExportRunResult>();
    QVERIFY(folder.isValid());
}

void TestExportCommand::init()
{
    // Named after the test function. The data rows of one function share the folder and write the
    // same three files again, which also restores a photo that was removed.
    photos = folder.filePath(QStringLiteral("photos-%1").arg(QTest::currentTestFunction()));
    QVERIFY(QDir().mkpath(photos));
    for (int i = 0; i < 3; ++i)
        QVERIFY(ImageFixtures::pattern(QSize(160, 120), QImage::Format_RGB32)
                    .save(QDir(photos).filePath(QStringLiteral("p%1.jpg").arg(i))));
    delegate = std::make_unique<AppDelegate>();
    delegate->applicationDidFinishLaunching();
    window = delegate->mainWindowController();
    // The setting can outlast a delegate, as the silencing test shows, so it is removed here to
    // let every test start with the confirmation switched on.
    delegate->appBaseInfo()->dictSettingGlobal().remove(QString::fromLatin1(ExportCommand::kSkipConfirmationKey));
}

void TestExportCommand::cleanup()
{
    // Order matters: the open dialogs are rejected first, then running work is waited for, and
    // only then is the delegate destroyed.
    for (QDialog *dialog : window->findChildren<QDialog *>())
        dialog->reject();
    QTRY_VERIFY(!window->bProcessing());
    delegate.reset();
}

void TestExportCommand::importPhotos()
{
    // The photos come in as a dropped folder. The import goes on after this call returns, so both
    // the end of processing and the canvas are waited for before anything is selected. A check
    // that fails in here leaves only this helper, not the calling test.
    window->draggedFilesWqDragDropView({photos});
    QTRY_VERIFY(!window->bProcessing());
    QTRY_VERIFY(window->currentCanvas() != nullptr);
    window->viewImageThumbnailList()->selectAll();
}

// Exports straight to the destination and returns what exportFinished carried. A refused start and
// a wait of more than 20 seconds both give a default result, so callers have to check the
// contents. The spy is made before the start, and wait() counts only signals that arrive while it
// waits, so the export has to finish after saveImage() has returned.
ExportRunResult TestExportCommand::exportInto(const QString &destination)
{
    QSignalSpy finished(&window->exportCommand(), &ExportCommand::exportFinished);
    if (!window->exportCommand().saveImage(destination))
        return {};
    if (!finished.wait(20000))
        return {};
    return finished.first().first().value<ExportRunResult>();
}

void TestExportCommand::progressLabel_data()
{
    // The values in the rows are converted to qsizetype by hand because each has to match the type
    // of its column exactly.
    QTest::addColumn<qsizetype>("done");
    QTest::addColumn<qsizetype>("total");
    QTest::addColumn<QString>("label");
    QTest::newRow("start") << qsizetype(0) << qsizetype(4) << QStringLiteral("0.0%");
    QTest::newRow("one of four") << qsizetype(1) << qsizetype(4) << QStringLiteral("25.0%");
    QTest::newRow("three of four") << qsizetype(3) << qsizetype(4) << QStringLiteral("75.0%");
    // 1 of 3 is 33.33 percent, which shows that the label keeps one decimal.
    QTest::newRow("one of three") << qsizetype(1) << qsizetype(3) << QStringLiteral("33.3%");
    // A total of zero must give a label too, so it cannot simply be used as a divisor.
    QTest::newRow("nothing to do") << qsizetype(0) << qsizetype(0) << QStringLiteral("0.0%");
}

void TestExportCommand::progressLabel()
{
    QFETCH(qsizetype, done);
    QFETCH(qsizetype, total);
    QFETCH(QString, label);
    QCOMPARE(ExportCommand::progressLabel(done, total), label);
}

void TestExportCommand::startConditionsAreCheckedBeforeAnyDialog_data()
{
    // The state is a keyword that the test turns into one obstacle to the export; the rest of the
    // setup stays ready to export, apart from the empty row, which imports nothing.
    QTest::addColumn<QString>("state");
    QTest::newRow("no image") << QStringLiteral("empty");
    QTest::newRow("no file selected") << QStringLiteral("unselected");
    QTest::newRow("collage output") << QStringLiteral("collage");
    QTest::newRow("another operation") << QStringLiteral("busy");
}

void TestExportCommand::startConditionsAreCheckedBeforeAnyDialog()
{
    QFETCH(QString, state);
    // Filled only in the busy row, where it stands for another operation holding the runner.
    OperationToken claim;
    if (state != QLatin1String("empty"))
        importPhotos();
    if (state == QLatin1String("unselected"))
        window->viewImageThumbnailList()->clearSelection();
    if (state == QLatin1String("collage")) {
        CollageBoardSetting setting = window->tavViewArtBoard()->collageBoardSetting();
        setting.setOutputType(OutputTypeCollage);
        window->tavViewArtBoard()->setCollageBoardSetting(setting);
    }
    if (state == QLatin1String("busy"))
        claim = window->operationRunner().claim();

    // The same refusal is checked at three levels: the reason is not empty, the menu path shows a
    // warning instead of a folder dialog, and a direct saveImage() with a valid folder writes
    // nothing.
    QVERIFY(!window->exportCommand().startRefusal().isEmpty());
    window->exportImages();
    QMessageBox *told = openDialog<QMessageBox>(window);
    QVERIFY(told != nullptr);
    QCOMPARE(told->icon(), QMessageBox::Warning);
    QCOMPARE(openDialog<QFileDialog>(window), nullptr);
    const QString destination = folder.filePath(QStringLiteral("refused-%1").arg(state));
    QVERIFY(QDir().mkpath(destination));
    QVERIFY(!window->exportCommand().saveImage(destination));
    QVERIFY(writtenFiles(destination).isEmpty());
    // The claim is kept until all checks are done. In the other rows the token is still the
    // default one, and the answer of release() is not looked at.
    window->operationRunner().release(claim);
}

void TestExportCommand::confirmationCanBeSilencedForGood()
{
    importPhotos();
    window->exportImages();
    QMessageBox *alert = openDialog<QMessageBox>(window);
    QVERIFY(alert != nullptr);
    QCOMPARE(alert->buttons().size(), 3);
    QPushButton *silence = nullptr;
    // The button is found by its exact text, so a change of the wording has to be made here as
    // well.
    for (QAbstractButton *button : alert->buttons())
        if (button->text() == QLatin1String("Confirm and do not show this dialog"))
            silence = qobject_cast<QPushButton *>(button);
    QVERIFY(silence != nullptr);
    silence->click();
    QFileDialog *panel = nullptr;
    // The folder dialog need not be open as soon as click() returns. The assignment sits inside
    // the macro so that each retry searches again.
    QTRY_VERIFY((panel = openDialog<QFileDialog>(window)) != nullptr);
    QCOMPARE(panel->windowTitle(), QStringLiteral("Choose Folder"));
    QCOMPARE(panel->fileMode(), QFileDialog::Directory);
    panel->reject();

    // Stored, so a second program start goes straight to the folder dialog as well.
    VoAppBaseInfo reread;
    QVERIFY(reread.dictSettingGlobal().value(QString::fromLatin1(ExportCommand::kSkipConfirmationKey)).toBool());
    // The rejected folder dialog has to be gone first, or the last check could find it instead of
    // a new one.
    QTRY_COMPARE(openDialog<QFileDialog>(window), nullptr);
    window->exportImages();
    QCOMPARE(openDialog<QMessageBox>(window), nullptr);
    QVERIFY(openDialog<QFileDialog>(window) != nullptr);
}

void TestExportCommand::exportWritesEverySelectedFile()
{
    importPhotos();
    const QString destination = folder.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(destination));
    const ExportRunResult result = exportInto(destination);
    QVERIFY(result.succeeded());
    QCOMPARE(writtenFiles(destination), QStringList({"p0.jpg", "p1.jpg", "p2.jpg"}));
    // The exported picture keeps the 160 by 120 pixels of its source.
    QCOMPARE(QImage(result.files.at(1).outputPath).size(), QSize(160, 120));
    QVERIFY(!window->bProcessing());
    // A run without failures ends without a message box.
    QCOMPARE(openDialog<QMessageBox>(window), nullptr);
}

void TestExportCommand::aFileThatFailsIsReportedAndTheRestWritten()
{
    importPhotos();
    const QString gone = QDir(photos).filePath(QStringLiteral("p1.jpg"));
    // Removed after the import, so the file is still listed and selected and fails only when the
    // export comes to it.
    QVERIFY(QFile::remove(gone));
    const QString destination = folder.filePath(QStringLiteral("partial"));
    QVERIFY(QDir().mkpath(destination));
    const ExportRunResult result = exportInto(destination);
    QCOMPARE(result.writtenCount(), 2);
    QCOMPARE(result.failures().size(), 1);
    QCOMPARE(writtenFiles(destination), QStringList({"p0.jpg", "p2.jpg"}));
    QMessageBox *report = openDialog<QMessageBox>(window);
    QVERIFY(report != nullptr);
    // Two files were written out of three selected, and the details name the full path of the one
    // that failed.
    QVERIFY(report->text().startsWith(QStringLiteral("2 of 3 images")));
    QVERIFY(report->detailedText().contains(gone));
}

QTEST_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
