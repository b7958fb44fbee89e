/*
 * Tests the on-disk template store against a real file system. Before a test the environment is
 * pointed at a new temporary home, so the static store functions resolve their folders inside it.
 * A design is a folder named by its identifier, holding a property list of the same name and
 * companion texts and images. Tests save through the store or plant files and links directly, then
 * compare return values, listings and what lies on disk. Expected warnings are announced before
 * the call that logs them, and a test fails if an announced warning does not come.
 */
#include "store/TemplateStore.h"

#include "platform/PropertyList.h"
#include "platform/RichTextFormat.h"
#include "support/ImageFixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// Identifiers double as folder and file names. designA sorts before designB, both as text and by
// time, which is the order the listing test expects.
const QString designA = QStringLiteral("2024-03-03 09:05:07.004");
const QString designB = QStringLiteral("2024-03-04 10:00:00.250");
// Names a companion, not a design; the object in design() refers to it through idTextView.
const QString textObject = QStringLiteral("2024-03-03 09:05:06.123456");

// Holds strings, a flag, a 64-bit integer, doubles and a list with a nested map, so an equal
// result after loading proves that these types survive the file. 12.5 and 1000.0 are exact in
// binary, so rounding in the text form cannot disturb the comparison.
QVariantMap design(const QString &id, const QString &name)
{
    QVariantMap object;
    object.insert(QStringLiteral("string"), QStringLiteral("Hello watermark"));
    object.insert(QStringLiteral("idTextView"), textObject);
    object.insert(QStringLiteral("bSelected"), false);
    object.insert(QStringLiteral("modeOperation"), qint64(1));
    object.insert(QStringLiteral("frame.origin.x"), 12.5);
    QVariantMap dictionary;
    dictionary.insert(QStringLiteral("SettingId"), id);
    dictionary.insert(QStringLiteral("CreateTime"), id);
    dictionary.insert(QStringLiteral("SettingName"), name);
    dictionary.insert(QStringLiteral("self.frame.size.width"), 1000.0);
    dictionary.insert(QStringLiteral("ContentViews"), QVariantList{object});
    return dictionary;
}

// Plants a file without going through the store. Parent folders are created first because
// QFile::open() does not do so, and the file is closed and flushed on leaving the scope, before
// the caller goes on. A failed QVERIFY returns from this helper alone.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Unequal sides, 4 by 3, would make a swap of width and height visible.
QImage smallImage()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    return image;
}

// Keeps the order of the listing, so a comparison checks order and count as well as names. A
// setting without a name yields an empty string, not a shorter list.
QStringList names(const QVariantList &settings)
{
    QStringList list;
    for (const QVariant &setting : settings)
        list.append(setting.toMap().value(QStringLiteral("SettingName")).toString());
    return list;
}

} // namespace

// init() and cleanup() run around each test function and, for tests with data, around each row, so
// a row starts with an empty home whatever the row before left behind.
class TestTemplateStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void storeLivesInTheDataFolder();
    void emptyStoreListsNothing();
    void savedDesignLoadsEqual();
    void listsEachDesignOnceWithItsCompanions();
    void renameSavesTheDictionaryAgain();
    void folderWithoutPropertyListIsSkippedAndDeletable();
    void corruptPropertyListIsSkipped();
    void textCompanionRoundTrip();
    void missingOrForeignTextGivesNone();
    void imagePathIsOnlyBuilt();
    void pngCompanionIsWrittenIntoNewFolder();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void linksOutOfTheStoreAreNotFollowed();
    void nothingIsReadOrWrittenThroughALink_data();
    void nothingIsReadOrWrittenThroughALink();
    void listingStaysInTheDataFolder_data();
    void listingStaysInTheDataFolder();
    void failedWriteIsReported();
    void stagedDesignIsListedOnceCommitted();
    void commitLeavesAStoredDesignAlone();
    void designPicturesComeOnlyFromTheDesignFolder_data();
    void designPicturesComeOnlyFromTheDesignFolder();
    void listsEveryItemBelowAFolder();
    void picturesGetAFreeName();
    void picturesWithoutExtensionOrNameAreJpeg();

