/*
 * Stores a design in two stages, so that it appears under its own id only when complete:
 * writeFiles fills a staging folder with texts, pictures and lastly the dictionary, and write then
 * commits that folder. The background variant copies the writer into the pool's job and posts the
 * answer to the GUI thread.
 */
#include "design/SavedDesignWriter.h"

#include "design/DesignFileThread.h"
#include "design/RichTextDocument.h"
#include "platform/MainThread.h"
#include "store/TemplateStore.h"

#include <QTextDocument>
#include <QThreadPool>

SavedDesignWriter::SavedDesignWriter(const QString &settingId, const QVariantMap &dictionary,
                                     const QList<Text> &texts, const QList<Picture> &pictures)
    : m_settingId(settingId), m_dictionary(dictionary), m_texts(texts), m_pictures(pictures)
{
}

bool SavedDesignWriter::write() const
{
    const QString staging = TemplateStore::createStagingFolder();
    if (staging.isEmpty())
        return false;
    // The commit is reached only when every file was written; a failure in either step falls
    // through to the removal below.
    if (writeFiles(staging) && TemplateStore::commitStagingFolder(staging, m_settingId))
        return true;
    // The staging folder's name stands in for a design id here, so the partly filled folder is
    // what gets deleted, not m_settingId.
    TemplateStore::deleteWatermarkSetting(staging);
    return false;
}

void SavedDesignWriter::writeInBackground(const SavedDesignWriter &writer, const std::function<void(bool)> &done)
{
    QThreadPool *pool = DesignFileThread::pool();
    if (pool == nullptr) {
        done(writer.write());
        return;
    }
    // Writer and callback are captured by value because the caller's references may be gone when
    // the job runs.
    pool->start([writer, done] {
        const bool written = writer.write();
        MainThread::runAsync([done, written] { done(written); });
    });
}

bool SavedDesignWriter::writeFiles(const QString &stagingId) const
{
    for (const Text &text : m_texts) {
        QTextDocument document;
        RichTextDocument::prepare(document);
        text.text.writeTo(document);
        if (!TemplateStore::saveWatermarkSettingText(stagingId, text.name, document))
            return false;
    }
    for (const Picture &picture : m_pictures) {
        const QString path = TemplateStore::watermarkSettingImagePath(stagingId, picture.name);
        // An empty result from saving means the picture was not written, and it ends the whole
        // write.
        if (TemplateStore::saveImageAsPNGFile(picture.image, path).isEmpty())
            return false;
    }
    return TemplateStore::saveStagedWatermarkSettingDictionary(stagingId, m_settingId, m_dictionary);
}
