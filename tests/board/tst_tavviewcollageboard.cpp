/*
 * Checks the collage board by itself: adding and removing cells, selection, dragging, pinching,
 * snapping and automatic layout. Every test but the first builds a BoardScene, which puts a board
 * into a scene with a recorder in the window's place, then acts on the board and reads back cell
 * frames and recorded selections. Frames have y growing upwards, so a y of 0 is the panel's bottom
 * edge. Operations that take progress and completion blocks are run on a worker thread while the
 * main thread goes on handling events. A removed cell is deleted only when posted events are
 * delivered, so tests that follow one to its end hold it in a QPointer.
 */
#include "board/BoardAutoLayout.h"
#include "board/TavViewCollageBoard.h"
#include "board/TavViewCrop.h"
#include "canvas/EdgeDragGeometry.h"
#include "canvas/TavViewMouseLighted.h"
#include "canvas/WqWatermarkView.h"
#include "imaging/BivoMath.h"
#include "platform/MainThread.h"
#include "support/BoardDelegateRecorder.h"
#include "support/ImageFixtures.h"
#include "support/SceneDriver.h"
#include "support/WorkerThread.h"

#include <QGraphicsScene>
#include <QPointer>
#include <QtTest>

#include <limits>

using RectList = QList<QRectF>;
using FractionList = QList<double>;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Every ordered comparison with NaN is false, so a check for a ratio of 0 or less would let it
// pass; refusing it takes a check of its own.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A board at the top of a scene, with a recorder standing for the window.
struct BoardScene
{
    // The scene rectangle and the board share origin and size. The scene owns the board once it is
    // added.
    explicit BoardScene(const QSizeF &size = QSizeF(600, 400)) : scene(QRectF(QPointF(0, 0), size))
    {
        board = new TavViewCollageBoard(QRectF(QPointF(0, 0), size));
        scene.addItem(board);
        board->setDelegateTavViewCollageBoard(&window);
    }
    // Delivers pending deletions while the scene, the board and the recorder are all still alive.
    ~BoardScene() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Adds a cell on top of the others, already selected. With no frame given it keeps the full
    // board that addImageFile assigns; a given frame is set afterwards and survives later calls,
    // because adding a cell does not lay out the others.
    TavViewCrop *addCell(const QRectF &frame = QRectF(), const QSize &picture = QSize(40, 30))
    {
        TavViewCrop *cell = board->addImageFile(ImageFixtures::pattern(picture),
                                                QStringLiteral("/nowhere/%1.png").arg(board->arrayObjects().size()),
                                                QSizeF(picture));
        if (!frame.isNull())
            cell->setFrame(frame);
        return cell;
    }
    // The gesture handlers take scene points, while the tests state theirs in the board's or a
    // cell's own coordinates.
    QPointF scenePoint(const ViewItem *view, const QPointF &point) const { return view->convertPointToScene(point); }
    // Lists the frames in the board's order, bottom cell first, so expected lists must be written
    // in the order the cells were added.
    RectList frames() const
    {
        RectList frames;
        for (const TavViewCrop *cell : board->arrayObjects())
            frames.append(cell->frame());
        return frames;
    }

    QGraphicsScene scene;
    TavViewCollageBoard *board;
    BoardDelegateRecorder window;
};

// The setter takes a whole record, so the current one is copied and only its canvas size changed.
void setCanvasSize(TavViewCollageBoard *board, const QSizeF &size)
{
    CollageBoardSetting setting = board->collageBoardSetting();
    setting.setSizeCanvas(size);
    board->setCollageBoardSetting(setting);
}

// What a worker operation handed its blocks, on the worker.
struct BlockRecord
{
    // Also serves as the call counter: its size before an append is the index of the current
    // progress call.
    FractionList fractions;
    // The number of cells on the board at each progress call of a clear.
    QList<qsizetype> cellsLeft;
    int completions = 0;
    bool completedOnWorker = false;
    bool progressOnWorker = false;
    // Index, counted from 0, of the progress call that asks to stop. The default of -1 equals no
    // list size, so such a run is never stopped.
    int stopAtCall = -1;
};

} // namespace

