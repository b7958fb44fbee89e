/*
 * Lays pictures out on a square grid and works out where turned frames and groups of frames lie,
 * with small helpers for dates, random values and font sizes. Rotation rests on
 * rotatePointAroundPoint: rotateFrame turns four corners with it, getRectOfImagesGroup unites the
 * resulting boxes, and rotateGroupView takes the middle of that union as its pivot. Nothing is
 * kept between calls.
 */
#include "imaging/BivoMath.h"

#include "platform/Log.h"
#include "records/TextMeasure.h"
#include "records/Utilities.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// The bounds start inside out, so the first coordinate within this range replaces both ends. With
// no frames the result has x and y 100000000 and width and height -200000000.
constexpr double kGroupExtreme = 100000000.0;

double radians(double degrees)
{
    return degrees / 180.0 * kPi;
}

double randomComponent()
{
    // The remainder runs from 0 to 254, so the largest component is 254/255 and 1.0 never comes
    // up.
    return double(QRandomGenerator::global()->generate() % 255) / 255.0;
}

struct Extremes
{
    double minX = kGroupExtreme;
    double minY = kGroupExtreme;
    double maxX = -kGroupExtreme;
    double maxY = -kGroupExtreme;

    void widenX(double value)
    {
        // A frame of zero width and height leaves rotateFrame as NaN, because atan(0/0) is NaN;
        // skipping it here keeps it out of the group's bounds.
        if (std::isnan(value))
            return;
        minX = std::min(minX, value);
        maxX = std::max(maxX, value);
    }

    void widenY(double value)
    {
        if (std::isnan(value))
            return;
        minY = std::min(minY, value);
        maxY = std::max(maxY, value);
    }

    QRectF rect() const { return QRectF(minX, minY, maxX - minX, maxY - minY); }
};

QRectF unionOfFrames(const QList<QRectF> &frames)
{
    Extremes group;
    for (const QRectF &frame : frames) {
        group.widenX(frame.x());
        group.widenX(frame.x() + frame.width());
        group.widenY(frame.y());
        group.widenY(frame.y() + frame.height());
    }
    return group.rect();
}

} // namespace

QList<BivoRect> BivoMath::arrayAutoFullFillRectangle(const QRectF &rect, quint64 countSubframes,
                                                     double smallImageWH)
{
    const quint64 count = countSubframes;
    // The smallest square grid that holds the count: 5 pictures give k = 3, nine cells of which
    // four stay empty.
    const quint64 k = quint64(std::ceil(std::sqrt(float(count))));
    qCDebug(lcOrvalen, "rowTotal=%ld,colTotal=%ld", long(k), long(k));
    QList<BivoRect> cells;
    if (k == 0)
        return cells;
    const double width = rect.width();
    const double height = rect.height();
    // Pictures relatively wider than the board fill its width, others its height. A 300 by 200
    // board with ratio 2 and k = 3 gets cells of 100 by 50, and the last ones grow to the top
    // edge.
    const bool rowMode = smallImageWH > width / height;
    const double cellWidth = rowMode ? width / double(k) : height / double(k) * smallImageWH;
    const double cellHeight = rowMode ? cellWidth / smallImageWH : height / double(k);
    for (quint64 i = 0; i < k; ++i) {
        for (quint64 j = 0; j < k; ++j) {
            // Numbers run along the rows in row mode and up the columns otherwise, while the list
            // is filled row by row in both modes.
            const quint64 number = rowMode ? i * k + j : i + j * k;
            if (number >= count)
                continue;
            QRectF cell(double(j) * cellWidth, double(i) * cellHeight, cellWidth, cellHeight);
            // The last k cells fall into k different columns (rows), so stretching them to
            // the far edge closes every gap.
            if (count - number <= k) {
                if (rowMode)
                    cell.setHeight(height - double(i) * cellHeight);
                else
                    cell.setWidth(width - double(j) * cellWidth);
            }
            cells.append(BivoRect(cell));
        }
    }
    return cells;
}

