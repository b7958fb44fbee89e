/*
 * Stores each design as a folder named after its id, holding a property list of the same name with
 * texts and pictures beside it. Ids and names become paths through designFolder() and
 * companionPath(), which refuse anything but a single file name. Writes into the store then pass
 * prepareStoreWrite() and reads by id pass isStoreReadable(), which keep links out. A new design
 * can also be built in a staging folder and moved into place by commitStagingFolder(). Failure
 * comes back as false, an empty value or nullopt.
 */
#include "store/TemplateStore.h"

#include "imaging/ImageMethods.h"
#include "platform/AtomicFile.h"
#include "platform/ImageFileReader.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "records/Utilities.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUuid>

namespace {

// Bounds the search in freePathFor(), which then gives up with an empty path.
constexpr int maximumFreeNameTries = 100000;

// QFileInfo::exists() follows links and is false for one whose target is gone. The second test
// makes such a link count as taken, so that nothing is created through it.
bool existsOrDangles(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Works on the text alone and does not touch the disk: "/a/b.png" gives "/a" and "/b.png" gives
// "/".
QString parentFolder(const QString &filePath)
{
    const qsizetype slash = filePath.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : filePath.left(slash);
}

} // namespace

QString TemplateStore::settingsFolderName()
{
    return QStringLiteral("Quorvane/WatermarkSettings");
}

QString TemplateStore::settingsBaseDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// A NUL is refused because system calls would end the path there. Names that start with a point
// are allowed, and have to be, since staging folder names pass through here too.
bool TemplateStore::isSafeComponent(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(QChar(0));
}

// split() keeps empty parts, so a leading, trailing or doubled slash is refused along with "..":
// "a/b" passes, while "/a", "a//b" and "a/../b" do not.
bool TemplateStore::isSafeRelativeFolder(const QString &folder)
{
    const QStringList parts = folder.split(u'/');
    return std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) { return isSafeComponent(part); });
}

QString TemplateStore::storeFolder()
{
    return settingsBaseDirectory() + u'/' + settingsFolderName();
}

// An empty result means refused. Callers have to test for it before appending anything, or they
// would get a path that starts at the root.
QString TemplateStore::designFolder(const QString &settingId)
{
    if (!isSafeComponent(settingId)) {
        qCWarning(lcOrvalen) << "Refused design id that is no single file name:" << settingId;
        return QString();
    }
    return storeFolder() + u'/' + settingId;
}

// Only the name is checked, not the suffix, so suffixes have to come from the code and not from
// stored data.
QString TemplateStore::companionPath(const QString &settingId, const QString &name, const QString &suffix)
{
    const QString folder = designFolder(settingId);
    if (folder.isEmpty())
        return QString();
    if (!isSafeComponent(name)) {
        qCWarning(lcOrvalen) << "Refused design file name that is no single file name:" << name;
        return QString();
    }
    return folder + u'/' + name + suffix;
}

// The link test comes first because isDir() follows links. Only the parent is compared in
// canonical form, so the store itself may be reached through a link, while a folder one level
// deeper, such as store/a/b, fails because its parent is store/a.
bool TemplateStore::isDesignFolderInsideStore(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir())
        return false;
    const QString store = QFileInfo(storeFolder()).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist; without the first test two
    // missing folders would count as equal.
    return !store.isEmpty() && QFileInfo(info.absolutePath()).canonicalFilePath() == store;
}

// Reports failure only in the log. Callers find out from the check or the write that follows.
void TemplateStore::makeFolderForFile(const QString &filePath)
{
    const QString folder = parentFolder(filePath);
    if (existsOrDangles(folder))
        return;
    if (!QDir().mkpath(folder))
        qCWarning(lcOrvalen).noquote() << "Error: Create folder failed" << folder;
}

