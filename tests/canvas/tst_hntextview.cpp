/*
 * Covers a single text or picture object of the canvas: its geometry, gestures, modes, text
 * editing, copying and saved state. The two builders at the top make an object in move mode around
 * a given centre, and many checks follow from the rule that this centre stays put while the size
 * changes. Tests of geometry and state call the object directly, whereas those of clicks and keys
 * put it into a scene and send events through the driver. Where reports to the canvas matter, a
 * recording delegate logs them by name in the order they arrive.
 */
#include "canvas/DragDropImageView.h"
#include "canvas/HnTextEditItem.h"
#include "canvas/HnTextView.h"
#include "canvas/HnTextViewDelegate.h"
#include "canvas/HnTextViewMask.h"
#include "canvas/ItemOwnership.h"
#include "canvas/ObjectPasteboardMarker.h"
#include "canvas/VoViewCropImage.h"
#include "design/CanvasObjectGeometry.h"
#include "design/RichTextDocument.h"
#include "support/RichTextFixtures.h"
#include "support/SceneDriver.h"

#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Logs the reports an object sends to its canvas.
class RecordingDelegate : public HnTextViewDelegate
{
public:
    // The order of arrival is kept, so a test can compare the whole sequence or only ask whether a
    // name occurs.
    QStringList calls;

    void HnTextViewDelegateClickLeft(HnTextView *, Qt::KeyboardModifiers) override { calls << "ClickLeft"; }
    void HnTextViewDelegateDoubleClickLeft(HnTextView *) override { calls << "DoubleClickLeft"; }
    void HnTextViewDelegateRedoAdding(HnTextView *) override { calls << "RedoAdding"; }
    void HnTextViewDelegateUndoAdding(HnTextView *) override { calls << "UndoAdding"; }
    void HnTextViewDelegateRedoRemoving(HnTextView *) override { calls << "RedoRemoving"; }
    void HnTextViewDelegateUndoRemoving(HnTextView *) override { calls << "UndoRemoving"; }
    void HnTextViewDelegateRemove(HnTextView *) override { calls << "Remove"; }
    void HnTextViewDelegateDumplicate(HnTextView *) override { calls << "Dumplicate"; }
    void HnTextViewDelegateKeyDownCommandC(HnTextView *) override { calls << "KeyDownCommandC"; }
    void HnTextViewDelegateLayerTop(HnTextView *) override { calls << "LayerTop"; }
    void HnTextViewDelegateLayerUp(HnTextView *) override { calls << "LayerUp"; }
    void HnTextViewDelegateLayerDown(HnTextView *) override { calls << "LayerDown"; }
    void HnTextViewDelegateLayerBottom(HnTextView *) override { calls << "LayerBottom"; }
    void HnTextViewDelegateRotateChange(HnTextView *, double, GestureState) override { calls << "RotateChange"; }
    // The point is logged along with the name. During a pan it is the step since the last event,
    // not the new centre.
    void HnTextViewDelegateCenterPointChanged(HnTextView *, const QPointF &point, GestureState) override
    {
        calls << QStringLiteral("CenterPointChanged %1 %2").arg(point.x()).arg(point.y());
    }
    void HnTextViewDelegateSelectedStatusChanged(HnTextView *) override { calls << "SelectedStatusChanged"; }
    void textDidBeginEditing(HnTextView *) override { calls << "textDidBeginEditing"; }
    void textDidEndEditing(HnTextView *) override { calls << "textDidEndEditing"; }
    void textDidChange(HnTextView *) override { calls << "textDidChange"; }
    void textViewDidChangeSelection(HnTextView *) override { calls << "textViewDidChangeSelection"; }
};

// The frame given here is only a start: a text object takes its size from its text, as
// frameFollowsTheTextAroundTheCentre() checks.
std::shared_ptr<HnTextView> textObject(const QString &plain, const QPointF &center)
{
    auto object = ItemOwnership::make<HnTextView>(QRectF(0, 0, 100, 20));
    object->setAttributedString(RichTextFixtures::textOf(plain));
    object->imageSetting().setPointCenter(center);
    object->setModeOperation(TextViewModeMove);
    return object;
}

