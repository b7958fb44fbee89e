/*
 * Checks a watermark canvas and its text and picture objects with Qt Test: geometry, selection,
 * list order and undo history. A case builds its own canvas, adds objects through addText or the
 * image fixture, drives them with calls or synthetic gestures, and compares the result with
 * worked-out values. Cases that depend on key, mouse, drop or focus routing hand the canvas to a
 * scene driver instead of keeping it on the stack. Objects are held by shared pointers, so a case
 * can still inspect one after the canvas has let go of it. A direct addText call records no undo
 * step, which the step counts rely on.
 */
#include "canvas/HnTextEditItem.h"
#include "canvas/HnTextView.h"
#include "canvas/HnTextViewMask.h"
#include "canvas/VoViewCropImage.h"
#include "canvas/WqWatermarkView.h"
#include "canvas/WqWatermarkViewDelegate.h"
#include "support/CanvasFixtures.h"
#include "support/RecordingCanvasDelegate.h"
#include "support/RichTextFixtures.h"
#include "support/SceneDriver.h"
#include "undo/HnUndoManager.h"
#include "undo/HnUndoNode.h"

#include <QtTest>

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace {

QList<double> sizesOf(const HnTextView &object)
{
    return RichTextFixtures::sizesOf(*object.textStorage());
}

// Reads the centre stored in the setting, not the one of the item's frame. Several cases compare
// the two, so that a change applied to one but not the other shows up.
QPointF centerOf(const HnTextView &object)
{
    return object.imageSetting().pointCenter();
}

// Marks disabled entries with " (off)", so that one list comparison covers the order, the wording
// and the enabled state of the menu.
QStringList menuTitles(QMenu *menu)
{
    QStringList titles;
    for (const QAction *action : menu->actions())
        titles << action->text() + (action->isEnabled() ? "" : " (off)");
    return titles;
}

// Plays a whole pan on one object. The points are absolute positions, not offsets: from (100, 100)
// to (115, 96) the updates are (107.5, 98) and then (115, 96), a total shift of (15, -4). The
// final event repeats the last point and so adds no movement. Passing Cancelled as the end state
// plays an interrupted gesture.
void drag(HnTextView &object, const QPointF &from, const QPointF &to, GestureState end = GestureState::Ended)
{
    object.handlePanGestureImageView({GestureState::Began, from, 0.0});
    object.handlePanGestureImageView({GestureState::Changed, (from + to) / 2, 0.0});
    object.handlePanGestureImageView({GestureState::Changed, to, 0.0});
    object.handlePanGestureImageView({end, to, 0.0});
}

// Plays a whole pinch through the canvas. The magnifications are totals since the start of the
// gesture, not increments, so 0.1 followed by 0.25 means a further growth of 0.15.
void pinch(WqWatermarkView &canvas, HnTextView &object, const QList<double> &magnifications)
{
    canvas.handleMagnificationGesture(&object, {GestureState::Began, {}, 0.0});
    for (const double magnification : magnifications)
        canvas.handleMagnificationGesture(&object, {GestureState::Changed, {}, magnification});
    // The end event repeats the last total, so the list must hold at least one value; constLast
    // may not be called on an empty list.
    canvas.handleMagnificationGesture(&object, {GestureState::Ended, {}, magnifications.constLast()});
}

} // namespace

// Has no fields, so the cases share nothing through the object. Qt Test runs each private slot as
// a case, except that a slot ending in _data fills the table for the slot of the same name, which
// then runs once per row.
class TestWqWatermarkView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rescaleScalesPlacesSizesAndFonts_data();
    void rescaleScalesPlacesSizesAndFonts();
    void sameFrameRescalesOnce();
    void unusableSizeIsSkipped();
    void rescaleRecordsNothingAndScalesTheWholeText();
    void alternatingRescalesLeaveTheDesignAsItWas();
    void clickAddsByMode_data();
    void clickAddsByMode();
    void modesReachTheObjects();
    void selectionQueriesGoBottomFirst();
    void removingTheWholeListGoesTopFirstInOneStep();
    void removalRecordsOnlyObjectsOnTheCanvas();
    void deleteKeyWithoutSelectionRecordsNothing();
    void operationMenuNamesTheSteps();
    void secondaryClickRemembersThePointAndOpensTheMenu();
    void dragMovesTheSelectionInOneStep();
    void controlClickKeepsTheOtherSelections();
    void rotationTurnsTheOtherSelectedObjects_data();
    void rotationTurnsTheOtherSelectedObjects();
    void pinchOfAnUnselectedSmallObjectOnlyGrows();
    void pinchAppliesTheGrowthOfThePreviousUpdate();
    void pinchIsOneStepThatUndoes();
    void undoOfARemovalPutsTheObjectOnTop();
    void overlayRemovalTakesTheSelection();
    void removeButtonRemovesItsObjectAlone();
    void propertySnapshotsUndoInTurn();
    void everyStepUndoesAndRedoes_data();
    void everyStepUndoesAndRedoes();
    void cancelledGestureCompletesItsStep();
    void listChangesDuringAGestureTouchOnlyItsObjects();
    void textEditsRecordWhatChanged();
    void fileInformationFillsWhatIsEmpty();
    void objectsOutliveTheCanvasWithoutIt();
    void rawPictureDroppedOnAnImageObjectIsTheDesigns();
    void pointerShowsWhereAClickAdds_data();
    void pointerShowsWhereAClickAdds();
};

// The ratio is the new size over the starting 400 by 300. Places and sizes scale per axis, but a
// font has a single size and follows the axis whose ratio lies further from 1. For 600 by 150 the
// ratios are 1.5 and 0.5, both 0.5 away from 1, and the width decides, giving 1.5.
void TestWqWatermarkView::rescaleScalesPlacesSizesAndFonts_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSizeF>("ratio");
    QTest::addColumn<double>("fontFactor");
    QTest::newRow("both doubled") << QSizeF(800, 600) << QSizeF(2, 2) << 2.0;
    QTest::newRow("width doubled") << QSizeF(800, 300) << QSizeF(2, 1) << 2.0;
    QTest::newRow("height halved") << QSizeF(400, 150) << QSizeF(1, 0.5) << 0.5;
    QTest::newRow("a tie goes to the width") << QSizeF(600, 150) << QSizeF(1.5, 0.5) << 1.5;
}

