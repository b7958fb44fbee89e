/*
 * Checks copying, pasting, duplicating, tiling and layering of objects on a WqWatermarkView, with
 * an in-process pasteboard and a recording delegate. Copying writes one string per object, a
 * marker followed by the object's identifier; pasting looks that identifier up among the canvas's
 * own objects and duplicates the match, while other text becomes a new text object. New objects go
 * to the end of arrayTextContent(), so the tests find copies by index behind their sources. A
 * command's effect is judged by that list, by the number and name of undo nodes and by the
 * delegate's calls. Commands sent from an object's overlay act on the whole selection if that
 * object is selected, and otherwise on it alone.
 */
#include "canvas/CopyFlash.h"
#include "canvas/HnTextView.h"
#include "canvas/HnTextViewMask.h"
#include "canvas/ItemOwnership.h"
#include "canvas/ObjectPasteboardMarker.h"
#include "canvas/VoViewCropImage.h"
#include "canvas/WqWatermarkView.h"
#include "design/CanvasObjectGeometry.h"
#include "support/CanvasFixtures.h"
#include "support/InProcessPasteboard.h"
#include "support/RecordingCanvasDelegate.h"
#include "support/RichTextFixtures.h"
#include "support/SceneDriver.h"
#include "undo/HnUndoManager.h"
#include "undo/HnUndoNode.h"

#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

using Objects = WqWatermarkView::Objects;

// A canvas that is in no scene, wired to its own pasteboard and delegate. That is enough for
// commands called directly; the test of keys needs a scene and sets up its own.
struct Canvas
{
    explicit Canvas(const QSizeF &size = QSizeF(400, 300)) : view(QRectF(QPointF(0, 0), size))
    {
        view.setPasteboard(pasteboard);
        view.setDelegate(&delegate);
    }

    // By default texts land on the same point, which is fine where only their order or identifiers
    // count.
    std::shared_ptr<HnTextView> text(const QString &string, const QPointF &point = QPointF(10, 10))
    {
        return view.addText(string, point, ObjectTypeText);
    }
    // Tests take this before a command and compare the difference, so they do not depend on how
    // many nodes are there already.
    qsizetype steps() const { return view.undoManager().arrayUndoNode().size(); }
    QString lastStep() const { return view.undoManager().getPrevNodeName(); }

    // The order of these members matters: they are destroyed in reverse, so the view goes first,
    // while the delegate it points to still exists.
    std::shared_ptr<InProcessPasteboard> pasteboard = std::make_shared<InProcessPasteboard>();
    RecordingCanvasDelegate delegate;
    WqWatermarkView view;
};

QString plainText(const HnTextView &object)
{
    return object.textStorage()->toPlainText();
}

QStringList textsOf(const Objects &objects)
{
    QStringList texts;
    for (const std::shared_ptr<HnTextView> &object : objects)
        texts << plainText(*object);
    return texts;
}

// Qt returns childItems() in stacking order, lowest first, so this can be compared directly with
// the order of the object list. Children that are not HnTextView are passed over.
QStringList stackedTexts(const WqWatermarkView &canvas)
{
    QStringList texts;
    for (QGraphicsItem *child : canvas.childItems()) {
        if (const auto *object = dynamic_cast<const HnTextView *>(child))
            texts << plainText(*object);
    }
    return texts;
}

// Takes the centre from the stored setting and not from the frame, so it does not depend on how
// large a text turns out.
QPointF centerOf(const HnTextView &object)
{
    return object.imageSetting().pointCenter();
}

} // namespace