// The order matters. The type comes first because setFrame() keeps the given size for pictures
// only, and the centre comes before the frame because the frame is laid around the stored centre.
std::shared_ptr<HnTextView> imageObject(const QRectF &frame)
{
    auto object = ItemOwnership::make<HnTextView>(frame);
    object->setObjectType(ObjectTypeImage);
    object->imageSetting().setPointCenter(frame.center());
    object->setFrame(frame);
    object->setModeOperation(TextViewModeMove);
    return object;
}

} // namespace

class TestHnTextView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frameFollowsTheTextAroundTheCentre_data();
    void frameFollowsTheTextAroundTheCentre();
    void borderIsAPointAtLeast_data();
    void borderIsAPointAtLeast();
    void frameFromOutsideKeepsOnlyAnImagesSize();
    void rotationGestureTurnsInWholeDegrees_data();
    void rotationGestureTurnsInWholeDegrees();
    void panMovesTheCentreByThePointer();
    void droppedPictureGivesItsProportions_data();
    void droppedPictureGivesItsProportions();
    void modesShowOverlayEditorAndRemoveButton_data();
    void modesShowOverlayEditorAndRemoveButton();
    void overlayClicksSelectAndStartEditing();
    void deleteKeyRemovesOnlyASelectedObject();
    void clicksWhileEditing();
    void scaleFontSizeFollowsTheSelection_data();
    void scaleFontSizeFollowsTheSelection();
    void copyIsEqualUnderANewIdentifier();
    void deletedObjectIgnoresSelectionAndSettings();
    void dictionaryHoldsTheObjectsState();
    void editorCopiesOnlyASelection();
    void editorPastesPlainTextWithoutObjectReferences();
    void onlyTheUsersEditsReportTextChanges();
    void textColorsGoOneACharacterInOneEdit();

private:
    // Called after the builders, so that their own setup leaves nothing in the log. The object
    // keeps a plain pointer, so the tests declare the delegate first and it outlives the object.
    static void init(HnTextView &object, RecordingDelegate &delegate) { object.setDelegateHnTextView(&delegate); }
};

void TestHnTextView::frameFollowsTheTextAroundTheCentre_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("text") << QStringLiteral("Watermark");
    QTest::newRow("two lines") << QStringLiteral("Water\nmark");
    QTest::newRow("empty") << QString();
}

void TestHnTextView::frameFollowsTheTextAroundTheCentre()
{
    QFETCH(QString, plain);
    // The object starts with another text, so the size checked below has to come from the second
    // one.
    auto object = textObject(QStringLiteral("something else"), QPointF(150, 80));
    object->setAttributedString(RichTextFixtures::textOf(plain));
    // A text's frame is its measured size plus 10 in width and nothing in height. An empty text
    // would have no usable area, so it gets a fixed 20 by 20.
    const QSizeF size = plain.isEmpty() ? QSizeF(20, 20) : RichTextFixtures::measured(RichTextFixtures::textOf(plain)) + QSizeF(10, 0);
    QCOMPARE(object->frame().size(), size);
    QCOMPARE(object->frame().center(), QPointF(150, 80));
}

void TestHnTextView::borderIsAPointAtLeast_data()
{
    QTest::addColumn<double>("widthImageFrame");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("border");
    QTest::newRow("none") << 0.0 << QSizeF(100, 40) << 0.0;
    // A negative width counts as no border and is not raised to the minimum of 1.
    QTest::newRow("negative") << -5.0 << QSizeF(100, 40) << 0.0;
    // 1 percent of 20, half the shorter side, is 0.2, which is raised to 1.
    QTest::newRow("too thin for a point") << 1.0 << QSizeF(100, 40) << 1.0;
    // Half of the shorter side is 20, and 15 percent of that is 3.
    QTest::newRow("percent of half the shorter side") << 15.0 << QSizeF(100, 40) << 3.0;
}

void TestHnTextView::borderIsAPointAtLeast()
{
    QFETCH(double, widthImageFrame);
    QFETCH(QSizeF, size);
    QFETCH(double, border);
    QCOMPARE(CanvasObjectGeometry::borderWidth(widthImageFrame, size), border);
}