// A slot whose name ends in _data is no test itself. Qt Test calls it to fill the rows for the
// slot of the same name, which then runs once per row and reads its values with QFETCH.
class TestTavViewCollageBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneImageShowsOneCellFillingTheBoard();
    void pictureWithoutAreaMakesNoCell_data();
    void pictureWithoutAreaMakesNoCell();
    void canvasFrameFollowsTheSetting_data();
    void canvasFrameFollowsTheSetting();
    void selectionCommandsReportTheSelection();
    void addedWidthFallsWithTheCount();
    void cellsScaleByTheLastResize_data();
    void cellsScaleByTheLastResize();
    void panMovesTheSelectionAndSnaps();
    void pinchScalesAboutThePointAndSnaps();
    void pinchOnASmallCellOnlyGrows_data();
    void pinchOnASmallCellOnlyGrows();
    void pinchOnSelectedCellsReportsTheGesturedOne();
    void handleDragEndSnapsTheDraggedEdge();
    void layoutPlacesTheListedCells_data();
    void layoutPlacesTheListedCells();
    void layoutRefusesWhatItCannotPlace_data();
    void layoutRefusesWhatItCannotPlace();
    void layoutPlacementsAreDroppedAfterAClear();
    void wholeBoardGridIsAppliedAtOnce();
    void removingOneCell_data();
    void removingOneCell();
    void clearingFromAWorker_data();
    void clearingFromAWorker();
};

// Follows a single cell from being added, through the three ways of fitting its picture, to a
// resize of the board.
void TestTavViewCollageBoard::oneImageShowsOneCellFillingTheBoard()
{
    // Made without a frame: the 600 by 400 comes from the host that shows it.
    auto *board = new TavViewCollageBoard;
    SceneDriver host(QSize(600, 400), board);
    BoardDelegateRecorder window;
    board->setDelegateTavViewCollageBoard(&window);
    setCanvasSize(board, QSizeF(3000, 2000));
    const QImage picture = ImageFixtures::pattern(QSize(400, 100));

    TavViewCrop *cell = board->addImageFile(picture, QStringLiteral("/pictures/wide.png"), QSizeF(400, 100));
    QVERIFY(cell != nullptr);
    QCOMPARE(board->arrayObjects(), QList<TavViewCrop *>{cell});
    QCOMPARE(board->getSelectedImages(), QList<TavViewCrop *>{cell});
    QCOMPARE(cell->frame(), QRectF(0, 0, 600, 400));
    QCOMPARE(cell->imageSetting().fileFullPath(), QStringLiteral("/pictures/wide.png"));
    // The cell covers the whole board, so its output covers the whole canvas.
    QCOMPARE(cell->imageSetting().sizeOutput(), QSizeF(3000, 2000));
    QCOMPARE(cell->imageOrigin(), picture);
    QCOMPARE(cell->imageViewToCrop()->image(), picture);
    QVERIFY(!cell->imageViewToCrop()->allowDrop());
    // Adding a cell selects it without telling the window.
    QVERIFY(window.events.isEmpty());

    // The default display type crops: the 4:1 picture covers the board's height.
    QCOMPARE(cell->imageViewToCrop()->frame(), QRectF(-500, 0, 1600, 400));
    // imageSetting() gives access to the cell's live record, so a separate copy is edited and
    // handed back through the setter, which fits the picture again.
    ImageSetting setting = cell->imageSetting().copy();
    setting.setImageDisplayType(ImageDisplayTypeProportion);
    cell->setImageSetting(setting);
    // The whole picture must fit: 600 / 400 gives a scale of 1.5, so it is 600 by 150 with (400 -
    // 150) / 2 = 125 above and below. Cropping scaled by 400 / 100 = 4 instead, to 1600 by 400,
    // with (600 - 1600) / 2 = -500 on the left.
    QCOMPARE(cell->imageViewToCrop()->frame(), QRectF(0, 125, 600, 150));
    setting.setImageDisplayType(ImageDisplayTypeFullfill);
    cell->setImageSetting(setting);
    // This type stretches each side separately, so the 4:1 shape is lost.
    QCOMPARE(cell->imageViewToCrop()->frame(), QRectF(0, 0, 600, 400));

    // The canvas lies over the whole picture and takes the pointer anywhere on it.
    QCOMPARE(cell->viewWatermark()->frame(), QRectF(0, 0, 600, 400));
    QCOMPARE(board->hitTest(QPointF(300, 200)), cell->viewWatermark());
    // A point one unit from two edges, to show that the canvas reaches into the corner.
    QCOMPARE(board->hitTest(QPointF(1, 399)), cell->viewWatermark());

    // The window resizes the board to another canvas's aspect; the cell follows.
    host.resize(300, 300);
    QCOMPARE(board->frame(), QRectF(0, 0, 300, 300));
    QCOMPARE(cell->frame(), QRectF(0, 0, 300, 300));
    QCOMPARE(cell->viewWatermark()->frame(), QRectF(0, 0, 300, 300));
    // The ratio is new size over old size for each side: 300 / 600 and 300 / 400.
    // relayerAllSubviewAdapingForParentView scales the cells by it.
    QCOMPARE(board->zoomRatio(), QSizeF(0.5, 0.75));
}

