#pragma once

#include <QString>
#include <QVariantMap>

// One design as the store lists it: the name of its folder in the store, which is the
// design's own identity on disk, and the dictionary its property list holds. The
// dictionary's "SettingId" is what the file says and may name another folder or none;
// whatever acts on the listed design goes by the folder name.
struct StoredDesign
{
    QString folderName;
    QVariantMap dictionary;
};