void TestHnTextView::frameFromOutsideKeepsOnlyAnImagesSize()
{
    auto text = textObject(QStringLiteral("Text"), QPointF(50, 50));
    const QSizeF textSize = text->frame().size();
    // Neither the position nor the size given here is taken over by a text.
    text->setFrame(QRectF(300, 300, 500, 500));
    QCOMPARE(text->frame().size(), textSize);
    QCOMPARE(text->frame().center(), QPointF(50, 50));

    auto image = imageObject(QRectF(0, 0, 100, 100));
    image->setFrame(QRectF(300, 300, 40, 60));
    // The picture takes the new size but keeps its centre at (50, 50): 50 - 20 gives 30 and 50 -
    // 30 gives 20. The 300, 300 passed in is ignored.
    QCOMPARE(image->frame(), QRectF(30, 20, 40, 60));
}

void TestHnTextView::rotationGestureTurnsInWholeDegrees_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("gesture");
    QTest::addColumn<double>("stored");
    QTest::newRow("clockwise fraction") << 30.0 << 12.7 << 42.0;
    // The fraction is dropped from the gesture and not from the sum: -12.7 becomes -12, and 30 -
    // 12 is 18. Cutting the sum of 17.3 would give 17.
    QTest::newRow("counter-clockwise fraction") << 30.0 << -12.7 << 18.0;
    // The stored angle ends up whole even if it began with a fraction. Cutting the plain sum of
    // 43.2 would give 43 instead of 42.
    QTest::newRow("from a fraction") << 30.5 << 12.7 << 42.0;
}

void TestHnTextView::rotationGestureTurnsInWholeDegrees()
{
    QFETCH(double, start);
    QFETCH(double, gesture);
    QFETCH(double, stored);
    auto object = textObject(QStringLiteral("Turn"), QPointF(100, 100));
    object->imageSetting().setRotateDegreeFrame(start);
    object->initSubView();
    object->handleRotationGestureMapView({GestureState::Began, {}, 0.0});
    // The angle is the total since the gesture began. The changed and ended events carry the same
    // 12.7, and the object must turn by it once, not twice.
    object->handleRotationGestureMapView({GestureState::Changed, {}, gesture});
    object->handleRotationGestureMapView({GestureState::Ended, {}, gesture});
    QCOMPARE(object->imageSetting().rotateDegreeFrame(), stored);
    // The setting and the turn actually applied to the item have to agree.
    QCOMPARE(object->frameCenterRotation(), stored);
}

void TestHnTextView::panMovesTheCentreByThePointer()
{
    RecordingDelegate delegate;
    auto object = textObject(QStringLiteral("Move"), QPointF(100, 100));
    init(*object, delegate);
    // The first event only marks where the pointer starts, so it reports a step of 0, 0.
    object->handlePanGestureImageView({GestureState::Began, QPointF(10, 10), 0.0});
    object->handlePanGestureImageView({GestureState::Changed, QPointF(20, 5), 0.0});
    object->handlePanGestureImageView({GestureState::Changed, QPointF(25, 6), 0.0});
    // Cancelling ends the pan but does not take the object back to where it started.
    object->handlePanGestureImageView({GestureState::Cancelled, QPointF(25, 6), 0.0});
    // The steps are (10, -5) and (5, 1), together (15, -4), which takes the centre from (100, 100)
    // to (115, 96).
    QCOMPARE(object->imageSetting().pointCenter(), QPointF(115, 96));
    QCOMPARE(object->frame().center(), QPointF(115, 96));
    QCOMPARE(delegate.calls, (QStringList{"CenterPointChanged 0 0", "CenterPointChanged 10 -5",
                                          "CenterPointChanged 5 1", "CenterPointChanged 0 0"}));
}

void TestHnTextView::droppedPictureGivesItsProportions_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSizeF>("size");
    // The width of 100 is kept and the height follows the picture: 100 * 100 / 400 is 25.
    QTest::newRow("small object") << QRectF(0, 0, 100, 100) << QSize(400, 100) << QSizeF(100, 25);
    // The width of 300 is cut to 200, and the height follows as 200 * 100 / 400, which is 50.
    QTest::newRow("large object") << QRectF(0, 0, 300, 250) << QSize(400, 100) << QSizeF(200, 50);
    // Only the width is limited. A picture four times as tall as wide becomes 400 high in an
    // object 100 wide.
    QTest::newRow("tall picture") << QRectF(0, 0, 100, 100) << QSize(100, 400) << QSizeF(100, 400);
}

