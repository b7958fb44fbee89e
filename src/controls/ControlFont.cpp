/*
 * Takes the desktop's general font and changes only its pixel size.
 */
#include "controls/ControlFont.h"

#include <QFontDatabase>

QFont ControlFont::ofSize(int size)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(size);
    return font;
}
