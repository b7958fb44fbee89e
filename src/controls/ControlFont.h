#pragma once

#include <QFont>

// The font of the text inside controls: the desktop's general font with an em of the
// given size in points.
class ControlFont
{
public:
    ControlFont() = delete;

    static QFont ofSize(int size);
};
