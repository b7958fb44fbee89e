/*
 * Runs the template library against a real store in a temporary home: designs are saved, listed,
 * renamed, applied and deleted, mostly by mouse and key events on the list, then compared with the
 * files on disk. Reading and writing happen as jobs on the design file thread, and their results
 * come back as events on the GUI thread. waitForTheDesignThread() completes the first half and
 * settle() both, which lets a test act between a job and its report. The library asks a callback
 * for the current canvas, so a test can exchange the canvas or withhold it. Each test and data row
 * gets its own home, canvas and library.
 */
#include "app/HnSettingListView.h"
#include "app/HnSettingListViewDelegate.h"
#include "app/SettingListItemDelegate.h"
#include "app/SettingListModel.h"
#include "app/TemplateLibrary.h"
#include "app/WindowTextTemplates.h"
#include "canvas/HnTextView.h"
#include "canvas/WqWatermarkView.h"
#include "design/DesignFileThread.h"
#include "records/AppGlobals.h"
#include "store/TemplateStore.h"
#include "support/CanvasFixtures.h"
#include "support/FileSizeLimit.h"
#include "support/ImageFixtures.h"
#include "undo/HnUndoManager.h"

#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// Keys of the dictionary stored for a design. The tests overwrite "SettingId" to make a file
// disagree with the folder it lies in, and follow "SettingName" through renames.
const QString keySettingId = QStringLiteral("SettingId");
const QString keySettingName = QStringLiteral("SettingName");
const QString keyCreateTime = QStringLiteral("CreateTime");

// Takes the library's place as the list's delegate, so that a click on Apply shows which design
// the row hands out without touching a canvas.
class ApplyRecorder : public HnSettingListViewDelegate
{
public:
    void HnSettingListViewDelegateDelegateApplySetting(const QVariantMap &design) override { applied.append(design); }
    QList<QVariantMap> applied;
};

// Every file below the folder, by path relative to it, with its bytes.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files are included, so a leftover that a write or delete leaves behind shows up when
    // two snapshots are compared.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

// Waits until the design file thread has finished every job handed to it so far, without
// serving the GUI thread's events meanwhile: what those jobs report is then queued.
void waitForTheDesignThread()
{
    // Shared between the job and the caller, because acquire() can return while release() is still
    // finishing on the other thread; a semaphore on the stack could be gone by then.
    auto reached = std::make_shared<QSemaphore>();
    // The job does nothing but mark a place in the queue. This counts on the pool running its jobs
    // one at a time and in order: with a second thread the marker could overtake a write.
    DesignFileThread::pool()->start([reached] { reached->release(); });
    reached->acquire();
}

// The store is written on the design file thread; what it reports is then handled.
void settle()
{
    // The order matters: once the jobs are done their reports are queued, and only then can
    // processEvents() deliver them. A job that one of those reports starts is not waited for.
    waitForTheDesignThread();
    QCoreApplication::processEvents();
}

// The item view ends an edit on Return through its event queue.
bool pressReturn(QLineEdit *editor)
{
    // The view deletes its editor when the edit is over, so destruction is the sign that the name
    // was handed on. After a true result the pointer must not be used again; false means the
    // editor was still there when the wait ran out.
    QSignalSpy closed(editor, &QObject::destroyed);
    QTest::keyClick(editor, Qt::Key_Return);
    return closed.wait();
}

QString plainText(const HnTextView &object)
{
    return object.textStorage()->toPlainText();
}

} // namespace

class TestTemplateLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void savedDesignsAreListedNewestFirst();
    void saveWithoutACellOnlyOpensTheLibrary();
    void failedSaveIsReported();
    void windowIsMadeOnceAndEveryOpeningListsTheStore();
    void renameStoresAnyCharacterAPropertyListHolds_data();
    void renameStoresAnyCharacterAPropertyListHolds();
    void renameIsStoredHoweverTheEditEnds_data();
    void renameIsStoredHoweverTheEditEnds();
    void failedRenameIsReportedAndKeptInTheList();
    void applyScalesToThePresentCanvasInItsHistory();
    void applyReadsTheFolderTheDesignWasListedFrom();
    void applyWithoutACellDoesNothing();
    void applyOfADesignWhoseFilesAreGoneIsReported();
    void deleteRemovesOnlyTheListedFolder_data();
    void deleteRemovesOnlyTheListedFolder();
    void doubleClickOnDeleteDeletesOneDesign();
    void changesWhileTheStoreIsReadStay_data();
    void changesWhileTheStoreIsReadStay();

