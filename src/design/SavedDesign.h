#pragma once

#include "design/SavedDesignObject.h"

#include <QList>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

// A stored design as its dictionary holds it: the program's version at saving, the id
// (the creation time "yyyy-MM-dd HH:mm:ss.SSS", which names the design's folder and
// files), the creation time shown in the library, the canvas's size at saving, the
// design's name and its objects, bottom first.
class SavedDesign
{
public:
    // A design's name takes this many characters of each object's text or file name.
    static constexpr int kNameCharacters = 10;

    QString versionString;
    QString settingId;
    QString createTime;
    QSizeF canvasSize;
    QString settingName;
    QList<SavedDesignObject> objects;

    QVariantMap toDictionary() const;
    // Reads every key; a missing one reads as 0 or none. The objects' numbers are held
    // to what the canvas can lay out (SavedDesignObject).
    static SavedDesign fromDictionary(const QVariantMap &dictionary);

    // The pieces of the objects joined by " + ": the first characters of a text
    // object's text, or "Img:" and the first characters of an image object's file name
    // without its extension. No objects give the empty name.
    static QString settingNameOf(const QList<SavedDesignObject> &objects);

private:
    static QString firstCharacters(const QString &text);
};
