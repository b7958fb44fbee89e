#pragma once

#include "design/RichText.h"
#include "design/SavedDesign.h"

#include <QImage>
#include <QList>
#include <QVariantMap>

#include <functional>

// A stored design read back with its companion files: each text object's text from its
// RTF file, each image object's picture from the PNG file its holder's setting names.
// Pictures are read only from regular files inside the design's own folder, and a file
// that several objects name is read once.
class SavedDesignReader
{
public:
    struct Contents
    {
        SavedDesign design;
        // One of each per object of the design, in its order: the text (empty when the
        // object is no text object or its file cannot be read) and the picture (null
        // when the object is no image object or shows none).
        QList<RichText> texts;
        QList<QImage> pictures;
    };

    // Any thread.
    static Contents read(const QVariantMap &dictionary);
    // Runs read on the design file thread; done gets the contents on the GUI thread.
    static void readInBackground(const QVariantMap &dictionary, const std::function<void(const Contents &)> &done);

private:
    static RichText textOf(const QString &settingId, const SavedDesignObject &object);
};
