/*
 * Drives a real main window through its toolbar, menu, shortcuts and Properties notifications, and
 * checks the effect on the canvas, the file list and the undo history. The fixture is rebuilt for
 * every test and data row: dropped files give the board a cell, the cell a canvas, and the canvas
 * gets a text and an image recorded as one undo step. Board work can finish later than the call
 * that starts it, so the tests wait for bProcessing() to fall before they read the outcome or tear
 * the window down. The canvas is asked for anew on every use, because removing or clearing files
 * takes the current cell away.
 */
#include "app/AppDelegate.h"
#include "app/MainToolbar.h"
#include "app/MainWindowController.h"
#include "app/TextStylingCommands.h"
#include "board/TavViewCollageBoard.h"
#include "board/TavViewCrop.h"
#include "canvas/HnTextView.h"
#include "canvas/WqWatermarkView.h"
#include "colortools/WindowColorSelector.h"
#include "controls/EToolbarItem.h"
#include "controls/SharedColorPanel.h"
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqProgressIndicator.h"
#include "framework/widgets/VoSplitView.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "framework/widgets/VoImageListView.h"
#include "panels/ViewTextPropertySetting.h"
#include "records/AppGlobals.h"
#include "support/IconColour.h"
#include "support/ImageFixtures.h"
#include "support/InProcessPasteboard.h"
#include "support/PanelDriver.h"
#include "support/RichTextFixtures.h"
#include "support/TestEnvironment.h"
#include "undo/HnUndoManager.h"

#include <QAction>
#include <QFontDialog>
#include <QTextBlock>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Object = std::shared_ptr<HnTextView>;

// Judges the icon by a single sampled colour, so it suits icons drawn in one colour.
bool isWhite(const QIcon &icon)
{
    return IconColour::firstOpaqueColour(icon) == QColor(Qt::white);
}

} // namespace

// The window's commands over a board with one cell, two files in the list and, on cell
// 0's canvas, a selected text object (its first characters selected) and an image object.
class TestMainWindowCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this slot once, but init() and cleanup() around each test function and around
    // each row of a data-driven one.
    void initTestCase();
    void init();
    void cleanup();

    void refreshReadsTheCanvas();
    void toolbarClicksRoute_data();
    void toolbarClicksRoute();
    void addingTurnsTheIconGreenUntilTheObjectIsPlaced();
    void propertiesNotificationsRecordOneStepEach();
    void rotationFieldEditIsUndoneAndRedone();
    void shortcutsActOnTheCanvas();
    void clearFromTheMenuEmptiesTheBoardWithProgress();
    void removalsWaitWhileAnOperationRuns();

private:
    // Null while the board has no cell, so steps() may only be called once a canvas exists.
    WqWatermarkView *canvas() const { return window->currentCanvas(); }
    qsizetype steps() const { return canvas()->undoManager().arrayUndoNode().size(); }

    // Lives as long as the test object, so the picture files outlast every window that shows them.
    QTemporaryDir folder;
    QStringList files;
    std::unique_ptr<AppDelegate> delegate;
    MainWindowController *window = nullptr;
    Object text;
    Object image;
};

// The paths are isolated before the globals are set up, so that nothing the globals do can still
// refer to the user's own folders.
void TestMainWindowCommands::initTestCase()
{
    TestEnvironment::isolatePaths();
    initAppGlobals();
    QVERIFY(folder.isValid());
    for (int i = 0; i < 2; ++i) {
        files.append(folder.filePath(QStringLiteral("f%1.png").arg(i)));
        // Both files hold the same picture; the tests count files and never tell them apart by
        // content.
        QVERIFY(ImageFixtures::pattern(QSize(400, 300), QImage::Format_RGB32).save(files.last()));
    }
}