// QImage makes a null image when either side is 0, so the board meets a null picture in all three
// rows.
void TestTavViewCollageBoard::pictureWithoutAreaMakesNoCell_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::newRow("none") << QImage();
    QTest::newRow("no width") << QImage(0, 100, QImage::Format_ARGB32);
    QTest::newRow("no height") << QImage(100, 0, QImage::Format_ARGB32);
}

// The size passed along, 100 by 100, is valid, so the refusal must come from the picture. The cell
// added before shows that the list is left as it was.
void TestTavViewCollageBoard::pictureWithoutAreaMakesNoCell()
{
    QFETCH(QImage, picture);
    BoardScene s;
    s.addCell();
    QCOMPARE(s.board->addImageFile(picture, QStringLiteral("/nowhere/x.png"), QSizeF(100, 100)), nullptr);
    QCOMPARE(s.board->arrayObjects().size(), 1);
}

// The border is half the percentage of the shorter side: 2 percent of 500 is 10, and half of that
// is 5.
void TestTavViewCollageBoard::canvasFrameFollowsTheSetting_data()
{
    QTest::addColumn<double>("widthCanvasFrame");
    QTest::addColumn<double>("borderWidth");
    QTest::newRow("2 percent") << 2.0 << 5.0;
    QTest::newRow("none") << 0.0 << 0.0;
}

void TestTavViewCollageBoard::canvasFrameFollowsTheSetting()
{
    QFETCH(double, widthCanvasFrame);
    QFETCH(double, borderWidth);
    // The sides differ so that the result shows which one the width is taken from: 1000 would give
    // 10 instead of 5.
    BoardScene s(QSizeF(1000, 500));
    CollageBoardSetting setting = s.board->collageBoardSetting();
    setting.setWidthCanvasFrame(widthCanvasFrame);
    setting.setColorCanvasFrame(RgbaColor(1, 0, 0, 1));
    setting.setColorCanvasBackground(RgbaColor(0, 0, 1, 0.5));
    s.board->setCollageBoardSetting(setting);
    QCOMPARE(s.board->layerBorderWidth(), borderWidth);
    QCOMPARE(s.board->layerBorderColor(), RgbaColor(1, 0, 0, 1));
    QCOMPARE(s.board->layerBackgroundColor(), RgbaColor(0, 0, 1, 0.5));
    // The border takes no room from the design panel, which still covers the whole board.
    QCOMPARE(s.board->viewPanelDesign()->frame(), QRectF(0, 0, 1000, 500));
}

// Despite their names, deselectAllImage and unselectAllImage differ: the first inverts the
// selection, the second clears it.
void TestTavViewCollageBoard::selectionCommandsReportTheSelection()
{
    BoardScene s;
    s.board->selectAllImage();
    // A board without cells still reports, with an empty list.
    QCOMPARE(s.window.selections, QList<QList<TavViewCrop *>>{{}});

    TavViewCrop *first = s.addCell();
    TavViewCrop *second = s.addCell();
    second->setBSelected(false);
    s.board->deselectAllImage();
    // Only the first cell was selected before the call, and only the second is after it.
    QCOMPARE(s.board->getSelectedImages(), QList<TavViewCrop *>{second});
    QCOMPARE(s.window.selections.last(), QList<TavViewCrop *>{second});
    s.board->selectAllImage();
    QCOMPARE(s.window.selections.last(), (QList<TavViewCrop *>{first, second}));
    s.board->unselectAllImage();
    QCOMPARE(s.window.selections.last(), QList<TavViewCrop *>{});
    // Four commands were given, so exactly four reports must have arrived, each naming this board.
    QCOMPARE(s.window.boards, QList<TavViewCollageBoard *>(4, s.board));
}

// The width limit for new pictures starts at 1650 and shrinks slowly as cells are added. A picture
// already below it keeps its own size.
void TestTavViewCollageBoard::addedWidthFallsWithTheCount()
{
    BoardScene s;
    QCOMPARE(s.board->calculateCurrentAddedImageMaxWidth(), 1650.0);
    for (int i = 0; i < 10; ++i)
        s.addCell();
    // Compared as a whole number of hundredths, 1646.02, so that digits beyond the second decimal
    // do not matter.
    QCOMPARE(qRound(s.board->calculateCurrentAddedImageMaxWidth() * 100), 164602);
    const QImage picture = ImageFixtures::pattern(QSize(64, 48));
    QCOMPARE(s.board->calculateCurrentAddedImageMaxSize(picture), QSizeF(64, 48));
}