// Each slot makes its own canvas and pasteboard, so none depends on what another has left behind.
class TestCanvasClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyPutsOneReferencePerObject();
    void pasteOfReferencesIsOneStepAtTheClickedPoint();
    void pasteOfTextMakesATextObject_data();
    void pasteOfTextMakesATextObject();
    void referenceToNoObjectOfTheCanvasMakesNothing_data();
    void referenceToNoObjectOfTheCanvasMakesNothing();
    void keysCopyAndPaste();
    void overlayCopyTakesTheSelectionAlong();
    void copyFlashesTheObjects_data();
    void copyFlashesTheObjects();
    void flashLeavesARemovedOrDestroyedObjectAlone();
    void refusedCopyDoesNotFlash();
    void duplicateByIdentifierCopiesTheFirstWithIt();
    void duplicateCommandOffsetsAndDeselects();
    void gridTilesTheCanvasInOneStep();
    void gridShrinksTextFonts();
    void gridSizes_data();
    void gridSizes();
    void layeringOrders_data();
    void layeringOrders();
};

void TestCanvasClipboard::copyPutsOneReferencePerObject()
{
    Canvas canvas;
    auto a = canvas.text(QStringLiteral("A"));
    auto b = CanvasFixtures::image(canvas.view, QPointF(100, 100), QSizeF(40, 40));
    // Given in reverse of their order on the canvas, to show that the strings follow the argument.
    canvas.view.copyTextsToPasteboard({b, a});
    QCOMPARE(canvas.pasteboard->strings(), (QStringList{ObjectPasteboardMarker::marker() + b->idTextView(),
                                                        ObjectPasteboardMarker::marker() + a->idTextView()}));
    // getPasteboardText() gives a value for a single string only. With two references it has none,
    // and the first menu action is disabled, although pasteObjectAtPoint() can handle several.
    QVERIFY(!canvas.view.getPasteboardText());
    std::unique_ptr<QMenu> menu(canvas.view.operationMenu());
    QVERIFY(!menu->actions().constFirst()->isEnabled());

    canvas.view.copyTextsToPasteboard({a});
    QCOMPARE(canvas.view.getPasteboardText(), ObjectPasteboardMarker::reference(a->idTextView()));
    // The test owns each menu and builds a new one after the pasteboard has changed, since the
    // action's state is read from a freshly made menu.
    menu.reset(canvas.view.operationMenu());
    QVERIFY(menu->actions().constFirst()->isEnabled());

    // Nothing to copy leaves the pasteboard as it was.
    canvas.view.copyTextsToPasteboard({});
    QCOMPARE(canvas.pasteboard->strings().size(), 1);
}

void TestCanvasClipboard::pasteOfReferencesIsOneStepAtTheClickedPoint()
{
    Canvas canvas;
    auto a = canvas.text(QStringLiteral("A"));
    auto b = CanvasFixtures::image(canvas.view, QPointF(100, 100), QSizeF(40, 30));
    // The click sets the point that is used for pasting below. It comes before b is selected, so
    // whatever it does to the selection cannot undo that.
    canvas.view.handleClickGestureImageView(QPointF(250, 120));
    b->setBSelected(true);
    canvas.view.copyTextsToPasteboard({a, b});
    const qsizetype steps = canvas.steps();
    canvas.delegate.calls.clear();

    // The copies follow the two sources at index 2 and 3, in pasteboard order, and the call
    // returns the last one made.
    const std::shared_ptr<HnTextView> last = canvas.view.pasteObjectAtPoint(canvas.view.pointCurrentClicked());
    QCOMPARE(canvas.view.arrayTextContent().size(), 4);
    const std::shared_ptr<HnTextView> pastedText = canvas.view.arrayTextContent().at(2);
    QCOMPARE(last, canvas.view.arrayTextContent().at(3));
    QCOMPARE(plainText(*pastedText), QStringLiteral("A"));
    QVERIFY(!pastedText->bSelected());
    QCOMPARE(centerOf(*pastedText), QPointF(250, 120));
    // Both copies are centred on the clicked point, not spread out. For the 40 by 30 image that
    // puts the corner at 250 - 20 = 230 and 120 - 15 = 105.
    QCOMPARE(last->frame(), QRectF(230, 105, 40, 30));
    QVERIFY(last->bSelected());
    // A copy needs an identifier of its own, or a later reference could not tell it from its
    // source.
    QVERIFY(last->idTextView() != b->idTextView());
    QCOMPARE(canvas.delegate.calls.count(QStringLiteral("DidAddText")), 2);
    // The delegate hears of two additions, but they form one undo step, so a single undo takes
    // both back.
    QCOMPARE(canvas.steps(), steps + 1);
    QCOMPARE(canvas.lastStep(), QStringLiteral("Adding 2 Objects"));
    canvas.view.undo();
    QCOMPARE(canvas.view.arrayTextContent(), (Objects{a, b}));
}