void TestWqWatermarkView::rescaleScalesPlacesSizesAndFonts()
{
    QFETCH(QSizeF, size);
    QFETCH(QSizeF, ratio);
    QFETCH(double, fontFactor);
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto text = canvas.addText(QStringLiteral("Text"), QPointF(40, 60), ObjectTypeText);
    auto picture = CanvasFixtures::image(canvas, QPointF(200, 100), QSizeF(80, 40));
    const QPointF textCenter = centerOf(*text);
    // Setting the frame is what starts the rescale; no other call is needed.
    canvas.setFrame(QRectF(QPointF(0, 0), size));
    QCOMPARE(centerOf(*text), QPointF(textCenter.x() * ratio.width(), textCenter.y() * ratio.height()));
    // The item's frame has to move along with the stored centre, also when the font growth changes
    // the size of the text.
    QCOMPARE(text->frame().center(), centerOf(*text));
    QCOMPARE(CanvasFixtures::fontSize(*text), 20.0 * fontFactor);
    QCOMPARE(centerOf(*picture), QPointF(200 * ratio.width(), 100 * ratio.height()));
    // A picture scales by both ratios on their own and does not keep its proportions: at 1.5 by
    // 0.5, 80 by 40 becomes 120 by 20.
    QCOMPARE(picture->frame().size(), QSizeF(80 * ratio.width(), 40 * ratio.height()));
    // The ratio is back at 1 by 1 after the rescale, so none of it is left over for a later one.
    QCOMPARE(canvas.zoomRatio(), QSizeF(1, 1));
}

// The second call brings the same frame and must change nothing. Applying the factor of 2 again
// would give a font of 80 instead of 40.
void TestWqWatermarkView::sameFrameRescalesOnce()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto text = canvas.addText(QStringLiteral("Text"), QPointF(40, 60), ObjectTypeText);
    canvas.setFrame(QRectF(0, 0, 800, 600));
    canvas.setFrame(QRectF(0, 0, 800, 600));
    QCOMPARE(CanvasFixtures::fontSize(*text), 40.0);
}

// A width of zero or NaN gives no ratio to scale by, so the objects keep their places and sizes.
void TestWqWatermarkView::unusableSizeIsSkipped()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto picture = CanvasFixtures::image(canvas, QPointF(200, 100), QSizeF(80, 40));
    canvas.setFrame(QRectF(0, 0, 0, 300));
    QCOMPARE(centerOf(*picture), QPointF(200, 100));
    canvas.setFrame(QRectF(0, 0, std::nan(""), 300));
    QCOMPARE(picture->frame().size(), QSizeF(80, 40));
    // The next usable frame is measured against the last usable one, 400 by 300, not against the
    // skipped ones. The ratio is therefore 2 on both axes, and the centre (200, 100) goes to (400,
    // 200).
    canvas.setFrame(QRectF(0, 0, 800, 600));
    QCOMPARE(centerOf(*picture), QPointF(400, 200));
    QCOMPARE(picture->frame().size(), QSizeF(160, 80));
}

void TestWqWatermarkView::rescaleRecordsNothingAndScalesTheWholeText()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto text = canvas.addText(QStringLiteral("Text"), QPointF(40, 60), ObjectTypeText);
    // A selected part of the text must not limit the rescale to that part. The frame is halved, so
    // the single size expected for the text is 20 * 0.5 = 10.
    text->setSelectedRange({0, 2});
    const qsizetype steps = canvas.undoManager().arrayUndoNode().size();
    canvas.setFrame(QRectF(0, 0, 200, 150));
    QCOMPARE(sizesOf(*text), (QList<double>{10.0}));
    // A rescale follows the window and is no edit of the design, so the history has to keep its
    // length.
    QCOMPARE(canvas.undoManager().arrayUndoNode().size(), steps);
}

void TestWqWatermarkView::alternatingRescalesLeaveTheDesignAsItWas()
{
    WqWatermarkView canvas(QRectF(0, 0, 1000, 1000));
    auto text = canvas.addText(QStringLiteral("Text"), QPointF(123.4, 567.8), ObjectTypeText);
    auto picture = CanvasFixtures::image(canvas, QPointF(321.5, 654.25), QSizeF(87.5, 43.25));
    const QPointF textCenter = centerOf(*text);
    // Even passes set 320 and odd passes 1000, so the twentieth pass ends at the starting size
    // after ten round trips of 0.32 and 3.125. Rounding a place or a font size on the way would
    // add up over the trips; the tolerance of 1e-9 leaves room for floating-point noise alone.
    for (int i = 0; i < 20; ++i)
        canvas.setFrame(QRectF(0, 0, i % 2 == 0 ? 320 : 1000, i % 2 == 0 ? 320 : 1000));
    QVERIFY(std::abs(CanvasFixtures::fontSize(*text) - 20.0) < 1e-9);
    QVERIFY((centerOf(*text) - textCenter).manhattanLength() < 1e-9);
    QVERIFY((centerOf(*picture) - QPointF(321.5, 654.25)).manhattanLength() < 1e-9);
    QVERIFY(std::abs(picture->frame().width() - 87.5) < 1e-9);
    QVERIFY(std::abs(picture->frame().height() - 43.25) < 1e-9);
}

void TestWqWatermarkView::clickAddsByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("added");
    QTest::newRow("add text") << int(WatermarkViewModeAddText) << int(ObjectTypeText);
    QTest::newRow("add image") << int(WatermarkViewModeAddImage) << int(ObjectTypeImage);
    // A value of -1 stands for a click that adds nothing.
    QTest::newRow("move") << int(WatermarkViewModeMove) << -1;
}

