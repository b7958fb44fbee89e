/*
 * Exercises commands that a cell sends to its board and that may act on a whole selection, using a
 * fresh four-cell board for each run. A selected sender brings the other selected cells into the
 * command, an unselected one does not. Restacking and removal from the lists happen at once, while
 * duplicating and changing the display type wait for posted events, so those tests check before
 * and after delivering them. The recorder keeps what the board reports, which lets a test also
 * prove that nothing was reported.
 */
#include "board/TavViewCollageBoard.h"
#include "board/TavViewCrop.h"
#include "canvas/EdgeDragGeometry.h"
#include "canvas/HnTextView.h"
#include "canvas/TavViewMouseLighted.h"
#include "canvas/WqWatermarkView.h"
#include "imaging/ImageMethods.h"
#include "support/BoardDelegateRecorder.h"
#include "support/ImageFixtures.h"

#include <QGraphicsScene>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Four cells A, B, C, D from the bottom up, all unselected, with a recorder standing for
// the window.
struct Board
{
    // The recorder is attached before the first cell is added. The frames start at x 10, 110, 210
    // and 310 and are 80 wide, so no two cells overlap.
    Board() : scene(QRectF(0, 0, 600, 400))
    {
        board = new TavViewCollageBoard(QRectF(0, 0, 600, 400));
        scene.addItem(board);
        board->setDelegateTavViewCollageBoard(&window);
        for (int i = 0; i < 4; ++i) {
            // The letter in the path serves as the cell's name in all the lookups below.
            TavViewCrop *cell = board->addImageFile(ImageFixtures::pattern(QSize(40 + i, 30)),
                                                    QStringLiteral("/nowhere/%1.png").arg(QChar('A' + i)),
                                                    QSizeF(40, 30));
            cell->setFrame(QRectF(10 + 100 * i, 20, 80, 60));
            // Clears the flag so that each test starts from a selection it sets itself.
            cell->setBSelected(false);
        }
    }
    // Delivers pending deleteLater() calls while the scene and the recorder still exist, since
    // members are destroyed after this body.
    ~Board() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Finds a cell by its current path and returns null if none matches, which the callers do not
    // test. Copies share their original's path, so the lowest match in the list is returned.
    TavViewCrop *cell(const QString &name) const
    {
        for (TavViewCrop *c : board->arrayObjects()) {
            if (c->imageSetting().fileFullPath().endsWith(name + QStringLiteral(".png")))
                return c;
        }
        return nullptr;
    }
    // Adds to the selection; cells already selected stay so.
    void select(const QString &names) const
    {
        for (const QChar name : names)
            cell(name)->setBSelected(true);
    }
    // The list's order and the design panel's stacking order, by name.
    QString order() const
    {
        // "/nowhere/" is nine characters long, so index 9 is the letter.
        QString names;
        for (const TavViewCrop *c : board->arrayObjects())
            names.append(c->imageSetting().fileFullPath().at(9));
        return names;
    }
    // childItems() returns siblings in stacking order, lowest first, so the result can be compared
    // directly with order(). The cast skips children that are not cells.
    QString stacking() const
    {
        QString names;
        for (QGraphicsItem *item : board->viewPanelDesign()->childItems()) {
            if (auto *c = dynamic_cast<TavViewCrop *>(item))
                names.append(c->imageSetting().fileFullPath().at(9));
        }
        return names;
    }

    QGraphicsScene scene;
    // Owned by the scene once added to it, so it is not deleted here.
    TavViewCollageBoard *board;
    BoardDelegateRecorder window;
};

using Command = void (TavViewCollageBoard::*)(TavViewCrop *);
using RectList = QList<QRectF>;

} // namespace

// Lets a row carry a member function pointer, so one test body can run several commands.
Q_DECLARE_METATYPE(Command)

class TestBoardGroupCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rotationTurnsTheOtherSelectedCells_data();
    void rotationTurnsTheOtherSelectedCells();
    void edgeDragResizesTheOtherSelectedCells();
    void layerCommandsRestackTheAffectedCells_data();
    void layerCommandsRestackTheAffectedCells();
    void deleteRemovesTheAffectedCellsFromEveryHolder_data();
    void deleteRemovesTheAffectedCellsFromEveryHolder();
    void duplicateAddsDeferredCopiesOnTop();
    void displayTypeChangesAfterTheCommand_data();
    void displayTypeChangesAfterTheCommand();
    void deferredCommandsSkipCellsThatLeft_data();
    void deferredCommandsSkipCellsThatLeft();
    void cellEventsReachTheWindow();
};