void TestCanvasClipboard::pasteOfTextMakesATextObject_data()
{
    QTest::addColumn<QString>("string");
    QTest::newRow("plain text") << QStringLiteral("Hello");
    // The marker makes a reference only at the start of a string; further in, it is ordinary text.
    QTest::newRow("the marker inside a text") << QStringLiteral("see ") + ObjectPasteboardMarker::marker();
    // A line break does not split the string: one string makes one object.
    QTest::newRow("two lines of another program") << QStringLiteral("one\ntwo");
}

void TestCanvasClipboard::pasteOfTextMakesATextObject()
{
    QFETCH(QString, string);
    Canvas canvas;
    canvas.pasteboard->writeStrings({string});
    const std::shared_ptr<HnTextView> made = canvas.view.pasteObjectAtPoint(QPointF(30, 40));
    QVERIFY(made != nullptr);
    QCOMPARE(plainText(*made), string);
    // Pasted text has its top left corner at the point, whereas copies made from references are
    // centred on it.
    QCOMPARE(made->frame().topLeft(), QPointF(30, 40));
    QVERIFY(made->bSelected());
    // Looks at the first fragment of the first block, where the character colour is kept, to check
    // that pasted text is white.
    QCOMPARE(made->textStorage()->begin().begin().fragment().charFormat().foreground().color(), QColor(Qt::white));
    QCOMPARE(canvas.lastStep(), QStringLiteral("Adding 1 Objects"));
}

void TestCanvasClipboard::referenceToNoObjectOfTheCanvasMakesNothing_data()
{
    QTest::addColumn<bool>("sourceRemoved");
    QTest::newRow("source removed") << true;
    QTest::newRow("copied from another canvas") << false;
}

void TestCanvasClipboard::referenceToNoObjectOfTheCanvasMakesNothing()
{
    QFETCH(bool, sourceRemoved);
    Canvas canvas;
    Canvas other;
    other.pasteboard = canvas.pasteboard;
    // Both canvases now share one pasteboard. The struct's member is replaced together with the
    // view's, so that the two keep naming the same one.
    other.view.setPasteboard(canvas.pasteboard);
    Canvas &source = sourceRemoved ? canvas : other;
    auto object = source.text(QStringLiteral("gone"));
    source.view.copyTextsToPasteboard({object});
    // The local pointer keeps the object alive after its removal, so a lookup has to go by what is
    // on the canvas and not by what still exists.
    if (sourceRemoved)
        canvas.view.removeArrayTexts({object});
    // Counted after the removal, so that only a step added by the paste would show.
    const qsizetype steps = canvas.steps();
    QVERIFY(canvas.view.pasteObjectAtPoint(QPointF(50, 50)) == nullptr);
    // The reference must not fall back to being pasted as text either, so the canvas stays empty.
    QVERIFY(canvas.view.arrayTextContent().isEmpty());
    QCOMPARE(canvas.steps(), steps);
}