// Clicks on one point in three canvas modes, with a second object in text editing, to see what the
// click adds and what it does to the object already there.
void TestWqWatermarkView::clickAddsByMode()
{
    QFETCH(int, mode);
    QFETCH(int, added);
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    RecordingCanvasDelegate delegate;
    canvas.setDelegate(&delegate);
    auto other = canvas.addText(QStringLiteral("Other"), QPointF(200, 200), ObjectTypeText);
    other->setModeOperation(TextViewModeEdit);
    other->setSelectedRange({0, 3});
    canvas.setModeOperation(WatermarkViewMode(mode));
    // Changing the canvas mode can change the mode of the objects too, so editing is set again for
    // the click to find it.
    other->setModeOperation(TextViewModeEdit);
    // Drops the calls recorded while adding the first object, so that DidAddText below can come
    // from the click alone.
    delegate.calls.clear();
    canvas.handleClickGestureImageView(QPointF(30, 40));
    // The canvas is in Move mode after the click in all three rows, so an add mode serves for one
    // click.
    QCOMPARE(canvas.modeOperation(), WatermarkViewModeMove);
    if (added < 0) {
        QCOMPARE(canvas.arrayTextContent().size(), 1);
        QCOMPARE(canvas.pointCurrentClicked(), QPointF(30, 40));
        // A plain click on the canvas ends text editing and empties the selected range.
        QCOMPARE(other->modeOperation(), TextViewModeMove);
        QCOMPARE(other->selectedRange(), (TextRange{0, 0}));
        // Neither the direct addText call nor the plain click has recorded a step.
        QVERIFY(!canvas.undoManager().canUndo());
        return;
    }
    QCOMPARE(canvas.arrayTextContent().size(), 2);
    const std::shared_ptr<HnTextView> object = canvas.arrayTextContent().constLast();
    QCOMPARE(int(object->objectType()), added);
    QCOMPARE(object->modeOperation(), TextViewModeMove);
    // Unlike the plain click, an adding click leaves the editing of the other object as it is.
    QCOMPARE(other->modeOperation(), TextViewModeEdit);
    // An adding click does not keep its point: the remembered one is back at the first value
    // instead of (30, 40).
    QCOMPARE(canvas.pointCurrentClicked(), WqWatermarkView::kFirstClickedPoint);
    // Here the click records the step itself, which a direct addText call does not do.
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Adding 1 Objects"));
    QVERIFY(delegate.calls.contains("DidAddText"));
    if (added == ObjectTypeText) {
        QCOMPARE(object->textStorage()->toPlainText(), QStringLiteral("Text"));
        // A text starts with its top left corner at the clicked point, while a picture is centred
        // on it: 30 - 50 = -20 and 40 - 50 = -10 for a frame of 100 by 100. The text comes
        // selected, the picture does not.
        QCOMPARE(object->frame().topLeft(), QPointF(30, 40));
        QCOMPARE(CanvasFixtures::fontSize(*object), 20.0);
        QCOMPARE(object->textStorage()->begin().begin().fragment().charFormat().foreground().color(), QColor(Qt::white));
        QVERIFY(object->bSelected());
    } else {
        QCOMPARE(object->frame(), QRectF(-20, -10, 100, 100));
        QVERIFY(!object->bSelected());
    }
}

void TestWqWatermarkView::modesReachTheObjects()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto a = canvas.addText(QStringLiteral("A"), QPointF(10, 10), ObjectTypeText);
    auto b = CanvasFixtures::image(canvas, QPointF(100, 100), QSizeF(50, 50));
    // Remove mode selects all objects besides handing them its own mode.
    canvas.setModeOperation(WatermarkViewModeRemove);
    QVERIFY(a->bSelected() && b->bSelected());
    QCOMPARE(a->modeOperation(), TextViewModeRemove);
    canvas.setModeOperation(WatermarkViewModeAddText);
    QVERIFY(!a->bSelected() && !b->bSelected());
    // Going to an add mode clears the selection but hands no mode to the objects, so they keep the
    // Remove mode from before.
    QCOMPARE(b->modeOperation(), TextViewModeRemove);
    canvas.setModeOperation(WatermarkViewModeEditTexts);
    QCOMPARE(a->modeOperation(), TextViewModeEdit);
    canvas.setModeOperation(WatermarkViewModeMove);
    QCOMPARE(a->modeOperation(), TextViewModeMove);
}

// The queries return objects in the order of the canvas list, bottom first, and filter by type as
// well as by selection. ObjectTypeAny lets both the text and the picture through.
void TestWqWatermarkView::selectionQueriesGoBottomFirst()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto a = canvas.addText(QStringLiteral("A"), QPointF(10, 10), ObjectTypeText);
    auto b = CanvasFixtures::image(canvas, QPointF(100, 100), QSizeF(50, 50));
    auto c = canvas.addText(QStringLiteral("C"), QPointF(200, 10), ObjectTypeText);
    canvas.selectAll(false);
    c->setBSelected(true);
    QCOMPARE(canvas.getArrayBySelectedStatus(false, ObjectTypeAny), (WqWatermarkView::Objects{a, b}));
    QCOMPARE(canvas.getArrayBySelectedStatus(false, ObjectTypeText), (WqWatermarkView::Objects{a}));
    QCOMPARE(canvas.getArrayBySelectedStatus(true, ObjectTypeImage), WqWatermarkView::Objects{});
    c->setSelectedRange({0, 1});
    QCOMPARE(canvas.getArrayByTextSelectedRange(), (WqWatermarkView::Objects{c}));
}

