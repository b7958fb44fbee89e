/*
 * Tests the main toolbar by feeding it ToolbarState values and reading back which items are
 * enabled, what their labels say and which colour their icons have. Before each test the stored
 * settings are cleared, a new window and toolbar are built and all items are switched on, because
 * a hidden item is not updated. Some tests build further toolbars on the same settings to check
 * that a hidden item is remembered and what a first start hides.
 */
#include "app/MainToolbar.h"
#include "app/ToolbarState.h"
#include "controls/ColorWell.h"
#include "controls/EToolbarItem.h"
#include "controls/SegmentedControl.h"
#include "records/AppGlobals.h"
#include "support/IconColour.h"
#include "support/TestEnvironment.h"

#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

Q_DECLARE_METATYPE(ToolbarState)

namespace {

// Builds one state from plain numbers so that the table rows stay short. The five counts are, in
// order, files, texts, selected objects, all objects and objects with selected characters; the
// last one also fills selectedTextCount.
ToolbarState stateOf(bool hasCell, bool busy, int files, int texts, int objectsSelected, int objects,
                     int withCharacters)
{
    ToolbarState state;
    state.hasCell = hasCell;
    state.busy = busy;
    state.selectedFiles = files;
    state.selectedTexts = texts;
    state.selectedObjects = objectsSelected;
    state.objects = objects;
    state.objectsWithSelectedCharacters = withCharacters;
    state.selectedTextCount = withCharacters;
    return state;
}

// Expected to be enabled whenever hasCell is true, even while an operation is running.
const QStringList kCellItems{QStringLiteral("Templates"),     QStringLiteral("AddText"),   QStringLiteral("AddImage"),
                             QStringLiteral("OutputSetting"), QStringLiteral("SelectAll"), QStringLiteral("UnselectAll"),
                             QStringLiteral("Invert"),        QStringLiteral("Preview")};
// Expected to be enabled with a text object selected or with characters selected inside one. An
// image object alone leaves them disabled.
const QStringList kTextItems{QStringLiteral("TextAlign"), QStringLiteral("GradientColor"), QStringLiteral("TextColor"),
                             QStringLiteral("Underline")};

} // namespace

class TestMainToolbar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void refreshSetsEveryItem_data();
    void refreshSetsEveryItem();
    void addIconsAreGreenWhileAdding();
    void hiddenItemsStayHiddenAndUntouched();
    void aFirstStartHidesTheManyCellCommands();
    void itemsThatDoNotFitStayReachable();

private:
    QTemporaryDir settingsFolder;
    std::unique_ptr<QMainWindow> window;
    MainToolbar *toolbar = nullptr;
};

void TestMainToolbar::initTestCase()
{
    TestEnvironment::isolatePaths();
    initAppGlobals();
    QVERIFY(settingsFolder.isValid());
    // init() clears the settings before each test, so they are pointed at the temporary folder
    // first. setPath() affects only QSettings objects created after the call.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
}

void TestMainToolbar::init()
{
    QSettings().clear();
    window = std::make_unique<QMainWindow>();
    toolbar = new MainToolbar(window.get(), nullptr);
    // A first start hides several items, and applyState() leaves hidden ones alone, so they are
    // all shown before a test relies on their state.
    for (const QString &identifier : MainToolbar::itemIdentifiers())
        toolbar->setItemShown(identifier, true);
}

void TestMainToolbar::cleanup()
{
    window.reset();
}

