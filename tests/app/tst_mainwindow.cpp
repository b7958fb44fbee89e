/*
 * Runs the whole program through AppDelegate and checks its main window from outside: column
 * layout, zoom, imports and the switch of the current image. The picture files are written once;
 * each test then starts a fresh program, and cleanup waits for a running operation to end before
 * the program is destroyed. Imports and full images finish in the background, so a test starts
 * one, polls bProcessing() or the size of cell 0's picture, and then compares the list, canvas and
 * board. A helper compares the board's frame with fittedBoardFrame(), whose results are checked
 * separately with fixed numbers.
 */
#include "app/AppDelegate.h"
#include "app/ArtBoardScrollView.h"
#include "app/ImportFileDialog.h"
#include "app/MainToolbar.h"
#include "app/MainWindowController.h"
#include "board/TavViewCollageBoard.h"
#include "board/TavViewCrop.h"
#include "canvas/HnTextView.h"
#include "canvas/ViewItem.h"
#include "canvas/WqWatermarkView.h"
#include "controls/EToolbarItem.h"
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqDragDropView.h"
#include "controls/WqProgressIndicator.h"
#include "framework/widgets/VoImageListView.h"
#include "framework/widgets/VoSplitView.h"
#include "panels/TavViewWatermarkInfo.h"
#include "panels/ViewImageSetting.h"
#include "panels/ViewTextPropertySetting.h"
#include "records/TavWatermarkTextProperty.h"
#include "records/AppGlobals.h"
#include "support/ImageFixtures.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

namespace {

QStringList listedPaths(const MainWindowController &window)
{
    QStringList paths;
    for (const auto &item : window.viewImageThumbnailList()->arrayImageFileInfo())
        paths.append(item->fileFullPath());
    return paths;
}

// Drops the paths on the view as a file manager does.
void dropPaths(QWidget *view, const QStringList &paths)
{
    // The events only point to this data, so it has to outlive both sendEvent() calls, which
    // return after the event was handled.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    const QPointF centre = QRectF(view->rect()).center();
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &enter);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &drop);
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void fittedBoardFrame_data();
    void fittedBoardFrame();
    void columnsTabsAndMinimumSize();
    void busyLiftsTheSplitViewOverTheProgressBar();
    void zoomScalesTheDesignViewAroundItsCentre_data();
    void zoomScalesTheDesignViewAroundItsCentre();
    void importRoutesReachTheImport_data();
    void importRoutesReachTheImport();
    void importShowsProgressThenTheFirstImage();
    void stopThenANewImportAtOnceNeverRunsTwo();
    void outletReachesTheVisibleItemOnly();
    void clickingAFileMakesItTheCurrentImage();
    void aFileWithoutPictureKeepsTheCurrentImage();
    void aWidePhotographIsFittedAtEveryZoom();

private:
    // The canvas size the board has, and the size of cell 0's picture.
    QSizeF canvasSize() const;
    QSize currentPictureSize() const;
    void verifyBoardFitted() const;

    QTemporaryDir folder;
    QString photos;
    QStringList photoFiles;
    QString more;
    QStringList moreFiles;
    QString notes;
    QString wide;
    QString broken;
    // Holds the program for the length of one test; window is fetched from it and must not be used
    // after cleanup() resets it.
    std::unique_ptr<AppDelegate> delegate;
    MainWindowController *window = nullptr;
};

