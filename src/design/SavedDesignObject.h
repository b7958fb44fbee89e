#pragma once

#include "design/ObjectType.h"
#include "records/ImageSetting.h"

#include <QRectF>
#include <QString>
#include <QVariantMap>

// One object of a stored design as its dictionary holds it: the object's plain text,
// identifier, selection flag, mode, type, frame in the canvas, its ImageSetting and its
// picture holder's ImageSetting (whose "fileFullPath" names the design's PNG file of the
// picture once the design is stored).
class SavedDesignObject
{
public:
    QString string;
    QString idTextView;
    bool bSelected = false;
    qint64 modeOperation = 0;
    ObjectType objectType = ObjectTypeText;
    QRectF frame;
    ImageSetting imageSetting;
    ImageSetting pictureSetting;

    QVariantMap toDictionary() const;
    // Reads every key; a missing one reads as 0, false or none. A type other than an
    // image's reads as text, and an identifier that cannot name the object's files (no
    // single safe file name, TemplateStore) as none, so the object gets a new one. Since the file comes from disk, every number is held to
    // what the canvas can lay out: finite places and turns, sides above zero, opacity
    // and rounding from 0 to 1, frame widths from 0 to 100 per cent, blurs from 0 to
    // kLargestBlur.
    static SavedDesignObject fromDictionary(const QVariantMap &dictionary);

    // A blur of 100 is a Gaussian radius of 10000 points, more than any picture needs.
    static constexpr double kLargestBlur = 100.0;

private:
    static ImageSetting laidOut(const ImageSetting &setting);
};
