#pragma once

#include "controls/CurrentMouseEvent.h"
#include "platform/RgbaColor.h"

#include <QAbstractButton>

// The program's colour well: a button that shows its colour, over a checkerboard where
// the colour is transparent, and opens the shared colour panel on it when clicked.
// While the panel serves the well, every colour the user picks becomes the well's colour
// and is reported with the mouse event it came with. A disabled well lets the panel go.
class ColorWell : public QAbstractButton
{
    Q_OBJECT

public:
    explicit ColorWell(QWidget *parent = nullptr);

    RgbaColor color() const { return m_color; }
    // Shows the colour; reports nothing.
    void setColor(const RgbaColor &color);
    // Whether the shared panel serves this well.
    bool isActive() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user picked a colour in the panel for this well.
    void colorChanged(const RgbaColor &color, CurrentMouseEvent event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void activate();
    void colorPicked(const RgbaColor &color, CurrentMouseEvent event);
    void drawSwatch(QPainter &painter, const QRectF &swatch) const;

    RgbaColor m_color = RgbaColor::white();
};
