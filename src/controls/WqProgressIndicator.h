#pragma once

#include "controls/DoubleProgressIndicator.h"

// A flat progress bar: from its left edge, value / maximum of its width is filled with
// colorAccentPink over its whole height; the rest stays clear. The minimum plays no part.
// A maximum of zero draws nothing.
class WqProgressIndicator : public DoubleProgressIndicator
{
    Q_OBJECT

public:
    explicit WqProgressIndicator(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
