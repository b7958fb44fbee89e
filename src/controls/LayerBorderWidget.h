#pragma once

#include "platform/RgbaColor.h"

#include <QWidget>

// Draws a widget's border over all of its children, as a layer draws its border over
// its sublayers: a child that fills the widget, stays on top of its siblings and lets
// every mouse event through. The widget owns it.
class LayerBorderWidget : public QWidget
{
    Q_OBJECT

public:
    LayerBorderWidget(QWidget *host, const RgbaColor &color, double width);

    RgbaColor borderColor() const { return m_color; }
    double borderWidth() const { return m_width; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    RgbaColor m_color;
    double m_width;
};
