#pragma once

#include "imaging/ExportOverlayPiece.h"

#include <QImage>
#include <QList>
#include <QSize>

// A design rendered for one picture size, ready to be drawn over whole pictures or
// over bands of rows of them; the same pixels come out either way.
class ExportOverlay
{
public:
    ExportOverlay() = default;
    // Pieces outside the picture are dropped, the rest clipped to it.
    ExportOverlay(const QSize &pictureSize, const QList<ExportOverlayPiece> &pieces);

    const QSize &pictureSize() const { return m_pictureSize; }
    const QList<ExportOverlayPiece> &pieces() const { return m_pieces; }
    // Bytes of pixels the pieces hold.
    qint64 byteCount() const;

    // Draws the design (source over) on rows top .. top + target.height() - 1 of the
    // picture, which the target holds; the target is Format_RGB32 or
    // Format_ARGB32_Premultiplied and as wide as the picture.
    void compositeOnto(QImage &target, int top) const;

private:
    QSize m_pictureSize;
    QList<ExportOverlayPiece> m_pieces;
};