void TestHnTextView::droppedPictureGivesItsProportions()
{
    QFETCH(QRectF, frame);
    QFETCH(QSize, picture);
    QFETCH(QSizeF, size);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    QImage image(picture, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));
    auto object = imageObject(frame);
    object->viewCropImage()->dropComplete(nullptr, path);
    QCOMPARE(object->frame().size(), size);
    QCOMPARE(object->frame().center(), frame.center());

    // A file that cannot be loaded leaves the object at the size it had.
    object->viewCropImage()->dropComplete(nullptr, folder.filePath(QStringLiteral("missing.png")));
    QCOMPARE(object->frame().size(), size);
}

void TestHnTextView::modesShowOverlayEditorAndRemoveButton_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<bool>("removeButton");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("pan");
    QTest::newRow("move") << int(TextViewModeMove) << int(ObjectTypeText) << true << false << false << true;
    QTest::newRow("edit text") << int(TextViewModeEdit) << int(ObjectTypeText) << false << false << true << false;
    // A picture has no text to edit, so edit mode hides the overlay without opening the editor,
    // and there is no pan either.
    QTest::newRow("edit image") << int(TextViewModeEdit) << int(ObjectTypeImage) << false << false << false << false;
    QTest::newRow("remove keeps the pan") << int(TextViewModeRemove) << int(ObjectTypeText) << true << true << false
                                          << true;
}

void TestHnTextView::modesShowOverlayEditorAndRemoveButton()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(bool, overlay);
    QFETCH(bool, removeButton);
    QFETCH(bool, editor);
    QFETCH(bool, pan);
    auto object = textObject(QStringLiteral("Mode"), QPointF(50, 50));
    // The type is set before the mode, because edit mode opens the editor for a text but not for a
    // picture.
    object->setObjectType(ObjectType(type));
    object->setModeOperation(TextViewMode(mode));
    QCOMPARE(object->imageViewMove()->isVisible(), overlay);
    // Qt reports a child item as hidden while its parent is hidden, so this can be true only in a
    // mode that shows the overlay as well.
    QCOMPARE(object->imageViewMove()->btnRemove()->isVisible(), removeButton);
    QCOMPARE(object->textEditor()->isVisible(), editor);
    QCOMPARE(object->viewCropImage()->isVisible(), type == ObjectTypeImage);
    QCOMPARE(object->hasPanGesture(), pan);
}

void TestHnTextView::overlayClicksSelectAndStartEditing()
{
    SceneDriver driver(QSize(400, 300));
    RecordingDelegate delegate;
    auto object = textObject(QStringLiteral("Click"), QPointF(200, 150));
    init(*object, delegate);
    driver.addView(object.get());
    const QPoint at = driver.viewportPoint(object.get(), object->bounds().center());
    driver.click(at);
    QVERIFY(object->bSelected());
    // The change of selection is reported before the click that caused it, and a single click
    // reports nothing else.
    QCOMPARE(delegate.calls, (QStringList{"SelectedStatusChanged", "ClickLeft"}));
    delegate.calls.clear();
    driver.click(at, 2);
    QCOMPARE(object->modeOperation(), TextViewModeEdit);
    QVERIFY(object->textEditor()->hasFocus());
    // Editing opens with the cursor behind the last of the five letters and nothing selected.
    QCOMPARE(object->selectedRange(), (TextRange{5, 0}));
    QVERIFY(delegate.calls.contains("DoubleClickLeft"));
    QVERIFY(delegate.calls.contains("textDidBeginEditing"));
    // The shared pointer still holds the object whose plain pointer went to the driver, so it is
    // detached before the locals are destroyed. The other tests that call addView() end the same
    // way.
    ItemOwnership::detach(object.get());
}

