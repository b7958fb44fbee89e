/*
 * Turns one text into a small picture in a fixed order: background, shadow if wanted, glyphs,
 * underline, each painted over the one before. The line is laid out once, as outlines plus
 * underline stretches, and the shadow and the visible text are both painted from that same layout,
 * so they match in shape. The layout depends on the picture's width in whole pixels, so the
 * picture has to exist before the line is laid out.
 */
#include "imaging/WatermarkTextPicture.h"

#include "imaging/GaussianBlur.h"
#include "imaging/ImageMethods.h"
#include "records/TextMeasure.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The underline bits of the composed style.
constexpr qint64 styleMask = 0xff;
constexpr qint64 styleThick = 0x02;
constexpr qint64 styleDouble = 0x09;
// The style packs separate choices into one number: 0x8109 has 0x09 in its low byte for two lines,
// 0x100 for dots and 0x8000 for one stretch per word.
constexpr qint64 patternMask = 0x0f00;
constexpr qint64 byWord = 0x8000;

struct Segment
{
    qreal from;
    qreal to;
};

// One laid-out line: its glyph outlines and where its underline runs.
struct TextLine
{
    QPainterPath glyphs;
    QList<Segment> underline;
    qreal underlineY = 0.0;
    qreal underlineWidth = 0.0;
};