void TestCanvasClipboard::keysCopyAndPaste()
{
    auto *canvas = new WqWatermarkView;
    SceneDriver driver(QSize(400, 300), canvas);
    const auto pasteboard = std::make_shared<InProcessPasteboard>();
    canvas->setPasteboard(pasteboard);
    // Added texts come selected. The second one is deselected below, which leaves a single object
    // for Ctrl+C to take.
    auto selected = canvas->addText(QStringLiteral("S"), QPointF(10, 10), ObjectTypeText);
    auto other = canvas->addText(QStringLiteral("O"), QPointF(100, 10), ObjectTypeText);
    other->setBSelected(false);
    // Ctrl+V carries no position, so the paste uses this stored point.
    canvas->setPointCurrentClicked(QPointF(200, 200));
    // A scene sends key events to its focus item, so without this the canvas would not get them.
    canvas->setFocus();
    driver.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(pasteboard->strings(), QStringList{ObjectPasteboardMarker::reference(selected->idTextView())});
    driver.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(canvas->arrayTextContent().size(), 3);
    QCOMPARE(centerOf(*canvas->arrayTextContent().constLast()), QPointF(200, 200));
}

void TestCanvasClipboard::overlayCopyTakesTheSelectionAlong()
{
    Canvas canvas;
    auto a = canvas.text(QStringLiteral("A"));
    auto b = canvas.text(QStringLiteral("B"));
    auto c = canvas.text(QStringLiteral("C"));
    // Clears the selection that the newly added texts come with.
    canvas.view.selectAll(false);
    c->setBSelected(true);
    // Here b is not selected, so it is copied alone and the selected c is left out.
    b->imageViewMove()->menuItemCopy();
    QCOMPARE(canvas.pasteboard->strings(), QStringList{ObjectPasteboardMarker::reference(b->idTextView())});
    a->setBSelected(true);
    // Now the sender c belongs to the selection, so a goes along. The references follow the order
    // on the canvas, with the sender last in this case.
    c->imageViewMove()->menuItemCopy();
    QCOMPARE(canvas.pasteboard->strings(), (QStringList{ObjectPasteboardMarker::reference(a->idTextView()),
                                                        ObjectPasteboardMarker::reference(c->idTextView())}));
}

// The flash has to stand out from the object's own opacity: 1.0 and 0.5 are dimmed to 0.2 and
// 0.35, while an invisible object is shown at 1.0 for the moment.
void TestCanvasClipboard::copyFlashesTheObjects_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<double>("flash");
    QTest::newRow("opaque") << 1.0 << 0.2;
    QTest::newRow("half") << 0.5 << 0.35;
    QTest::newRow("invisible") << 0.0 << 1.0;
}

void TestCanvasClipboard::copyFlashesTheObjects()
{
    QFETCH(double, opacity);
    QFETCH(double, flash);
    Canvas canvas;
    auto object = canvas.text(QStringLiteral("A"));
    object->imageSetting().setImageAlpha(opacity);
    // The changed record is handed back so that the object takes on the new alpha before the flash
    // starts from it.
    object->setImageSetting(object->imageSetting());
    QCOMPARE(CopyFlash::opacityDuringFlash(opacity), flash);
    canvas.view.copyTextsToPasteboard({object});
    // The flash opacity is already in force when the copy returns. Going back needs a timer, hence
    // the QTRY_ form, which keeps the event loop running while it waits.
    QCOMPARE(object->opacity(), flash);
    QTRY_COMPARE(object->opacity(), opacity);
}

// Timers of one length fire in the order they were started: once the last flash is over,
// the earlier ones are too.
void TestCanvasClipboard::flashLeavesARemovedOrDestroyedObjectAlone()
{
    // Three flashes are started in a row: on an object then removed from the canvas, on one then
    // destroyed, and on one that stays. Waiting for the last covers the other two.
    Canvas canvas;
    auto removed = canvas.text(QStringLiteral("R"));
    // This object is never put on the canvas, so its flash is started directly and not through a
    // copy.
    auto destroyed = ItemOwnership::make<HnTextView>();
    auto kept = canvas.text(QStringLiteral("K"));
    canvas.view.copyTextsToPasteboard({removed});
    CopyFlash::start(*destroyed);
    canvas.view.removeArrayTexts({removed});
    destroyed.reset();
    canvas.view.copyTextsToPasteboard({kept});
    QTRY_COMPARE(kept->opacity(), 1.0);
    // A removed object is left at opacity 0. If its pending flash still restored the old value, it
    // would be back at 1.0 here.
    QCOMPARE(removed->opacity(), 0.0);
}