private:
    // Built from the temporary home instead of asking TemplateStore, so the expectation stays
    // independent of the code under test.
    QString store() const { return m_home->path() + QStringLiteral("/share/Quorvane/WatermarkSettings"); }
    QString pictures() const { return m_home->path() + QStringLiteral("/Pictures"); }
    void saveDesignWithCompanions(const QString &id, const QString &name);

    // QTemporaryDir creates its directory in the constructor and removes it in the destructor; the
    // pointer lets init() and cleanup() decide when.
    std::unique_ptr<QTemporaryDir> m_home;
};

// Must run before the test's first TemplateStore call. HOME leads to the Pictures folder and
// XDG_DATA_HOME to the data folder; the empty configuration folder keeps the user's own folder
// settings from moving Pictures elsewhere.
void TestTemplateStore::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("HOME", m_home->path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_home->path() + QStringLiteral("/share")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home->path() + QStringLiteral("/config")).toLocal8Bit());
}

// Destroying the object deletes the directory with its content. The environment variables keep
// naming it until the next init() replaces them.
void TestTemplateStore::cleanup()
{
    m_home.reset();
}

// Fills a design folder with four files: two texts, an image and the property list. The image
// carries the design's own identifier, the texts those of objects. The property list comes last,
// so saving companions must work in a folder that has none yet.
void TestTemplateStore::saveDesignWithCompanions(const QString &id, const QString &name)
{
    QTextDocument text;
    text.setPlainText(name);
    QVERIFY(TemplateStore::saveWatermarkSettingText(id, textObject, text));
    QVERIFY(TemplateStore::saveWatermarkSettingText(id, textObject + QStringLiteral("9"), text));
    QVERIFY(!TemplateStore::saveImageAsPNGFile(smallImage(), TemplateStore::watermarkSettingImagePath(id, id)).isEmpty());
    QVERIFY(TemplateStore::saveWatermarkSettingDictionary(id, design(id, name)));
}

// The base directory is absolute and the folder name relative to it with two components; joined by
// a slash they give store().
void TestTemplateStore::storeLivesInTheDataFolder()
{
    QCOMPARE(TemplateStore::settingsBaseDirectory(), m_home->path() + QStringLiteral("/share"));
    QCOMPARE(TemplateStore::settingsFolderName(), QStringLiteral("Quorvane/WatermarkSettings"));
}

// Nothing has been saved, so the store folder itself does not exist yet; that counts as an empty
// store and not as an error.
void TestTemplateStore::emptyStoreListsNothing()
{
    QVERIFY(TemplateStore::loadAllWatermarkSettings(TemplateStore::settingsFolderName()).isEmpty());
}

// The property list must lie at identifier/identifier.plist. An identifier that was not saved
// gives an empty optional, which differs from a design with an empty map.
void TestTemplateStore::savedDesignLoadsEqual()
{
    const QVariantMap saved = design(designA, QStringLiteral("Hello wate"));
    QVERIFY(TemplateStore::saveWatermarkSettingDictionary(designA, saved));
    QVERIFY(QFileInfo::exists(store() + u'/' + designA + u'/' + designA + QStringLiteral(".plist")));
    const std::optional<QVariantMap> loaded = TemplateStore::loadWatermarkSetting(designA);
    QVERIFY(loaded);
    QCOMPARE(*loaded, saved);
    QVERIFY(!TemplateStore::loadWatermarkSetting(designB));
}

