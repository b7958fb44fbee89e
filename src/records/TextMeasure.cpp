/*
 * Measures text on one line or wrapped, and searches for the font size that reaches a wanted
 * height. The search makes a font for each whole size and measures the line in it, while wrapped
 * text is laid out by a QTextDocument.
 */
#include "records/TextMeasure.h"

#include "platform/Log.h"
#include "platform/TextFontSize.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

QFont fontWithPointSize(const QString &fontName, double size)
{
    // std::clamp would pass a NaN through, and rounding that to an integer has no defined value.
    const double bounded = std::isfinite(size) ? std::clamp(size, TextFontSize::kMinimum, TextFontSize::kMaximum)
                                               : TextFontSize::kMinimum;
    QFont font(fontName);
    font.setPixelSize(int(std::lround(bounded)));
    return font;
}

QRectF textLineBoundingRect(const QString &text, const QFont &font)
{
    if (text.isEmpty())
        return QRectF();
    const QFontMetricsF metrics(font);
    return QRectF(0.0, -metrics.descent(), metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
}

namespace {

void store(QRectF *target, const QRectF &rect)
{
    if (target != nullptr)
        *target = rect;
}

} // namespace

double fontSizeFittingHeight(const QString &fontName, const QString &text, QRectF *boundingRect,
                             double targetHeight)
{
    // Leaves boundingRect untouched, unlike the exit for empty text, which clears it.
    if (targetHeight <= 0.0)
        return 1.0;
    if (text.isEmpty()) {
        store(boundingRect, QRectF());
        return 1.0;
    }
    int size = 1;
    for (; size <= kLargestFittingFontSize; ++size) {
        const QRectF measured = textLineBoundingRect(text, fontWithPointSize(fontName, size));
        qCDebug(lcOrvalen, "sizeFont:%f,boundingRect: %s", double(size),
                qPrintable(QStringLiteral("{{%1, %2}, {%3, %4}}")
                               .arg(measured.x()).arg(measured.y()).arg(measured.width()).arg(measured.height())));
        store(boundingRect, measured);
        if (measured.height() <= 0.0)
            return 1.0;
        // The stored rectangle belongs to the size before the returned one: if 20 is the first to
        // reach the height, the result is 21 with the rectangle of 20.
        if (measured.height() >= targetHeight)
            return size + 1.0;
    }
    return size;
}

float textHeightForWidth(const QString &text, const QFont &font, float width)
{
    QTextDocument document;
    // The default margin would be counted in the height.
    document.setDocumentMargin(0.0);
    document.setDefaultFont(font);
    document.setPlainText(text);
    // A negative width would switch wrapping off.
    document.setTextWidth(std::max(0.0f, width));
    return float(document.documentLayout()->documentSize().height());
}
