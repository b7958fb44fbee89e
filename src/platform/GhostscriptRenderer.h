#pragma once

#include "platform/PixelLayout.h"

#include <QImage>
#include <QString>

// Encapsulated PostScript, rendered at 72 dpi by Ghostscript in its safe mode. The
// program runs with an argument list (no shell) under a time limit and writes into
// a private temporary folder. Whether a file is whole is Ghostscript's to judge: a
// program cut short fails to run, and writers end their files in many ways.
class GhostscriptRenderer
{
public:
    static constexpr int timeLimitMs = 30000;

    // A null image, with the reason in error, on failure.
    static QImage render(const QString &path, int maxPixelSize, QString *error);
    // The size the bounding box gives at 72 dpi; invalid without a bounding box.
    static PixelLayout layout(const QString &path);
};