void TestCanvasClipboard::refusedCopyDoesNotFlash()
{
    Canvas canvas;
    auto object = canvas.text(QStringLiteral("A"));
    // The flash tells the user that the copy worked, so it must depend on the result of the write.
    // It would show at once, which is why the opacity can be checked without waiting.
    canvas.pasteboard->refusesWrites = true;
    canvas.view.copyTextsToPasteboard({object});
    QCOMPARE(object->opacity(), 1.0);
    QVERIFY(canvas.pasteboard->strings().isEmpty());
}

void TestCanvasClipboard::duplicateByIdentifierCopiesTheFirstWithIt()
{
    Canvas canvas;
    auto first = canvas.text(QStringLiteral("first"));
    auto second = canvas.text(QStringLiteral("second"));
    // Two objects now share one identifier; the lookup has to settle on the one that comes first
    // on the canvas.
    second->setIdTextView(first->idTextView());
    const std::shared_ptr<HnTextView> copy = canvas.view.dumplicateTextViewById(first->idTextView(), QPointF(200, 150));
    QCOMPARE(plainText(*copy), QStringLiteral("first"));
    QCOMPARE(centerOf(*copy), QPointF(200, 150));
    QCOMPARE(canvas.view.arrayTextContent().constLast(), copy);
    QVERIFY(canvas.view.dumplicateTextViewById(QStringLiteral("no such object"), QPointF()) == nullptr);

    auto picture = CanvasFixtures::image(canvas.view, QPointF(50, 50), QSizeF(60, 20));
    const std::shared_ptr<HnTextView> pictureCopy = canvas.view.dumplicateTextViewById(picture->idTextView(), QPointF(300, 200));
    // Centred on the given point: 300 - 60 / 2 = 270 and 200 - 20 / 2 = 190.
    QCOMPARE(pictureCopy->frame(), QRectF(270, 190, 60, 20));
    // Five objects have been made by now and there is still a single node, so duplicating by
    // identifier records no step of its own.
    QCOMPARE(canvas.view.undoManager().arrayUndoNode().size(), 1);
}

void TestCanvasClipboard::duplicateCommandOffsetsAndDeselects()
{
    Canvas canvas;
    auto picture = CanvasFixtures::image(canvas.view, QPointF(100, 50), QSizeF(40, 40));
    auto other = canvas.text(QStringLiteral("other"), QPointF(200, 200));
    auto unselected = canvas.text(QStringLiteral("alone"), QPointF(300, 10));
    picture->setBSelected(true);
    other->setBSelected(true);
    unselected->setBSelected(false);
    const QPointF otherCenter = centerOf(*other);
    // The sender is selected, so both selected objects are duplicated and the third is left out.
    picture->imageViewMove()->menuItemDumplicate();
    // A reference to the live list, so the later size check sees the sixth object without fetching
    // the list again.
    const Objects &objects = canvas.view.arrayTextContent();
    QCOMPARE(objects.size(), 5);
    // Each copy is shifted by 10 in both directions from its own source: the image's centre goes
    // from (100, 50) to (110, 60).
    QCOMPARE(centerOf(*objects.at(3)), QPointF(110, 60));
    QCOMPARE(centerOf(*objects.at(4)), otherCenter + QPointF(10, 10));
    QVERIFY(!objects.at(3)->bSelected() && !objects.at(4)->bSelected());
    QVERIFY(picture->bSelected());
    QCOMPARE(canvas.lastStep(), QStringLiteral("Adding 2 Objects"));

    // This sender is not selected, so it is duplicated alone, although the picture is still
    // selected: the count goes from 5 to 6.
    unselected->imageViewMove()->menuItemDumplicate();
    QCOMPARE(objects.size(), 6);
    QCOMPARE(canvas.lastStep(), QStringLiteral("Adding 1 Objects"));
}

