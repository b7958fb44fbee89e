#pragma once

#include <QImage>
#include <QString>

// Encapsulated PostScript, rendered at 72 dpi by Ghostscript in its safe mode. The
// program runs with an argument list (no shell) under a time limit and writes into
// a private temporary folder.
class GhostscriptRenderer
{
public:
    static constexpr int timeLimitMs = 30000;

    static QImage render(const QString &path, int maxPixelSize = 0);
};