void TestHnTextView::deleteKeyRemovesOnlyASelectedObject()
{
    SceneDriver driver(QSize(400, 300));
    RecordingDelegate delegate;
    auto object = textObject(QStringLiteral("Key"), QPointF(200, 150));
    init(*object, delegate);
    driver.addView(object.get());
    // Keys go to the item with the focus, which in move mode is the overlay and not the text
    // editor.
    object->imageViewMove()->setFocus();
    driver.key(Qt::Key_Delete);
    QVERIFY(!delegate.calls.contains("Remove"));
    object->setBSelected(true);
    driver.key(Qt::Key_Backspace);
    QVERIFY(delegate.calls.contains("Remove"));
    // The object only reports the wish to be removed and leaves the rest to its delegate. The
    // recorder merely logs, so the object is still there to answer the next key.
    driver.key(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(delegate.calls.contains("KeyDownCommandC"));
    ItemOwnership::detach(object.get());
}

void TestHnTextView::clicksWhileEditing()
{
    SceneDriver driver(QSize(400, 300));
    RecordingDelegate delegate;
    auto object = textObject(QStringLiteral("Edit me"), QPointF(200, 150));
    init(*object, delegate);
    driver.addView(object.get());
    object->setModeOperation(TextViewModeEdit);
    // The object is selected by hand, so that the check below can show that a click into the text
    // drops this selection.
    object->setBSelected(true);
    const QPoint at = driver.viewportPoint(object.get(), object->bounds().center());
    driver.click(at);
    QVERIFY(!object->bSelected());
    // A click in the middle of the text puts the cursor there, so the position must lie past the
    // start.
    QVERIFY(object->selectedRange().location > 0);
    QCOMPARE(object->selectedRange().length, 0);
    // A triple click selects the whole line, here the seven characters of "Edit me".
    driver.click(at, 3);
    QCOMPARE(object->selectedRange(), (TextRange{0, 7}));
    QVERIFY(delegate.calls.contains("textViewDidChangeSelection"));
    ItemOwnership::detach(object.get());
}

void TestHnTextView::scaleFontSizeFollowsTheSelection_data()
{
    QTest::addColumn<TextRange>("selection");
    QTest::addColumn<QList<double>>("sizes");
    // The text starts at size 20. With no selection all of it is doubled, which leaves a single
    // size of 40.
    QTest::newRow("nothing selected") << TextRange{0, 0} << QList<double>{40.0};
    // Only "Big" is doubled, so two sizes are found in the order of the text: 40, then the
    // unchanged 20.
    QTest::newRow("a word selected") << TextRange{0, 3} << QList<double>{40.0, 20.0};
}

void TestHnTextView::scaleFontSizeFollowsTheSelection()
{
    QFETCH(TextRange, selection);
    QFETCH(QList<double>, sizes);
    auto object = textObject(QStringLiteral("Big text"), QPointF(100, 100));
    object->setSelectedRange(selection);
    object->scaleFontSize(2.0);
    QCOMPARE(RichTextFixtures::sizesOf(*object->textStorage()), sizes);
    QCOMPARE(object->frame().center(), QPointF(100, 100));

    auto image = imageObject(QRectF(0, 0, 40, 40));
    // A picture object has no font to scale, so its frame must not change.
    image->scaleFontSize(2.0);
    QCOMPARE(image->frame().size(), QSizeF(40, 40));
}

void TestHnTextView::copyIsEqualUnderANewIdentifier()
{
    RecordingDelegate delegate;
    auto object = textObject(QStringLiteral("Copy me"), QPointF(70, 40));
    init(*object, delegate);
    object->imageSetting().setRotateDegreeFrame(33.0);
    object->imageSetting().setWidthImageFrame(12.0);
    object->setBSelected(true);
    object->initSubView();
    const std::shared_ptr<HnTextView> copied = object->copy();
    QCOMPARE(copied->attributedString(), object->attributedString());
    QCOMPARE(copied->imageSetting(), object->imageSetting());
    QCOMPARE(copied->frame(), object->frame());
    QVERIFY(copied->bSelected());
    QCOMPARE(copied->modeOperation(), TextViewModeMove);
    // Content, settings, frame and selection are equal, but the identifier must differ so that the
    // two can be told apart.
    QVERIFY(copied->idTextView() != object->idTextView());
    // The copy starts without a delegate and without undo steps, so whoever takes it in has to
    // connect it first.
    QCOMPARE(copied->delegateHnTextView(), nullptr);
    QVERIFY(copied->undoNode().isEmpty());

    auto image = imageObject(QRectF(0, 0, 80, 30));
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    // This is a copy of the settings, so the changed blur reaches the view only when it is set
    // back below.
    ImageSetting blurred = image->viewCropImage()->imageSetting();
    blurred.setImageBlur(0.02);
    image->viewCropImage()->setImageSetting(blurred);
    image->viewCropImage()->setImageCurrent(picture);
    const std::shared_ptr<HnTextView> imageCopy = image->copy();
    QCOMPARE(imageCopy->frame(), image->frame());
    // The origin must be the picture as it was given, while the current picture only has to match
    // that of the source object.
    QCOMPARE(imageCopy->viewCropImage()->imageOrigin(), picture);
    QCOMPARE(imageCopy->viewCropImage()->imageCurrent(), image->viewCropImage()->imageCurrent());
}

void TestHnTextView::deletedObjectIgnoresSelectionAndSettings()
{
    RecordingDelegate delegate;
    auto object = textObject(QStringLiteral("Gone"), QPointF(70, 40));
    init(*object, delegate);
    object->setBDeleted(true);
    // A deleted object is hidden through its opacity and goes on existing, so clearing the mark
    // below can bring it back.
    QCOMPARE(object->opacity(), 0.0);
    ImageSetting moved = object->imageSetting();
    moved.setPointCenter(QPointF(300, 300));
    object->setImageSetting(moved);
    object->setBSelected(true);
    QCOMPARE(object->frame().center(), QPointF(70, 40));
    QVERIFY(!object->bSelected());
    // Marking the object as deleted and the two ignored calls must not send a report either.
    QVERIFY(delegate.calls.isEmpty());
    object->setBDeleted(false);
    QCOMPARE(object->opacity(), 1.0);
}

void TestHnTextView::dictionaryHoldsTheObjectsState()
{
    auto object = textObject(QStringLiteral("Saved"), QPointF(70, 40));
    object->setBSelected(true);
    const QVariantMap dictionary = object->dictSettingFromView();
    QCOMPARE(dictionary.value(QStringLiteral("string")).toString(), QStringLiteral("Saved"));
    QCOMPARE(dictionary.value(QStringLiteral("idTextView")).toString(), object->idTextView());
    // The stored types are checked along with the values, since a string or a number would convert
    // to bool without notice.
    QCOMPARE(dictionary.value(QStringLiteral("bSelected")).typeId(), QMetaType::Bool);
    QCOMPARE(dictionary.value(QStringLiteral("modeOperation")).toLongLong(), qint64(TextViewModeMove));
    QCOMPARE(dictionary.value(QStringLiteral("objectType")).toLongLong(), qint64(ObjectTypeText));
    QCOMPARE(dictionary.value(QStringLiteral("frame.size.width")).typeId(), QMetaType::Float);
    // The geometry is stored as float, so the double from the frame is narrowed in the same way
    // before comparing.
    QCOMPARE(dictionary.value(QStringLiteral("frame.origin.x")).toFloat(), float(object->frame().x()));
    // The settings are a nested map, and building an ImageSetting from it must give back the same
    // centre.
    QCOMPARE(ImageSetting(dictionary.value(QStringLiteral("dictTextSetting")).toMap()).pointCenter(), QPointF(70, 40));
    QVERIFY(dictionary.contains(QStringLiteral("viewCropImage.imageSetting")));
}

void TestHnTextView::editorCopiesOnlyASelection()
{
    SceneDriver driver(QSize(400, 300));
    auto object = textObject(QStringLiteral("Copy"), QPointF(200, 150));
    driver.addView(object.get());
    object->setModeOperation(TextViewModeEdit);
    object->textEditor()->setFocus();
    // A known text is put on the clipboard first, so that an unwanted copy of nothing would show.
    QApplication::clipboard()->setText(QStringLiteral("left alone"));
    object->setSelectedRange({0, 0});
    driver.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("left alone"));
    object->setSelectedRange({1, 2});
    driver.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("op"));
    ItemOwnership::detach(object.get());
}