void TestWqWatermarkView::removingTheWholeListGoesTopFirstInOneStep()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    RecordingCanvasDelegate delegate;
    canvas.setDelegate(&delegate);
    auto a = canvas.addText(QStringLiteral("A"), QPointF(10, 10), ObjectTypeText);
    auto b = canvas.addText(QStringLiteral("B"), QPointF(50, 10), ObjectTypeText);
    auto c = canvas.addText(QStringLiteral("C"), QPointF(90, 10), ObjectTypeText);
    delegate.calls.clear();
    // The argument is the list of the same canvas that the removal empties, so the work must not
    // depend on that list keeping its length.
    canvas.removeArrayTexts(canvas.arrayTextContent());
    QVERIFY(canvas.arrayTextContent().isEmpty());
    // Removed objects stay alive through the shared pointers. They are marked as deleted and taken
    // out of the item tree, and undo reverses both.
    QVERIFY(a->bDeleted() && c->parentItem() == nullptr);
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Removing 3 Objects"));
    // The delegate hears of a selection change once for each of the three removed objects.
    QCOMPARE(delegate.calls.count("SelectedStatusChanged"), 3);
    canvas.undo();
    // Each comes back on top, in the step's order.
    QCOMPARE(canvas.arrayTextContent(), (WqWatermarkView::Objects{a, b, c}));
    QVERIFY(!a->bDeleted());
    QCOMPARE(a->parentItem(), &canvas);
}

void TestWqWatermarkView::removalRecordsOnlyObjectsOnTheCanvas()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    WqWatermarkView elsewhere(QRectF(0, 0, 400, 300));
    auto a = canvas.addText(QStringLiteral("A"), QPointF(10, 10), ObjectTypeText);
    auto stranger = elsewhere.addText(QStringLiteral("S"), QPointF(10, 10), ObjectTypeText);
    // The list names an object of another canvas and one object twice. Only a counts, and once, so
    // the step says 1 and the other canvas keeps its object.
    canvas.removeArrayTexts({stranger, a, a});
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Removing 1 Objects"));
    QCOMPARE(elsewhere.arrayTextContent(), (WqWatermarkView::Objects{stranger}));
    // The history holds one entry before the first step, and addText adds none, so a size of 2
    // means a single recorded removal.
    QCOMPARE(canvas.undoManager().arrayUndoNode().size(), 2);
    // When nothing in the list belongs to this canvas, no empty step is recorded.
    canvas.removeArrayTexts({stranger});
    QCOMPARE(canvas.undoManager().arrayUndoNode().size(), 2);
}

void TestWqWatermarkView::deleteKeyWithoutSelectionRecordsNothing()
{
    auto *canvas = new WqWatermarkView;
    // The driver takes over the canvas, which is why it is created with new and not deleted here.
    SceneDriver driver(QSize(400, 300), canvas);
    auto a = canvas->addText(QStringLiteral("A"), QPointF(10, 10), ObjectTypeText);
    canvas->selectAll(false);
    // Keys go to the item with the focus, so the canvas needs it before Delete and the undo keys
    // can reach it.
    canvas->setFocus();
    const qsizetype steps = canvas->undoManager().arrayUndoNode().size();
    driver.key(Qt::Key_Delete);
    QCOMPARE(canvas->undoManager().arrayUndoNode().size(), steps);
    a->setBSelected(true);
    driver.key(Qt::Key_Delete);
    QVERIFY(canvas->arrayTextContent().isEmpty());
    // Control with Z undoes the removal, and Shift added to it redoes.
    driver.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(canvas->arrayTextContent().size(), 1);
    driver.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(canvas->arrayTextContent().isEmpty());
}

void TestWqWatermarkView::operationMenuNamesTheSteps()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    // The caller owns the returned menu. Its titles are fixed when it is built, so each check asks
    // for a new one after the history has changed.
    std::unique_ptr<QMenu> fresh(canvas.operationMenu());
    QCOMPARE(fresh->title(), QStringLiteral("Operation"));
    // With no step recorded, the undo title has an empty name between two spaces and a count of 0.
    // The redo title is "Redo " alone; the second space comes from the suffix added by the helper.
    QCOMPARE(menuTitles(fresh.get()), (QStringList{"Paste (off)", "Select all", "Unselect all", "Undo  0 Objects (off)",
                                                   "Redo  (off)"}));
    auto a = canvas.addText(QStringLiteral("A"), QPointF(10, 10), ObjectTypeText);
    auto b = canvas.addText(QStringLiteral("B"), QPointF(60, 10), ObjectTypeText);
    a->setBSelected(true);
    b->setBSelected(true);
    // Dragging one of two selected objects moves both, hence the count of 2 in the titles.
    drag(*a, QPointF(0, 0), QPointF(5, 5));
    std::unique_ptr<QMenu> moved(canvas.operationMenu());
    QCOMPARE(menuTitles(moved.get()).at(3), QStringLiteral("Undo Moving 2 Objects"));
    // Entries are reached by position, in the order checked above: 1 selects all, 2 unselects all,
    // 3 undoes and 4 redoes. A new entry in between would shift these indexes.
    moved->actions().at(3)->trigger();
    std::unique_ptr<QMenu> undone(canvas.operationMenu());
    QCOMPARE(menuTitles(undone.get()).at(4), QStringLiteral("Redo Moving 2 Objects"));
    undone->actions().at(2)->trigger();
    QVERIFY(!a->bSelected() && !b->bSelected());
    undone->actions().at(1)->trigger();
    QVERIFY(a->bSelected() && b->bSelected());
}

void TestWqWatermarkView::secondaryClickRemembersThePointAndOpensTheMenu()
{
    auto *canvas = new WqWatermarkView;
    SceneDriver driver(QSize(400, 300), canvas);
    driver.contextMenu(driver.viewportPoint(canvas, QPointF(120, 80)));
    QCOMPARE(canvas->pointCurrentClicked(), QPointF(120, 80));
    // The menu counts as the active popup just while it is open, so the context menu call has to
    // return without waiting for it to close.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->actions().size(), 5);
    // Closing it keeps the popup from staying open into the next case.
    menu->close();
}

