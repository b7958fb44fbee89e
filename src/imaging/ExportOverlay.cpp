/*
 * Clips a design's pieces to the picture once, on construction, then draws whichever parts fall in
 * the rows a target holds. Drawing changes no member, so one overlay can serve many bands.
 */
#include "imaging/ExportOverlay.h"

#include <QPainter>

ExportOverlay::ExportOverlay(const QSize &pictureSize, const QList<ExportOverlayPiece> &pieces)
    : m_pictureSize(pictureSize)
{
    const QRect picture(QPoint(0, 0), pictureSize);
    for (const ExportOverlayPiece &piece : pieces) {
        const QRect placed = QRect(piece.position, piece.image.size()).intersected(picture);
        if (piece.image.isNull() || placed.isEmpty())
            continue;
        // The kept part in the piece's own coordinates: a 10 x 10 piece at (-3, 0) keeps columns 3
        // to 9 and is placed at (0, 0).
        const QRect inside = placed.translated(-piece.position);
        const QImage clipped = inside == piece.image.rect() ? piece.image : piece.image.copy(inside);
        m_pieces.append({placed.topLeft(), clipped.convertToFormat(QImage::Format_ARGB32_Premultiplied)});
    }
}

qint64 ExportOverlay::byteCount() const
{
    qint64 bytes = 0;
    for (const ExportOverlayPiece &piece : m_pieces)
        bytes += piece.image.sizeInBytes();
    return bytes;
}

void ExportOverlay::compositeOnto(QImage &target, int top) const
{
    const QRect rows(0, top, target.width(), target.height());
    QPainter painter;
    for (const ExportOverlayPiece &piece : m_pieces) {
        const QRect part = QRect(piece.position, piece.image.size()).intersected(rows);
        if (part.isEmpty())
            continue;
        if (!painter.isActive())
            painter.begin(&target);
        // A piece at picture row 120 lands on row 20 of a band whose top is 100.
        painter.drawImage(part.topLeft() - QPoint(0, top), piece.image, part.translated(-piece.position));
    }
}