// The new angle is the sum without whole turns, cut to whole degrees towards zero, with its sign
// kept.
void TestBoardGroupCommands::rotationTurnsTheOtherSelectedCells_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("degree");
    QTest::addColumn<double>("expected");
    // 350 + 20 = 370, one turn more than 10.
    QTest::newRow("past a full turn") << 350.0 << 20.0 << 10.0;
    // -10.5 - 355 = -365.5, which leaves -5.5 and is cut to -5, not rounded down to -6.
    QTest::newRow("backwards past a turn") << -10.5 << -355.0 << -5.0;
    // Even a turn of 0 drops the fraction.
    QTest::newRow("whole degrees") << 10.7 << 0.0 << 10.0;
}

// B is the selected follower, C an unselected cell with the same starting angle, and A the sender,
// which the board must leave alone.
void TestBoardGroupCommands::rotationTurnsTheOtherSelectedCells()
{
    QFETCH(double, start);
    QFETCH(double, degree);
    QFETCH(double, expected);
    Board b;
    b.select(QStringLiteral("AB"));
    b.cell("B")->setFrameCenterRotation(start);
    b.cell("C")->setFrameCenterRotation(start);
    b.board->tavViewCropDelegateRotateChange(b.cell("A"), degree);
    QCOMPARE(b.cell("B")->frameCenterRotation(), expected);
    // The angle is stored in the setting as well as shown by the cell, and the two must agree.
    QCOMPARE(b.cell("B")->imageSetting().rotateDegreeFrame(), expected);
    QCOMPARE(b.cell("A")->frameCenterRotation(), 0.0);
    QCOMPARE(b.cell("C")->frameCenterRotation(), start);

    // An unselected sender turns no other cell.
    b.board->tavViewCropDelegateRotateChange(b.cell("C"), degree);
    // Had C's turn reached B, a non-zero degree would have been added a second time.
    QCOMPARE(b.cell("B")->frameCenterRotation(), expected);
}

// First calls the board directly with given factors, then drives a real handle drag so that the
// cell works out the factors itself.
void TestBoardGroupCommands::edgeDragResizesTheOtherSelectedCells()
{
    Board b;
    b.select(QStringLiteral("AB"));
    b.cell("B")->setFrame(QRectF(200, 100, 300, 200));
    // The rectangle holds factors, not points: width 300 times 1.5 is 450, height times 1 stays
    // 200. The 0.1 moves B's left edge by 20, from 200 to 220, not by a tenth of its width, which
    // would be 30.
    b.board->tavViewCropDelegateDragEdgeToScaleChange(b.cell("A"), QRectF(0.1, 0, 1.5, 1));
    QCOMPARE(b.cell("B")->frame(), QRectF(220, 100, 450, 200));
    QCOMPARE(b.cell("C")->frame(), QRectF(210, 20, 80, 60));

    // Dragging the sender's right edge 40 points out reports its width ratio to the group.
    TavViewCrop *a = b.cell("A");
    TavViewMouseLighted *right = a->handle(EdgeDragGeometry::EdgeRight);
    // The middle of the right edge in A's own 80 by 60 coordinates, turned into the scene point a
    // gesture reports.
    const QPointF grab = a->convertPointToScene(QPointF(80, 30));
    // Began must precede Changed, because the drag is measured from the point where it started.
    a->handlePanGestureImageViewEdge(right, GestureState::Began, grab);
    a->handlePanGestureImageViewEdge(right, GestureState::Changed, grab + QPointF(40, 0));
    QCOMPARE(a->frame(), QRectF(10, 20, 120, 60));
    // A grew from 80 to 120, a factor of 1.5, so B's 450 becomes 675; its left edge stays because
    // A's did.
    QCOMPARE(b.cell("B")->frame(), QRectF(220, 100, 675, 200));
    // The window is told of the dragged cell alone, although B was resized with it.
    QCOMPARE(b.window.selections.last(), QList<TavViewCrop *>{a});

    // Unselected, the sender resizes alone.
    a->setBSelected(false);
    // A factor of 2 would double B if it still followed.
    b.board->tavViewCropDelegateDragEdgeToScaleChange(a, QRectF(0, 0, 2, 2));
    QCOMPARE(b.cell("B")->frame(), QRectF(220, 100, 675, 200));
}