// Four files in a folder still give one entry, because the listing goes by design folder and not
// by file.
void TestTemplateStore::listsEachDesignOnceWithItsCompanions()
{
    saveDesignWithCompanions(designA, QStringLiteral("first"));
    saveDesignWithCompanions(designB, QStringLiteral("second"));
    QCOMPARE(QDir(store() + u'/' + designA).entryList(QDir::Files).size(), 4);
    const QVariantList settings = TemplateStore::loadAllWatermarkSettings(TemplateStore::settingsFolderName());
    // The extra parentheses are needed because commas inside braces would otherwise split the
    // macro's arguments.
    QCOMPARE(names(settings), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

// The display name lives in the dictionary and not in the path, so a rename is a second save under
// the same identifier. It replaces the property list, and the listing shows one design instead of
// two.
void TestTemplateStore::renameSavesTheDictionaryAgain()
{
    saveDesignWithCompanions(designA, QStringLiteral("before"));
    QVariantMap renamed = *TemplateStore::loadWatermarkSetting(designA);
    renamed.insert(QStringLiteral("SettingName"), QStringLiteral("after"));
    QVERIFY(TemplateStore::saveWatermarkSettingDictionary(designA, renamed));
    QCOMPARE(names(TemplateStore::loadAllWatermarkSettings(TemplateStore::settingsFolderName())),
             QStringList{QStringLiteral("after")});
}

// Removing the property list leaves a folder with three companions. It drops out of the listing
// with a warning but can still be deleted; a second delete returns false because the folder is
// gone.
void TestTemplateStore::folderWithoutPropertyListIsSkippedAndDeletable()
{
    saveDesignWithCompanions(designA, QStringLiteral("first"));
    saveDesignWithCompanions(designB, QStringLiteral("second"));
    QVERIFY(QFile::remove(store() + u'/' + designA + u'/' + designA + QStringLiteral(".plist")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("without its property list")));
    QCOMPARE(names(TemplateStore::loadAllWatermarkSettings(TemplateStore::settingsFolderName())),
             QStringList{QStringLiteral("second")});
    QVERIFY(TemplateStore::deleteWatermarkSetting(designA));
    QVERIFY(!QFileInfo::exists(store() + u'/' + designA));
    QVERIFY(!TemplateStore::deleteWatermarkSetting(designA));
}

// The planted file breaks off inside a key. One unreadable design must not hide the others, so
// designB is still listed.
void TestTemplateStore::corruptPropertyListIsSkipped()
{
    saveDesignWithCompanions(designB, QStringLiteral("second"));
    writeFile(store() + u'/' + designA + u'/' + designA + QStringLiteral(".plist"), "<plist><dict><key>x");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable property list")));
    QCOMPARE(names(TemplateStore::loadAllWatermarkSettings(TemplateStore::settingsFolderName())),
             QStringList{QStringLiteral("second")});
}

// One format gives one text fragment, so the first fragment's properties stand for the whole text.
// The property maps are compared complete: a property added or dropped on the way through the file
// fails the test even if the text would look the same.
void TestTemplateStore::textCompanionRoundTrip()
{
    QTextDocument text;
    QTextCursor cursor(&text);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("DejaVu Sans")});
    format.setProperty(QTextFormat::FontPixelSize, 24);
    format.setForeground(QColor(255, 102, 255));
    RichTextFormat::setUnderline(format, WatermarkTextPropertyUnderlineStyleSingle, WatermarkTextPropertyUnderlineStylePatternSolid);
    cursor.insertText(QStringLiteral("Hello watermark"), format);
    QVERIFY(TemplateStore::saveWatermarkSettingText(designA, textObject, text));
    QVERIFY(QFileInfo::exists(store() + u'/' + designA + u'/' + textObject + QStringLiteral(".rtf")));

    QTextDocument loaded;
    QVERIFY(TemplateStore::loadWatermarkSettingText(designA, textObject, &loaded));
    QCOMPARE(loaded.toPlainText(), QStringLiteral("Hello watermark"));
    QCOMPARE(loaded.firstBlock().begin().fragment().charFormat().properties(), format.properties());
}