// The zoom of 2 by 0.5 applies to position and size alike: 10, 20, 100, 50 becomes 20, 10, 200,
// 25. Fractions are the cell's index over the count, so two cells give 0 and 0.5 and 1 is never
// reported. Stopping at the first call still leaves the first cell scaled.
void TestTavViewCollageBoard::cellsScaleByTheLastResize_data()
{
    QTest::addColumn<int>("stopAtCall");
    QTest::addColumn<RectList>("expected");
    QTest::addColumn<FractionList>("fractions");
    QTest::newRow("all") << -1 << RectList{QRectF(20, 10, 200, 25), QRectF(0, 100, 60, 20)}
                         << FractionList{0.0, 0.5};
    QTest::newRow("stopped at once") << 0 << RectList{QRectF(20, 10, 200, 25), QRectF(0, 200, 30, 40)}
                                     << FractionList{0.0};
}

void TestTavViewCollageBoard::cellsScaleByTheLastResize()
{
    QFETCH(int, stopAtCall);
    QFETCH(RectList, expected);
    QFETCH(FractionList, fractions);
    BoardScene s;
    s.addCell(QRectF(10, 20, 100, 50));
    s.addCell(QRectF(0, 200, 30, 40));
    // Set by hand in place of a real resize, so the board itself stays at 600 by 400.
    s.board->setZoomRatio(QSizeF(2, 0.5));

    BlockRecord record;
    record.stopAtCall = stopAtCall;
    WorkerThread::runWhileSpinning([&] {
        s.board->relayerAllSubviewAdapingForParentView(
            [&](double fraction, bool *stop) {
                *stop = record.fractions.size() == record.stopAtCall;
                // Appended after the comparison, so that the size compared is the index of this
                // call.
                record.fractions.append(fraction);
            },
            [&] { ++record.completions; });
    });
    QCOMPARE(s.frames(), expected);
    QCOMPARE(record.fractions, fractions);
    // The completion block runs once even when the run was stopped early.
    QCOMPARE(record.completions, 1);
}

// Drags one cell alone and then together with a second, and checks that the snap at the end of the
// gesture moves the whole selection by the same amount.
void TestTavViewCollageBoard::panMovesTheSelectionAndSnaps()
{
    BoardScene s;
    TavViewCrop *fixed = s.addCell(QRectF(0, 0, 100, 100));
    TavViewCrop *moved = s.addCell(QRectF(200, 50, 100, 100));
    TavViewCrop *follower = s.addCell(QRectF(300, 300, 50, 50));
    fixed->setBSelected(false);
    follower->setBSelected(false);

    // Alone: grabbed at its centre and let go with its left edge 3 points right of the
    // fixed cell's right edge, it snaps onto that edge.
    s.board->handlePanGestureImageView(moved, GestureState::Began, s.scenePoint(s.board, QPointF(250, 100)));
    s.board->handlePanGestureImageView(moved, GestureState::Changed, s.scenePoint(s.board, QPointF(153, 120)));
    // The pointer went from 250, 100 to 153, 120, a move of -97 and +20, so 200, 50 becomes 103,
    // 70. Nothing snaps while the drag is going on.
    QCOMPARE(moved->frame(), QRectF(103, 70, 100, 100));
    s.board->handlePanGestureImageView(moved, GestureState::Ended, s.scenePoint(s.board, QPointF(153, 120)));
    QCOMPARE(moved->frame(), QRectF(100, 70, 100, 100));
    // The follower is not selected yet, so neither the drag nor the snap touches it.
    QCOMPARE(follower->frame(), QRectF(300, 300, 50, 50));

    // Selected: the rest of the selection moves with it and follows the snap, here 3 points
    // down onto the panel's bottom edge.
    follower->setBSelected(true);
    s.board->handlePanGestureImageView(moved, GestureState::Began, s.scenePoint(s.board, QPointF(150, 120)));
    s.board->handlePanGestureImageView(moved, GestureState::Changed, s.scenePoint(s.board, QPointF(150, 53)));
    // The pointer went down by 67, so the follower drops from 300 to 233 and the dragged cell from
    // 70 to 3.
    QCOMPARE(follower->frame(), QRectF(300, 233, 50, 50));
    s.board->handlePanGestureImageView(moved, GestureState::Ended, s.scenePoint(s.board, QPointF(150, 53)));
    QCOMPARE(moved->frame(), QRectF(100, 0, 100, 100));
    // The dragged cell snaps from 3 to 0, and the same -3 takes the follower from 233 to 230
    // although no edge lies near it. This keeps the distances within the selection.
    QCOMPARE(follower->frame(), QRectF(300, 230, 50, 50));
    QCOMPARE(fixed->frame(), QRectF(0, 0, 100, 100));

    // A view that is no cell of the board moves nothing.
    ViewItem stranger(QRectF(0, 0, 10, 10));
    s.board->handlePanGestureImageView(&stranger, GestureState::Began, QPointF());
    s.board->handlePanGestureImageView(&stranger, GestureState::Changed, QPointF(50, 50));
    QCOMPARE(s.frames(), (RectList{QRectF(0, 0, 100, 100), QRectF(100, 0, 100, 100), QRectF(300, 230, 50, 50)}));
}