private:
    // Has to agree with the XDG_DATA_HOME that init() sets, since the tests look into the store by
    // this path.
    QString store() const { return m_home->path() + QStringLiteral("/share/Quorvane/WatermarkSettings"); }
    // Saves a design of one text object straight through a canvas, as the library's own
    // save does; its id.
    QString storeDesign(const QString &text);
    void rewriteSettingId(const QString &folder, const QString &settingId);
    WindowTextTemplates *openLibrary();
    // Goes through the library's window, so it may be used only after something has opened that
    // window.
    HnSettingListView *list() const { return m_library->windowTextTemplates()->viewSettingList(); }
    QTreeView *tree() const { return list()->outlineViewExif(); }
    QStringList listedFolders() const;
    void clickButton(int row, int column);
    void doubleClick(const QPoint &position);
    QLineEdit *editName(int row);

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<WqWatermarkView> m_canvas;
    // When false the callback reports no canvas although m_canvas still exists, so a test can
    // check that it was left alone.
    bool m_hasCell = true;
    std::unique_ptr<TemplateLibrary> m_library;
};

void TestTemplateLibrary::initTestCase()
{
    initAppGlobals();
}

void TestTemplateLibrary::init()
{
    // A new home for every test and row, so no design from an earlier one can appear in a listing.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // The environment is changed before the library exists, so the first path it looks up already
    // leads into the temporary home.
    qputenv("HOME", m_home->path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_home->path() + QStringLiteral("/share")).toLocal8Bit());
    m_canvas = std::make_unique<WqWatermarkView>(QRectF(0, 0, 1000, 1000));
    m_hasCell = true;
    // The lambda reads the members at each call. That is why a test may replace m_canvas later and
    // the library will find the new one.
    m_library = std::make_unique<TemplateLibrary>(nullptr, [this] { return m_hasCell ? m_canvas.get() : nullptr; });
}

void TestTemplateLibrary::cleanup()
{
    // The library goes before the canvas it asks for. Jobs already handed over are then completed
    // before the home is removed, as one still writing would be working in a folder that is being
    // deleted.
    m_library.reset();
    m_canvas.reset();
    waitForTheDesignThread();
    m_home.reset();
}

QString TestTemplateLibrary::storeDesign(const QString &text)
{
    // A canvas of its own keeps m_canvas and its history as the test left them.
    WqWatermarkView canvas(QRectF(0, 0, 1000, 1000));
    canvas.addText(text, QPointF(100, 100), ObjectTypeText);
    QSignalSpy saved(&canvas, &WqWatermarkView::designSaved);
    const QString id = canvas.saveViewsToDictSetting();
    // The signal carries the id and whether the write succeeded. A timeout or a failed write gives
    // an empty id; a real id is also the name of the design's folder in the store.
    if (!saved.wait() || !saved.at(0).at(1).toBool())
        return QString();
    return id;
}

void TestTemplateLibrary::rewriteSettingId(const QString &folder, const QString &settingId)
{
    // Only the entry inside the file changes and the folder keeps its name, so the two now
    // disagree. If the file cannot be read, the dictionary written holds nothing but the id.
    QVariantMap dictionary = TemplateStore::loadWatermarkSetting(folder).value_or(QVariantMap());
    dictionary.insert(keySettingId, settingId);
    // A failure here ends only this helper: the test is marked as failed, but its caller runs on.
    QVERIFY(TemplateStore::saveWatermarkSettingDictionary(folder, dictionary));
}

WindowTextTemplates *TestTemplateLibrary::openLibrary()
{
    // The window is made by the first opening, so it can be asked for only afterwards. The spy
    // still comes in time, because the listing is reported through the event loop, which runs
    // again only in the wait.
    m_library->showTextTemplateLibWindow();
    WindowTextTemplates *window = m_library->windowTextTemplates();
    QSignalSpy loaded(window, &WindowTextTemplates::settingsLoaded);
    // An inactive window would not give a name editor the keyboard focus. Null means that the
    // listing or the activation did not come in time.
    if (!loaded.wait() || !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

QStringList TestTemplateLibrary::listedFolders() const
{
    QStringList folders;
    // Collects the folder names in row order, top first. They come from where each design was
    // found, not from the id written in its file.
    for (const StoredDesign &design : list()->arrayRootExif())
        folders.append(design.folderName);
    return folders;
}

void TestTemplateLibrary::clickButton(int row, int column)
{
    // visualRect() answers in viewport coordinates, so the click goes to the viewport and not to
    // the tree. The row must be in view, or there is no rectangle to aim at.
    const QRect cell = tree()->visualRect(tree()->model()->index(row, column));
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, SettingListItemDelegate::buttonRect(cell).center());
}

// As the window system delivers one: a click, then the second press as a double click
// and its release.
void TestTemplateLibrary::doubleClick(const QPoint &position)
{
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, position);
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, position);
    QTest::mouseRelease(tree()->viewport(), Qt::LeftButton, {}, position);
}

