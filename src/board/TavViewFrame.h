#pragma once

#include <QRectF>

// One rectangle of the board's grid-frame computation. A new record holds the zero rectangle.
class TavViewFrame
{
public:
    TavViewFrame() = default;
    explicit TavViewFrame(const QRectF &frame) : m_frame(frame) {}

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame) { m_frame = frame; }

private:
    QRectF m_frame;
};