void TestHnTextView::editorPastesPlainTextWithoutObjectReferences()
{
    SceneDriver driver(QSize(400, 300));
    auto object = textObject(QStringLiteral("ab"), QPointF(200, 150));
    driver.addView(object.get());
    object->setModeOperation(TextViewModeEdit);
    object->textEditor()->setFocus();
    // The cursor stands between the two letters, so the place of the pasted text shows in the
    // result.
    object->setSelectedRange({1, 0});
    // A clipboard text that begins with the marker refers to an object on the canvas and is no
    // text to insert, so the paste must leave "ab" alone.
    QApplication::clipboard()->setText(ObjectPasteboardMarker::marker() + QStringLiteral("2024-01-01 00:00:00.000001"));
    driver.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(object->textStorage()->toPlainText(), QStringLiteral("ab"));
    QApplication::clipboard()->setText(QStringLiteral("XY"));
    driver.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(object->textStorage()->toPlainText(), QStringLiteral("aXYb"));
    // A single size in the whole text shows that the pasted letters took on the size of those
    // around them.
    QCOMPARE(RichTextFixtures::sizesOf(*object->textStorage()), (QList<double>{20.0}));
    ItemOwnership::detach(object.get());
}

void TestHnTextView::onlyTheUsersEditsReportTextChanges()
{
    SceneDriver driver(QSize(400, 300));
    RecordingDelegate delegate;
    auto object = textObject(QStringLiteral("ab"), QPointF(200, 150));
    init(*object, delegate);
    driver.addView(object.get());
    // These four calls change colour, size and content from the program's side; none of them may
    // be reported as a change by the user.
    object->setTextColor(RgbaColor(1, 0, 0, 1), {0, 1});
    object->setTextColors(0, {RgbaColor(0, 1, 0, 1), RgbaColor(0, 0, 1, 1)});
    object->scaleFontSize(1.5);
    object->setAttributedString(RichTextFixtures::textOf(QStringLiteral("cd")));
    QVERIFY(!delegate.calls.contains("textDidChange"));
    object->setModeOperation(TextViewModeEdit);
    object->textEditor()->setFocus();
    object->setSelectedRange({0, 0});
    driver.key(Qt::Key_X);
    // Counting instead of asking whether the name occurs also catches a second report for the same
    // key.
    QCOMPARE(delegate.calls.count("textDidChange"), 1);
    QCOMPARE(object->textStorage()->toPlainText(), QStringLiteral("xcd"));
    ItemOwnership::detach(object.get());
}