QString withoutTrailingSpaces(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// Trailing spaces hang past the edge, as they do in a typesetter's line.
QString fittedText(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    // Only the visible part is held against the width, so trailing spaces alone never cause an
    // ellipsis.
    const QString visible = withoutTrailingSpaces(text);
    if (metrics.horizontalAdvance(visible) <= width)
        return text;
    return metrics.elidedText(visible, Qt::ElideRight, width);
}

QList<Segment> underlineSegments(const QString &visible, const QFontMetricsF &metrics, qreal x,
                                 bool eachWord)
{
    if (!eachWord)
        return {{x, x + metrics.horizontalAdvance(visible)}};
    QList<Segment> segments;
    qsizetype start = -1;
    // Runs one step past the end so that a word reaching the end is closed too; the size test
    // comes first and keeps at() in range. For "ab cd" the stretches cover characters 0 to 2 and 3
    // to 5, each placed by the width of the text before it.
    for (qsizetype i = 0; i <= visible.size(); ++i) {
        const bool space = i == visible.size() || visible.at(i).isSpace();
        if (!space && start < 0)
            start = i;
        if (space && start >= 0) {
            segments.append({x + metrics.horizontalAdvance(visible.left(start)),
                             x + metrics.horizontalAdvance(visible.left(i))});
            start = -1;
        }
    }
    return segments;
}

TextLine layOut(const QString &text, const QFont &font, qreal width, qint64 underlineStyle)
{
    const QFontMetricsF metrics(font);
    const QString drawn = fittedText(text, metrics, width);
    const QString visible = withoutTrailingSpaces(drawn);
    // Centred by the visible text: a width of 100 and an advance of 60 start at 20.
    const qreal x = (width - metrics.horizontalAdvance(visible)) / 2.0;
    const qreal baseline = metrics.ascent();
    TextLine line;
    line.glyphs.addText(QPointF(x, baseline), font, drawn);
    if ((underlineStyle & styleMask) != 0) {
        line.underline = underlineSegments(visible, metrics, x, (underlineStyle & byWord) != 0);
        line.underlineY = baseline + metrics.underlinePos();
        // At least one pixel, so a thick line is at least two.
        line.underlineWidth = std::max<qreal>(1.0, metrics.lineWidth());
        if ((underlineStyle & styleMask) == styleThick)
            line.underlineWidth *= 2.0;
    }
    return line;
}

Qt::PenStyle patternOf(qint64 underlineStyle)
{
    switch (underlineStyle & patternMask) {
    case 0x100:
        return Qt::DotLine;
    case 0x200:
        return Qt::DashLine;
    case 0x300:
        return Qt::DashDotLine;
    case 0x400:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

void paintUnderline(QPainter &painter, const TextLine &line, qint64 underlineStyle, const QColor &colour)
{
    if (line.underline.isEmpty())
        return;
    QPen pen(colour, line.underlineWidth, patternOf(underlineStyle), Qt::FlatCap);
    painter.setPen(pen);
    const bool twice = (underlineStyle & styleMask) == styleDouble;
    for (const Segment &segment : line.underline) {
        painter.drawLine(QPointF(segment.from, line.underlineY), QPointF(segment.to, line.underlineY));
        if (twice) {
            // The offset is between line centres, so a width of 1.5 puts them 3 apart with a gap
            // of 1.5.
            const qreal y = line.underlineY + 2.0 * line.underlineWidth;
            painter.drawLine(QPointF(segment.from, y), QPointF(segment.to, y));
        }
    }
}

// A positive stroke width (in percent of the font size) draws the outline only, a
// negative one the fill and the outline.
void paintGlyphs(QPainter &painter, const TextLine &line, double strokeWidth, double fontSize,
                 const QColor &colour)
{
    // A stroke of -3 at font size 50 gives a pen 1.5 wide around filled glyphs. With 0 or what is
    // not a number there is no pen, and the glyphs are only filled.
    const double width = std::isfinite(strokeWidth) ? std::abs(strokeWidth) * fontSize / 100.0 : 0.0;
    painter.setPen(width > 0.0 ? QPen(colour, width) : QPen(Qt::NoPen));
    painter.setBrush(strokeWidth > 0.0 ? QBrush(Qt::NoBrush) : QBrush(colour));
    painter.drawPath(line.glyphs);
}

void paintLine(QPainter &painter, const TextLine &line, const TavWatermarkTextProperty &record,
               double fontSize, const QColor &textColour, const QColor &underlineColour)
{
    paintGlyphs(painter, line, record.strokeWidth(), fontSize, textColour);
    paintUnderline(painter, line, record.getComposedUnderlineStyle(), underlineColour);
}

// The shadow: the line in the shadow colour, moved by the offset (y up) and softened by
// a blur of half the radius as its spread.
void paintShadow(QPainter &painter, const QSize &size, const TextLine &line,
                 const TavWatermarkTextProperty &record, double fontSize)
{
    const TavShadowProperty &shadow = record.tavShadowProperty();
    QImage layer = ImageMethods::newImageWithColorSize(RgbaColor::clear(), size);
    {
        // The inner block ends this painter before the layer is read for the blur.
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        // The painter's y points down, so the height is negated: an offset of 3, -3 moves the
        // shadow 3 right and 3 down. The layer has the picture's size, so what moves outside it is
        // cut off.
        layerPainter.translate(shadow.sizeShadowOffset().width(), -shadow.sizeShadowOffset().height());
        const QColor colour = shadow.colorShadow().toQColor();
        paintLine(layerPainter, line, record, fontSize, colour, colour);
    }
    painter.drawImage(0, 0, GaussianBlur::blurred(layer, shadow.radiusShadowBlur() / 2.0));
}

} // namespace

QImage WatermarkTextPicture::make(const QString &text, const TavWatermarkTextProperty &record, double fontSize,
                                  const QSizeF &measuredSize, const RgbaColor &textColour,
                                  const RgbaColor &background)
{
    QImage picture = ImageMethods::newImageWithColorSize(background, measuredSize);
    if (picture.isNull())
        return picture;
    // The font takes a whole size while strokes use the exact one: at 23.6 the glyphs are set at
    // 24 and stroke widths are taken from 23.6.
    QFont font = fontWithPointSize(record.nameFont(), int(std::lround(fontSize)));
    font.setKerning(false);
    const TextLine line = layOut(text, font, picture.width(), record.getComposedUnderlineStyle());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (record.bUseShadow())
        paintShadow(painter, picture.size(), line, record, fontSize);
    paintLine(painter, line, record, fontSize, textColour.toQColor(), record.colorUnderline().toQColor());
    return picture;
}