void TestCanvasClipboard::gridTilesTheCanvasInOneStep()
{
    Canvas canvas(QSizeF(600, 400));
    auto tiled = CanvasFixtures::image(canvas.view, QPointF(300, 200), QSizeF(600, 400));
    const qsizetype steps = canvas.steps();
    canvas.delegate.calls.clear();
    // Two rows and three columns divide 600 by 400 into cells of 600 / 3 = 200 by 400 / 2 = 200.
    // The source fills the canvas, so each copy fills its cell.
    canvas.view.matrixDuplicateObjectsArray({tiled}, 2, 3);
    QList<QRectF> frames;
    // Starts at 1 to leave out the source. The copies follow row by row, from left to right.
    for (qsizetype i = 1; i < canvas.view.arrayTextContent().size(); ++i)
        frames << canvas.view.arrayTextContent().at(i)->frame();
    QCOMPARE(frames, (QList<QRectF>{QRectF(0, 0, 200, 200), QRectF(200, 0, 200, 200), QRectF(400, 0, 200, 200),
                                    QRectF(0, 200, 200, 200), QRectF(200, 200, 200, 200), QRectF(400, 200, 200, 200)}));
    QCOMPARE(tiled->frame(), QRectF(0, 0, 600, 400));
    QCOMPARE(canvas.steps(), steps + 1);
    QCOMPARE(canvas.lastStep(), QStringLiteral("Adding 6 Objects"));
    QCOMPARE(canvas.delegate.calls.count(QStringLiteral("DidAddText")), 6);
    // Only a lower bound, because selection changes beyond the six copies may be reported too.
    QVERIFY(canvas.delegate.calls.count(QStringLiteral("SelectedStatusChanged")) >= 6);
    canvas.view.undo();
    QCOMPARE(canvas.view.arrayTextContent(), Objects{tiled});
}

void TestCanvasClipboard::gridShrinksTextFonts()
{
    Canvas canvas(QSizeF(600, 400));
    auto text = canvas.text(QStringLiteral("Tile"), QPointF(60, 80));
    canvas.view.matrixDuplicateObjectsArray({text}, 2, 3);
    const Objects &objects = canvas.view.arrayTextContent();
    QCOMPARE(objects.size(), 7);
    for (qsizetype i = 1; i < objects.size(); ++i) {
        // Index 0 is the source, so i - 1 counts the copies: i = 5 gives 4, which is row 1, column
        // 1.
        const int row = int(i - 1) / 3;
        const int column = int(i - 1) % 3;
        // In this grid the copies go down from 20 to 10, while the source keeps its 20, as checked
        // after the loop. Only centres are compared with the grid, since the extent of a text
        // depends on its font.
        QCOMPARE(CanvasFixtures::fontSize(*objects.at(i)), 10.0);
        QCOMPARE(centerOf(*objects.at(i)),
                 CanvasObjectGeometry::gridCopyFrame(text->frame(), QSizeF(600, 400), row, column, 2, 3).center());
    }
    QCOMPARE(CanvasFixtures::fontSize(*text), 20.0);
}

void TestCanvasClipboard::gridSizes_data()
{
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<qint64>("cols");
    QTest::addColumn<int>("copies");
    QTest::newRow("one by one") << qint64(1) << qint64(1) << 1;
    // A row or column count of 0 or less makes no copies and, as gridSizes() checks, adds no undo
    // step.
    QTest::newRow("no rows") << qint64(0) << qint64(3) << 0;
    QTest::newRow("negative columns") << qint64(2) << qint64(-1) << 0;
    QTest::newRow("too many rows") << qint64(1000) << qint64(1) << WqWatermarkView::kMatrixDuplicateMaximum;
    // The limit has to be applied to the 64-bit value: cut down to 32 bits first, this number
    // would become -1 and give no copies at all.
    QTest::newRow("beyond any integer") << std::numeric_limits<qint64>::max() << qint64(1)
                                        << WqWatermarkView::kMatrixDuplicateMaximum;
}