// Pinches one unselected cell about its centre, then checks that the end of the gesture snaps an
// edge just as a drag does.
void TestTavViewCollageBoard::pinchScalesAboutThePointAndSnaps()
{
    BoardScene s;
    TavViewCrop *cell = s.addCell(QRectF(100, 100, 200, 100));
    cell->setBSelected(false);
    const QPointF centre = s.scenePoint(cell, QPointF(100, 50));
    s.board->handleMagnificationGesture(cell, GestureState::Began, 0.0, centre);
    s.board->handleMagnificationGesture(cell, GestureState::Changed, 0.1, centre);
    // The first Changed call does not alter the size yet.
    QCOMPARE(cell->frame(), QRectF(100, 100, 200, 100));
    s.board->handleMagnificationGesture(cell, GestureState::Changed, 0.2, centre);
    // A factor of 1.1 gives 220 by 110. The centre stays at 200, 150, so the origin moves to 200 -
    // 110 = 90 and 150 - 55 = 95.
    QCOMPARE(cell->frame(), QRectF(90, 95, 220, 110));

    // Ending with the top edge 3 points below the panel's pulls it up.
    cell->setFrame(QRectF(90, 287, 220, 110));
    s.board->handleMagnificationGesture(cell, GestureState::Ended, 0.2, centre);
    // The top edge was at 287 + 110 = 397, 3 short of the board's 400, so the cell moves up by 3
    // and keeps its size.
    QCOMPARE(cell->frame(), QRectF(90, 290, 220, 110));
}

void TestTavViewCollageBoard::pinchOnASmallCellOnlyGrows_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("shrinking") << -1.0 << QRectF(200, 200, 8, 40);
    QTest::newRow("growing") << 1.0 << QRectF(200, 200, 8.8, 44);
}

void TestTavViewCollageBoard::pinchOnASmallCellOnlyGrows()
{
    QFETCH(double, direction);
    QFETCH(QRectF, expected);
    BoardScene s;
    TavViewCrop *cell = s.addCell(QRectF(200, 200, 8, 40));
    cell->setBSelected(false);
    // Pinching about the cell's origin keeps x and y at 200, so only the size can change.
    const QPointF corner = s.scenePoint(cell, QPointF(0, 0));
    s.board->handleMagnificationGesture(cell, GestureState::Began, 0.0, corner);
    s.board->handleMagnificationGesture(cell, GestureState::Changed, 0.1 * direction, corner);
    // Two Changed calls are needed, because the first one leaves the size as it is.
    s.board->handleMagnificationGesture(cell, GestureState::Changed, 0.2 * direction, corner);
    QCOMPARE(cell->frame(), expected);
}

// Shows that a pinch on a selected cell scales the whole selection, while the report to the window
// names only the cell under the gesture.
void TestTavViewCollageBoard::pinchOnSelectedCellsReportsTheGesturedOne()
{
    BoardScene s;
    TavViewCrop *small = s.addCell(QRectF(20, 20, 8, 8));
    TavViewCrop *gestured = s.addCell(QRectF(100, 100, 100, 100));
    TavViewCrop *alone = s.addCell(QRectF(300, 100, 100, 100));
    alone->setBSelected(false);
    const QPointF corner = s.scenePoint(gestured, QPointF(0, 0));
    s.board->handleMagnificationGesture(gestured, GestureState::Began, 0.0, corner);
    s.board->handleMagnificationGesture(gestured, GestureState::Changed, -0.5, corner);
    s.board->handleMagnificationGesture(gestured, GestureState::Changed, -0.6, corner);
    // Selected cells have no floor; the unselected one is left alone.
    QCOMPARE(small->frame().size(), QSizeF(4, 4));
    // Halved, not cut to 40: the result matches the -0.5 of the first Changed call and not the
    // -0.6 of the second.
    QCOMPARE(gestured->frame().size(), QSizeF(50, 50));
    QCOMPARE(alone->frame(), QRectF(300, 100, 100, 100));
    // Two reports for the two Changed calls, each listing the gestured cell alone although the
    // small one is selected as well.
    QCOMPARE(s.window.selections, (QList<QList<TavViewCrop *>>{{gestured}, {gestured}}));
}