QLineEdit *TestTemplateLibrary::editName(int row)
{
    const QRect cell = tree()->visualRect(tree()->model()->index(row, SettingListModel::ColumnTemplateName));
    doubleClick(cell.center());
    // Item views make their editors children of the viewport. Null means that the double click
    // opened none.
    return tree()->viewport()->findChild<QLineEdit *>();
}

// The store gives the designs oldest first; the list turns that round.
void TestTemplateLibrary::savedDesignsAreListedNewestFirst()
{
    const QString older = storeDesign(QStringLiteral("Older"));
    QVERIFY(!older.isEmpty());
    WindowTextTemplates *window = openLibrary();
    QVERIFY(window != nullptr);
    // Closed again so that the save has to bring the window back by itself.
    window->close();
    m_canvas->addText(QStringLiteral("Newer"), QPointF(10, 10), ObjectTypeText);
    QSignalSpy saved(m_canvas.get(), &WqWatermarkView::designSaved);
    QSignalSpy loaded(window, &WindowTextTemplates::settingsLoaded);
    m_library->saveProjectAsTemplate();
    // The window stays hidden until the write has been reported; showing it earlier would list the
    // store without the new design.
    QVERIFY(!window->isVisible());
    QVERIFY(loaded.wait());
    QCOMPARE(saved.size(), 1);
    QVERIFY(window->isVisible());
    const QString newer = saved.at(0).at(0).toString();
    // The id reported by the save is the folder listed first, above the older design.
    QCOMPARE(listedFolders(), (QStringList{newer, older}));

    const QAbstractItemModel *model = tree()->model();
    // A design takes its name from its text: the object reading "Newer" gives the row "Newer".
    QCOMPARE(model->index(0, SettingListModel::ColumnTemplateName).data().toString(), QStringLiteral("Newer"));
    QCOMPARE(model->index(1, SettingListModel::ColumnTemplateName).data().toString(), QStringLiteral("Older"));
    // The creation time column shows the id itself.
    QCOMPARE(model->index(0, SettingListModel::ColumnCreateTime).data().toString(), newer);
    QCOMPARE(model->index(0, SettingListModel::ColumnTemplateName).data(Qt::ForegroundRole).value<QColor>(),
             QColor(Qt::white));
    QCOMPARE(model->index(0, SettingListModel::ColumnCreateTime).data(Qt::ForegroundRole).value<QColor>(),
             RgbaColor::lightGray().toQColor());
    // Only the name may be edited; a double click on the creation time must not open an editor.
    QVERIFY(model->index(0, SettingListModel::ColumnTemplateName).flags() & Qt::ItemIsEditable);
    QVERIFY(!(model->index(0, SettingListModel::ColumnCreateTime).flags() & Qt::ItemIsEditable));
    QVERIFY(!tree()->rootIsDecorated());
    // The designs form a flat list, so no row has children and the tree shows no expanders.
    QVERIFY(!model->hasChildren(model->index(0, 0)));
    QStringList titles;
    for (int column = 0; column < model->columnCount(); ++column)
        titles.append(model->headerData(column, Qt::Horizontal).toString());
    QCOMPARE(titles, (QStringList{"Template Name", "Create Time", "Apply", "Delete"}));
    QCOMPARE(tree()->header()->sectionSize(SettingListModel::ColumnApply), 40);
    QCOMPARE(tree()->header()->sectionSize(SettingListModel::ColumnDelete), 40);
    QCOMPARE(tree()->header()->sectionSize(SettingListModel::ColumnCreateTime), 200);
}

void TestTemplateLibrary::saveWithoutACellOnlyOpensTheLibrary()
{
    m_hasCell = false;
    m_library->saveProjectAsTemplate();
    WindowTextTemplates *window = m_library->windowTextTemplates();
    QVERIFY(window != nullptr && window->isVisible());
    // Set up after the call, yet it misses nothing: the listing's answer needs the event loop,
    // which first runs in the wait.
    QSignalSpy loaded(window, &WindowTextTemplates::settingsLoaded);
    QVERIFY(loaded.wait());
    QVERIFY(list()->arrayRootExif().isEmpty());
    // Listing an empty store must not create its folder.
    QVERIFY(!QFileInfo::exists(store()));
}