// Each row gives a state, the complete set of enabled items and three labels in the order
// ClearText, RemoveFile, saveTo. An item left out of the set must be disabled, so a new toolbar
// item has to be added to the rows where it is enabled.
void TestMainToolbar::refreshSetsEveryItem_data()
{
    QTest::addColumn<ToolbarState>("state");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("labels");

    const QString keep = QStringLiteral("Zoom");
    QTest::newRow("no file") << stateOf(false, false, 0, 0, 0, 0, 0) << QStringList{QStringLiteral("importFile"), keep}
                             << QStringList{QStringLiteral("Clear 0 Objects"), QStringLiteral("Remove"),
                                            QStringLiteral("Export")};
    // Three files give the plural labels. With no objects on the canvas SaveProject stays
    // disabled, as do MatrixDuplicate and ClearText without a selected object.
    QTest::newRow("files") << stateOf(true, false, 3, 0, 0, 0, 0)
                           << (QStringList{QStringLiteral("importFile"), keep, QStringLiteral("RemoveFile"),
                                           QStringLiteral("clearFile"), QStringLiteral("OutputType"),
                                           QStringLiteral("saveTo")}
                               + kCellItems)
                           << QStringList{QStringLiteral("Clear 0 Objects"), QStringLiteral("Remove 3 Images"),
                                          QStringLiteral("Export 3 Images")};
    // Nothing that takes a file, a cell or an object away while an operation runs; the
    // stop stays reachable.
    QTest::newRow("busy") << stateOf(true, true, 1, 1, 1, 1, 0)
                          << (QStringList{QStringLiteral("importFile"), keep, QStringLiteral("MatrixDuplicate"),
                                          QStringLiteral("SaveProject"), QStringLiteral("OutputType"),
                                          QStringLiteral("saveTo")}
                              + kCellItems + kTextItems)
                          << QStringList{QStringLiteral("Clear 1 Object"), QStringLiteral("Remove 1 Image"),
                                         QStringLiteral("Cancel")};
    // With no file selected saveTo is still enabled, because during an operation it is the Cancel
    // button.
    QTest::newRow("busy before the first cell")
        << stateOf(false, true, 0, 0, 0, 0, 0) << QStringList{QStringLiteral("importFile"), keep, QStringLiteral("saveTo")}
        << QStringList{QStringLiteral("Clear 0 Objects"), QStringLiteral("Remove"), QStringLiteral("Cancel")};
    // One of two objects has characters selected but no object is selected as a whole, so the text
    // items and Font are enabled while ClearText still counts 0.
    QTest::newRow("characters selected")
        << stateOf(true, false, 1, 0, 0, 2, 1)
        << (QStringList{QStringLiteral("importFile"), keep, QStringLiteral("RemoveFile"), QStringLiteral("clearFile"),
                        QStringLiteral("OutputType"), QStringLiteral("saveTo"), QStringLiteral("SaveProject"),
                        QStringLiteral("Font")}
            + kCellItems + kTextItems)
        << QStringList{QStringLiteral("Clear 0 Objects"), QStringLiteral("Remove 1 Image"),
                       QStringLiteral("Export 1 Image")};
    QTest::newRow("an image object selected")
        << stateOf(true, false, 1, 0, 1, 3, 0)
        << (QStringList{QStringLiteral("importFile"), keep, QStringLiteral("RemoveFile"), QStringLiteral("clearFile"),
                        QStringLiteral("OutputType"), QStringLiteral("saveTo"), QStringLiteral("SaveProject"),
                        QStringLiteral("MatrixDuplicate"), QStringLiteral("ClearText")}
            + kCellItems)
        << QStringList{QStringLiteral("Clear 1 Object"), QStringLiteral("Remove 1 Image"),
                       QStringLiteral("Export 1 Image")};
    QTest::newRow("two text objects selected, no file")
        << stateOf(true, false, 0, 2, 2, 2, 0)
        << (QStringList{QStringLiteral("importFile"), keep, QStringLiteral("clearFile"), QStringLiteral("SaveProject"),
                        QStringLiteral("MatrixDuplicate"), QStringLiteral("ClearText")}
            + kCellItems + kTextItems)
        << QStringList{QStringLiteral("Clear 2 Objects"), QStringLiteral("Remove"), QStringLiteral("Export")};
}

void TestMainToolbar::refreshSetsEveryItem()
{
    QFETCH(ToolbarState, state);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, labels);
    // Starts from a state with five of everything, so that a row cannot pass merely because an
    // item still has its initial state or label.
    toolbar->applyState(stateOf(true, false, 5, 5, 5, 5, 5));
    toolbar->applyState(state);
    for (const QString &identifier : MainToolbar::itemIdentifiers())
        QVERIFY2(toolbar->item(identifier)->isEnabled() == enabled.contains(identifier), qPrintable(identifier));
    QCOMPARE((QStringList{toolbar->item(QStringLiteral("ClearText"))->label(),
                          toolbar->item(QStringLiteral("RemoveFile"))->label(),
                          toolbar->item(QStringLiteral("saveTo"))->label()}),
             labels);
    QCOMPARE(toolbar->colorWellText()->isEnabled(), state.textSelected());
    QCOMPARE(toolbar->segmentedTextAlign()->isEnabled(), state.textSelected());
}