// The strings list cells from the bottom up, starting from ABCD.
void TestBoardGroupCommands::layerCommandsRestackTheAffectedCells_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("expected");
    // A and C go above B and D and keep their own order.
    QTest::newRow("top") << &TavViewCollageBoard::tavViewCropDelegateLayerTop << "A" << "AC" << "BDAC";
    QTest::newRow("bottom") << &TavViewCollageBoard::tavViewCropDelegateLayerBottom << "B" << "BD" << "BDAC";
    // D cannot rise further, but C still passes it although both are selected.
    QTest::newRow("up, top one stays") << &TavViewCollageBoard::tavViewCropDelegateLayerUp << "C" << "CD"
                                       << "ABDC";
    // The upper cell has to step first: C over D gives ABDC, then B over D gives ADBC. Starting
    // with B would swap it with C and then back again, leaving ABCD.
    QTest::newRow("up") << &TavViewCollageBoard::tavViewCropDelegateLayerUp << "B" << "BC" << "ADBC";
    // The mirror case: A is already lowest and stays, then B passes below it.
    QTest::newRow("down, bottom one stays") << &TavViewCollageBoard::tavViewCropDelegateLayerDown << "A" << "AB"
                                            << "BACD";
    // The selection C and D is ignored because B is not part of it.
    QTest::newRow("unselected sender alone") << &TavViewCollageBoard::tavViewCropDelegateLayerTop << "B" << "CD"
                                             << "ACDB";
}

void TestBoardGroupCommands::layerCommandsRestackTheAffectedCells()
{
    QFETCH(Command, command);
    QFETCH(QString, sender);
    QFETCH(QString, selected);
    QFETCH(QString, expected);
    Board b;
    b.select(selected);
    (b.board->*command)(b.cell(sender));
    // The board's list and the scene items are separate orders, so a command has to change both
    // alike.
    QCOMPARE(b.order(), expected);
    QCOMPARE(b.stacking(), expected);
    QVERIFY(b.window.events.isEmpty());
}

// "left" names the cells that remain, from the bottom up; "told" says whether the window must
// receive a new selection.
void TestBoardGroupCommands::deleteRemovesTheAffectedCellsFromEveryHolder_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("told");
    // C and D stay selected, so there is no change of selection to report.
    QTest::newRow("unselected sender alone") << "B" << "CD" << "ACD" << false;
    QTest::newRow("the selection") << "B" << "BD" << "AC" << true;
}

void TestBoardGroupCommands::deleteRemovesTheAffectedCellsFromEveryHolder()
{
    QFETCH(QString, sender);
    QFETCH(QString, selected);
    QFETCH(QString, left);
    QFETCH(bool, told);
    Board b;
    b.select(selected);
    // A QPointer turns null when its cell is destroyed, which is how the end of the test sees the
    // deletion. It must be filled before the command, while the names can still be looked up.
    QList<QPointer<TavViewCrop>> removed;
    for (const QChar name : QStringLiteral("ABCD")) {
        if (!left.contains(name))
            removed.append(b.cell(name));
    }
    // Taken beforehand to show that deleting does not move the remaining cells.
    const RectList framesLeft = [&] {
        RectList frames;
        for (const QChar name : left)
            frames.append(b.cell(name)->frame());
        return frames;
    }();

    // The window hands the board's selection to its panels; they hold what it was last told.
    QList<TavViewCrop *> panelSelection = b.board->getSelectedImages();
    // The caller owns the menu, and it has to outlive the triggered action.
    std::unique_ptr<QMenu> menu(b.cell(sender)->operationMenu());
    // The command is reached through the menu's first entry, as a user would, not by calling the
    // board.
    menu->actions().at(0)->trigger();
    if (!b.window.selections.isEmpty())
        panelSelection = b.window.selections.last();

    QCOMPARE(b.order(), left);
    QCOMPARE(b.stacking(), left);
    RectList frames;
    for (const QChar name : left)
        frames.append(b.cell(name)->frame());
    QCOMPARE(frames, framesLeft);
    QCOMPARE(b.window.selections.size(), told ? 1 : 0);
    // Runs before the deferred deletion is delivered, so a panel still holding a removed cell is
    // caught before that pointer dangles.
    for (const QPointer<TavViewCrop> &cell : removed)
        QVERIFY(!panelSelection.contains(cell.data()));
    // Deferred deletions are delivered here only because their event type is named; no event loop
    // is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<TavViewCrop> &cell : removed)
        QVERIFY(cell.isNull());
}