// A check that fails in here makes Qt Test skip the test function, so no test runs on half a
// fixture.
void TestMainWindowCommands::init()
{
    delegate = std::make_unique<AppDelegate>();
    delegate->applicationDidFinishLaunching();
    window = delegate->mainWindowController();
    window->resize(1400, 800);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->draggedFilesWqDragDropView(files);
    // The drop is finished only when the processing has ended and a canvas has appeared; both are
    // polled while events are served.
    QTRY_VERIFY(!window->bProcessing());
    QTRY_VERIFY(canvas() != nullptr);
    // Keeps copy and paste away from the desktop clipboard, which other programs could change
    // during the run.
    canvas()->setPasteboard(std::make_shared<InProcessPasteboard>());
    text = canvas()->addText(QString(), QPointF(40, 40), ObjectTypeText);
    text->setAttributedString(RichTextFixtures::textOf(QStringLiteral("Orvalen")));
    image = canvas()->addText(QString(), QPointF(200, 150), ObjectTypeImage);
    // Both objects go into one step, so a single undo takes the canvas from 2 objects to 0 and a
    // single redo brings both back.
    canvas()->addUndoNodeForAddingTextView({text, image});
    text->setBSelected(true);
    // Covers "Orv", the first three characters of "Orvalen"; the Underline row later looks at just
    // that piece.
    text->setSelectedRange(TextRange{0, 3});
    // The range was set in code, so the controls have to be brought up to date by hand before a
    // test reads them.
    window->enableSliders();
}

// The test's own references to the objects go first, so they cannot keep an object alive past its
// canvas. The delegate is destroyed only when no operation is running, since a worker could still
// report to the window.
void TestMainWindowCommands::cleanup()
{
    text.reset();
    image.reset();
    QTRY_VERIFY(!window->bProcessing());
    delegate.reset();
}

void TestMainWindowCommands::refreshReadsTheCanvas()
{
    // The state is a snapshot: later changes to the selection do not show in it, so it is read
    // again after each of them.
    ToolbarState state = window->interfaceState();
    QVERIFY(state.hasCell);
    QCOMPARE(state.selectedTexts, 1);
    QCOMPARE(state.selectedObjects, 1);
    QCOMPARE(state.objects, 2);
    QCOMPARE(state.objectsWithSelectedCharacters, 1);
    QVERIFY(state.canUndo);
    QVERIFY(!state.canRedo);
    // The Properties tab took the selection when the object reported it.
    QCOMPARE(window->viewTextPropertySetting()->arrayObjects(), WqWatermarkView::Objects{text});
    QVERIFY(window->viewTextPropertySetting()->sliderRadiusRotateDegreeFrame()->isEnabled());

    // No call to enableSliders() follows here. The Properties tab and the toolbar label have to
    // follow from the selection change alone.
    text->setBSelected(false);
    image->setBSelected(true);
    state = window->interfaceState();
    QCOMPARE(state.selectedTexts, 0);
    QCOMPARE(state.selectedObjects, 1);
    QCOMPARE(window->viewTextPropertySetting()->arrayObjects(), WqWatermarkView::Objects{image});
    QCOMPARE(window->mainToolbar()->item(QStringLiteral("ClearText"))->label(), QStringLiteral("Clear 1 Object"));
    image->setBSelected(false);
    // A range set in code reports nothing; the editor reports the user's.
    text->setSelectedRange(TextRange{0, 0});
    // With no object and no characters selected there is nothing to style or clear, so the panel
    // lets go of its objects and both items turn off.
    window->enableSliders();
    QVERIFY(window->viewTextPropertySetting()->arrayObjects().isEmpty());
    QVERIFY(!window->mainToolbar()->item(QStringLiteral("TextColor"))->isEnabled());
    QVERIFY(!window->mainToolbar()->item(QStringLiteral("ClearText"))->isEnabled());
}

void TestMainWindowCommands::toolbarClicksRoute_data()
{
    QTest::addColumn<QString>("identifier");
    // Each identifier serves as the row's name and as its data. "TextAlign" and "unknown" are the
    // two that must change nothing when clicked.
    for (const char *identifier : {"RemoveFile", "Undo", "Redo", "AddText", "AddImage", "ClearText", "TextColor", "Font",
                                   "GradientColor", "Underline", "SelectAll", "UnselectAll", "Invert", "clearFile",
                                   "TextAlign", "unknown"})
        QTest::newRow(identifier) << QString::fromLatin1(identifier);
}

