/*
 * Rebuilds a stored design in memory: the dictionary becomes a SavedDesign, and one pass over its
 * objects then loads the companion files. The background variant runs the same read on the design
 * file thread's pool and posts the result to the GUI thread.
 */
#include "design/SavedDesignReader.h"

#include "design/DesignFileThread.h"
#include "design/RichTextDocument.h"
#include "platform/MainThread.h"
#include "store/TemplateStore.h"

#include <QFileInfo>
#include <QHash>
#include <QTextDocument>
#include <QThreadPool>

SavedDesignReader::Contents SavedDesignReader::read(const QVariantMap &dictionary)
{
    Contents contents;
    contents.design = SavedDesign::fromDictionary(dictionary);
    const QString &settingId = contents.design.settingId;
    QHash<QString, QImage> picturesByFile;
    for (const SavedDesignObject &object : std::as_const(contents.design.objects)) {
        // Text and picture are both appended on every pass, empty or not, so index i in either
        // list belongs to object i.
        contents.texts.append(textOf(settingId, object));
        QImage picture;
        // Only the last path component counts: "/a/b/c.png" gives "c.png", looked up under this
        // design's id wherever the stored path pointed.
        const QString fileName = QFileInfo(object.pictureSetting.fileFullPath()).fileName();
        if (object.objectType == ObjectTypeImage && !fileName.isEmpty()) {
            // A null image from a failed load is kept too, so the same name is not tried again.
            if (!picturesByFile.contains(fileName))
                picturesByFile.insert(fileName, TemplateStore::loadWatermarkSettingImage(settingId, fileName));
            picture = picturesByFile.value(fileName);
        }
        contents.pictures.append(picture);
    }
    return contents;
}

void SavedDesignReader::readInBackground(const QVariantMap &dictionary,
                                         const std::function<void(const Contents &)> &done)
{
    QThreadPool *pool = DesignFileThread::pool();
    if (pool == nullptr) {
        // Without a pool the read happens on the calling thread, and done has run before this
        // function returns.
        done(read(dictionary));
        return;
    }
    pool->start([dictionary, done] {
        const Contents contents = read(dictionary);
        MainThread::runAsync([done, contents] { done(contents); });
    });
}

RichText SavedDesignReader::textOf(const QString &settingId, const SavedDesignObject &object)
{
    if (object.objectType != ObjectTypeText || object.idTextView.isEmpty())
        return RichText();
    QTextDocument document;
    RichTextDocument::prepare(document);
    TemplateStore::loadWatermarkSettingText(settingId, object.idTextView, &document);
    return RichText::fromDocument(document);
}