void TestTemplateLibrary::failedSaveIsReported()
{
    m_canvas->addText(QStringLiteral("Too large for the disk"), QPointF(10, 10), ObjectTypeText);
    QSignalSpy saved(m_canvas.get(), &WqWatermarkView::designSaved);
    {
        // The limit lasts only for this block. The wait belongs inside it, because the write
        // happens on the design file thread after saveProjectAsTemplate() has returned.
        const FileSizeLimit limit(16);
        // Announced before the save, since Qt Test also fails the test if the expected warning
        // never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot write design")));
        m_library->saveProjectAsTemplate();
        QVERIFY(saved.wait());
    }
    QVERIFY(!saved.at(0).at(1).toBool());
    WindowTextTemplates *window = m_library->windowTextTemplates();
    QVERIFY(window != nullptr && window->isVisible());
    // The message is a child of the library window and does not block: the test goes on while it
    // is visible.
    const auto *box = window->findChild<QMessageBox *>();
    QVERIFY(box != nullptr && box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("The design could not be saved as a template."));
}

void TestTemplateLibrary::windowIsMadeOnceAndEveryOpeningListsTheStore()
{
    WindowTextTemplates *window = openLibrary();
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Templates"));
    QVERIFY(list()->arrayRootExif().isEmpty());
    QCOMPARE(list()->geometry(), window->rect());
    // The request is below the minimum, so the window stops at 500 by 300.
    window->resize(100, 100);
    QCOMPARE(window->size(), QSize(500, 300));

    window->close();
    QVERIFY(!window->isVisible());
    const QString id = storeDesign(QStringLiteral("Later"));
    // The second opening has to return the same window and read the store again, since the design
    // was added while it was closed.
    QCOMPARE(openLibrary(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(listedFolders(), QStringList{id});
    window->resize(800, 500);
    // The list fills the window and the tree fills the list, also after a resize.
    QCOMPARE(list()->geometry(), window->rect());
    QCOMPARE(tree()->geometry(), list()->rect());
}

// Whatever the user types is stored as typed, apart from what no property list can hold.
void TestTemplateLibrary::renameStoresAnyCharacterAPropertyListHolds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << "Signature" << "Signature";
    QTest::newRow("empty") << "" << "";
    // Spaces are neither trimmed nor taken for an empty name.
    QTest::newRow("only spaces") << "   " << "   ";
    // Holds the characters that are markup in an XML property list, including text that already
    // looks escaped: "&amp;" must come back as five characters, not as "&".
    QTest::newRow("markup") << "<key>a</key> & \"b\" 'c' ]]> &amp;" << "<key>a</key> & \"b\" 'c' ]]> &amp;";
    // An XML reader turns an unescaped carriage return into a line feed, so in an XML file "\r\n"
    // and "\r" survive only if they are written escaped.
    QTest::newRow("line breaks and tabs") << "a\nb\r\nc\rd\te" << "a\nb\r\nc\rd\te";
    QTest::newRow("beyond the basic plane") << "Grüße 😀 שלום 漢字" << "Grüße 😀 שלום 漢字";
    // The literals are split because a hex escape takes every hex digit that follows: "\x01b"
    // would be one character. The codes 01 and 1F are dropped, while 7F is allowed and stays.
    QTest::newRow("control characters") << QStringLiteral("a\x01" "b\x1f" "c\x7f") << QStringLiteral("abc\x7f");
    QTest::newRow("unpaired surrogate and non-characters")
        << (QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y") + QChar(0xFFFE) + QChar(0xFFFF))
        << QStringLiteral("xy");
}

void TestTemplateLibrary::renameStoresAnyCharacterAPropertyListHolds()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const QString id = storeDesign(QStringLiteral("Before"));
    QVERIFY(!id.isEmpty());
    const QString folder = store() + u'/' + id;
    // Taken before the library is opened, to show afterwards that the rename touched no other file
    // of the design.
    const QMap<QString, QByteArray> before = filesBelow(folder);
    const QVariantMap dictionaryBefore = *TemplateStore::loadWatermarkSetting(id);
    QVERIFY(openLibrary() != nullptr);

    QLineEdit *editor = editName(0);
    QVERIFY(editor != nullptr);
    editor->setText(typed);
    QVERIFY(pressReturn(editor));
    settle();

    const QVariantMap dictionaryAfter = TemplateStore::loadWatermarkSetting(id).value_or(QVariantMap());
    QCOMPARE(dictionaryAfter.value(keySettingName).toString(), stored);
    // The old dictionary with just the name replaced: any other entry lost or altered by the
    // rename makes the comparison fail.
    QVariantMap expected = dictionaryBefore;
    expected.insert(keySettingName, stored);
    QCOMPARE(dictionaryAfter, expected);
    QMap<QString, QByteArray> after = filesBelow(folder);
    QMap<QString, QByteArray> companions = before;
    const QString plist = id + QStringLiteral(".plist");
    // take() returns the property list's bytes and removes it from the map. It must differ on the
    // two sides, and the files left over must be equal byte for byte.
    QVERIFY(after.take(plist) != companions.take(plist));
    QCOMPARE(after, companions);
    // The row shows the name as stored, without the dropped characters. Opening again reads it
    // from disk and must give the same.
    QCOMPARE(tree()->model()->index(0, 0).data().toString(), stored);
    QVERIFY(openLibrary() != nullptr);
    QCOMPARE(tree()->model()->index(0, 0).data().toString(), stored);
}

void TestTemplateLibrary::renameIsStoredHoweverTheEditEnds_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("Return") << "Return";
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("click on another row") << "click";
    // Here the user does nothing to end the edit; the new listing replaces the rows under the open
    // editor.
    QTest::newRow("the list is read again") << "listing";
}