// Three failures in turn: no file, a file that is not RTF, and one over the size limit. The
// document begins with stale text because a failed load must leave it empty instead of keeping the
// former content.
void TestTemplateStore::missingOrForeignTextGivesNone()
{
    QTextDocument loaded;
    loaded.setPlainText(QStringLiteral("stale"));
    QVERIFY(!TemplateStore::loadWatermarkSettingText(designA, textObject, &loaded));
    QVERIFY(loaded.isEmpty());
    writeFile(store() + u'/' + designA + u'/' + textObject + QStringLiteral(".rtf"), "plain words");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot read design text")));
    QVERIFY(!TemplateStore::loadWatermarkSettingText(designA, textObject, &loaded));
    // Well-formed RTF, so its size is the reason for the refusal: 7 bytes of header,
    // maximumTextFileSize bytes of filling and the closing brace make the limit plus 8.
    QByteArray huge = "{\\rtf1 ";
    huge.append(TemplateStore::maximumTextFileSize, 'x');
    writeFile(store() + u'/' + designA + u'/' + textObject + QStringLiteral(".rtf"), huge + '}');
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot read design text")));
    QVERIFY(!TemplateStore::loadWatermarkSettingText(designA, textObject, &loaded));
    QVERIFY(loaded.isEmpty());
}

// Asking for a path must not create folders; that is left to saveImageAsPNGFile().
void TestTemplateStore::imagePathIsOnlyBuilt()
{
    QCOMPARE(TemplateStore::watermarkSettingImagePath(designA, textObject),
             store() + u'/' + designA + u'/' + textObject + QStringLiteral(".png"));
    QVERIFY(!QFileInfo::exists(store()));
}

// The design folder does not exist before the save. Success is reported by returning the path and
// failure by an empty string. The format is detected from the file's content, not from its suffix.
void TestTemplateStore::pngCompanionIsWrittenIntoNewFolder()
{
    const QString path = TemplateStore::watermarkSettingImagePath(designA, textObject);
    QCOMPARE(TemplateStore::saveImageAsPNGFile(smallImage(), path), path);
    QCOMPARE(QImageReader::imageFormat(path), QByteArray("png"));
    QCOMPARE(QImage(path).size(), QSize(4, 3));
}

// The empty name and the single point would mean the store folder itself, two points its parent,
// and the names with a slash a folder on another level. C file functions end a name at NUL, which
// would shorten the last one to a.
void TestTemplateStore::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("point") << QStringLiteral(".");
    QTest::newRow("two points") << QStringLiteral("..");
    QTest::newRow("parent path") << QStringLiteral("../x");
    QTest::newRow("two components") << QStringLiteral("a/b");
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
}