// The design folder must be a real folder directly inside the store and the file no
// link, so that no write lands outside the store.
bool TemplateStore::prepareStoreWrite(const QString &filePath)
{
    // companionPath() has already logged why it refused, so an empty path ends here quietly.
    if (filePath.isEmpty())
        return false;
    // Has to run before the check below, which accepts only a folder that exists.
    makeFolderForFile(filePath);
    if (!isDesignFolderInsideStore(parentFolder(filePath)) || QFileInfo(filePath).isSymLink()) {
        qCWarning(lcOrvalen) << "Refused to write outside the design store:" << filePath;
        return false;
    }
    return true;
}

// Nothing is read through a link either: a link planted in the store could otherwise
// make a design load files from anywhere. A path where nothing exists yet passes, so
// the caller finds the file missing.
bool TemplateStore::isStoreReadable(const QString &filePath)
{
    const QString folder = parentFolder(filePath);
    if (!existsOrDangles(folder))
        return true;
    if (isDesignFolderInsideStore(folder) && !QFileInfo(filePath).isSymLink())
        return true;
    qCWarning(lcOrvalen) << "Refused to read through a link in the design store:" << filePath;
    return false;
}

// The id serves as folder and file name, so design "A" lies in A/A.plist, the place where
// loadAllStoredDesigns() looks for it.
bool TemplateStore::saveWatermarkSettingDictionary(const QString &settingId, const QVariantMap &dictionary)
{
    return writeDictionary(companionPath(settingId, settingId, QStringLiteral(".plist")), dictionary);
}

bool TemplateStore::writeDictionary(const QString &path, const QVariantMap &dictionary)
{
    if (!prepareStoreWrite(path))
        return false;
    QString error;
    if (!PropertyList::writeFile(path, dictionary, &error)) {
        qCWarning(lcOrvalen) << "Cannot write design" << path << error;
        return false;
    }
    return true;
}

std::optional<QVariantMap> TemplateStore::loadWatermarkSetting(const QString &settingId)
{
    const QString path = companionPath(settingId, settingId, QStringLiteral(".plist"));
    if (path.isEmpty() || !isStoreReadable(path))
        return std::nullopt;
    return loadDictionaryFromFile(path);
}

// Drops the folder names. A caller that goes on to change or delete a listed design needs
// loadAllStoredDesigns().
QVariantList TemplateStore::loadAllWatermarkSettings(const QString &folder)
{
    QVariantList settings;
    for (const StoredDesign &design : loadAllStoredDesigns(folder))
        settings.append(design.dictionary);
    return settings;
}

QList<StoredDesign> TemplateStore::loadAllStoredDesigns(const QString &folder)
{
    QList<StoredDesign> designs;
    if (!isSafeRelativeFolder(folder)) {
        qCWarning(lcOrvalen) << "Refused design folder outside the data folder:" << folder;
        return designs;
    }
    const QString parent = settingsBaseDirectory() + u'/' + folder;
    // Linked folders are left out here, so the loop has only the property list itself to test for
    // a link. Hidden folders are listed, staging folders among them.
    const QStringList names =
        QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QString &name : names) {
        const QString path = parent + u'/' + name + u'/' + name + QStringLiteral(".plist");
        // Comes before the existence test, which follows links and would report a dangling one as
        // a missing file.
        if (QFileInfo(path).isSymLink()) {
            qCWarning(lcOrvalen) << "Refused design whose property list is a link:" << name;
            continue;
        }
        // Staging folders end here too: their property list is named after the future design and
        // not after the folder.
        if (!QFileInfo::exists(path)) {
            qCWarning(lcOrvalen) << "Skipped design folder without its property list:" << name;
            continue;
        }
        // A list that cannot be read costs only its own design; the others are still returned.
        if (std::optional<QVariantMap> dictionary = loadDictionaryFromFile(path))
            designs.append(StoredDesign{name, std::move(*dictionary)});
    }
    return designs;
}