// Colours past the end of the text are left over; the edit is one, whatever the count.
void TestHnTextView::textColorsGoOneACharacterInOneEdit()
{
    auto object = textObject(QStringLiteral("abcd"), QPointF(200, 150));
    // The selection is set only to check at the end that colouring leaves it as it was.
    object->setSelectedRange({1, 2});
    QSignalSpy edits(object->textStorage(), &QTextDocument::contentsChange);
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    // Colouring starts at position 2 of "abcd": c becomes red, d becomes green, and blue finds no
    // letter.
    object->setTextColors(2, {RgbaColor::fromQColor(colours[0]), RgbaColor::fromQColor(colours[1]),
                              RgbaColor::fromQColor(colours[2])});
    // The document sends contentsChange for every edit it completes, so one signal means that all
    // the colours went in together.
    QCOMPARE(edits.size(), 1);
    QList<QColor> found;
    // The text has one line, so walking the fragments of the first block covers it all. A fragment
    // can span several letters of one format and is therefore spread out letter by letter.
    for (auto it = object->textStorage()->begin().begin(); !it.atEnd(); ++it) {
        for (int i = 0; i < it.fragment().length(); ++i)
            found.append(it.fragment().charFormat().foreground().color());
    }
    QCOMPARE(found, (QList<QColor>{Qt::white, Qt::white, Qt::red, Qt::green}));
    QCOMPARE(object->selectedRange(), (TextRange{1, 2}));
    // The recorded text has to follow the new colours too, or it would differ from what the object
    // shows.
    QCOMPARE(object->recordedText(), object->attributedString());
}

QTEST_MAIN(TestHnTextView)
#include "tst_hntextview.moc"
