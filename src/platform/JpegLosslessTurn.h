#pragma once

#include <QByteArray>
#include <QString>

// Turns JPEG data upright for its EXIF orientation by moving its coded blocks, without
// decoding and encoding again, so the band path can take portrait photographs too.
class JpegLosslessTurn
{
public:
    // False when the turn cannot be done without losing the partial blocks along an
    // edge (the picture's sides are not whole multiples of the coding block); the
    // caller then decodes the whole picture instead. Markers are kept.
    static bool turn(const QByteArray &jpeg, int orientation, QByteArray *upright, QString *error);
};
