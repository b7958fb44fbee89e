#pragma once

#include "platform/RgbaColor.h"

#include <QImage>
#include <QList>
#include <QWidget>

// Shows the gradient of its colour list, left to right, rendered at its own size and
// drawn fitted into its bounds. The list always holds at least two colours: red, yellow
// and green until it is given another.
class HnGradientColorView : public QWidget
{
    Q_OBJECT

public:
    explicit HnGradientColorView(QWidget *parent = nullptr);

    static QList<RgbaColor> defaultColors();

    const QList<RgbaColor> &arrayColors() const { return m_arrayColors; }
    // Takes the list only when it holds more than one colour.
    void setArrayColors(const QList<RgbaColor> &colors);
    const QImage &image() const { return m_image; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void initSubView();

    QList<RgbaColor> m_arrayColors;
    QImage m_image;
};