void TestMainToolbar::addIconsAreGreenWhileAdding()
{
    EToolbarItem *addText = toolbar->item(QStringLiteral("AddText"));
    const auto centreColour = [](const EToolbarItem *item) { return IconColour::firstOpaqueColour(item->icon()); };
    ToolbarState state = stateOf(true, false, 1, 0, 0, 0, 0);
    toolbar->applyState(state);
    const QColor white = centreColour(addText);
    state.addingText = true;
    toolbar->applyState(state);
    const QColor adding = centreColour(addText);
    QVERIFY(adding.isValid());
    // Green only has to outweigh red and blue, so the exact shade may change without breaking the
    // test.
    QVERIFY(adding.green() > adding.red() && adding.green() > adding.blue());
    state.addingText = false;
    toolbar->applyState(state);
    QCOMPARE(centreColour(addText), white);
}

void TestMainToolbar::hiddenItemsStayHiddenAndUntouched()
{
    std::unique_ptr<QMenu> menu(toolbar->customizeMenu());
    QCOMPARE(menu->actions().size(), MainToolbar::itemIdentifiers().size());
    // The menu has one action per identifier in the same order, so an index into the identifiers
    // also finds the action.
    const int clearIndex = int(MainToolbar::itemIdentifiers().indexOf(QStringLiteral("ClearText")));
    menu->actions().at(clearIndex)->toggle();
    QVERIFY(toolbar->visibleItem(QStringLiteral("ClearText")) == nullptr);
    // Two selected objects would make the label "Clear 2 Objects" on a shown item. The hidden one
    // keeps the count it had before.
    toolbar->applyState(stateOf(true, false, 1, 0, 2, 2, 0));
    QCOMPARE(toolbar->item(QStringLiteral("ClearText"))->label(), QStringLiteral("Clear 0 Objects"));

    // The next start keeps the choice.
    QMainWindow again;
    MainToolbar restored(&again, nullptr);
    // item() finds hidden items too, while visibleItem() returns null for them.
    QVERIFY(restored.item(QStringLiteral("ClearText")) != nullptr);
    QVERIFY(restored.visibleItem(QStringLiteral("ClearText")) == nullptr);
    QVERIFY(restored.visibleItem(QStringLiteral("saveTo")) != nullptr);
}

void TestMainToolbar::aFirstStartHidesTheManyCellCommands()
{
    // init() has just shown all items, which stores a choice, so the settings are cleared again to
    // get a true first start.
    QSettings().clear();
    QMainWindow first;
    MainToolbar fresh(&first, nullptr);
    QStringList hidden;
    for (const QString &identifier : MainToolbar::itemIdentifiers()) {
        if (fresh.visibleItem(identifier) == nullptr)
            hidden.append(identifier);
    }
    // The list follows the order of itemIdentifiers(), so reordering the identifiers changes the
    // expected value as well.
    QCOMPARE(hidden, (QStringList{QStringLiteral("MatrixDuplicate"), QStringLiteral("Underline"),
                                  QStringLiteral("clearFile"), QStringLiteral("OutputSetting"),
                                  QStringLiteral("SelectAll"), QStringLiteral("UnselectAll"),
                                  QStringLiteral("Invert"), QStringLiteral("OutputType")}));
}

void TestMainToolbar::itemsThatDoNotFitStayReachable()
{
    // An explicit empty list leaves no item hidden, which makes the row of items too long for the
    // 1200 wide window below.
    QSettings().setValue(QStringLiteral("MainToolbar/hiddenItems"), QStringList());
    QMainWindow narrow;
    MainToolbar every(&narrow, nullptr);
    narrow.resize(1200, 700);
    narrow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&narrow));
    // Qt gives its overflow button this object name. The button appears when the items need more
    // room than the toolbar has.
    auto *overflow = every.toolbar()->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(overflow != nullptr);
    QTRY_VERIFY(overflow->isVisible());
    QCOMPARE(IconColour::firstOpaqueColour(overflow->icon()), QColor(Qt::white));
}

QTEST_MAIN(TestMainToolbar)
#include "tst_maintoolbar.moc"