void TestTemplateLibrary::renameIsStoredHoweverTheEditEnds()
{
    QFETCH(QString, ending);
    const QString first = storeDesign(QStringLiteral("First"));
    const QString second = storeDesign(QStringLiteral("Second"));
    WindowTextTemplates *window = openLibrary();
    QVERIFY(window != nullptr);
    QCOMPARE(listedFolders(), (QStringList{second, first}));

    // The newest design is on top, so row 1 is "First". Editing the lower row shows that the name
    // goes to the design of that row and not simply to the top one.
    QLineEdit *editor = editName(1);
    QVERIFY(editor != nullptr);
    editor->setText(QStringLiteral("Renamed"));
    if (ending == u"Return") {
        QVERIFY(pressReturn(editor));
    } else if (ending == u"Tab") {
        QTest::keyClick(editor, Qt::Key_Tab);
    } else if (ending == u"click") {
        // The creation time cell cannot be edited, so this click ends the edit without starting
        // another.
        const QRect other = tree()->visualRect(tree()->model()->index(0, SettingListModel::ColumnCreateTime));
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, other.center());
    } else {
        QSignalSpy loaded(window, &WindowTextTemplates::settingsLoaded);
        // The name typed so far has to be stored before the rows are replaced, although Return was
        // never pressed.
        window->loadSettings();
        QVERIFY(loaded.wait());
    }
    settle();

    QCOMPARE(TemplateStore::loadWatermarkSetting(first)->value(keySettingName).toString(), QStringLiteral("Renamed"));
    // The other design must keep its name, whichever way the edit ended.
    QCOMPARE(TemplateStore::loadWatermarkSetting(second)->value(keySettingName).toString(), QStringLiteral("Second"));
    QVERIFY(openLibrary() != nullptr);
    QCOMPARE(tree()->model()->index(1, 0).data().toString(), QStringLiteral("Renamed"));
}

void TestTemplateLibrary::failedRenameIsReportedAndKeptInTheList()
{
    const QString id = storeDesign(QStringLiteral("Before"));
    WindowTextTemplates *window = openLibrary();
    QVERIFY(window != nullptr);
    QLineEdit *editor = editName(0);
    QVERIFY(editor != nullptr);
    editor->setText(QStringLiteral("A name the full disk cannot take"));
    {
        // settle() stays inside the block, because the write that has to fail is a job on the
        // design file thread.
        const FileSizeLimit limit(16);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot write design")));
        QVERIFY(pressReturn(editor));
        settle();
    }
    // The failed write must leave the earlier file readable, with its old name.
    QCOMPARE(TemplateStore::loadWatermarkSetting(id)->value(keySettingName).toString(), QStringLiteral("Before"));
    // The list keeps what was typed, so the user does not lose the name along with the write.
    QCOMPARE(tree()->model()->index(0, 0).data().toString(), QStringLiteral("A name the full disk cannot take"));
    const auto *box = window->findChild<QMessageBox *>();
    QVERIFY(box != nullptr && box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("The new name of the template could not be stored."));
}