// A carries a frame width and a display type, C a rotation, so the copies show which properties
// are taken over.
void TestBoardGroupCommands::duplicateAddsDeferredCopiesOnTop()
{
    Board b;
    TavViewCrop *a = b.cell("A");
    a->setFrame(QRectF(100, 50, 300, 200));
    ImageSetting setting = a->imageSetting().copy();
    setting.setWidthImageFrame(3);
    setting.setImageDisplayType(ImageDisplayTypeProportion);
    a->setImageSetting(setting);
    TavViewCrop *c = b.cell("C");
    c->setFrame(QRectF(200, 100, 80, 40));
    ImageSetting turned = c->imageSetting().copy();
    turned.setRotateDegreeFrame(90);
    c->setImageSetting(turned);
    b.select(QStringLiteral("AC"));

    b.board->tavViewCropDelegateDuplicate(a);
    // Still four: the command has only been queued.
    QCOMPARE(b.board->arrayObjects().size(), 4);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(b.board->arrayObjects().size(), 6);

    // From the top down: C's copy first, then A's, each on top when made.
    TavViewCrop *copyOfC = b.board->arrayObjects().at(4);
    TavViewCrop *copyOfA = b.board->arrayObjects().at(5);
    // A copy is offset by 10 on both axes and keeps its size.
    QCOMPARE(copyOfA->frame(), QRectF(110, 60, 300, 200));
    QCOMPARE(copyOfA->frameCenterRotation(), 0.0);
    QVERIFY(copyOfA->bSelected());
    QCOMPARE(copyOfA->imageOrigin(), a->imageOrigin());
    QCOMPARE(copyOfA->imageSetting().fileFullPath(), a->imageSetting().fileFullPath());
    QCOMPARE(copyOfA->imageSetting().widthImageFrame(), 3.0);
    QCOMPARE(copyOfA->imageSetting().imageDisplayType(), ImageDisplayTypeProportion);
    // The frame is the unrotated one: the bounds of an 80 by 40 cell turned by 90 degrees would be
    // 40 by 80.
    QCOMPARE(copyOfC->frame(), QRectF(210, 110, 80, 40));
    QCOMPARE(copyOfC->frameCenterRotation(), 90.0);
    QCOMPARE(copyOfC->imageOrigin(), c->imageOrigin());
}

void TestBoardGroupCommands::displayTypeChangesAfterTheCommand_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<ImageDisplayType>("expected");
    QTest::newRow("proportion") << &TavViewCollageBoard::tavViewCropDelegateProportion << ImageDisplayTypeProportion;
    QTest::newRow("fullfill") << &TavViewCollageBoard::tavViewCropDelegateFullfill << ImageDisplayTypeFullfill;
}

