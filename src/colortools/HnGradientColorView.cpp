/*
 * Renders the gradient into m_image whenever the colours or the size change; painting only draws
 * that stored picture, scaled if its size differs from the widget's.
 */
#include "colortools/HnGradientColorView.h"

#include "imaging/BivoGraphic.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

HnGradientColorView::HnGradientColorView(QWidget *parent) : QWidget(parent), m_arrayColors(defaultColors())
{
    initSubView();
}

QList<RgbaColor> HnGradientColorView::defaultColors()
{
    return {RgbaColor(1.0, 0.0, 0.0, 1.0), RgbaColor(1.0, 1.0, 0.0, 1.0), RgbaColor(0.0, 1.0, 0.0, 1.0)};
}

void HnGradientColorView::setArrayColors(const QList<RgbaColor> &colors)
{
    // A refused list leaves the current colours and picture in place.
    if (colors.size() <= 1)
        return;
    m_arrayColors = colors;
    initSubView();
}

void HnGradientColorView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    initSubView();
}

void HnGradientColorView::initSubView()
{
    m_image = BivoGraphic::gradientColorImage(QSizeF(size()), m_arrayColors)
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    update();
}

// The picture keeps its aspect ratio, centred in the bounds.
void HnGradientColorView::paintEvent(QPaintEvent *)
{
    // This also keeps the divisions below from dividing by zero.
    if (m_image.isNull())
        return;
    // The smaller ratio wins: a 200 by 100 picture in a 100 by 100 widget gets 0.5 and is drawn
    // 100 by 50, starting at y = 25.
    const double scale = std::min(double(width()) / m_image.width(), double(height()) / m_image.height());
    const QSizeF fitted(m_image.width() * scale, m_image.height() * scale);
    if (fitted.isEmpty())
        return;
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    QPainter painter(this);
    painter.drawImage(target, m_image, QRectF(m_image.rect()));
}