// The removal of the present objects and the addition of the stored ones are a step each.
void TestTemplateLibrary::applyScalesToThePresentCanvasInItsHistory()
{
    m_canvas->addText(QStringLiteral("Stored"), QPointF(100, 100), ObjectTypeText);
    // Noted from the canvas of 1000 by 1000, as the base for the scaled values expected below.
    const QPointF storedCenter = m_canvas->arrayTextContent().constFirst()->imageSetting().pointCenter();
    const double storedFont = CanvasFixtures::fontSize(*m_canvas->arrayTextContent().constFirst());
    WindowTextTemplates *window = openLibrary();
    QVERIFY(window != nullptr);
    QSignalSpy loaded(window, &WindowTextTemplates::settingsLoaded);
    m_library->saveProjectAsTemplate();
    QVERIFY(loaded.wait());
    QCOMPARE(list()->arrayRootExif().size(), 1);

    // The new canvas is twice as wide and equally high, so the two directions scale differently.
    // The library's callback finds it at the next Apply.
    m_canvas = std::make_unique<WqWatermarkView>(QRectF(0, 0, 2000, 1000));
    // Recorded as a step, so that undoing the apply has an earlier state to come back to.
    m_canvas->addUndoNodeForAddingTextView({m_canvas->addText(QStringLiteral("Present"), QPointF(5, 5), ObjectTypeText)});
    const qsizetype steps = m_canvas->undoManager().arrayUndoNode().size();
    QSignalSpy appliedSignal(m_library.get(), &TemplateLibrary::applied);
    clickButton(0, SettingListModel::ColumnApply);
    QVERIFY(appliedSignal.wait());

    QVERIFY(m_library->windowTextTemplates()->isVisible());
    QCOMPARE(m_canvas->arrayTextContent().size(), 1);
    const HnTextView &applied = *m_canvas->arrayTextContent().constFirst();
    QCOMPARE(plainText(applied), QStringLiteral("Stored"));
    // The factors are 2000 / 1000 = 2 across and 1000 / 1000 = 1 down: a centre at (150, 120)
    // would move to (300, 120). The font size doubles along with the width.
    QCOMPARE(applied.imageSetting().pointCenter(), QPointF(storedCenter.x() * 2.0, storedCenter.y()));
    QCOMPARE(CanvasFixtures::fontSize(applied), storedFont * 2.0);
    QCOMPARE(m_canvas->undoManager().arrayUndoNode().size(), steps + 2);
    // The first undo takes away the stored object and leaves the canvas empty; the second brings
    // "Present" back.
    m_canvas->undo();
    QVERIFY(m_canvas->arrayTextContent().isEmpty());
    m_canvas->undo();
    QCOMPARE(m_canvas->arrayTextContent().size(), 1);
    QCOMPARE(plainText(*m_canvas->arrayTextContent().constFirst()), QStringLiteral("Present"));
}

// The texts and pictures come from the folder listed, whatever "SettingId" the file names.
void TestTemplateLibrary::applyReadsTheFolderTheDesignWasListedFrom()
{
    const QString first = storeDesign(QStringLiteral("First"));
    const QString second = storeDesign(QStringLiteral("Second"));
    rewriteSettingId(second, first);
    QVERIFY(openLibrary() != nullptr);
    QCOMPARE(listedFolders(), (QStringList{second, first}));
    ApplyRecorder recorder;
    // First the recorder, to see the dictionary the row hands out; after that the library itself,
    // to see which texts reach the canvas.
    list()->setDelegate(&recorder);
    clickButton(0, SettingListModel::ColumnApply);
    QCOMPARE(recorder.applied.size(), 1);
    // The file names the first design, but the dictionary handed over has to carry the folder it
    // was listed from.
    QCOMPARE(recorder.applied.at(0).value(keySettingId).toString(), second);

    // The list is pointed back at the library before the second click, which has to restore a real
    // canvas; the recorder is a local object and ends with this test.
    list()->setDelegate(m_library.get());
    QSignalSpy restored(m_canvas.get(), &WqWatermarkView::designRestored);
    clickButton(0, SettingListModel::ColumnApply);
    QVERIFY(restored.wait());
    QCOMPARE(m_canvas->arrayTextContent().size(), 1);
    QCOMPARE(plainText(*m_canvas->arrayTextContent().constFirst()), QStringLiteral("Second"));
}

