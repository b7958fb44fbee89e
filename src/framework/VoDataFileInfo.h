#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

// One item of the image list: a file and its thumbnail. Items are shared, not copied:
// the list and its callers name an item by the object, so the same file imported twice
// gives two items. An import fills an item on a worker and hands it to the GUI thread;
// from then on only the GUI thread touches it.
class VoDataFileInfo
{
public:
    QString fileFullPath() const { return m_fileFullPath; }
    void setFileFullPath(const QString &path) { m_fileFullPath = path; }
    // At most 200 by 200 pixels when made by the import; null when the file gave none.
    QImage imageThumbnail() const { return m_imageThumbnail; }
    void setImageThumbnail(const QImage &image) { m_imageThumbnail = image; }

private:
    QString m_fileFullPath;
    QImage m_imageThumbnail;
};

using VoDataFileInfoList = QList<std::shared_ptr<VoDataFileInfo>>;