void TestMainWindowCommands::toolbarClicksRoute()
{
    QFETCH(QString, identifier);
    // Every file is selected, so RemoveFile empties the list. The board's one image is unselected,
    // so SelectAll and Invert both end with exactly one selected.
    window->viewImageThumbnailList()->selectAll();
    window->tavViewArtBoard()->unselectAllImage();
    const qsizetype stepsBefore = steps();
    window->toolbarItemClicked(identifier);

    if (identifier == QLatin1String("RemoveFile")) {
        QVERIFY(window->viewImageThumbnailList()->arrayImageFileInfo().isEmpty());
        QCOMPARE(window->currentCell(), nullptr);
    } else if (identifier == QLatin1String("Undo")) {
        // Undo is followed by Redo in the same row, because Redo has an effect only after
        // something was undone.
        QCOMPARE(canvas()->arrayTextContent().size(), 0);
        window->toolbarItemClicked(QStringLiteral("Redo"));
        QCOMPARE(canvas()->arrayTextContent().size(), 2);
    } else if (identifier == QLatin1String("Redo")) {
        // Nothing has been undone here, so Redo must leave both the objects and the history as
        // they were.
        QCOMPARE(canvas()->arrayTextContent().size(), 2);
        QCOMPARE(steps(), stepsBefore);
    } else if (identifier == QLatin1String("AddText")) {
        QCOMPARE(canvas()->modeOperation(), WatermarkViewModeAddText);
    } else if (identifier == QLatin1String("AddImage")) {
        QCOMPARE(canvas()->modeOperation(), WatermarkViewModeAddImage);
    } else if (identifier == QLatin1String("ClearText")) {
        // Only the text is selected, so the image stays, and the name of the step counts one
        // object.
        QCOMPARE(canvas()->arrayTextContent(), WqWatermarkView::Objects{image});
        QCOMPARE(canvas()->undoManager().getPrevNodeName(), QStringLiteral("Removing 1 Objects"));
    } else if (identifier == QLatin1String("TextColor")) {
        QVERIFY(SharedColorPanel::shared().isOpen());
        QCOMPARE(SharedColorPanel::shared().target(), static_cast<QObject *>(window->textStylingCommands()));
        // The colour panel is shared by the whole process and would otherwise stay open, aimed at
        // this window's commands, into the next row.
        SharedColorPanel::shared().close(window->textStylingCommands());
    } else if (identifier == QLatin1String("Font")) {
        QVERIFY(window->textStylingCommands()->fontPanel()->isVisible());
    } else if (identifier == QLatin1String("GradientColor")) {
        QVERIFY(window->textStylingCommands()->windowColorSelector()->isVisible());
    } else if (identifier == QLatin1String("Underline")) {
        // The first fragment of the first block starts at the selected characters, so its format
        // shows whether the underline reached them.
        QVERIFY(text->textStorage()->begin().begin().fragment().charFormat().fontUnderline());
    } else if (identifier == QLatin1String("SelectAll") || identifier == QLatin1String("Invert")) {
        QCOMPARE(window->tavViewArtBoard()->getSelectedImages().size(), 1);
    } else if (identifier == QLatin1String("UnselectAll")) {
        QVERIFY(window->tavViewArtBoard()->getSelectedImages().isEmpty());
    } else if (identifier == QLatin1String("clearFile")) {
        // The call returns while the board is still being emptied: busy is checked at once, the
        // missing cell is waited for.
        QVERIFY(window->bProcessing());
        QTRY_COMPARE(window->currentCell(), nullptr);
    } else {
        // The control items act through their controls, an unknown item not at all.
        QCOMPARE(steps(), stepsBefore);
        QCOMPARE(canvas()->arrayTextContent().size(), 2);
        QCOMPARE(canvas()->modeOperation(), WatermarkViewModeMove);
        QVERIFY(!window->bProcessing());
    }
}

