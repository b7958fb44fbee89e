#pragma once

#include "undo/HnUndoObject.h"

// An object before and after a change of its size: the text before
// (attributedStringOrigin) and after (attributedString) a pinch or an edit of the text,
// and an image object's frame before (rectOrigin) and after (rectLast) a pinch.
class UndoScalingObject : public HnUndoObject
{
public:
    UndoScalingObject();

    void reset() override;

    const RichText &attributedStringOrigin() const { return m_attributedStringOrigin; }
    void setAttributedStringOrigin(const RichText &text) { m_attributedStringOrigin = text; }
    QRectF rectOrigin() const { return m_rectOrigin; }
    void setRectOrigin(const QRectF &rect) { m_rectOrigin = rect; }

private:
    RichText m_attributedStringOrigin;
    QRectF m_rectOrigin;
};
