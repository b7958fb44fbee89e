/*
 * Looks a name up in a table of drawing functions and runs the one it finds on a cleared image.
 * The functions use fixed coordinates in a 50 by 50 square, so kSide and those numbers belong
 * together. A new picture needs a function and a table entry.
 */
#include "controls/ImageResources.h"

#include "platform/Log.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <initializer_list>
#include <map>

namespace {

// Round caps reach half of this past the end points: the plus, drawn from 8 to 42, covers 4.5 to
// 45.5 of the 50.
constexpr double kStroke = 7.0;

// Round-capped strokes through the points of each line.
void strokeLines(QPainter &painter, std::initializer_list<std::initializer_list<QPointF>> lines)
{
    QPainterPath path;
    for (const auto &line : lines) {
        // Each line needs at least one point, as the first is read without a check.
        path.moveTo(*line.begin());
        for (auto point = line.begin() + 1; point != line.end(); ++point)
            path.lineTo(*point);
    }
    painter.strokePath(path, QPen(Qt::black, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawCross(QPainter &painter)
{
    strokeLines(painter, {{{12, 12}, {38, 38}}, {{38, 12}, {12, 38}}});
}

void drawPlus(QPainter &painter)
{
    strokeLines(painter, {{{25, 8}, {25, 42}}, {{8, 25}, {42, 25}}});
}

void drawDrop(QPainter &painter)
{
    QPainterPath path;
    path.moveTo(25, 4);
    path.cubicTo(30, 14, 40, 22, 40, 31);
    // The arc begins at (40, 31), where the first curve ended, and its negative sweep runs through
    // the bottom to (10, 31), so the outline has no gap.
    path.arcTo(QRectF(10, 16, 30, 30), 0, -180);
    path.cubicTo(10, 22, 20, 14, 25, 4);
    painter.fillPath(path, Qt::black);
}

void drawCheckMark(QPainter &painter)
{
    strokeLines(painter, {{{9, 26}, {20, 37}, {41, 13}}});
}

const std::map<QString, std::function<void(QPainter &)>> &symbols()
{
    static const std::map<QString, std::function<void(QPainter &)>> table{
        {QStringLiteral("delete.png"), drawCross},
        {QStringLiteral("plus-50.png"), drawPlus},
        {QStringLiteral("WaterDrop.png"), drawDrop},
        {QStringLiteral("Correct.png"), drawCheckMark},
    };
    return table;
}

} // namespace

QImage ImageResources::imageNamed(const QString &name)
{
    const auto found = symbols().find(name);
    if (found == symbols().end()) {
        qCWarning(lcOrvalen, "No picture named %s", qPrintable(name));
        return QImage();
    }
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    // The pixels of a new QImage are uninitialised.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    found->second(painter);
    return image;
}