void TestTemplateLibrary::applyWithoutACellDoesNothing()
{
    storeDesign(QStringLiteral("Stored"));
    QVERIFY(openLibrary() != nullptr);
    // The cell goes away after the listing, so the row and its Apply button are still there to
    // click.
    m_hasCell = false;
    QSignalSpy restored(m_canvas.get(), &WqWatermarkView::designRestored);
    clickButton(0, SettingListModel::ColumnApply);
    // Gives a restore that was started by mistake the time to report, so the zero below means that
    // none was begun.
    settle();
    QCOMPARE(restored.size(), 0);
    QVERIFY(m_canvas->arrayTextContent().isEmpty());
    QCOMPARE(list()->arrayRootExif().size(), 1);
}

// Another program has removed the design since it was listed: the canvas keeps what it
// shows, and the user is told.
void TestTemplateLibrary::applyOfADesignWhoseFilesAreGoneIsReported()
{
    const QString id = storeDesign(QStringLiteral("Stored"));
    WindowTextTemplates *window = openLibrary();
    QVERIFY(window != nullptr);
    // Removed behind the library's back: the list still shows the row, and only the apply finds
    // that the files are gone.
    QVERIFY(QDir(store() + u'/' + id).removeRecursively());
    m_canvas->addUndoNodeForAddingTextView({m_canvas->addText(QStringLiteral("Present"), QPointF(5, 5), ObjectTypeText)});
    const qsizetype steps = m_canvas->undoManager().arrayUndoNode().size();
    QSignalSpy failed(m_library.get(), &TemplateLibrary::failed);
    QSignalSpy applied(m_library.get(), &TemplateLibrary::applied);
    clickButton(0, SettingListModel::ColumnApply);
    QVERIFY(failed.wait());
    QCOMPARE(applied.size(), 0);
    QCOMPARE(m_canvas->arrayTextContent().size(), 1);
    QCOMPARE(plainText(*m_canvas->arrayTextContent().constFirst()), QStringLiteral("Present"));
    // No step may have been added: the present objects can be removed only after the stored design
    // has been read.
    QCOMPARE(m_canvas->undoManager().arrayUndoNode().size(), steps);
    const auto *box = window->findChild<QMessageBox *>();
    QVERIFY(box != nullptr && box->isVisible());
    QCOMPARE(box->text(), failed.at(0).at(0).toString());
}

// The middle one of three designs says it is some other folder; deleting its row removes
// its own folder and nothing else, and the rows left act on the designs they show.
void TestTemplateLibrary::deleteRemovesOnlyTheListedFolder_data()
{
    QTest::addColumn<QString>("settingId");
    // Joined to the store's path, these ids would lead to its parent, the store itself, a folder
    // beside it or the root. Deleting by the id would then take far more than one design.
    QTest::newRow("parent") << "..";
    QTest::newRow("empty") << "";
    QTest::newRow("a sibling of the store") << "../x";
    QTest::newRow("the root") << "/";
    // A placeholder: the id of the first design is known only while the test runs and is put in
    // there.
    QTest::newRow("another design") << "first";
}

void TestTemplateLibrary::deleteRemovesOnlyTheListedFolder()
{
    QFETCH(QString, settingId);
    const QString first = storeDesign(QStringLiteral("First"));
    const QString second = storeDesign(QStringLiteral("Second"));
    const QString third = storeDesign(QStringLiteral("Third"));
    // Makes the folder that "../x" would lead to, with a file in it, so its loss would be noticed.
    QVERIFY(QDir().mkpath(store() + QStringLiteral("/../x")));
    QFile sibling(store() + QStringLiteral("/../x/keep.txt"));
    QVERIFY(sibling.open(QIODevice::WriteOnly) && sibling.write("kept") == 4);
    sibling.close();
    rewriteSettingId(second, settingId == u"first" ? first : settingId);
    const QString data = m_home->path() + QStringLiteral("/share");
    // The snapshot covers the whole data folder, not just the store, and is taken after the id was
    // rewritten. Less the files of the second design, it is what must remain.
    QMap<QString, QByteArray> expected = filesBelow(data);
    for (const QString &file : filesBelow(store() + u'/' + second).keys())
        expected.remove(QStringLiteral("Quorvane/WatermarkSettings/") + second + u'/' + file);

    QVERIFY(openLibrary() != nullptr);
    QCOMPARE(listedFolders(), (QStringList{third, second, first}));
    // Row 1 of third, second, first is the middle design, whose file names another folder.
    clickButton(1, SettingListModel::ColumnDelete);
    settle();
    QCOMPARE(listedFolders(), (QStringList{third, first}));
    QVERIFY(!QFileInfo::exists(store() + u'/' + second));
    QCOMPARE(filesBelow(data), expected);

    ApplyRecorder recorder;
    list()->setDelegate(&recorder);
    // "First" has moved up from row 2 to row 1. Apply must follow the row as it is now, not the
    // position it had when it was listed.
    clickButton(1, SettingListModel::ColumnApply);
    QCOMPARE(recorder.applied.size(), 1);
    QCOMPARE(recorder.applied.at(0).value(keySettingName).toString(), QStringLiteral("First"));
    clickButton(0, SettingListModel::ColumnDelete);
    settle();
    QCOMPARE(listedFolders(), QStringList{first});
    QVERIFY(!QFileInfo::exists(store() + u'/' + third));
    // Deleting the top row must leave the last design complete with its property list.
    QVERIFY(QFileInfo::exists(store() + u'/' + first + u'/' + first + QStringLiteral(".plist")));
}