void TestWqWatermarkView::dragMovesTheSelectionInOneStep()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto a = canvas.addText(QStringLiteral("A"), QPointF(10, 10), ObjectTypeText);
    auto b = CanvasFixtures::image(canvas, QPointF(100, 100), QSizeF(50, 50));
    auto c = canvas.addText(QStringLiteral("C"), QPointF(200, 10), ObjectTypeText);
    auto d = canvas.addText(QStringLiteral("D"), QPointF(200, 200), ObjectTypeText);
    canvas.selectAll(true);
    d->setBSelected(false);
    // The centres are taken before the first drag, so that both drags can be checked against the
    // same start.
    const QPointF start[] = {centerOf(*a), centerOf(*b), centerOf(*c), centerOf(*d)};
    // The dragged object is selected, so the selection moves with it by (115 - 100, 96 - 100) =
    // (15, -4), while d stays out of it.
    drag(*b, QPointF(100, 100), QPointF(115, 96));
    QCOMPARE(centerOf(*a), start[0] + QPointF(15, -4));
    QCOMPARE(centerOf(*b), start[1] + QPointF(15, -4));
    QCOMPARE(centerOf(*c), start[2] + QPointF(15, -4));
    QCOMPARE(a->frame().center(), centerOf(*a));
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Moving 3 Objects"));
    // The dragged object is not selected here, so it moves alone although three others still are,
    // and the step counts 1.
    drag(*d, QPointF(0, 0), QPointF(-7, 3));
    QCOMPARE(centerOf(*d), start[3] + QPointF(-7, 3));
    QCOMPARE(centerOf(*a), start[0] + QPointF(15, -4));
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Moving 1 Objects"));
}

void TestWqWatermarkView::controlClickKeepsTheOtherSelections()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto a = canvas.addText(QStringLiteral("A"), QPointF(10, 10), ObjectTypeText);
    auto b = canvas.addText(QStringLiteral("B"), QPointF(60, 10), ObjectTypeText);
    a->setBSelected(true);
    b->setBSelected(false);
    // The click callback of the mask is called directly. With Control the object joins the
    // selection; without it, the object becomes the sole selection.
    b->HnTextViewMaskDelegateClickLeft(b->imageViewMove(), Qt::ControlModifier);
    QVERIFY(a->bSelected() && b->bSelected());
    b->setBSelected(false);
    b->HnTextViewMaskDelegateClickLeft(b->imageViewMove(), Qt::NoModifier);
    QVERIFY(!a->bSelected() && b->bSelected());
}

// Whole degrees are applied, cut towards zero. The other object starts at 10: a turn of 12.7 gives
// 10 + 12 = 22, and -12.7 gives 10 - 12 = -2, where rounding down would give -3.
void TestWqWatermarkView::rotationTurnsTheOtherSelectedObjects_data()
{
    QTest::addColumn<double>("gesture");
    QTest::addColumn<double>("other");
    QTest::newRow("clockwise") << 12.7 << 22.0;
    QTest::newRow("counter-clockwise") << -12.7 << -2.0;
}

void TestWqWatermarkView::rotationTurnsTheOtherSelectedObjects()
{
    QFETCH(double, gesture);
    QFETCH(double, other);
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto a = canvas.addText(QStringLiteral("A"), QPointF(10, 10), ObjectTypeText);
    auto b = canvas.addText(QStringLiteral("B"), QPointF(60, 10), ObjectTypeText);
    b->imageSetting().setRotateDegreeFrame(10.0);
    // The setting alone does not turn the item; initSubView carries the new angle over to it.
    b->initSubView();
    canvas.selectAll(true);
    a->handleRotationGestureMapView({GestureState::Began, {}, 0.0});
    // Angles are totals since the start, so the second update replaces the first. Adding them up
    // would turn by 6.35 + 12.7 degrees.
    a->handleRotationGestureMapView({GestureState::Changed, {}, gesture / 2});
    a->handleRotationGestureMapView({GestureState::Changed, {}, gesture});
    a->handleRotationGestureMapView({GestureState::Ended, {}, gesture});
    // The stored angle and the rotation of the item are checked apart, since they are two values
    // that have to agree.
    QCOMPARE(b->imageSetting().rotateDegreeFrame(), other);
    QCOMPARE(b->frameCenterRotation(), other);
    QCOMPARE(a->imageSetting().rotateDegreeFrame(), std::trunc(gesture));
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Rotating 2 Objects"));
    canvas.undo();
    QCOMPARE(b->imageSetting().rotateDegreeFrame(), 10.0);
    QCOMPARE(a->frameCenterRotation(), 0.0);
}

void TestWqWatermarkView::pinchOfAnUnselectedSmallObjectOnlyGrows()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto small = CanvasFixtures::image(canvas, QPointF(100, 100), QSizeF(8, 40));
    // At a width of 8 the object is too small to shrink further when it is not selected, so a
    // negative pinch leaves it as it is. A positive one still works and keeps the centre in place.
    pinch(canvas, *small, {-0.1, -0.3, -0.4});
    QCOMPARE(small->frame().size(), QSizeF(8, 40));
    pinch(canvas, *small, {0.1, 0.3, 0.4});
    QVERIFY(small->frame().width() > 8.0);
    QCOMPARE(small->frame().center(), QPointF(100, 100));
}

// An update applies the growth that the one before it brought. The totals 0.1, 0.25 and 0.3 grow
// by 0.1, 0.15 and 0.05, so the first update changes nothing, the second gives 100 * 1.1 = 110 and
// the third 110 * 1.15 = 126.5.
void TestWqWatermarkView::pinchAppliesTheGrowthOfThePreviousUpdate()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto object = CanvasFixtures::image(canvas, QPointF(100, 100), QSizeF(100, 40));
    object->setBSelected(true);
    canvas.handleMagnificationGesture(object.get(), {GestureState::Began, {}, 0.0});
    const QList<double> magnifications{0.1, 0.25, 0.3};
    const QList<double> widths{100.0, 110.0, 126.5};
    for (int i = 0; i < 3; ++i) {
        canvas.handleMagnificationGesture(object.get(), {GestureState::Changed, {}, magnifications.at(i)});
        QVERIFY(std::abs(object->frame().width() - widths.at(i)) < 1e-9);
    }
    // Ending the gesture does not apply the outstanding 0.05, so the height stays at 40 * 1.1 *
    // 1.15 = 50.6.
    canvas.handleMagnificationGesture(object.get(), {GestureState::Ended, {}, 0.3});
    QVERIFY(std::abs(object->frame().height() - 40 * 1.1 * 1.15) < 1e-9);
}