// The pointer never moves during this gesture, so any change of the frame comes from the snap at
// its end.
void TestTavViewCollageBoard::handleDragEndSnapsTheDraggedEdge()
{
    BoardScene s;
    s.addCell(QRectF(0, 0, 100, 100));
    TavViewCrop *dragged = s.addCell(QRectF(103, 0, 100, 100));
    s.board->unselectAllImage();
    TavViewMouseLighted *left = dragged->handle(EdgeDragGeometry::EdgeLeft);
    const QPointF grab = s.scenePoint(dragged, QPointF(0, 50));
    dragged->handlePanGestureImageViewEdge(left, GestureState::Began, grab);
    dragged->handlePanGestureImageViewEdge(left, GestureState::Changed, grab);
    dragged->handlePanGestureImageViewEdge(left, GestureState::Ended, grab);
    // The left edge lands on the other cell's right edge; the right edge stays.
    QCOMPARE(dragged->frame(), QRectF(100, 0, 103, 100));
}

// Five square cells on 600 by 400 give three columns of 200 in two rows, filled from the bottom
// row up. In fill mode no progress is reported at all, hence the empty list of fractions.
void TestTavViewCollageBoard::layoutPlacesTheListedCells_data()
{
    QTest::addColumn<quint32>("mode");
    QTest::addColumn<int>("stopAtCall");
    QTest::addColumn<RectList>("expected");
    QTest::addColumn<FractionList>("fractions");
    // The frame the cells start with, expected again for those that a stopped run never reached.
    const QRectF untouched(1, 1, 10, 10);
    QTest::newRow("grid") << quint32(0) << -1
                          << RectList{QRectF(0, 0, 200, 200), QRectF(200, 0, 200, 200), QRectF(400, 0, 200, 200),
                                      QRectF(0, 200, 200, 200), QRectF(200, 200, 200, 200)}
                          << FractionList{0.0, 0.2, 0.4, 0.6, 0.8};
    // The first cell is placed before its progress call, so stopping there leaves one cell laid
    // out and four as they were.
    QTest::newRow("grid stopped at once") << quint32(0) << 0
                                          << RectList{QRectF(0, 0, 200, 200), untouched, untouched, untouched,
                                                      untouched}
                                          << FractionList{0.0};
    // Taken from the same function for the same area, count and ratio. This row therefore checks
    // that the board applies the rectangles in order, not how they are worked out.
    const QList<BivoRect> fill =
        BivoMath::arrayAutoFullFillRectangle(QRectF(0, 0, 600, 400), 5, 1.0);
    RectList filled;
    for (const BivoRect &rect : fill)
        filled.append(rect.rect());
    QTest::newRow("fill") << quint32(1) << -1 << filled << FractionList{};
}

void TestTavViewCollageBoard::layoutPlacesTheListedCells()
{
    QFETCH(quint32, mode);
    QFETCH(int, stopAtCall);
    QFETCH(RectList, expected);
    QFETCH(FractionList, fractions);
    BoardScene s;
    setCanvasSize(s.board, QSizeF(3000, 2000));
    for (int i = 0; i < 5; ++i) {
        TavViewCrop *cell = s.addCell(QRectF(1, 1, 10, 10));
        // The turn is set on the item and in the record separately, so that the checks below can
        // tell whether both are reset.
        cell->setFrameCenterRotation(30);
        cell->imageSetting().setRotateDegreeFrame(30);
        cell->imageSetting().setRotateDegreeImage(15);
    }

    BlockRecord record;
    record.stopAtCall = stopAtCall;
    // Starts as the opposite of what is expected, so the value checked must come from the call.
    bool answer = false;
    WorkerThread::runWhileSpinning([&] {
        answer = s.board->autolayerAllImages(
            s.board->arrayObjects(), 1.0, mode,
            [&](double fraction, bool *stop) {
                *stop = record.fractions.size() == record.stopAtCall;
                record.fractions.append(fraction);
            },
            [&] {
                ++record.completions;
                // The completion block runs on the thread that asked for the layout, so a caller
                // that touches widgets in it has to switch to the main thread first.
                record.completedOnWorker = !MainThread::isCurrent();
            });
    });
    QVERIFY(answer);
    QCOMPARE(s.frames(), expected);
    QCOMPARE(record.fractions, fractions);
    QCOMPARE(record.completions, 1);
    QVERIFY(record.completedOnWorker);
    // Goes over all cells in every row: even those that a stopped layout did not place have lost
    // their turn.
    for (const TavViewCrop *cell : s.board->arrayObjects()) {
        QCOMPARE(cell->imageSetting().rotateDegreeFrame(), 0.0);
        QCOMPARE(cell->imageSetting().rotateDegreeImage(), 0.0);
    }
    // A placed cell is laid out again, so its turn follows its setting.
    QCOMPARE(s.board->arrayObjects().first()->frameCenterRotation(), 0.0);
}

