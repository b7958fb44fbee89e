#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSizeF>

// The box structure of JP2 files, as far as the resolution goes: the header box "jp2h"
// may hold a resolution box "res " with the capture ("resc") and default display
// ("resd") resolutions, in grid points per metre.
class Jp2Boxes
{
public:
    // The display resolution, else the capture resolution, in dots per inch; empty
    // when the file's first bytes hold neither.
    static QSizeF resolution(QByteArrayView file);
    // The file with a resolution box of both kinds for dpi in its header box, after the
    // image header; the file as it was when it has no header box to extend or dpi is
    // empty.
    static QByteArray withResolution(const QByteArray &file, const QSizeF &dpi);
};