// D gets a width, rotation and blur of its own first, to show that the command changes the display
// type and leaves the rest of each cell's setting alone.
void TestBoardGroupCommands::displayTypeChangesAfterTheCommand()
{
    QFETCH(Command, command);
    QFETCH(ImageDisplayType, expected);
    Board b;
    b.select(QStringLiteral("BD"));
    TavViewCrop *d = b.cell("D");
    ImageSetting own = d->imageSetting().copy();
    own.setWidthImageFrame(4);
    own.setRotateDegreeFrame(15);
    own.setImageBlur(0.01);
    d->setImageSetting(own);

    (b.board->*command)(b.cell("B"));
    // Unchanged until the posted event is delivered.
    QCOMPARE(d->imageSetting().imageDisplayType(), ImageDisplayTypeCrop);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(b.cell("B")->imageSetting().imageDisplayType(), expected);
    QCOMPARE(d->imageSetting().imageDisplayType(), expected);
    QCOMPARE(d->imageSetting().widthImageFrame(), 4.0);
    QCOMPARE(d->imageSetting().rotateDegreeFrame(), 15.0);
    QCOMPARE(d->imageSetting().imageBlur(), 0.01);
    // D keeps its own path, so the sender's setting was not simply copied over.
    QCOMPARE(d->imageSetting().fileFullPath(), QStringLiteral("/nowhere/D.png"));
    QCOMPARE(b.cell("C")->imageSetting().imageDisplayType(), ImageDisplayTypeCrop);
}

void TestBoardGroupCommands::deferredCommandsSkipCellsThatLeft_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("duplicate") << &TavViewCollageBoard::tavViewCropDelegateDuplicate;
    QTest::newRow("display type") << &TavViewCollageBoard::tavViewCropDelegateFullfill;
}

// Removes the sender between the command and its delivery; the queued work must notice that the
// cell is no longer on the board.
void TestBoardGroupCommands::deferredCommandsSkipCellsThatLeft()
{
    QFETCH(Command, command);
    Board b;
    QPointer<TavViewCrop> gone(b.cell("B"));
    (b.board->*command)(gone);
    b.board->removeImage(gone, false);
    // Delivers the queued command but not the deferred deletion, which needs its own event type,
    // so the cell can still be examined.
    QCoreApplication::sendPostedEvents();
    // The cell that left is not deleted yet, but nothing was done to it or for it.
    QVERIFY(!gone.isNull());
    QCOMPARE(gone->imageSetting().imageDisplayType(), ImageDisplayTypeCrop);
    // The duplicate row would show an extra letter here if a copy had been made.
    QCOMPARE(b.order(), QStringLiteral("ACD"));
}

// Follows events from a cell, or from the canvas inside it, through the board to the window,
// checking that the right cell, canvas and board arrive with them.
void TestBoardGroupCommands::cellEventsReachTheWindow()
{
    Board b;
    TavViewCrop *a = b.cell("A");
    b.board->tavViewCropDelegateSelected(a);
    QCOMPARE(b.window.selections.last(), QList<TavViewCrop *>{a});

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dropped.png"));
    // The drop names a real image file, unlike the "/nowhere" paths; the temporary folder removes
    // it at the end.
    QVERIFY(ImageMethods::saveAsPNGWithName(ImageFixtures::pattern(QSize(20, 10)), path));
    a->dropComplete(a->imageViewToCrop(), path);
    QCOMPARE(b.window.drops, QStringList{path});
    QCOMPARE(b.window.boards.last(), b.board);
    // From here on cell("A") would find nothing, because the path has changed; the test goes on
    // with the pointer a.
    QCOMPARE(a->imageSetting().fileFullPath(), path);

    WqWatermarkView *canvas = a->viewWatermark();
    // Holding the shared pointer keeps the text view alive while its raw address is passed on and
    // compared.
    const std::shared_ptr<HnTextView> text = canvas->addText(QStringLiteral("Text"), QPointF(10, 10), ObjectTypeText);
    QVERIFY(b.window.events.contains(QStringLiteral("added")));
    QCOMPARE(b.window.canvases.last(), canvas);
    // Called directly in place of the canvas, so only the path from the cell onwards is tested.
    a->WqWatermarkViewDelegateTextViewSelectedStatusChanged(canvas);
    QCOMPARE(b.window.events.last(), QStringLiteral("status"));
    QCOMPARE(b.window.canvases.last(), canvas);
    a->WqWatermarkViewDelegateTextViewDidChangeSelection(canvas, text.get());
    QCOMPARE(b.window.events.last(), QStringLiteral("selection"));
    QCOMPARE(b.window.cells.last(), a);
    QCOMPARE(b.window.textViews.last(), text.get());
    QCOMPARE(b.window.boards.last(), b.board);
}

// Menus and graphics items need a running application object, which this macro creates.
QTEST_MAIN(TestBoardGroupCommands)
#include "tst_boardgroupcommands.moc"