void TestWqWatermarkView::pinchIsOneStepThatUndoes()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto text = canvas.addText(QStringLiteral("Grow"), QPointF(10, 10), ObjectTypeText);
    auto picture = CanvasFixtures::image(canvas, QPointF(200, 100), QSizeF(60, 30));
    canvas.selectAll(true);
    const qsizetype steps = canvas.undoManager().arrayUndoNode().size();
    pinch(canvas, *text, {0.2, 0.5, 0.6, 0.9});
    // Four updates on two objects add one entry to the history, not one per update or per object.
    QCOMPARE(canvas.undoManager().arrayUndoNode().size(), steps + 1);
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Scaling 2 Objects"));
    // The grown values are kept because redo has to bring back the same ones.
    const double grownFont = CanvasFixtures::fontSize(*text);
    const QSizeF grownPicture = picture->frame().size();
    QVERIFY(grownFont > 20.0 && grownPicture.width() > 60.0);
    canvas.undo();
    QCOMPARE(CanvasFixtures::fontSize(*text), 20.0);
    QCOMPARE(picture->frame().size(), QSizeF(60, 30));
    QCOMPARE(picture->frame().center(), QPointF(200, 100));
    canvas.redo();
    QCOMPARE(CanvasFixtures::fontSize(*text), grownFont);
    QCOMPARE(picture->frame().size(), grownPicture);
}

void TestWqWatermarkView::undoOfARemovalPutsTheObjectOnTop()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto a = canvas.addText(QStringLiteral("A"), QPointF(10, 10), ObjectTypeText);
    auto b = canvas.addText(QStringLiteral("B"), QPointF(50, 10), ObjectTypeText);
    auto c = canvas.addText(QStringLiteral("C"), QPointF(90, 10), ObjectTypeText);
    canvas.removeArrayTexts({b});
    canvas.undo();
    // The object was in the middle and comes back at the end of the list, not at its old index.
    QCOMPARE(canvas.arrayTextContent(), (WqWatermarkView::Objects{a, c, b}));
    // Qt returns child items in stacking order, so the last one is drawn on top. The list and the
    // drawing order have to agree.
    QCOMPARE(canvas.childItems().indexOf(b.get()), canvas.childItems().size() - 1);
}

void TestWqWatermarkView::overlayRemovalTakesTheSelection()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto a = canvas.addText(QStringLiteral("A"), QPointF(10, 10), ObjectTypeText);
    auto b = canvas.addText(QStringLiteral("B"), QPointF(50, 10), ObjectTypeText);
    auto c = canvas.addText(QStringLiteral("C"), QPointF(90, 10), ObjectTypeText);
    auto d = canvas.addText(QStringLiteral("D"), QPointF(130, 10), ObjectTypeText);
    canvas.selectAll(true);
    d->setBSelected(false);
    // The object is not selected, so its overlay removes it alone and the three selected ones
    // stay.
    d->HnTextViewMaskDelegateRemove(d->imageViewMove());
    QCOMPARE(canvas.arrayTextContent(), (WqWatermarkView::Objects{a, b, c}));
    // The same call on a selected object removes the whole selection in one step.
    b->HnTextViewMaskDelegateRemove(b->imageViewMove());
    QVERIFY(canvas.arrayTextContent().isEmpty());
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Removing 3 Objects"));
}

void TestWqWatermarkView::removeButtonRemovesItsObjectAlone()
{
    auto *canvas = new WqWatermarkView;
    SceneDriver driver(QSize(400, 300), canvas);
    auto a = CanvasFixtures::image(*canvas, QPointF(100, 100), QSizeF(60, 60));
    auto b = CanvasFixtures::image(*canvas, QPointF(250, 100), QSizeF(60, 60));
    // Remove mode has selected both objects. The button must still take just its own, unlike the
    // overlay call, which removes the selection.
    canvas->setModeOperation(WatermarkViewModeRemove);
    QVERIFY(a->bSelected() && b->bSelected());
    driver.click(driver.viewportPoint(b.get(), b->bounds().center()));
    QCOMPARE(canvas->arrayTextContent(), (WqWatermarkView::Objects{a}));
    QCOMPARE(canvas->undoManager().getPrevNodeName(), QStringLiteral("Removing 1 Objects"));
}

void TestWqWatermarkView::propertySnapshotsUndoInTurn()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto a = canvas.addText(QStringLiteral("A"), QPointF(10, 10), ObjectTypeText);
    auto b = CanvasFixtures::image(canvas, QPointF(100, 100), QSizeF(50, 50));
    // Stores the values before the change; the second snapshot below stores them after it.
    canvas.addUndoNodeForChangingProperty({a, b});
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Changing Props 2 Objects"));
    a->imageSetting().setWidthImageFrame(20.0);
    b->imageSetting().setImageAlpha(0.5);
    canvas.addUndoNodeForChangingProperty({a, b});
    // The first undo leads to the latest snapshot, whose width of 20 equals the current one. It
    // takes a second undo to get back to the width of 0 before the change.
    canvas.undo();
    QCOMPARE(a->imageSetting().widthImageFrame(), 20.0);
    canvas.undo();
    QCOMPARE(a->imageSetting().widthImageFrame(), 0.0);
    QCOMPARE(b->opacity(), 1.0);
    // An empty list still yields a node for the caller, but the undone steps stay available, which
    // a newly recorded step would have dropped.
    QVERIFY(canvas.addUndoNodeForChangingProperty({}) != nullptr);
    QVERIFY(canvas.undoManager().canRedo());
}

void TestWqWatermarkView::everyStepUndoesAndRedoes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("steps");
    QTest::newRow("adding") << QStringLiteral("adding") << 1;
    QTest::newRow("removing") << QStringLiteral("removing") << 1;
    QTest::newRow("moving") << QStringLiteral("moving") << 1;
    QTest::newRow("rotating") << QStringLiteral("rotating") << 1;
    QTest::newRow("scaling") << QStringLiteral("scaling") << 1;
    // The Properties panel records a snapshot before and one after a change.
    QTest::newRow("changing props") << QStringLiteral("props") << 2;
}

