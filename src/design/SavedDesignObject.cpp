/*
 * Turns one canvas object into a variant map and back, with the same key constants for both
 * directions, so a changed key would make that field of earlier designs read as missing. Writing
 * copies the fields as they are. Reading goes through the RecordDictionary readers and then
 * narrows what came in: the identifier, the type, the frame, and both settings by way of laidOut.
 */
#include "design/SavedDesignObject.h"

#include "design/CanvasObjectGeometry.h"
#include "records/RecordDictionary.h"
#include "store/TemplateStore.h"

#include <algorithm>
#include <cmath>

namespace {

const QString keyString = QStringLiteral("string");
const QString keyIdTextView = QStringLiteral("idTextView");
const QString keyBSelected = QStringLiteral("bSelected");
const QString keyModeOperation = QStringLiteral("modeOperation");
const QString keyObjectType = QStringLiteral("objectType");
const QString keyFrame = QStringLiteral("frame");
const QString keyDictTextSetting = QStringLiteral("dictTextSetting");
// The dot belongs to one flat key: toDictionary puts the picture's setting beside the other
// entries, not inside a nested map.
const QString keyPictureSetting = QStringLiteral("viewCropImage.imageSetting");

// Finite and within the bounds; fallback for a number that is none.
double within(double value, double lowest, double highest, double fallback)
{
    // The finite test has to come first: comparisons with NaN are false, so std::clamp alone would
    // let it through, and an infinity would become a bound instead of the fallback. For bounds 0
    // and 1, 1.7 gives 1 and -3 gives 0.
    return std::isfinite(value) ? std::clamp(value, lowest, highest) : fallback;
}

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

QPointF laidOutPoint(const QPointF &point)
{
    return QPointF(CanvasObjectGeometry::laidOutCoordinate(point.x()), CanvasObjectGeometry::laidOutCoordinate(point.y()));
}

} // namespace

QVariantMap SavedDesignObject::toDictionary() const
{
    QVariantMap dictionary{
        {keyString, string},
        {keyIdTextView, idTextView},
        {keyBSelected, bSelected},
        {keyModeOperation, modeOperation},
        {keyObjectType, qint64(objectType)},
        {keyDictTextSetting, imageSetting.convertSelfToDictionary()},
        {keyPictureSetting, pictureSetting.convertSelfToDictionary()},
    };
    RecordDictionary::insertRect(dictionary, keyFrame, frame);
    return dictionary;
}

SavedDesignObject SavedDesignObject::fromDictionary(const QVariantMap &dictionary)
{
    using D = RecordDictionary;
    using G = CanvasObjectGeometry;
    SavedDesignObject object;
    object.string = D::readString(dictionary, keyString);
    const QString identifier = D::readString(dictionary, keyIdTextView);
    // The identifier later serves as a file name when SavedDesignReader loads the object's text,
    // so it is checked here, before anything can build a path from it.
    object.idTextView = TemplateStore::isSafeComponent(identifier) ? identifier : QString();
    object.bSelected = D::readBool(dictionary, keyBSelected);
    object.modeOperation = D::readInteger(dictionary, keyModeOperation);
    // Comparing the stored integer, rather than casting it, keeps objectType to these two values
    // whatever number the map holds.
    object.objectType = D::readInteger(dictionary, keyObjectType) == ObjectTypeImage ? ObjectTypeImage : ObjectTypeText;
    const QRectF frame = D::readRect(dictionary, keyFrame);
    object.frame = QRectF(G::laidOutCoordinate(frame.x()), G::laidOutCoordinate(frame.y()),
                          G::laidOutSide(frame.width()), G::laidOutSide(frame.height()));
    // Without a stored dictionary the setting is built from an empty map, and it still passes
    // through laidOut.
    object.imageSetting = laidOut(ImageSetting(D::readDictionary(dictionary, keyDictTextSetting).value_or(QVariantMap())));
    object.pictureSetting = laidOut(ImageSetting(D::readDictionary(dictionary, keyPictureSetting).value_or(QVariantMap())));
    return object;
}

ImageSetting SavedDesignObject::laidOut(const ImageSetting &setting)
{
    // Starting from a copy lets the fields not set below, such as the file path, pass through
    // unchanged.
    ImageSetting result = setting;
    result.setPointCenter(laidOutPoint(setting.pointCenter()));
    result.setRotateDegreeFrame(finiteOr(setting.rotateDegreeFrame(), 0.0));
    result.setRotateDegreeImage(finiteOr(setting.rotateDegreeImage(), 0.0));
    result.setWidthImageFrame(within(setting.widthImageFrame(), 0.0, 100.0, 0.0));
    result.setRadiusPercentX(within(setting.radiusPercentX(), 0.0, 1.0, 0.0));
    result.setRadiusPercentY(within(setting.radiusPercentY(), 0.0, 1.0, 0.0));
    // An opacity that is no finite number falls back to 1, so the object stays visible; the other
    // numbers here fall back to 0.
    result.setImageAlpha(within(setting.imageAlpha(), 0.0, 1.0, 1.0));
    result.setImageBlur(within(setting.imageBlur(), 0.0, kLargestBlur, 0.0));
    return result;
}
