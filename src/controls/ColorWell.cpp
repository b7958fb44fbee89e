/*
 * Passes a click on to the shared colour panel and takes the picked colours back through a
 * callback. The well stores only its colour; whether it is active is asked of the panel, whose
 * targetChanged signal makes the well repaint its highlight. A picked colour is stored before
 * colorChanged goes out, so receivers can already read it from color().
 */
#include "controls/ColorWell.h"

#include "controls/SharedColorPanel.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kCheckerSquare = 5;
constexpr double kBezelInset = 4.0;

} // namespace

ColorWell::ColorWell(QWidget *parent) : QAbstractButton(parent)
{
    // Tab reaches the well, but a click does not move the keyboard focus to it.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, &ColorWell::activate);
    connect(&SharedColorPanel::shared(), &SharedColorPanel::targetChanged, this, [this] { update(); });
}

void ColorWell::setColor(const RgbaColor &color)
{
    m_color = color;
    update();
}

bool ColorWell::isActive() const
{
    return SharedColorPanel::shared().serves(this);
}

QSize ColorWell::sizeHint() const
{
    return QSize(44, 25);
}

void ColorWell::activate()
{
    SharedColorPanel::shared().open(this, m_color, [this](const RgbaColor &color, CurrentMouseEvent event) {
        colorPicked(color, event);
    });
}

void ColorWell::colorPicked(const RgbaColor &color, CurrentMouseEvent event)
{
    m_color = color;
    update();
    Q_EMIT colorChanged(color, event);
}

void ColorWell::changeEvent(QEvent *event)
{
    // The event also arrives when the well is enabled again, hence the second test.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        SharedColorPanel::shared().release(this);
    QAbstractButton::changeEvent(event);
}

void ColorWell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The Inactive group is not used, so the well looks the same in a background window.
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QRectF bezel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor edge = isActive() ? palette().color(group, QPalette::Highlight)
                                   : palette().color(group, QPalette::Mid);
    painter.setPen(QPen(edge, isActive() ? 2.0 : 1.0));
    painter.setBrush(palette().color(group, isDown() ? QPalette::Dark : QPalette::Button));
    painter.drawRoundedRect(bezel, 3, 3);
    drawSwatch(painter, QRectF(rect()).adjusted(kBezelInset, kBezelInset, -kBezelInset, -kBezelInset));
}

// The checkerboard shows through wherever the colour is not opaque.
void ColorWell::drawSwatch(QPainter &painter, const QRectF &swatch) const
{
    if (swatch.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(swatch);
    painter.fillRect(swatch, QColor(255, 255, 255));
    const QColor dark(191, 191, 191);
    // The extra column and row cover the remainder, and the clip cuts the overhang: a swatch 36
    // wide gives 7 + 1 = 8 columns, 40 pixels.
    const int columns = int(swatch.width()) / kCheckerSquare + 1;
    const int rows = int(swatch.height()) / kCheckerSquare + 1;
    for (int row = 0; row < rows; ++row) {
        // Starting at 0 on even rows and at 1 on odd ones staggers the dark squares.
        for (int column = row % 2; column < columns; column += 2)
            painter.fillRect(QRectF(swatch.left() + column * kCheckerSquare, swatch.top() + row * kCheckerSquare,
                                    kCheckerSquare, kCheckerSquare),
                             dark);
    }
    painter.fillRect(swatch, m_color.toQColor());
    painter.setPen(QPen(QColor(0, 0, 0, 128), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(swatch.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}