void TestTemplateStore::unsafeNamesAreRefused()
{
    QFETCH(QString, name);
    saveDesignWithCompanions(designA, QStringLiteral("kept"));
    const QString outside = m_home->path() + QStringLiteral("/share/Quorvane/planted.plist");
    // Real targets are planted so that a refusal is not confused with a missing file: deleting
    // ../x would hit the x folder beside the store, and deleting a/b the folder created below.
    writeFile(outside, "planted");
    writeFile(m_home->path() + QStringLiteral("/share/Quorvane/x/x.plist"), "planted");
    writeFile(store() + QStringLiteral("/a/b.plist"), "planted");
    QDir().mkpath(store() + QStringLiteral("/a/b"));
    // Taken after planting and over the whole temporary home, so the comparison at the end shows
    // entries that the refused calls added or removed.
    const QStringList before = *TemplateStore::listFolderItemNames(m_home->path());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(!TemplateStore::saveWatermarkSettingDictionary(name, design(name, QStringLiteral("x"))));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(!TemplateStore::loadWatermarkSetting(name));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(!TemplateStore::deleteWatermarkSetting(name));
    QTextDocument text;
    text.setPlainText(QStringLiteral("x"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(!TemplateStore::saveWatermarkSettingText(name, textObject, text));
    // From here the bad name stands for the companion file, while designA is a valid folder; both
    // parts of a path have to be checked.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(!TemplateStore::saveWatermarkSettingText(designA, name, text));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(!TemplateStore::loadWatermarkSettingText(designA, name, &text));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(TemplateStore::watermarkSettingImagePath(name, textObject).isEmpty());

    QCOMPARE(*TemplateStore::listFolderItemNames(m_home->path()), before);
    QVERIFY(QFileInfo::exists(outside));
    // The planted folder a holds b.plist but no a.plist, so the listing warns about it and leaves
    // it out.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("without its property list")));
    QCOMPARE(names(TemplateStore::loadAllWatermarkSettings(TemplateStore::settingsFolderName())),
             QStringList{QStringLiteral("kept")});
}

// Links appear in three places: as a design folder, as a subfolder of a real design, and as a
// companion file. Deleting the design has to remove the links themselves and leave what they point
// to.
void TestTemplateStore::linksOutOfTheStoreAreNotFollowed()
{
    const QString outside = m_home->path() + QStringLiteral("/outside");
    writeFile(outside + QStringLiteral("/precious.txt"), "precious");
    saveDesignWithCompanions(designA, QStringLiteral("kept"));
    QVERIFY(QFile::link(outside, store() + QStringLiteral("/link")));
    QVERIFY(QFile::link(outside, store() + u'/' + designA + QStringLiteral("/inner")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(!TemplateStore::deleteWatermarkSetting(QStringLiteral("link")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(!TemplateStore::saveWatermarkSettingDictionary(QStringLiteral("link"), design(designA, QStringLiteral("x"))));
    // A save that followed this link would overwrite precious.txt with RTF.
    QVERIFY(QFile::link(outside + QStringLiteral("/precious.txt"), store() + u'/' + designA + QStringLiteral("/t.rtf")));
    QTextDocument text;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(!TemplateStore::saveWatermarkSettingText(designA, QStringLiteral("t"), text));
    QCOMPARE(names(TemplateStore::loadAllWatermarkSettings(TemplateStore::settingsFolderName())),
             QStringList{QStringLiteral("kept")});

    QVERIFY(TemplateStore::deleteWatermarkSetting(designA));
    QVERIFY(!QFileInfo::exists(store() + u'/' + designA));
    QCOMPARE(QDir(outside).entryList(QDir::Files), QStringList{QStringLiteral("precious.txt")});
    // The text precious has 8 letters. A truncated or overwritten file would keep its name, so the
    // size is checked as well.
    QCOMPARE(QFileInfo(outside + QStringLiteral("/precious.txt")).size(), qint64(8));
}

// In the first row the whole design folder is a link; in the second a real folder holds links
// under the names of its files.
void TestTemplateStore::nothingIsReadOrWrittenThroughALink_data()
{
    QTest::addColumn<bool>("folderIsLink");
    QTest::newRow("design folder is a link") << true;
    QTest::newRow("companions are links") << false;
}

// A design planted outside the store and reached through links must neither load nor
// take writes; the files outside stay as they were.
void TestTemplateStore::nothingIsReadOrWrittenThroughALink()
{
    QFETCH(bool, folderIsLink);
    const QString outside = m_home->path() + QStringLiteral("/outside");
    const QString id = designB;
    QVERIFY(QDir().mkpath(outside));
    // Written with PropertyList directly because the store functions take identifiers and place
    // their files below the store.
    QVERIFY(PropertyList::writeFile(outside + u'/' + id + QStringLiteral(".plist"), design(id, QStringLiteral("planted"))));
    writeFile(outside + QStringLiteral("/t.rtf"), "{\\rtf1 planted}");
    QVERIFY(smallImage().save(outside + QStringLiteral("/p.png")));
    // The bytes are kept from before the write attempts, and the lambda closes the file again
    // before those attempts start.
    const QByteArray picture = [&] {
        QFile file(outside + QStringLiteral("/p.png"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const QString folder = store() + u'/' + id;
    // A link cannot be created inside a folder that does not exist.
    QVERIFY(QDir().mkpath(store()));
    if (folderIsLink) {
        QVERIFY(QFile::link(outside, folder));
    } else {
        QVERIFY(QDir().mkpath(folder));
        for (const QString &name : QStringList{id + QStringLiteral(".plist"), QStringLiteral("t.rtf"), QStringLiteral("p.png")})
            QVERIFY(QFile::link(outside + u'/' + name, folder + u'/' + name));
    }
    const QRegularExpression refused(QStringLiteral("Refused"));

    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(!TemplateStore::loadWatermarkSetting(id));
    // The listing passes over a linked design folder without a warning, whereas in a real folder
    // the linked property list is refused with one. Announcing the warning for both rows would
    // fail the first.
    if (!folderIsLink)
        QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(TemplateStore::loadAllWatermarkSettings(TemplateStore::settingsFolderName()).isEmpty());
    QTextDocument text;
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(!TemplateStore::loadWatermarkSettingText(id, QStringLiteral("t"), &text));
    QVERIFY(text.isEmpty());
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(TemplateStore::watermarkSettingImagePath(id, QStringLiteral("p")).isEmpty());

    QTest::ignoreMessage(QtWarningMsg, refused);
    // The path is put together by hand because watermarkSettingImagePath() has just returned an
    // empty one. The 9 by 9 pattern differs from the planted 4 by 3 image, so a write through the
    // link would change the bytes compared below.
    QVERIFY(TemplateStore::saveImageAsPNGFile(ImageFixtures::pattern(QSize(9, 9)), folder + QStringLiteral("/p.png")).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(!TemplateStore::saveWatermarkSettingText(id, QStringLiteral("t"), text));
    QTest::ignoreMessage(QtWarningMsg, refused);
    QVERIFY(!TemplateStore::saveWatermarkSettingDictionary(id, design(id, QStringLiteral("x"))));

    QFile png(outside + QStringLiteral("/p.png"));
    QVERIFY(png.open(QIODevice::ReadOnly));
    QCOMPARE(png.readAll(), picture);
    QCOMPARE(PropertyList::readFile(outside + u'/' + id + QStringLiteral(".plist")).toMap(), design(id, QStringLiteral("planted")));
}

// Folders are relative to the data folder. The third goes down one level and up two, ending in the
// parent of the data folder. The last names the real store but for its trailing slash and is
// refused too, so callers must pass the name as settingsFolderName() gives it.
void TestTemplateStore::listingStaysInTheDataFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("empty") << QString();
    QTest::newRow("parent") << QStringLiteral("..");
    QTest::newRow("up and around") << QStringLiteral("Quorvane/../..");
    QTest::newRow("absolute") << QStringLiteral("/tmp");
    QTest::newRow("trailing slash") << QStringLiteral("Quorvane/WatermarkSettings/");
}

void TestTemplateStore::listingStaysInTheDataFolder()
{
    QFETCH(QString, folder);
    // With a design in the store, the empty result must come from the refusal and not from an
    // empty store.
    saveDesignWithCompanions(designA, QStringLiteral("kept"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(TemplateStore::loadAllWatermarkSettings(folder).isEmpty());
}

// A plain file where the store's parent folder belongs makes folder creation fail whatever rights
// the user has. Both kinds of save then log two warnings, one for the folder and one for the
// refused write, and report failure as false or an empty path.
void TestTemplateStore::failedWriteIsReported()
{
    writeFile(m_home->path() + QStringLiteral("/share/Quorvane"), "a file where the folder belongs");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Error: Create folder failed")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(!TemplateStore::saveWatermarkSettingDictionary(designA, design(designA, QStringLiteral("x"))));
    const QString path = TemplateStore::watermarkSettingImagePath(designA, textObject);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Error: Create folder failed")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(TemplateStore::saveImageAsPNGFile(smallImage(), path).isEmpty());
}

// The order is create, fill, write the dictionary, commit. Until the commit the listing skips the
// dot-named folder, so an unfinished design does not appear; afterwards the same files are
// reachable under the final identifier.
void TestTemplateStore::stagedDesignIsListedOnceCommitted()
{
    const QString staging = TemplateStore::createStagingFolder();
    QVERIFY(staging.startsWith(u'.'));
    QTextDocument text;
    text.setPlainText(QStringLiteral("staged"));
    QVERIFY(TemplateStore::saveWatermarkSettingText(staging, textObject, text));
    // Takes two names because the folder has the staging name while the design has its final
    // identifier; the ordinary save uses one name for both folder and property list.
    QVERIFY(TemplateStore::saveStagedWatermarkSettingDictionary(staging, designA, design(designA, QStringLiteral("s"))));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Skipped design folder")));
    QVERIFY(TemplateStore::loadAllWatermarkSettings(TemplateStore::settingsFolderName()).isEmpty());

    QVERIFY(TemplateStore::commitStagingFolder(staging, designA));
    QCOMPARE(names(TemplateStore::loadAllWatermarkSettings(TemplateStore::settingsFolderName())),
             QStringList{QStringLiteral("s")});
    // The Hidden filter is needed to see dot-named folders. Finding designA alone shows that no
    // staging folder stayed behind.
    QCOMPARE(QDir(store()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{designA});
    QTextDocument loaded;
    QVERIFY(TemplateStore::loadWatermarkSettingText(designA, textObject, &loaded));
    QCOMPARE(loaded.toPlainText(), QStringLiteral("staged"));
}

// A commit onto an existing identifier fails and changes neither side: the stored design keeps its
// content and the staging folder stays. The caller then has to remove it, for which
// deleteWatermarkSetting() accepts the staging name.
void TestTemplateStore::commitLeavesAStoredDesignAlone()
{
    saveDesignWithCompanions(designA, QStringLiteral("first"));
    const QString staging = TemplateStore::createStagingFolder();
    QVERIFY(TemplateStore::saveStagedWatermarkSettingDictionary(staging, designA, design(designA, QStringLiteral("second"))));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused to replace")));
    QVERIFY(!TemplateStore::commitStagingFolder(staging, designA));
    QVERIFY(TemplateStore::deleteWatermarkSetting(staging));
    QCOMPARE(names(TemplateStore::loadAllWatermarkSettings(TemplateStore::settingsFolderName())),
             QStringList{QStringLiteral("first")});
    QCOMPARE(QDir(store()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{designA});
}

// Apart from the missing file, the refused rows name things that exist: the link leads to a real
// image, the folder has an image suffix, and ../outside.png is a readable picture in the store.
// Their null result thus comes from the kind or place of the entry.
void TestTemplateStore::designPicturesComeOnlyFromTheDesignFolder_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("read");
    QTest::newRow("the design's picture") << QStringLiteral("picture.png") << true;
    QTest::newRow("a link to a picture outside") << QStringLiteral("link.png") << false;
    QTest::newRow("a folder") << QStringLiteral("folder.png") << false;
    QTest::newRow("up and out") << QStringLiteral("../outside.png") << false;
    QTest::newRow("missing") << QStringLiteral("missing.png") << false;
}

void TestTemplateStore::designPicturesComeOnlyFromTheDesignFolder()
{
    QFETCH(QString, fileName);
    QFETCH(bool, read);
    const QString folder = store() + u'/' + designA;
    // Also creates the design folder above it, which must exist before the pictures are saved
    // because QImage::save() creates no folders.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/folder.png")));
    QVERIFY(smallImage().save(folder + QStringLiteral("/picture.png")));
    QVERIFY(smallImage().save(store() + QStringLiteral("/outside.png")));
    QVERIFY(QFile::link(store() + QStringLiteral("/outside.png"), folder + QStringLiteral("/link.png")));
    const QImage image = TemplateStore::loadWatermarkSettingImage(designA, fileName);
    QCOMPARE(image.isNull(), !read);
    if (read)
        QCOMPARE(image.size(), smallImage().size());
}

// The result holds bare names from the whole tree: b.txt from the subfolder stands beside a
// itself, and hidden files count too. An empty path gives no list at all, which differs from an
// empty list.
void TestTemplateStore::listsEveryItemBelowAFolder()
{
    QVERIFY(!TemplateStore::listFolderItemNames(QString()));
    writeFile(m_home->path() + QStringLiteral("/tree/a/b.txt"), "b");
    writeFile(m_home->path() + QStringLiteral("/tree/.hidden"), "h");
    QStringList found = *TemplateStore::listFolderItemNames(m_home->path() + QStringLiteral("/tree"));
    // Sorting makes the comparison independent of the order in which the directory is read.
    found.sort();
    QCOMPARE(found, (QStringList{QStringLiteral(".hidden"), QStringLiteral("a"), QStringLiteral("b.txt")}));
}

// With false as the last argument an existing file is kept and a counter is tried: a.png and
// a_1.png are taken, so a_2.png is used. With true the given name is used and its file replaced.
void TestTemplateStore::picturesGetAFreeName()
{
    // The planted files hold plain text, so a PNG format found later proves that the image was
    // written.
    writeFile(pictures() + QStringLiteral("/Orvalen/a.png"), "taken");
    writeFile(pictures() + QStringLiteral("/Orvalen/a_1.png"), "taken");
    const QString second = TemplateStore::saveImageToPicturesFolder(QStringLiteral("Orvalen"), QStringLiteral("a.png"),
                                                                   smallImage(), false);
    QCOMPARE(second, pictures() + QStringLiteral("/Orvalen/a_2.png"));
    QCOMPARE(QImageReader::imageFormat(second), QByteArray("png"));
    const QString again = TemplateStore::saveImageToPicturesFolder(QStringLiteral("Orvalen"), QStringLiteral("a.png"),
                                                                  smallImage(), true);
    QCOMPARE(again, pictures() + QStringLiteral("/Orvalen/a.png"));
    QCOMPARE(QImageReader::imageFormat(again), QByteArray("png"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Refused")));
    QVERIFY(TemplateStore::saveImageToPicturesFolder(QStringLiteral(".."), QStringLiteral("a.png"), smallImage(), true)
                .isEmpty());
}

// JPEG is used when the name has no extension. A free name is composed of base name, counter,
// point and extension, so with an empty extension shot becomes shot_1 followed by a point. Without
// a name a time stamp serves, and its millisecond digits do not select another format.
void TestTemplateStore::picturesWithoutExtensionOrNameAreJpeg()
{
    writeFile(pictures() + QStringLiteral("/shot"), "taken");
    const QString shot = TemplateStore::saveImageToPicturesFolder(QString(), QStringLiteral("shot"), smallImage(), false);
    QCOMPARE(shot, pictures() + QStringLiteral("/shot_1."));
    QCOMPARE(QImageReader::imageFormat(shot), QByteArray("jpeg"));

    const QString stamped = TemplateStore::saveImageToPicturesFolder(QString(), QString(), smallImage(), false);
    // The pattern is anchored at both ends, so the stamp must be the whole file name, with no
    // counter or suffix after it.
    QVERIFY(QFileInfo(stamped).fileName().contains(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{1,2} \\d{1,2}:\\d{1,2}:\\d{1,2}\\.\\d{3}$"))));
    QCOMPARE(QImageReader::imageFormat(stamped), QByteArray("jpeg"));
}

QTEST_GUILESS_MAIN(TestTemplateStore)
#include "tst_templatestore.moc"
