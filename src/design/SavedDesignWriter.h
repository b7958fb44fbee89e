#pragma once

#include "design/RichText.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

// A design frozen for the template store: its dictionary (the pictures' entries already
// name the files they will have), the styled text of each text object and each distinct
// picture. All of it is values, so the files are written on the design file thread while
// the canvas goes on.
class SavedDesignWriter
{
public:
    struct Text
    {
        // The companion's name: the object's identifier.
        QString name;
        RichText text;
    };
    struct Picture
    {
        QString name;
        QImage image;
    };

    SavedDesignWriter(const QString &settingId, const QVariantMap &dictionary, const QList<Text> &texts,
                      const QList<Picture> &pictures);

    const QString &settingId() const { return m_settingId; }

    // Writes every file into a staging folder of the store, then gives the folder the
    // design's id. False when any file cannot be written; nothing of the design is then
    // left in the store. Any thread.
    bool write() const;
    // Runs write on the design file thread; done gets its answer on the GUI thread.
    static void writeInBackground(const SavedDesignWriter &writer, const std::function<void(bool)> &done);

private:
    bool writeFiles(const QString &stagingId) const;

    QString m_settingId;
    QVariantMap m_dictionary;
    QList<Text> m_texts;
    QList<Picture> m_pictures;
};