// Takes a state before and after an action, then goes back and forth through the history by the
// number of steps in the row and compares the states again.
void TestWqWatermarkView::everyStepUndoesAndRedoes()
{
    QFETCH(QString, action);
    QFETCH(int, steps);
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto object = CanvasFixtures::image(canvas, QPointF(100, 100), QSizeF(50, 50));
    object->setBSelected(true);
    // Gathers what the actions can change: presence on the canvas, frame, angle and opacity value.
    struct State
    {
        bool onCanvas;
        QRectF frame;
        double rotation;
        double alpha;

        bool operator==(const State &o) const
        {
            return onCanvas == o.onCanvas && frame == o.frame && rotation == o.rotation && alpha == o.alpha;
        }
    };
    // Captures by reference, so it reads whichever object the variable holds at the time of the
    // call. The adding row depends on this when it puts the new object in.
    auto state = [&] {
        return State{canvas.arrayTextContent().contains(object), object->frame(),
                     object->imageSetting().rotateDegreeFrame(), object->imageSetting().imageAlpha()};
    };
    const State before = state();
    if (action == "adding") {
        auto added = canvas.addText(QStringLiteral("new"), QPointF(5, 5), ObjectTypeText);
        // Adding by a direct call records nothing, so the step is recorded by hand.
        canvas.addUndoNodeForAddingTextView({added});
        object = added;
    } else if (action == "removing") {
        canvas.removeArrayTexts({object});
    } else if (action == "moving") {
        drag(*object, QPointF(0, 0), QPointF(30, 20));
    } else if (action == "rotating") {
        object->handleRotationGestureMapView({GestureState::Began, {}, 0});
        object->handleRotationGestureMapView({GestureState::Changed, {}, 45});
        object->handleRotationGestureMapView({GestureState::Ended, {}, 45});
    } else if (action == "scaling") {
        // Two updates are needed to see a change: the first applies nothing and the second applies
        // the growth of 0.5 that the first brought.
        pinch(canvas, *object, {0.5, 1.0});
    } else {
        canvas.addUndoNodeForChangingProperty({object});
        object->imageSetting().setImageAlpha(0.25);
        // Carries the changed value over to the item before the second snapshot is taken.
        object->initSubView();
        canvas.addUndoNodeForChangingProperty({object});
    }
    const State after = state();
    // The state taken at the start describes another object in the adding row. The expected one is
    // therefore built here: off the canvas, with the frame it had, no rotation and full opacity.
    const State undoneTo = action == "adding" ? State{false, after.frame, 0, 1} : before;
    // Without this check, an action that changed nothing would pass the comparisons below.
    QVERIFY(!(after == undoneTo));
    for (int i = 0; i < steps; ++i)
        canvas.undo();
    QVERIFY(state() == undoneTo);
    for (int i = 0; i < steps; ++i)
        canvas.redo();
    QVERIFY(state() == after);
}

void TestWqWatermarkView::cancelledGestureCompletesItsStep()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto object = CanvasFixtures::image(canvas, QPointF(100, 100), QSizeF(50, 50));
    // Cancelling does not take the movement back. The step is completed with the place reached,
    // (100 + 30, 100 + 20), so undo and redo work as after a normal end.
    drag(*object, QPointF(0, 0), QPointF(30, 20), GestureState::Cancelled);
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Moving 1 Objects"));
    canvas.undo();
    QCOMPARE(centerOf(*object), QPointF(100, 100));
    canvas.redo();
    QCOMPARE(centerOf(*object), QPointF(130, 120));
    QCOMPARE(object->frame().center(), QPointF(130, 120));
}

void TestWqWatermarkView::listChangesDuringAGestureTouchOnlyItsObjects()
{
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto a = CanvasFixtures::image(canvas, QPointF(100, 100), QSizeF(50, 50));
    auto b = CanvasFixtures::image(canvas, QPointF(200, 100), QSizeF(50, 50));
    canvas.selectAll(true);
    // The start of the gesture settles which objects it works on, here a and b.
    a->handlePanGestureImageView({GestureState::Began, QPointF(0, 0), 0.0});
    canvas.removeArrayTexts({b});
    auto late = CanvasFixtures::image(canvas, QPointF(300, 100), QSizeF(50, 50));
    // Selected while the gesture runs, but not part of it, so neither the remaining updates nor
    // the undo may move this object.
    late->setBSelected(true);
    a->handlePanGestureImageView({GestureState::Changed, QPointF(10, 0), 0.0});
    a->handlePanGestureImageView({GestureState::Ended, QPointF(10, 0), 0.0});
    QCOMPARE(centerOf(*late), QPointF(300, 100));
    QCOMPARE(centerOf(*a), QPointF(110, 100));
    // The count is still 2 although b has left the canvas since the start.
    QCOMPARE(canvas.undoManager().getPrevNodeName(), QStringLiteral("Moving 2 Objects"));
    canvas.undo();
    QCOMPARE(centerOf(*a), QPointF(100, 100));
    QCOMPARE(centerOf(*late), QPointF(300, 100));
}

void TestWqWatermarkView::textEditsRecordWhatChanged()
{
    auto *canvas = new WqWatermarkView;
    SceneDriver driver(QSize(400, 300), canvas);
    auto text = canvas->addText(QStringLiteral("ab"), QPointF(100, 100), ObjectTypeText);
    const qsizetype steps = canvas->undoManager().arrayUndoNode().size();
    // A double click starts editing: the editor gets the focus and the object loses its selection.
    // Nothing has changed yet, so no step is recorded.
    text->HnTextViewMaskDelegateDoubleClickLeft(text->imageViewMove());
    QVERIFY(text->textEditor()->hasFocus());
    QVERIFY(!text->bSelected());
    QCOMPARE(canvas->undoManager().arrayUndoNode().size(), steps);
    const double narrow = text->frame().width();
    driver.key(Qt::Key_C);
    driver.key(Qt::Key_D);
    QCOMPARE(text->textStorage()->toPlainText(), QStringLiteral("abcd"));
    QVERIFY(text->frame().width() > narrow);
    // Each typed character is a step of its own. It has the name of a scaling step, and the frame
    // does grow with the text.
    QCOMPARE(canvas->undoManager().arrayUndoNode().size(), steps + 2);
    QCOMPARE(canvas->undoManager().getPrevNodeName(), QStringLiteral("Scaling 1 Objects"));
    // Undo during editing works on the canvas history: it takes back the last character, not both.
    driver.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text->textStorage()->toPlainText(), QStringLiteral("abc"));
    canvas->removeTextEditFocus(nullptr);
    QCOMPARE(text->modeOperation(), TextViewModeMove);
    // Leaving the editor records nothing. The undone step is still in the list, which is why the
    // size has not dropped.
    QCOMPARE(canvas->undoManager().arrayUndoNode().size(), steps + 2);
    // Continues where the undo in the editor stopped, from "abc" to "ab". Two redos then bring
    // back both characters.
    canvas->undo();
    QCOMPARE(text->textStorage()->toPlainText(), QStringLiteral("ab"));
    canvas->redo();
    canvas->redo();
    QCOMPARE(text->textStorage()->toPlainText(), QStringLiteral("abcd"));
}