bool TemplateStore::deleteWatermarkSetting(const QString &settingId)
{
    const QString folder = designFolder(settingId);
    if (folder.isEmpty() || !existsOrDangles(folder))
        return false;
    // Stands before the recursive removal so that a link, a plain file or a folder outside the
    // store is not touched.
    if (!isDesignFolderInsideStore(folder)) {
        qCWarning(lcOrvalen) << "Refused to delete what is no design folder of the store:" << folder;
        return false;
    }
    // removeRecursively() carries on past entries it cannot remove, so after a failure part of the
    // design may already be gone.
    if (!QDir(folder).removeRecursively()) {
        qCWarning(lcOrvalen) << "Cannot delete design folder" << folder;
        return false;
    }
    return true;
}

bool TemplateStore::saveWatermarkSettingText(const QString &settingId, const QString &name, const QTextDocument &text)
{
    const QString path = companionPath(settingId, name, QStringLiteral(".rtf"));
    if (!prepareStoreWrite(path))
        return false;
    QString error;
    if (!AtomicFile::write(path, RtfWriter::write(text), &error)) {
        qCWarning(lcOrvalen) << "Cannot write design text" << path << error;
        return false;
    }
    return true;
}

bool TemplateStore::loadWatermarkSettingText(const QString &settingId, const QString &name, QTextDocument *text)
{
    // Cleared before the first check, so a refused or missing file leaves an empty document and
    // not the previous text. The pointer must not be null.
    text->clear();
    const QString path = companionPath(settingId, name, QStringLiteral(".rtf"));
    if (path.isEmpty() || !isStoreReadable(path))
        return false;
    QFile file(path);
    if (!file.exists())
        return false;
    // The size is tested before anything is read, and the read below has the same limit in case
    // the file grows in between.
    if (file.size() > maximumTextFileSize || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcOrvalen) << "Cannot read design text" << path;
        return false;
    }
    QString error;
    if (!RtfReader::read(file.read(maximumTextFileSize), text, &error)) {
        qCWarning(lcOrvalen) << "Cannot read design text" << path << error;
        return false;
    }
    return true;
}

// A file that does not exist yet still gets its path, so the result can also name a picture about
// to be saved; an empty string means refused.
QString TemplateStore::watermarkSettingImagePath(const QString &settingId, const QString &name)
{
    const QString path = companionPath(settingId, name, QStringLiteral(".png"));
    return path.isEmpty() || !isStoreReadable(path) ? QString() : path;
}

// Takes a finished path, but prepareStoreWrite() still demands that it lie directly in a design
// folder of the store.
QString TemplateStore::saveImageAsPNGFile(const QImage &image, const QString &fullPath)
{
    if (!prepareStoreWrite(fullPath))
        return QString();
    return ImageMethods::saveAsPNGWithName(image, fullPath) ? fullPath : QString();
}

// Here fileName carries its own extension, so the suffix is empty, unlike in
// watermarkSettingImagePath(), which adds ".png".
QImage TemplateStore::loadWatermarkSettingImage(const QString &settingId, const QString &fileName)
{
    const QString path = companionPath(settingId, fileName, QString());
    if (path.isEmpty() || !isStoreReadable(path) || !QFileInfo(path).isFile())
        return QImage();
    return ImageFileReader::read(path);
}

// The name starts with a point and is no design's id, so listings pass over the folder.
QString TemplateStore::createStagingFolder()
{
    const QString store = storeFolder();
    // mkdir() below makes a single level only, so the store has to exist first.
    if (!existsOrDangles(store) && !QDir().mkpath(store)) {
        qCWarning(lcOrvalen).noquote() << "Error: Create folder failed" << store;
        return QString();
    }
    const QString name = QStringLiteral(".staging-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDir(store).mkdir(name) || !isDesignFolderInsideStore(store + u'/' + name)) {
        qCWarning(lcOrvalen) << "Cannot make a staging folder in the design store" << store;
        return QString();
    }
    // The bare name and not the path: it serves as the design id in the other calls until the
    // commit.
    return name;
}

// The file already bears the final id, so once the folder is renamed it matches the folder's name
// and listings find it.
bool TemplateStore::saveStagedWatermarkSettingDictionary(const QString &stagingId, const QString &settingId,
                                                         const QVariantMap &dictionary)
{
    return writeDictionary(companionPath(stagingId, settingId, QStringLiteral(".plist")), dictionary);
}

