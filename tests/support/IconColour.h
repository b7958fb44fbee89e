#pragma once

#include <QColor>

class QIcon;

// What colour an icon's artwork is drawn in, for tests of tinted icons.
class IconColour
{
public:
    // The colour of the first fully opaque pixel of the icon drawn at 48 by 48; invalid
    // when none is opaque.
    static QColor firstOpaqueColour(const QIcon &icon);
};
