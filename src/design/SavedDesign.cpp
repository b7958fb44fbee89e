/*
 * Converts a saved design to and from a dictionary and builds a name for it from its objects. Both
 * directions share one set of keys and leave each object's content to the object's own conversion,
 * keeping the list order. The name joins one short piece for each object, cut so that no character
 * is split.
 */
#include "design/SavedDesign.h"

#include "records/RecordDictionary.h"

#include <QFileInfo>

namespace {

// These strings are the stored format: after a change to one, the value in designs saved under the
// old key is no longer found.
const QString keyVersionString = QStringLiteral("VersionString");
const QString keySettingId = QStringLiteral("SettingId");
const QString keyCreateTime = QStringLiteral("CreateTime");
const QString keyWidth = QStringLiteral("self.frame.size.width");
const QString keyHeight = QStringLiteral("self.frame.size.height");
const QString keySettingName = QStringLiteral("SettingName");
const QString keyContentViews = QStringLiteral("ContentViews");

} // namespace

QVariantMap SavedDesign::toDictionary() const
{
    QVariantList contentViews;
    contentViews.reserve(objects.size());
    for (const SavedDesignObject &object : objects)
        contentViews.append(object.toDictionary());
    QVariantMap dictionary{
        {keyVersionString, versionString},
        {keySettingId, settingId},
        {keyCreateTime, createTime},
        {keySettingName, settingName},
        {keyContentViews, contentViews},
    };
    RecordDictionary::insertReal(dictionary, keyWidth, canvasSize.width());
    RecordDictionary::insertReal(dictionary, keyHeight, canvasSize.height());
    return dictionary;
}

SavedDesign SavedDesign::fromDictionary(const QVariantMap &dictionary)
{
    using D = RecordDictionary;
    SavedDesign design;
    design.versionString = D::readString(dictionary, keyVersionString);
    design.settingId = D::readString(dictionary, keySettingId);
    design.createTime = D::readString(dictionary, keyCreateTime);
    design.canvasSize = QSizeF(D::readReal(dictionary, keyWidth), D::readReal(dictionary, keyHeight));
    design.settingName = D::readString(dictionary, keySettingName);
    const QVariantList contentViews = dictionary.value(keyContentViews).toList();
    for (const QVariant &object : contentViews) {
        // Entries that are not dictionaries are skipped, so the design may hold fewer objects than
        // the stored list.
        if (object.typeId() == QMetaType::QVariantMap)
            design.objects.append(SavedDesignObject::fromDictionary(object.toMap()));
    }
    return design;
}

// With a limit of at least six characters, the text "Hi" and a picture file cat.v2.png give "Hi +
// Img:cat.v2", as only the last suffix is dropped. No objects give an empty name.
QString SavedDesign::settingNameOf(const QList<SavedDesignObject> &objects)
{
    QStringList pieces;
    for (const SavedDesignObject &object : objects) {
        switch (object.objectType) {
        case ObjectTypeText:
            pieces.append(firstCharacters(object.string));
            break;
        case ObjectTypeImage:
            pieces.append(QStringLiteral("Img:")
                          + firstCharacters(QFileInfo(object.pictureSetting.fileFullPath()).completeBaseName()));
            break;
        case ObjectTypeAny:
            pieces.append(QStringLiteral("Obj"));
            break;
        }
    }
    return pieces.join(QStringLiteral(" + "));
}

// A character outside the basic plane is two code units; the name never ends in half
// of one, which no property list could hold.
QString SavedDesign::firstCharacters(const QString &text)
{
    // The limit counts code units. With a limit of 3, two letters and then a two-unit character
    // would end on its first half, so the length grows to 4. The test against the text's size
    // ensures that there is a further unit to take.
    qsizetype length = std::min<qsizetype>(kNameCharacters, text.size());
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        ++length;
    return text.left(length);
}
