/*
 * Renders one solid block for the requested picture size and logs that size under a mutex, so
 * rendering and reading the log may happen on different threads.
 */
#include "support/TestOverlaySource.h"

TestOverlaySource::TestOverlaySource(const QRectF &fraction, const QColor &colour)
    : m_fraction(fraction), m_colour(colour)
{
}

QList<ExportOverlayPiece> TestOverlaySource::renderOverlay(const QSize &pixelSize) const
{
    int count = 0;
    {
        // The lock ends before onRender is called, so the callback can use renderedSizes() without
        // a deadlock.
        const QMutexLocker locker(&m_mutex);
        m_sizes.append(pixelSize);
        count = int(m_sizes.size());
    }
    if (onRender)
        onRender(count);
    // With the default fraction, a 200 by 100 picture gets a block of 50 by 25 at its top-left
    // corner.
    const QRect block(qRound(m_fraction.x() * pixelSize.width()), qRound(m_fraction.y() * pixelSize.height()),
                      qRound(m_fraction.width() * pixelSize.width()), qRound(m_fraction.height() * pixelSize.height()));
    QImage pixels(block.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(m_colour);
    return {{block.topLeft(), pixels}};
}

QList<QSize> TestOverlaySource::renderedSizes() const
{
    const QMutexLocker locker(&m_mutex);
    return m_sizes;
}