QString BivoMath::getDateString(const QDateTime &date)
{
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss:zzz"));
}

RgbaColor BivoMath::colorGetRandomColor()
{
    // Separate statements fix the order of the draws; as constructor arguments their order would
    // be unspecified.
    const double red = randomComponent();
    const double green = randomComponent();
    const double blue = randomComponent();
    const double alpha = randomComponent();
    return RgbaColor(red, green, blue, alpha);
}

qint64 BivoMath::getRandomNumberInZone(qint64 lower, qint64 upperBound)
{
    return randomIntegerInRange(lower, upperBound);
}

double BivoMath::getFontDrawingSizeByDesiredHeight(double desiredHeight, const QString &fontNameDesired,
                                                   const QString &contentDesired, QRectF *outputBoundingRect)
{
    return fontSizeFittingHeight(fontNameDesired, contentDesired, outputBoundingRect, desiredHeight);
}

void BivoMath::rotateGroupView(QList<ViewFrame> &views, double degree)
{
    // The pivot is taken before any frame moves, since each move would shift the group's bounds.
    const QRectF group = getRectOfImagesGroup(views);
    const QPointF centre(group.x() + 0.5 * group.width(), group.y() + 0.5 * group.height());
    for (ViewFrame &view : views)
        view.frame.moveTopLeft(
            rotatePointAroundPoint(QPointF(view.frame.x(), view.frame.y()), centre, degree));
}

QRectF BivoMath::getOriginRectOfImagesGroup(const QList<ViewFrame> &views)
{
    QList<QRectF> frames;
    frames.reserve(views.size());
    for (const ViewFrame &view : views)
        frames.append(view.frame);
    return unionOfFrames(frames);
}

QRectF BivoMath::getRectOfImagesGroup(const QList<ViewFrame> &views)
{
    QList<QRectF> frames;
    frames.reserve(views.size());
    for (const ViewFrame &view : views)
        frames.append(rotateFrame(view.frame, -view.frameCenterRotation));
    return unionOfFrames(frames);
}

QRectF BivoMath::rotateFrame(const QRectF &frame, double frameRotationAngle)
{
    const double w = frame.width();
    const double h = frame.height();
    const double halfDiagonal = std::sqrt((w / 2) * (w / 2) + (h / 2) * (h / 2));
    // The frame's x and y are its corner as it stands after the turn, so the centre is found from
    // there, and a positive angle swings it clockwise. A 4 by 2 frame at the origin with angle 90
    // has its centre at (1, -2) and the box (0, -4, 2, 4).
    const double phi = radians(frameRotationAngle) + std::atan(w / h);
    const QPointF centre(frame.x() + halfDiagonal * std::sin(phi), frame.y() + halfDiagonal * std::cos(phi));
    const QPointF corners[] = {
        QPointF(centre.x() - w / 2, centre.y() + h / 2),
        QPointF(centre.x() - w / 2, centre.y() - h / 2),
        QPointF(centre.x() + w / 2, centre.y() + h / 2),
        QPointF(centre.x() + w / 2, centre.y() - h / 2),
    };
    QList<double> xs;
    QList<double> ys;
    for (const QPointF &corner : corners) {
        const QPointF turned = rotatePointAroundPoint(corner, centre, frameRotationAngle);
        xs.append(turned.x());
        ys.append(turned.y());
    }
    const auto [minX, maxX] = std::minmax_element(xs.cbegin(), xs.cend());
    const auto [minY, maxY] = std::minmax_element(ys.cbegin(), ys.cend());
    return QRectF(*minX, *minY, *maxX - *minX, *maxY - *minY);
}

QPointF BivoMath::rotatePointAroundPoint(const QPointF &point, const QPointF &oPoint, double theta)
{
    const double e = radians(theta);
    const double dx = point.x() - oPoint.x();
    const double dy = point.y() - oPoint.y();
    return QPointF(dx * std::cos(e) - dy * std::sin(e) + oPoint.x(), dy * std::cos(e) + dx * std::sin(e) + oPoint.y());
}