// The two kinds of refusal differ. An unknown mode runs no block at all, while an unusable ratio
// still runs the completion block once.
void TestTavViewCollageBoard::layoutRefusesWhatItCannotPlace_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<quint32>("mode");
    QTest::addColumn<int>("completions");
    QTest::newRow("no mode") << 1.0 << quint32(2) << 0;
    QTest::newRow("zero ratio") << 0.0 << quint32(0) << 1;
    QTest::newRow("endless ratio") << kInfinity << quint32(0) << 1;
    QTest::newRow("no ratio") << kNaN << quint32(1) << 1;
    QTest::newRow("negative ratio") << -2.0 << quint32(1) << 1;
}

// A refused layout answers false, reports no progress and moves no cell. With a bad ratio the
// turns have already been reset by then, so a refusal is not always without effect.
void TestTavViewCollageBoard::layoutRefusesWhatItCannotPlace()
{
    QFETCH(double, ratio);
    QFETCH(quint32, mode);
    QFETCH(int, completions);
    BoardScene s;
    TavViewCrop *cell = s.addCell(QRectF(1, 2, 30, 40));
    cell->imageSetting().setRotateDegreeFrame(30);
    BlockRecord record;
    bool answer = true;
    WorkerThread::runWhileSpinning([&] {
        answer = s.board->autolayerAllImages(
            s.board->arrayObjects(), ratio, mode, [&](double fraction, bool *) { record.fractions.append(fraction); },
            [&] { ++record.completions; });
    });
    QVERIFY(!answer);
    QCOMPARE(record.completions, completions);
    QVERIFY(record.fractions.isEmpty());
    QCOMPARE(cell->frame(), QRectF(1, 2, 30, 40));
    // Without a layout mode nothing at all is done.
    QCOMPARE(cell->imageSetting().rotateDegreeFrame(), mode == 2 ? 30.0 : 0.0);
}

// Clears the board from inside a layout's progress block. The layout must then not touch the cell
// that is gone, nor undo the frames the clear has given to the others.
void TestTavViewCollageBoard::layoutPlacementsAreDroppedAfterAClear()
{
    BoardScene s;
    for (int i = 0; i < 3; ++i)
        s.addCell(QRectF(1, 1, 10, 10));
    // Plain pointers, the last of which dangles after the clear, so only the first two are used
    // afterwards.
    const QList<TavViewCrop *> listed = s.board->arrayObjects();
    QPointer<TavViewCrop> top(listed.last());
    int clears = 0;
    WorkerThread::runWhileSpinning([&] {
        s.board->autolayerAllImagesProportion(
            listed, 1.0,
            [&](double fraction, bool *) {
                // Cell 0 is placed; then a clear that stops after the top cell comes
                // before the placements of the other two.
                if (fraction == 0.0)
                    s.board->removeAllImages([](double, bool *stop) { *stop = true; }, [&] { ++clears; });
            },
            {});
    });
    QCOMPARE(clears, 1);
    // No flush is needed here: the main thread handled events during the run, and the deferred
    // deletion came with them.
    QVERIFY(top.isNull());
    // Cell 1 is still on the board, so dropping its placement takes more than asking whether the
    // cell still exists.
    QCOMPARE(s.board->arrayObjects(), listed.first(2));
    // Both fill the board as the clear laid it out; cell 1's placement was dropped.
    QCOMPARE(s.frames(), (RectList{QRectF(0, 0, 600, 400), QRectF(0, 0, 600, 400)}));
}

// This variant takes no blocks and is called directly on the main thread. The expected frames come
// from BoardAutoLayout with the same size and record, so the test covers how they are applied, not
// the arithmetic.
void TestTavViewCollageBoard::wholeBoardGridIsAppliedAtOnce()
{
    BoardScene s;
    for (int i = 0; i < 4; ++i)
        s.addCell(QRectF(1, 1, 10, 10));
    s.board->autolayerAllImagesProportion_back();
    const BoardAutoLayout layout(QSizeF(600, 400), s.board->collageBoardSetting());
    RectList expected;
    for (const CellFrameChange &change : layout.autolayerAllImagesProportion_back(4))
        expected.append(change.frame);
    QCOMPARE(s.frames(), expected);
    // Five rectangles for five images, also when the area does not start at 0, 0.
    QCOMPARE(TavViewCollageBoard::calculateImagesFrame(QRectF(50, 50, 600, 400), 1.0, 5).size(), 5);
}

// The two flags change together: the first row checks that nothing else happens, the second that
// both the layout and the report do.
void TestTavViewCollageBoard::removingOneCell_data()
{
    QTest::addColumn<bool>("updateUI");
    QTest::addColumn<bool>("selected");
    QTest::newRow("kept frames") << false << false;
    QTest::newRow("laid out, selection told") << true << true;
}

