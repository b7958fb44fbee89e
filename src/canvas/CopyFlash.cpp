#include "canvas/CopyFlash.h"

#include "canvas/HnTextView.h"

#include <QTimer>

double CopyFlash::opacityDuringFlash(double opacity)
{
    const float away = float(1.0 - opacity);
    return opacity * 0.2 + double(away * away);
}

// The object's own opacity comes back from its state at the end, so a change of its
// settings or its removal during the flash stays in force.
void CopyFlash::start(HnTextView &object)
{
    object.setOpacity(opacityDuringFlash(object.layerOpacity()));
    QTimer::singleShot(kDurationMilliseconds, &object, [view = &object] { view->setOpacity(view->layerOpacity()); });
}