void TestMainWindowCommands::addingTurnsTheIconGreenUntilTheObjectIsPlaced()
{
    EToolbarItem *addText = window->mainToolbar()->item(QStringLiteral("AddText"));
    // Empties the history of the fixture's step, so that Undo being enabled at the end is owed to
    // the newly placed object.
    canvas()->undoManager().reset();
    window->enableSliders();
    QVERIFY(isWhite(addText->icon()));
    window->toolbarItemClicked(QStringLiteral("AddText"));
    QVERIFY(!isWhite(addText->icon()));
    // The click goes straight to the canvas handler in add mode; the new object joins the two of
    // the fixture, giving three.
    canvas()->handleClickGestureImageView(QPointF(100, 100));
    QCOMPARE(canvas()->arrayTextContent().size(), 3);
    QTRY_VERIFY(isWhite(addText->icon()));
    QVERIFY(window->mainToolbar()->item(QStringLiteral("Undo"))->isEnabled());
}

void TestMainWindowCommands::propertiesNotificationsRecordOneStepEach()
{
    using Notify = void (MainWindowController::*)(QWidget *);
    // Pointers to the four members let one loop put the same demands on the start and the end of
    // both a slider drag and a field edit.
    const QList<Notify> notifications{&MainWindowController::ViewTextPropertySettingSliderMouseDown,
                                      &MainWindowController::ViewTextPropertySettingSliderMouseUp,
                                      &MainWindowController::ViewTextPropertySettingTextFieldEditingBegin,
                                      &MainWindowController::ViewTextPropertySettingTextFieldEditingEnd};
    for (Notify notify : notifications) {
        // Read again on each pass, since every notification adds a step; after the loop the
        // history is four steps longer.
        const qsizetype before = steps();
        (window->*notify)(nullptr);
        QCOMPARE(steps(), before + 1);
        QCOMPARE(canvas()->undoManager().getPrevNodeName(), QStringLiteral("Changing Props 1 Objects"));
    }
    QVERIFY(window->mainToolbar()->item(QStringLiteral("Undo"))->isEnabled());
    // Nothing selected: no step.
    text->setBSelected(false);
    // The image was never selected, so deselecting the text leaves the notifications without an
    // object to record.
    const qsizetype before = steps();
    for (Notify notify : notifications)
        (window->*notify)(nullptr);
    QCOMPARE(steps(), before);
}

void TestMainWindowCommands::rotationFieldEditIsUndoneAndRedone()
{
    ViewTextPropertySetting *panel = window->viewTextPropertySetting();
    window->activateWindow();
    // A field takes key events and begins editing only in an active window, so the typing has to
    // wait for this.
    QVERIFY(QTest::qWaitForWindowActive(window));
    const qsizetype before = steps();
    PanelDriver::type(panel->textFieldRotateDegreeFrame(), QStringLiteral("45"));
    QTest::keyClick(panel->textFieldRotateDegreeFrame(), Qt::Key_Return);
    QCOMPARE(text->imageSetting().rotateDegreeFrame(), 45.0);
    // One snapshot as the edit began, one after the angle was applied.
    QCOMPARE(steps(), before + 2);
    // The edit left two steps, so it takes two undos to get back from 45 to 0 and two redos to
    // return. The field is checked along with the object, because the panel has to follow what the
    // history restores.
    window->undo();
    window->undo();
    QCOMPARE(text->imageSetting().rotateDegreeFrame(), 0.0);
    QCOMPARE(panel->textFieldRotateDegreeFrame()->text(), QStringLiteral("0"));
    window->redo();
    window->redo();
    QCOMPARE(text->imageSetting().rotateDegreeFrame(), 45.0);
    QCOMPARE(panel->textFieldRotateDegreeFrame()->text(), QStringLiteral("45"));
}

void TestMainWindowCommands::shortcutsActOnTheCanvas()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // With the focus on the board the keys reach the window's commands instead of being taken by a
    // text field.
    window->tavViewArtBoard()->setFocus();
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    // The object count runs 2, 3 after the paste, 2 after undo, 3 after redo and 2 after Delete.
    QCOMPARE(canvas()->arrayTextContent().size(), 3);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(canvas()->arrayTextContent().size(), 2);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(canvas()->arrayTextContent().size(), 3);
    // Drops whatever selection the paste and the redo left, so that Delete can only hit the image.
    canvas()->selectAll(false);
    image->setBSelected(true);
    QTest::keyClick(window, Qt::Key_Delete);
    QCOMPARE(canvas()->arrayTextContent().size(), 2);
    QVERIFY(!canvas()->arrayTextContent().contains(image));
}