// Once the first click has deleted its design the next row moves up under the pointer;
// the second press of the double click must not delete it too.
void TestTemplateLibrary::doubleClickOnDeleteDeletesOneDesign()
{
    const QString first = storeDesign(QStringLiteral("First"));
    const QString second = storeDesign(QStringLiteral("Second"));
    QVERIFY(openLibrary() != nullptr);
    // The point is worked out once and used for both presses, as the pointer does not move while
    // the rows shift beneath it.
    const QRect cell = tree()->visualRect(tree()->model()->index(0, SettingListModel::ColumnDelete));
    const QPoint button = SettingListItemDelegate::buttonRect(cell).center();
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, button);
    // The first deletion has to be carried out and shown before the second press, otherwise the
    // next row would not yet be under the pointer.
    settle();
    QCOMPARE(listedFolders(), QStringList{first});
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, button);
    QTest::mouseRelease(tree()->viewport(), Qt::LeftButton, {}, button);
    settle();
    QCOMPARE(listedFolders(), QStringList{first});
    QVERIFY(!QFileInfo::exists(store() + u'/' + second));
    QVERIFY(QFileInfo::exists(store() + u'/' + first));
}

// The listing has read the store before the change and its answer is still on its way
// to the GUI thread: the change must not be undone by it.
void TestTemplateLibrary::changesWhileTheStoreIsReadStay_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::newRow("rename") << false;
    QTest::newRow("delete") << true;
}

void TestTemplateLibrary::changesWhileTheStoreIsReadStay()
{
    QFETCH(bool, deleting);
    const QString first = storeDesign(QStringLiteral("First"));
    const QString second = storeDesign(QStringLiteral("Second"));
    WindowTextTemplates *window = openLibrary();
    QVERIFY(window != nullptr);
    // For the rename the editor is opened before the store is read again, so the edit is under way
    // when the answer arrives.
    QLineEdit *editor = deleting ? nullptr : editName(0);
    QSignalSpy loaded(window, &WindowTextTemplates::settingsLoaded);
    window->loadSettings();
    // The job has read the store by now, but no events are served, so its answer with the old
    // names and rows waits in the queue behind the change made next.
    waitForTheDesignThread();
    if (deleting) {
        clickButton(0, SettingListModel::ColumnDelete);
    } else {
        QVERIFY(editor != nullptr);
        editor->setText(QStringLiteral("Renamed"));
        QVERIFY(pressReturn(editor));
    }
    // Ending the edit serves the GUI thread's events, the listing's answer among them.
    if (loaded.isEmpty())
        QVERIFY(loaded.wait());
    settle();
    // Exactly one listing has come in, so the result checked below is the late answer combined
    // with the change, not that of a second reading.
    QCOMPARE(loaded.size(), 1);
    if (deleting) {
        QCOMPARE(listedFolders(), QStringList{first});
    } else {
        // The rename must leave the order alone: both designs are still listed, the renamed one on
        // top.
        QCOMPARE(listedFolders(), (QStringList{second, first}));
        QCOMPARE(tree()->model()->index(0, 0).data().toString(), QStringLiteral("Renamed"));
    }
}

// The application object made here also provides the event loop on which the store's reports are
// delivered.
QTEST_MAIN(TestTemplateLibrary)
#include "tst_templatelibrary.moc"
