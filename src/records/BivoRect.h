#pragma once

#include <QRectF>

// Holds one rectangle: an element of layout results. A new holder holds the zero rectangle.
class BivoRect
{
public:
    BivoRect() = default;
    explicit BivoRect(const QRectF &rect) : m_rect(rect) {}

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &rect) { m_rect = rect; }

private:
    QRectF m_rect;
};