void TestTavViewCollageBoard::removingOneCell()
{
    QFETCH(bool, updateUI);
    QFETCH(bool, selected);
    BoardScene s;
    TavViewCrop *kept = s.addCell(QRectF(10, 10, 50, 50));
    TavViewCrop *removed = s.addCell(QRectF(100, 100, 50, 50));
    // The kept cell stays selected in both rows, so it is what a report must list.
    removed->setBSelected(selected);
    QPointer<TavViewCrop> guard(removed);

    s.board->removeImage(removed, updateUI);
    QCOMPARE(s.board->arrayObjects(), QList<TavViewCrop *>{kept});
    // Removal takes the cell off the board at once but leaves the object alive until the flush
    // below, so the pointer may still be used here.
    QCOMPARE(removed->parentItem(), nullptr);
    QCOMPARE(kept->frame(), updateUI ? QRectF(0, 0, 600, 400) : QRectF(10, 10, 50, 50));
    // Removing a selected cell changes the selection and is reported once; removing an unselected
    // one is not reported.
    QCOMPARE(s.window.selections, selected ? QList<QList<TavViewCrop *>>{{kept}} : QList<QList<TavViewCrop *>>{});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

// The fraction is the number of earlier removals over the original count, while the cells left are
// counted after the current one has gone: the first of three calls sees 0 and 2. Stopping at the
// last call changes nothing, as no cell is left by then.
void TestTavViewCollageBoard::clearingFromAWorker_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("stopAtCall");
    QTest::addColumn<FractionList>("fractions");
    QTest::addColumn<QList<qsizetype>>("cellsLeft");
    QTest::newRow("three") << 3 << -1 << FractionList{0.0, 1.0 / 3, 2.0 / 3} << QList<qsizetype>{2, 1, 0};
    QTest::newRow("stopped at once") << 3 << 0 << FractionList{0.0} << QList<qsizetype>{2};
    QTest::newRow("stopped after the last") << 3 << 2 << FractionList{0.0, 1.0 / 3, 2.0 / 3}
                                            << QList<qsizetype>{2, 1, 0};
    // With no cells there is no progress call, but the completion block must still run.
    QTest::newRow("empty") << 0 << -1 << FractionList{} << QList<qsizetype>{};
}

void TestTavViewCollageBoard::clearingFromAWorker()
{
    QFETCH(int, cells);
    QFETCH(int, stopAtCall);
    QFETCH(FractionList, fractions);
    QFETCH(QList<qsizetype>, cellsLeft);
    BoardScene s;
    // Guarded pointers become null when a cell is deleted, which lets the test ask about cells
    // that no longer exist.
    QList<QPointer<TavViewCrop>> guards;
    for (int i = 0; i < cells; ++i)
        guards.append(s.addCell(QRectF(10 * i, 0, 50, 50)));

    BlockRecord record;
    record.stopAtCall = stopAtCall;
    WorkerThread::runWhileSpinning([&] {
        s.board->removeAllImages(
            [&](double fraction, bool *stop) {
                record.progressOnWorker = !MainThread::isCurrent();
                qsizetype left = 0;
                // The board belongs to the main thread, so the worker has its list read there. The
                // count is used on the next line, so the call has to wait, which works only while
                // the main thread keeps handling events.
                MainThread::runSync([&] { left = s.board->arrayObjects().size(); });
                record.cellsLeft.append(left);
                *stop = record.fractions.size() == record.stopAtCall;
                record.fractions.append(fraction);
            },
            [&] { ++record.completions; });
    });
    QCOMPARE(record.fractions, fractions);
    QCOMPARE(record.cellsLeft, cellsLeft);
    QCOMPARE(record.completions, 1);
    // On an empty board the progress block never runs, so the flag keeps its initial false.
    QCOMPARE(record.progressOnWorker, cells > 0);
    // The top cell goes first; what is left stays in its order and fills the board again.
    const qsizetype left = cellsLeft.isEmpty() ? 0 : cellsLeft.last();
    QCOMPARE(s.board->arrayObjects().size(), left);
    for (qsizetype i = 0; i < cells; ++i) {
        // The guards are in order of adding. With three cells and a stop at the first call two are
        // left, so guards 0 and 1 are alive and guard 2 is null.
        QCOMPARE(guards.at(i).isNull(), i >= left);
        // Keeps the checks below away from guards that are null.
        if (i < left) {
            QCOMPARE(s.board->arrayObjects().at(i), guards.at(i).data());
            QCOMPARE(guards.at(i)->frame(), QRectF(0, 0, 600, 400));
        }
    }
}

// Supplies main with the application object that SceneDriver, the scenes and the event handling
// rely on.
QTEST_MAIN(TestTavViewCollageBoard)
#include "tst_tavviewcollageboard.moc"