void TestWqWatermarkView::fileInformationFillsWhatIsEmpty()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shot.png"));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(path));
    WqWatermarkView canvas(QRectF(0, 0, 400, 300));
    auto record = std::make_shared<ImageSetting>();
    record->setFileFullPath(path);
    // This part is filled in advance and has to survive, while the empty metadata is to be read
    // from the file.
    record->setDictFileAttr(QVariantMap{{QStringLiteral("kept"), true}});
    // The spy has to exist before the request. The information arrives later from the event loop,
    // and wait succeeds on a signal that is emitted while it is waiting.
    QSignalSpy updated(&canvas, &WqWatermarkView::fileInfoUpdated);
    canvas.setImageSettingOfParentView(record);
    QVERIFY(updated.wait());
    QCOMPARE(record->dictMetadata()->value(QStringLiteral("PixelWidth")).toLongLong(), 30);
    QCOMPARE(*record->dictFileAttr(), (QVariantMap{{QStringLiteral("kept"), true}}));
}

void TestWqWatermarkView::rawPictureDroppedOnAnImageObjectIsTheDesigns()
{
    auto *canvas = new WqWatermarkView;
    SceneDriver driver(QSize(400, 300), canvas);
    auto object = CanvasFixtures::image(*canvas, QPointF(200, 150), QSizeF(100, 100));
    // Gives the object an earlier file. A raw picture comes without one, so the old path must be
    // gone after the drop.
    object->viewCropImage()->imageSetting().setFileFullPath(QStringLiteral("/earlier/picture.png"));
    QImage picture(40, 10, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QMimeData data;
    data.setImageData(picture);
    // The data offers a text next to the picture, and the picture has to win on an image object.
    data.setText(QStringLiteral("a caption"));
    QVERIFY(driver.dropData(driver.viewportPoint(object.get(), QPointF(50, 50)), &data));
    QCOMPARE(object->viewCropImage()->imageCurrent().size(), picture.size());
    QVERIFY(object->viewCropImage()->imageSetting().fileFullPath().isEmpty());
    // The width of 100 stays and the height follows the proportions of the picture: 100 * 10 / 40
    // = 25. The centre does not move.
    QCOMPARE(object->frame().size(), QSizeF(100, 25));
    QCOMPARE(object->frame().center(), QPointF(200, 150));
    const CanvasDesign design = canvas->designSnapshot();
    // The snapshot has to carry the dropped pixels themselves, as there is no file to load them
    // from.
    QCOMPARE(design.objects().constFirst().picture.pixel(20, 5), picture.pixel(20, 5));
}

void TestWqWatermarkView::objectsOutliveTheCanvasWithoutIt()
{
    std::shared_ptr<HnTextView> kept;
    std::shared_ptr<HnTextView> removed;
    {
        // The driver lives in the inner block, so the canvas handed to it is gone when the block
        // ends, while the two pointers outside keep the objects alive.
        SceneDriver driver;
        auto *canvas = new WqWatermarkView(QRectF(0, 0, 400, 300));
        driver.addView(canvas);
        kept = canvas->addText(QStringLiteral("kept"), QPointF(10, 10), ObjectTypeText);
        removed = canvas->addText(QStringLiteral("removed"), QPointF(50, 50), ObjectTypeText);
        // This object is no longer in the canvas list when the canvas goes away, yet it must lose
        // its delegate just like the one still listed.
        canvas->removeArrayTexts({removed});
    }
    QCOMPARE(kept->delegateHnTextView(), nullptr);
    QCOMPARE(removed->delegateHnTextView(), nullptr);
    QCOMPARE(kept->parentItem(), nullptr);
    // Selecting an object reports to its delegate when there is one. The call has no result to
    // compare; it must simply get through without the canvas.
    kept->setBSelected(true);
}

// Both add modes show the same text pointer, for pictures too; Move shows the arrow.
void TestWqWatermarkView::pointerShowsWhereAClickAdds_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cursor");
    QTest::newRow("add text") << int(WatermarkViewModeAddText) << int(Qt::IBeamCursor);
    QTest::newRow("add image") << int(WatermarkViewModeAddImage) << int(Qt::IBeamCursor);
    QTest::newRow("move") << int(WatermarkViewModeMove) << int(Qt::ArrowCursor);
}

void TestWqWatermarkView::pointerShowsWhereAClickAdds()
{
    QFETCH(int, mode);
    QFETCH(int, cursor);
    auto *canvas = new WqWatermarkView;
    SceneDriver driver(QSize(400, 300), canvas);
    canvas->setModeOperation(WatermarkViewMode(mode));
    // The mode is set first and the pointer then moves over an empty part of the canvas, so the
    // cursor read below is the one shown for that mode.
    driver.hover(driver.viewportPoint(canvas, QPointF(200, 150)));
    QCOMPARE(int(canvas->cursor().shape()), cursor);
}

// Supplies main with an application object, which the menus and views need. The moc output is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestWqWatermarkView)
#include "tst_wqwatermarkview.moc"