void TestCanvasClipboard::gridSizes()
{
    QFETCH(qint64, rows);
    QFETCH(qint64, cols);
    QFETCH(int, copies);
    Canvas canvas(QSizeF(600, 400));
    auto picture = CanvasFixtures::image(canvas.view, QPointF(100, 50), QSizeF(60, 40));
    const qsizetype steps = canvas.steps();
    canvas.view.matrixDuplicateObject(picture, rows, cols);
    QCOMPARE(canvas.view.arrayTextContent().size(), 1 + copies);
    QCOMPARE(canvas.steps(), steps + (copies > 0 ? 1 : 0));
    // A single cell is the whole canvas, so the copy is not scaled and lies exactly on its source.
    if (copies == 1)
        QCOMPARE(canvas.view.arrayTextContent().constLast()->frame(), picture->frame());
}

// Orders are listed from the lowest object to the topmost. Going to the top or bottom keeps the
// order within the moved set, as B stays below D.
void TestCanvasClipboard::layeringOrders_data()
{
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("order");
    const QStringList four{"A", "B", "C", "D"};
    const QStringList bAndD{"B", "D"};
    QTest::newRow("top") << four << bAndD << "B" << "top" << QStringList{"A", "C", "B", "D"};
    QTest::newRow("bottom") << four << bAndD << "B" << "bottom" << QStringList{"B", "D", "A", "C"};
    QTest::newRow("up") << four << bAndD << "B" << "up" << QStringList{"A", "C", "B", "D"};
    // Each selected object goes down one place, starting with the lower: B passes A to give B A C
    // D, then D passes C to give B A D C.
    QTest::newRow("down") << four << bAndD << "B" << "down" << QStringList{"B", "A", "D", "C"};
    // The topmost goes first: C cannot rise and stays, then B passes it. Starting with B would let
    // C climb back over it and leave the order at A B C.
    QTest::newRow("up reorders the set itself") << QStringList{"A", "B", "C"} << QStringList{"B", "C"} << "C" << "up"
                                                << QStringList{"A", "C", "B"};
    // A is not part of the selection, so it moves alone and the selected B and D keep their places
    // relative to C.
    QTest::newRow("an unselected object alone") << four << bAndD << "A" << "top" << QStringList{"B", "C", "D", "A"};
}

void TestCanvasClipboard::layeringOrders()
{
    QFETCH(QStringList, objects);
    QFETCH(QStringList, selected);
    QFETCH(QString, sender);
    QFETCH(QString, command);
    QFETCH(QStringList, order);
    Canvas canvas;
    for (const QString &name : objects)
        canvas.text(name);
    canvas.view.selectAll(false);
    HnTextView *sending = nullptr;
    for (const std::shared_ptr<HnTextView> &object : canvas.view.arrayTextContent()) {
        // Sets every object explicitly, so the selection is exactly the one in the row, and picks
        // out the sender on the way.
        object->setBSelected(selected.contains(plainText(*object)));
        if (plainText(*object) == sender)
            sending = object.get();
    }
    const qsizetype steps = canvas.steps();
    HnTextViewMask &overlay = *sending->imageViewMove();
    if (command == QLatin1String("top"))
        overlay.layerTopSelf();
    else if (command == QLatin1String("bottom"))
        overlay.layerBottomSelf();
    else if (command == QLatin1String("up"))
        overlay.layerUpSelf();
    else
        overlay.layerDownSelf();
    // The object list and the stacking of the graphics items have to change together, or what is
    // drawn on top would differ from what the list says.
    QCOMPARE(textsOf(canvas.view.arrayTextContent()), order);
    QCOMPARE(stackedTexts(canvas.view), order);
    // Layering commands record no undo step.
    QCOMPARE(canvas.steps(), steps);
}

QTEST_MAIN(TestCanvasClipboard)
#include "tst_canvasclipboard.moc"
