/*
 * Turns a property code into a plain function that carries that one property from a source record
 * to a target record. The switch in fieldCopy does the choosing, and the function it returns does
 * the work later, through the records' getters and setters, with no state of its own. Simple
 * fields use a lambda without captures, which converts to a function pointer. Parts of a rectangle
 * or grid size, and the two ends of a range, go through the templates, which take the accessors as
 * template arguments and so fit the same pointer type.
 */
#include "panels/WatermarkPropertyCopy.h"

#include "records/TavWatermarkTextProperty.h"

#include <algorithm>

namespace {

using Record = TavWatermarkTextProperty;

// One component of the position: the others stay the target's.
template <void (QRectF::*Set)(qreal), qreal (QRectF::*Get)() const>
void copyPositionPart(const Record &source, Record &target)
{
    // Works on a local rectangle taken from the target, so the three parts not being copied keep
    // the target's values; the change reaches the record only through the setter below.
    QRectF rect = target.rectPositionInDesignerCanvas();
    (rect.*Set)((source.rectPositionInDesignerCanvas().*Get)());
    target.setRectPositionInDesignerCanvas(rect);
}

// The columns (width) or the rows (height) of the grid.
template <void (QSizeF::*Set)(qreal), qreal (QSizeF::*Get)() const>
void copyGridPart(const Record &source, Record &target)
{
    QSizeF grid = target.sizeGridNumsCols();
    (grid.*Set)((source.sizeGridNumsCols().*Get)());
    target.setSizeGridNumsCols(grid);
}

// Both ends are read before either is written, so the order holds even when the source
// and the target are one record.
template <double (Record::*Low)() const, double (Record::*High)() const, void (Record::*SetLow)(double),
          void (Record::*SetHigh)(double)>
void copyOrderedRange(const Record &source, Record &target)
{
    const double low = (source.*Low)();
    const double high = (source.*High)();
    (target.*SetLow)(std::min(low, high));
    (target.*SetHigh)(std::max(low, high));
}

} // namespace

// Gives null when no case matches, so a caller has to test the result before calling through it.
// The returned pointer holds nothing of either record and can be reused for any number of targets.
WatermarkPropertyCopy::FieldCopy WatermarkPropertyCopy::fieldCopy(ImageInfoPropertyId variantCode)
{
    switch (variantCode) {
    case ImageInfoPropertyIdContentType:
        return [](const Record &s, Record &t) { t.setTavWatermarkTextContentType(s.tavWatermarkTextContentType()); };
    case ImageInfoPropertyIdTextAlign:
        return [](const Record &s, Record &t) { t.setModeTextAlign(s.modeTextAlign()); };
    case ImageInfoPropertyIdOriginX:
        // moveLeft shifts the rectangle and keeps its width, where setLeft would drag only the
        // left edge. A target at x 10 with width 100 that receives x 30 still has width 100;
        // setLeft would leave 80.
        return copyPositionPart<&QRectF::moveLeft, &QRectF::x>;
    case ImageInfoPropertyIdOriginY:
        return copyPositionPart<&QRectF::moveTop, &QRectF::y>;
    case ImageInfoPropertyIdWidth:
        return copyPositionPart<&QRectF::setWidth, &QRectF::width>;
    case ImageInfoPropertyIdHeight:
        return copyPositionPart<&QRectF::setHeight, &QRectF::height>;
    case ImageInfoPropertyIdColorFont:
        return [](const Record &s, Record &t) { t.setColorFont(s.colorFont()); };
    case ImageInfoPropertyIdModeColorFont:
        return [](const Record &s, Record &t) { t.setModeColorFont(s.modeColorFont()); };
    case ImageInfoPropertyIdColorBackground:
        return [](const Record &s, Record &t) { t.setColorBackground(s.colorBackground()); };
    case ImageInfoPropertyIdModeColorBackground:
        return [](const Record &s, Record &t) { t.setModeColorBackground(s.modeColorBackground()); };
    case ImageInfoPropertyIdShadow:
        return [](const Record &s, Record &t) { t.setTavShadowProperty(s.tavShadowProperty().copy()); };
    case ImageInfoPropertyIdNameFont:
        return [](const Record &s, Record &t) { t.setNameFont(s.nameFont()); };
    case ImageInfoPropertyIdStrokeWidth:
        return [](const Record &s, Record &t) { t.setStrokeWidth(s.strokeWidth()); };
    case ImageInfoPropertyIdUseShadow:
        return [](const Record &s, Record &t) { t.setBUseShadow(s.bUseShadow()); };
    case ImageInfoPropertyIdRotateFrom:
    case ImageInfoPropertyIdRotateTo:
        // Either end's code copies both ends. If the source holds from 30 and to -10, the target
        // receives from -10 and to 30.
        return copyOrderedRange<&Record::angleRotateRandomFrom, &Record::angleRotateRandomTo,
                                &Record::setAngleRotateRandomFrom, &Record::setAngleRotateRandomTo>;
    case ImageInfoPropertyIdScaleMin:
    case ImageInfoPropertyIdScaleMax:
        return copyOrderedRange<&Record::ratioScaleRandomMin, &Record::ratioScaleRandomMax,
                                &Record::setRatioScaleRandomMin, &Record::setRatioScaleRandomMax>;
    case ImageInfoPropertyIdGridColumns:
        // Columns are kept in the size's width and rows in its height, so each code replaces one
        // and leaves the other.
        return copyGridPart<&QSizeF::setWidth, &QSizeF::width>;
    case ImageInfoPropertyIdGridRows:
        return copyGridPart<&QSizeF::setHeight, &QSizeF::height>;
    case ImageInfoPropertyIdUnderlineStyle:
        return [](const Record &s, Record &t) { t.setStyleUnderline(s.styleUnderline()); };
    case ImageInfoPropertyIdUnderlinePattern:
        return [](const Record &s, Record &t) { t.setStyleUnderlinePattern(s.styleUnderlinePattern()); };
    case ImageInfoPropertyIdColorUnderline:
        return [](const Record &s, Record &t) { t.setColorUnderline(s.colorUnderline()); };
    case ImageInfoPropertyIdPosition:
        // Replaces the whole rectangle, origin and size together, unlike the four single-part
        // codes above.
        return [](const Record &s, Record &t) { t.setRectPositionInDesignerCanvas(s.rectPositionInDesignerCanvas()); };
    }
    return nullptr;
}
