#pragma once

#include "imaging/ExportOverlaySource.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QRectF>
#include <QSize>

#include <functional>

// A design of one opaque block, placed as fractions of the picture (y down), that
// records every size it is rendered for; onRender runs on the worker thread that
// renders, after the size is recorded.
class TestOverlaySource : public ExportOverlaySource
{
public:
    explicit TestOverlaySource(const QRectF &fraction = QRectF(0, 0, 0.25, 0.25), const QColor &colour = Qt::red);

    QList<ExportOverlayPiece> renderOverlay(const QSize &pixelSize) const override;
    QList<QSize> renderedSizes() const;

    std::function<void(int renderCount)> onRender;

private:
    QRectF m_fraction;
    QColor m_colour;
    mutable QMutex m_mutex;
    mutable QList<QSize> m_sizes;
};