// Both folders lie directly in the store, so this is a rename within one folder and the design
// appears with all its staged files at once.
bool TemplateStore::commitStagingFolder(const QString &stagingId, const QString &settingId)
{
    const QString staging = designFolder(stagingId);
    const QString target = designFolder(settingId);
    if (staging.isEmpty() || target.isEmpty() || !isDesignFolderInsideStore(staging))
        return false;
    // An existing design is not replaced; it has to be deleted first. The staging folder stays
    // after a refusal, and deleteWatermarkSetting() accepts its name.
    if (existsOrDangles(target)) {
        qCWarning(lcOrvalen) << "Refused to replace the stored design" << settingId;
        return false;
    }
    if (!QDir().rename(staging, target)) {
        qCWarning(lcOrvalen) << "Cannot move the written design into place" << target;
        return false;
    }
    return true;
}

// Makes no link check of its own; loadWatermarkSetting() and loadAllStoredDesigns() do that before
// they call it.
std::optional<QVariantMap> TemplateStore::loadDictionaryFromFile(const QString &fullPath)
{
    if (!QFileInfo::exists(fullPath))
        return std::nullopt;
    QString error;
    const QVariant value = PropertyList::readFile(fullPath, &error);
    // Catches a failed read as well as a readable list whose root is something other than a
    // dictionary.
    if (value.typeId() != QMetaType::QVariantMap) {
        qCWarning(lcOrvalen) << "Skipped unreadable property list" << fullPath << error;
        return std::nullopt;
    }
    return value.toMap();
}

// Collects bare names from all levels, so the same name in two subfolders appears twice and the
// order is not sorted. A null path gives nullopt, a folder without entries an empty list.
std::optional<QStringList> TemplateStore::listFolderItemNames(const QString &folderPath)
{
    if (folderPath.isNull())
        return std::nullopt;
    QStringList names;
    QDirIterator it(folderPath, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    return names;
}

// "name.ext" taken: "name_1.ext", "name_2.ext" and so on; a name without an
// extension gets a point with nothing after it.
QString TemplateStore::freePathFor(const QString &path)
{
    const QString folder = parentFolder(path);
    const QString name = path.mid(folder.size() + 1);
    // A point at the very start does not begin an extension, and only the last one counts:
    // "a.tar.gz" becomes "a.tar_1.gz", ".conf" becomes ".conf_1.".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot + 1) : QString();
    for (int k = 1; k <= maximumFreeNameTries; ++k) {
        const QString candidate = folder + u'/' + base + u'_' + QString::number(k) + u'.' + extension;
        if (!existsOrDangles(candidate))
            return candidate;
    }
    return QString();
}

QString TemplateStore::saveImageToPicturesFolder(const QString &subfolder, const QString &fileName,
                                                 const QImage &image, bool overwrite)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString name = fileName.isEmpty() ? currentTimestampString() : fileName;
    // The subfolder may be one level deep only, and an empty one means the pictures folder itself.
    if (pictures.isEmpty() || !isSafeComponent(name) || (!subfolder.isEmpty() && !isSafeComponent(subfolder))) {
        qCWarning(lcOrvalen) << "Refused picture name that is no single file name:" << subfolder << fileName;
        return QString();
    }
    const QString folder = subfolder.isEmpty() ? pictures : pictures + u'/' + subfolder;
    QString path = folder + u'/' + name;
    if (!overwrite && existsOrDangles(path))
        path = freePathFor(path);
    // freePathFor() found no free name.
    if (path.isEmpty())
        return QString();
    makeFolderForFile(path);
    // The extension picks the format, and anything but PNG is written as JPEG. That includes a
    // time stamp name, whose part after the last point is the milliseconds.
    const bool png = QFileInfo(path).suffix().toUpper() == u"PNG";
    const bool written = png ? ImageMethods::saveAsPNGWithName(image, path) : ImageMethods::saveAsJpegWithName(image, path);
    return written ? path : QString();
}