void TestMainWindow::initTestCase()
{
    TestEnvironment::isolatePaths();
    initAppGlobals();
    QVERIFY(folder.isValid());
    photos = folder.filePath(QStringLiteral("photos"));
    more = folder.filePath(QStringLiteral("more"));
    QVERIFY(QDir().mkpath(photos));
    QVERIFY(QDir().mkpath(more));
    // The padded numbers make name order and number order the same, which the order checks rely
    // on. The widths run from 300 to 329, so at thumbnail width 200 the heights run from 100 down
    // to about 91.
    for (int i = 0; i < 30; ++i) {
        photoFiles.append(QDir(photos).filePath(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(ImageFixtures::pattern(QSize(300 + i, 150), QImage::Format_RGB32).save(photoFiles.last()));
    }
    for (int i = 0; i < 3; ++i) {
        moreFiles.append(QDir(more).filePath(QStringLiteral("m%1.jpg").arg(i)));
        QVERIFY(ImageFixtures::pattern(QSize(120, 160), QImage::Format_RGB32).save(moreFiles.last()));
    }
    notes = folder.filePath(QStringLiteral("notes.txt"));
    QVERIFY(ImageFixtures::writeBytes(notes, "no picture"));
    wide = folder.filePath(QStringLiteral("wide"));
    QVERIFY(QDir().mkpath(wide));
    // Four times as wide as high: the thumbnail becomes 200 by 50 and the board keeps the ratio 4.
    QVERIFY(ImageFixtures::pattern(QSize(8000, 2000), QImage::Format_RGB32)
                .save(QDir(wide).filePath(QStringLiteral("panorama.jpg"))));
    // Exists and has an image extension but cannot be decoded, which is a different failure from a
    // file that is missing.
    broken = folder.filePath(QStringLiteral("broken.jpg"));
    QVERIFY(ImageFixtures::writeBytes(broken, "\xff\xd8 not a picture"));
}

QSizeF TestMainWindow::canvasSize() const
{
    return window->tavViewArtBoard()->collageBoardSetting().sizeCanvas();
}

QSize TestMainWindow::currentPictureSize() const
{
    // Gives an invalid size while there is no cell, so callers can poll it before the first
    // picture has loaded.
    const QList<TavViewCrop *> &cells = window->tavViewArtBoard()->arrayObjects();
    return cells.isEmpty() ? QSize() : cells.first()->imageOrigin().size();
}

void TestMainWindow::verifyBoardFitted() const
{
    // The expected frame comes from the current canvas and design view sizes, so the check fits
    // whatever zoom the test has set.
    QCOMPARE(window->tavViewArtBoard()->frame(),
             MainWindowController::fittedBoardFrame(canvasSize(), window->viewPanelDesign()->frame().size()));
}

void TestMainWindow::init()
{
    // The program as it starts, menus and all.
    delegate = std::make_unique<AppDelegate>();
    delegate->applicationDidFinishLaunching();
    window = delegate->mainWindowController();
    window->resize(1400, 800);
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestMainWindow::cleanup()
{
    // A test may end with work still running, and the delegate is destroyed only once the window
    // is idle again. A claimed token that was never released would make this time out.
    QTRY_VERIFY(!window->bProcessing());
    delegate.reset();
}

void TestMainWindow::fittedBoardFrame_data()
{
    QTest::addColumn<QSizeF>("canvas");
    QTest::addColumn<QSizeF>("design");
    QTest::addColumn<QRectF>("board");
    // The smaller of the two scales wins: 1000/2000 = 0.5 against 800/1000 = 0.8 gives 1000 by
    // 500, and half of the 300 left over puts y at 150.
    QTest::newRow("wide canvas") << QSizeF(2000, 1000) << QSizeF(1000, 800) << QRectF(0, 150, 1000, 500);
    // Here the height decides: 800/2000 = 0.4 gives 400 by 800, with 600 left over in width and so
    // x at 300.
    QTest::newRow("tall canvas") << QSizeF(1000, 2000) << QSizeF(1000, 800) << QRectF(300, 0, 400, 800);
    QTest::newRow("zoomed five times") << QSizeF(2000, 1000) << QSizeF(5000, 4000) << QRectF(0, 750, 5000, 2500);
    QTest::newRow("same ratio") << QSizeF(500, 400) << QSizeF(1000, 800) << QRectF(0, 0, 1000, 800);
    // A canvas without a usable size cannot give a scale, so the board falls back to the whole
    // design view.
    QTest::newRow("canvas of no height") << QSizeF(2000, 0) << QSizeF(1000, 800) << QRectF(0, 0, 1000, 800);
    QTest::newRow("canvas not a number") << QSizeF(qQNaN(), 10) << QSizeF(1000, 800) << QRectF(0, 0, 1000, 800);
    QTest::newRow("empty design view") << QSizeF(2000, 1000) << QSizeF(0, 0) << QRectF(0, 0, 0, 0);
}

void TestMainWindow::fittedBoardFrame()
{
    QFETCH(QSizeF, canvas);
    QFETCH(QSizeF, design);
    QFETCH(QRectF, board);
    QCOMPARE(MainWindowController::fittedBoardFrame(canvas, design), board);
}

void TestMainWindow::columnsTabsAndMinimumSize()
{
    const QWidget *content = window->centralWidget();
    QCOMPARE(window->viewImageThumbnailList()->width(), 200);
    QCOMPARE(window->viewTabBaseView()->width(), 200);
    // 400 is the width of the two side columns of 200 each; the middle column gets what these and
    // the two split handles leave.
    QCOMPARE(window->viewScrollBaseView()->width(),
             content->width() - 400 - 2 * window->splitViewMain()->handleWidth());
    QCOMPARE(WidgetFrame::frame(window->scrollArtBoardContainer()),
             QRectF(QPointF(0, 0), QSizeF(window->viewScrollBaseView()->size())));
    QCOMPARE(window->tabPanelView()->width(), 200);
    // Both scroll views are framed in dim gray, whatever colour their own foreground takes.
    for (QWidget *framed : {static_cast<QWidget *>(window->viewImageThumbnailList()),
                            static_cast<QWidget *>(window->scrollArtBoardContainer())}) {
        // Two pixels are sampled at half height on the left edge, so the frame must be at least
        // two pixels thick there.
        const QImage shot = framed->grab().toImage();
        QCOMPARE(shot.pixel(0, shot.height() / 2), colorDimGray().toQColor().rgb());
        QCOMPARE(shot.pixel(1, shot.height() / 2), colorDimGray().toQColor().rgb());
    }
    QCOMPARE(window->tabPanelView()->count(), 2);
    QCOMPARE(window->tabPanelView()->tabText(0), QStringLiteral("Properties"));
    QCOMPARE(window->tabPanelView()->tabText(1), QStringLiteral("   Output  "));
    QCOMPARE(window->tabPanelView()->widget(0), window->viewTextPropertySetting());
    QCOMPARE(window->tabPanelView()->widget(1), static_cast<QWidget *>(window->viewImageSetting()));

    // A wider window widens the middle column only; it never gets narrower than 1200 by 400.
    window->resize(1800, 900);
    QTRY_COMPARE(window->viewScrollBaseView()->width(),
                 content->width() - 400 - 2 * window->splitViewMain()->handleWidth());
    QCOMPARE(window->viewImageThumbnailList()->width(), 200);
    window->resize(800, 300);
    QCOMPARE(window->size(), QSize(1200, 400));
}

void TestMainWindow::busyLiftsTheSplitViewOverTheProgressBar()
{
    const QWidget *content = window->centralWidget();
    const QRectF whole(QPointF(0, 0), QSizeF(content->size()));
    QCOMPARE(WidgetFrame::frame(window->splitViewMain()), whole);
    QCOMPARE(WidgetFrame::frame(window->progressProcessing()), QRectF(0, 0, whole.width(), 2));

    // Claiming the runner by hand makes the window busy without a real export. The same token has
    // to be released, or cleanup() would wait for an idle window in vain.
    const OperationToken exportRunning = window->operationRunner().claim();
    QVERIFY(window->bProcessing());
    // WidgetFrame counts y upwards from the bottom edge, so raising the split view by 2 gives y =
    // 2 here, while its Qt geometry ends 2 pixels above the bottom.
    QCOMPARE(WidgetFrame::frame(window->splitViewMain()), whole.translated(0, 2));
    // The bar's 2 points along the bottom edge are uncovered.
    QCOMPARE(window->splitViewMain()->geometry().bottom() + 1, content->height() - 2);
    QCOMPARE(window->progressProcessing()->geometry().top(), content->height() - 2);

    QVERIFY(window->operationRunner().release(exportRunning));
    QCOMPARE(WidgetFrame::frame(window->splitViewMain()), whole);
}

void TestMainWindow::zoomScalesTheDesignViewAroundItsCentre_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("byTheUser");
    QTest::newRow("1") << 1.0 << false;
    QTest::newRow("2.5") << 2.5 << false;
    QTest::newRow("5, the slider's End key") << 5.0 << true;
}

void TestMainWindow::zoomScalesTheDesignViewAroundItsCentre()
{
    QFETCH(double, zoom);
    QFETCH(bool, byTheUser);
    // The End key goes through the slider's own change handling, while a value set in code is
    // followed by an explicit initSubView() to lay the views out.
    if (byTheUser) {
        QTest::keyClick(window->sliderZoomCanvas(), Qt::Key_End);
    } else {
        window->sliderZoomCanvas()->setDoubleValue(zoom);
        window->initSubView();
    }
    QCOMPARE(window->zoomFactor(), zoom);
    ArtBoardScrollView *scroll = window->scrollArtBoardContainer();
    const QSizeF visible = scroll->visibleSize();
    QCOMPARE(window->viewPanelDesign()->frame(), QRectF(QPointF(0, 0), visible * zoom));
    const QPointF shownCentre = scroll->mapToScene(QRectF(scroll->viewport()->rect()).center().toPoint());
    const QPointF designCentre = QRectF(QPointF(0, 0), visible * zoom).center();
    // Scrolling works in whole pixels, so the centre may be off by up to one point. At zoom 2.5 a
    // visible width of 1000 gives a design width of 2500, with its centre at 1250.
    QVERIFY(qAbs(shownCentre.x() - designCentre.x()) <= 1.0);
    QVERIFY(qAbs(shownCentre.y() - designCentre.y()) <= 1.0);
}

void TestMainWindow::importRoutesReachTheImport_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("menu") << QStringLiteral("menu");
    QTest::newRow("import icon clicked") << QStringLiteral("click");
    QTest::newRow("dropped on the import icon") << QStringLiteral("drop");
}

void TestMainWindow::importRoutesReachTheImport()
{
    QFETCH(QString, route);
    if (route == QLatin1String("drop")) {
        // A drop of nothing importable reaches no one.
        dropPaths(window->viewImportFile(), {notes});
        QVERIFY(!window->bProcessing());
        // The text file in a mixed drop is left out and the folder is read, so the result equals
        // that of the other routes.
        dropPaths(window->viewImportFile(), {notes, more});
    } else {
        if (route == QLatin1String("menu"))
            window->mainMenu().menuItemImport()->trigger();
        else
            QTest::mouseClick(window->viewImportFile(), Qt::LeftButton);
        ImportFileDialog *dialog = window->importFileDialog();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        dialog->setDirectory(folder.path());
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // Quotes are the form in which the dialog takes several names. Here the one name is a
        // folder, and accepting it hands the folder over for import.
        name->setText(QStringLiteral("\"more\""));
        dialog->accept();
    }
    // No polling here: the window has to be busy by the time accept() or the drop returns.
    QVERIFY(window->bProcessing());
    QTRY_VERIFY(!window->bProcessing());
    QStringList expected;
    for (const QString &file : std::as_const(moreFiles))
        expected.append(QFileInfo(file).canonicalFilePath());
    // The dialog resolves links in the paths it returns, whereas a drop may keep them as given, so
    // both lists are made canonical before comparing.
    QStringList listed;
    for (const QString &path : listedPaths(*window))
        listed.append(QFileInfo(path).canonicalFilePath());
    QCOMPARE(listed, expected);
}

void TestMainWindow::importShowsProgressThenTheFirstImage()
{
    // What the bar shows as each batch of thumbnails reaches the list.
    QList<double> progress;
    connect(window->viewImageThumbnailList()->model(), &QAbstractItemModel::rowsInserted, this,
            [&] { progress.append(window->progressProcessing()->doubleValue()); });
    window->draggedFilesWqDragDropView({photos});
    QVERIFY(window->bProcessing());
    QCOMPARE(WidgetFrame::frame(window->splitViewMain()).y(), 2.0);
    QTRY_VERIFY(!window->bProcessing());
    QCOMPARE(listedPaths(*window), photoFiles);
    QVERIFY(!progress.isEmpty());
    QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
    // When the last rows arrive the bar stands at the last file's index, 29, over the 30 files, so
    // it is not full yet.
    QCOMPARE(progress.last(), 29.0 / 30.0);
    // Thumbnails are scaled to width 200: a 300 by 150 picture gives height 100, the highest of
    // the set.
    for (const auto &item : window->viewImageThumbnailList()->arrayImageFileInfo())
        QVERIFY(item->imageThumbnail().width() == 200 && item->imageThumbnail().height() < 101);
    // The end of the import resets the bar and lowers the split view over it again.
    QCOMPARE(window->progressProcessing()->doubleValue(), 0.0);
    QCOMPARE(WidgetFrame::frame(window->splitViewMain()).y(), 0.0);
}

void TestMainWindow::stopThenANewImportAtOnceNeverRunsTwo()
{
    window->draggedFilesWqDragDropView({photos});
    QVERIFY(window->bProcessing());
    window->stopOperation();
    // The stopped import still holds the runner until its own end: the new one is refused.
    window->draggedFilesWqDragDropView({more});
    QTRY_VERIFY(!window->bProcessing());
    // How many files got in before the stop depends on timing, so only the order is fixed: the
    // list must be the first n photos. A file from the refused import would break that match.
    const QStringList stopped = listedPaths(*window);
    QCOMPARE(stopped, photoFiles.mid(0, stopped.size()));

    window->draggedFilesWqDragDropView({more});
    QVERIFY(window->bProcessing());
    QTRY_VERIFY(!window->bProcessing());
    QCOMPARE(listedPaths(*window), stopped + moreFiles);
}

void TestMainWindow::outletReachesTheVisibleItemOnly()
{
    EToolbarItem *exportItem = window->mainToolbar()->item(QStringLiteral("saveTo"));
    QSignalSpy clicked(exportItem, &QAction::triggered);
    QAction *save = window->mainMenu().menuItemSave();
    QVERIFY(!save->isEnabled());

    window->draggedFilesWqDragDropView({more});
    QTRY_VERIFY(!window->bProcessing());
    // The export item waits for the first picture's cell.
    QTRY_VERIFY(window->currentCell() != nullptr);
    window->viewImageThumbnailList()->selectAll();
    QVERIFY(save->isEnabled());
    // The call is passed on to the visible item and fires it once. With the item hidden, the
    // second call leaves the count at 1.
    window->outletToolbarItemClicked(QStringLiteral("saveTo"));
    QCOMPARE(clicked.size(), 1);
    window->mainToolbar()->setItemShown(QStringLiteral("saveTo"), false);
    window->outletToolbarItemClicked(QStringLiteral("saveTo"));
    QCOMPARE(clicked.size(), 1);
    // The toolbar stores hidden items in the settings, so without this the next program start
    // could come up without its export item.
    window->mainToolbar()->setItemShown(QStringLiteral("saveTo"), true);
    QCOMPARE(window->visibleToolbarItem(QStringLiteral("importFile"))->view(),
             static_cast<QWidget *>(window->viewImportFile()));
}

void TestMainWindow::clickingAFileMakesItTheCurrentImage()
{
    // Puts the panorama in list row 0 and m0, m1 and m2 in rows 1 to 3.
    window->draggedFilesWqDragDropView({wide, more});
    QTRY_VERIFY(!window->bProcessing());
    // The first file of an import into an empty board makes cell 0.
    QTRY_COMPARE(currentPictureSize(), QSize(8000, 2000));
    QCOMPARE(canvasSize(), QSizeF(8000, 2000));
    QCOMPARE(window->tavViewArtBoard()->arrayObjects().size(), 1);
    QCOMPARE(window->viewImageSetting()->arrayObjects().size(), 1);
    verifyBoardFitted();
    TavViewCrop *cell = window->tavViewArtBoard()->arrayObjects().first();
    QCOMPARE(window->currentCell(), cell);
    WqWatermarkView *canvas = window->currentCanvas();
    QCOMPARE(canvas, cell->viewWatermark());
    // The Output tab's editor shows a copy of the new cell's record, never the record itself.
    TavViewWatermarkInfo *editor = window->viewWatermarkPropertySetting();
    QVERIFY(editor);
    QCOMPARE(editor->parentWidget(), window->viewImageSetting()->viewPanelDesign());
    QVERIFY(editor->tavWatermarkTextProperty());
    QVERIFY(editor->tavWatermarkTextProperty().get() != &cell->canvasWatermarkProperty());
    QCOMPARE(editor->tavWatermarkTextProperty()->watermarkContent(), cell->canvasWatermarkProperty().watermarkContent());
    // Marks the canvas, so that the checks after the click can show that the new picture replaced
    // only the image and kept this object.
    canvas->addText(QStringLiteral("Mark"), QPointF(10, 10), ObjectTypeText);

    VoImageListView *list = window->viewImageThumbnailList();
    // Item views take mouse events on their viewport. Row 2 is m1.jpg, since the panorama has row
    // 0, hence moreFiles.at(1) below.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(2, 0)).center());
    QTRY_COMPARE(currentPictureSize(), QSize(120, 160));
    QCOMPARE(canvasSize(), QSizeF(120, 160));
    const QList<TavViewCrop *> &cells = window->tavViewArtBoard()->arrayObjects();
    QCOMPARE(cells.size(), 1);
    QCOMPARE(cells.first()->viewWatermark(), canvas);
    QCOMPARE(canvas->arrayTextContent().size(), qsizetype(1));
    QCOMPARE(cells.first()->imageSetting().fileFullPath(), moreFiles.at(1));
    verifyBoardFitted();
}

void TestMainWindow::aFileWithoutPictureKeepsTheCurrentImage()
{
    window->showFullImage(moreFiles.first());
    QTRY_COMPARE(currentPictureSize(), QSize(120, 160));
    // Created after the first picture has loaded, so it counts only failures from the two paths
    // below.
    QSignalSpy failed(window, &MainWindowController::fullImageFailed);
    const QString gone = folder.filePath(QStringLiteral("gone.png"));
    for (const QString &path : {broken, gone}) {
        window->showFullImage(path);
        // The broken file comes first and the missing one second, so the spy has 1 and then 2
        // signals. Waiting for the signal makes the checks below see the state after the failure.
        QTRY_COMPARE(failed.size(), path == broken ? 1 : 2);
        QCOMPARE(failed.last().at(0).toString(), path);
        QCOMPARE(currentPictureSize(), QSize(120, 160));
        QCOMPARE(canvasSize(), QSizeF(120, 160));
        QCOMPARE(window->tavViewArtBoard()->arrayObjects().first()->imageSetting().fileFullPath(), moreFiles.first());
    }
}

void TestMainWindow::aWidePhotographIsFittedAtEveryZoom()
{
    window->draggedFilesWqDragDropView({wide});
    QTRY_VERIFY(!window->bProcessing());
    QCOMPARE(window->viewImageThumbnailList()->arrayImageFileInfo().first()->imageThumbnail().size(), QSize(200, 50));
    QTRY_COMPARE(currentPictureSize(), QSize(8000, 2000));
    for (const double zoom : {1.0, 3.0, 5.0}) {
        window->sliderZoomCanvas()->setDoubleValue(zoom);
        window->initSubView();
        verifyBoardFitted();
        const QRectF board = window->tavViewArtBoard()->frame();
        // The picture is wider in proportion than the design view, so the width decides the scale
        // at each zoom: the board fills the whole width and its height is a quarter of that.
        QCOMPARE(board.width(), window->viewPanelDesign()->frame().width());
        QCOMPARE(board.width() / board.height(), 4.0);
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