void TestMainWindowCommands::clearFromTheMenuEmptiesTheBoardWithProgress()
{
    QAction *clear = window->mainMenu().menuItemClear();
    QVERIFY(clear->isEnabled());
    window->viewImageThumbnailList()->selectAll();
    clear->trigger();
    // The board empties on a worker: the window is busy, the bar uncovered, the export
    // icon the stop.
    QVERIFY(window->bProcessing());
    QCOMPARE(WidgetFrame::frame(window->splitViewMain()).y(), MainWindowController::kProgressHeight);
    QCOMPARE(window->mainToolbar()->item(QStringLiteral("saveTo"))->label(), QStringLiteral("Cancel"));
    QVERIFY(!clear->isEnabled());
    QTRY_VERIFY(!window->bProcessing());
    QCOMPARE(WidgetFrame::frame(window->splitViewMain()).y(), 0.0);
    QVERIFY(window->tavViewArtBoard()->arrayObjects().isEmpty());
    // Clear takes the pictures off the board but not out of the list. Both files stay selected
    // there, which is why the export label counts two.
    QCOMPARE(window->viewImageThumbnailList()->arrayImageFileInfo().size(), 2);
    QCOMPARE(window->viewImageThumbnailList()->getSelectedFiles().size(), 2);
    QCOMPARE(window->progressProcessing()->doubleValue(), 0.0);
    QVERIFY(window->viewTextPropertySetting()->arrayObjects().isEmpty());
    QVERIFY(!clear->isEnabled());
    QVERIFY(!window->mainToolbar()->item(QStringLiteral("AddText"))->isEnabled());
    QCOMPARE(window->mainToolbar()->item(QStringLiteral("saveTo"))->label(), QStringLiteral("Export 2 Images"));

    // A click on a file shows it again on a new cell with an empty canvas.
    window->showFullImage(files.first());
    QTRY_VERIFY(canvas() != nullptr);
    QVERIFY(canvas()->arrayTextContent().isEmpty());
    // The new canvas starts its own history, so nothing from before the clear can be brought back
    // through it.
    QVERIFY(!canvas()->undoManager().canUndo());
}

void TestMainWindowCommands::removalsWaitWhileAnOperationRuns()
{
    window->viewImageThumbnailList()->selectAll();
    // Claiming the runner makes the window busy without any work behind it, so the busy state
    // lasts exactly until the test releases it.
    const OperationToken token = window->operationRunner().claim();
    QVERIFY(token.isValid());
    window->enableSliders();
    QVERIFY(!window->mainToolbar()->item(QStringLiteral("RemoveFile"))->isEnabled());
    QVERIFY(!window->mainToolbar()->item(QStringLiteral("ClearText"))->isEnabled());
    // These calls go past the disabled items, so the commands themselves have to refuse while an
    // operation runs.
    for (const char *identifier : {"RemoveFile", "ClearText", "clearFile"})
        window->toolbarItemClicked(QString::fromLatin1(identifier));
    window->clearFile();
    // The text object is still selected, so an unguarded Delete would bring the count below two.
    QTest::keyClick(window, Qt::Key_Delete);
    QVERIFY(!window->mainMenu().menuItemClear()->isEnabled());
    QCOMPARE(window->viewImageThumbnailList()->arrayImageFileInfo().size(), 2);
    QVERIFY(window->currentCell() != nullptr);
    QCOMPARE(canvas()->arrayTextContent().size(), 2);
    // The export icon is the stop.
    QCOMPARE(window->mainToolbar()->item(QStringLiteral("saveTo"))->label(), QStringLiteral("Cancel"));
    // While busy, the click that would otherwise export asks the running operation to stop; the
    // holder of the token still has to release it.
    window->handleClickExportView();
    QVERIFY(token.isStopRequested());
    // Without this release cleanup() would wait in vain for bProcessing() to become false.
    QVERIFY(window->operationRunner().release(token));
}

// Supplies a main() with the application object that widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
