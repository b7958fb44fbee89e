/*
 * Folds the screens' ratios with std::max from a start of 1.0: ratios of 1.0, 2.0 and 1.5 give
 * 2.0.
 */
#include "records/ScreenScale.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

float maxScreenBackingScaleFactor()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return 1.0f;
    float factor = 1.0f;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        factor = std::max(factor, float(screen->devicePixelRatio()));
    return factor;
}
