#pragma once

#include "store/StoredDesign.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class QImage;
class QTextDocument;

// Saved designs on disk: one folder per design in the store folder, named by the
// design's "SettingId", holding the design's property list (id.plist), one RTF file
// per text object and one PNG file per picture. The store keeps nothing in memory.
//
// A design id or companion name becomes a path component only when it is a single
// safe component (not empty, no "/", not "." or "..", no NUL); anything else is
// refused with a log line. Nothing is read or written through a link: a design folder
// that is no real folder directly inside the store, or a companion that is a link, is
// refused for loading, listing and saving. Writes replace files atomically and report
// failure; the functions that give a path give an empty one when they fail.
class TemplateStore
{
public:
    // The store folder below settingsBaseDirectory(); the callers pass it to
    // loadAllWatermarkSettings.
    static QString settingsFolderName();
    // RTF companions larger than this are not read.
    static constexpr qint64 maximumTextFileSize = 8 * 1024 * 1024;

    static QString settingsBaseDirectory();

    static bool saveWatermarkSettingDictionary(const QString &settingId, const QVariantMap &dictionary);
    static std::optional<QVariantMap> loadWatermarkSetting(const QString &settingId);
    // The dictionaries of the designs in settingsBaseDirectory()/folder, in the order
    // of their ids; folders without a readable property list are left out.
    static QVariantList loadAllWatermarkSettings(const QString &folder);
    // The same designs with the name of the folder each was read from.
    static QList<StoredDesign> loadAllStoredDesigns(const QString &folder);
    // Removes the design's folder and everything in it; false when there was none
    // or the id does not name a folder directly inside the store.
    static bool deleteWatermarkSetting(const QString &settingId);

    static bool saveWatermarkSettingText(const QString &settingId, const QString &name, const QTextDocument &text);
    // Fills the document from the design's RTF file; false, with the document
    // emptied, when the file is missing or unreadable.
    static bool loadWatermarkSettingText(const QString &settingId, const QString &name, QTextDocument *text);

    // Empty when the design folder or the picture is a link.
    static QString watermarkSettingImagePath(const QString &settingId, const QString &name);
    // Writes a picture companion: fullPath must lie in a design folder of the store.
    static QString saveImageAsPNGFile(const QImage &image, const QString &fullPath);
    // A picture of the design: only a regular file, no link, directly inside the design's
    // folder; a null image otherwise.
    static QImage loadWatermarkSettingImage(const QString &settingId, const QString &fileName);

    // A whole design is written into a new staging folder inside the store, which no
    // listing shows: its name stands in for the design id in the companion functions
    // above, the property list goes in with saveStagedWatermarkSettingDictionary, and
    // commitStagingFolder gives the folder the design's id once every file is in it.
    // A staging folder that is not committed is removed with deleteWatermarkSetting.
    // Returns the staging folder's name, or an empty one when the store cannot be written.
    static QString createStagingFolder();
    static bool saveStagedWatermarkSettingDictionary(const QString &stagingId, const QString &settingId,
                                                     const QVariantMap &dictionary);
    // False, leaving the staging folder as it was, when a design of that id exists.
    static bool commitStagingFolder(const QString &stagingId, const QString &settingId);

    // A name that may become a path component of the store: not empty, no "/", not "."
    // or "..", no NUL.
    static bool isSafeComponent(const QString &name);

    static std::optional<QVariantMap> loadDictionaryFromFile(const QString &fullPath);
    // Names of every item below the folder, subfolders and hidden items included;
    // none for a null path.
    static std::optional<QStringList> listFolderItemNames(const QString &folderPath);

    // Writes the image into the Pictures folder (PNG for a ".png" name, JPEG
    // otherwise) under a free name unless overwrite is set; a null file name means
    // the current GMT time stamp. Returns the path written.
    static QString saveImageToPicturesFolder(const QString &subfolder, const QString &fileName, const QImage &image,
                                             bool overwrite);

private:
    static bool isSafeRelativeFolder(const QString &folder);
    static QString storeFolder();
    static QString designFolder(const QString &settingId);
    static QString companionPath(const QString &settingId, const QString &name, const QString &suffix);
    static bool isDesignFolderInsideStore(const QString &folder);
    static bool prepareStoreWrite(const QString &filePath);
    static bool writeDictionary(const QString &path, const QVariantMap &dictionary);
    static bool isStoreReadable(const QString &filePath);
    static void makeFolderForFile(const QString &filePath);
    static QString freePathFor(const QString &path);
};
