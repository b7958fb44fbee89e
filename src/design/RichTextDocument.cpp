#include "design/RichTextDocument.h"

#include "platform/TextFontSize.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>
#include <vector>

namespace {

// A layout resolves point sizes with its paint device's resolution; at 72 dots an inch a
// point is a pixel. The device is only ever asked for its metrics, so one serves every
// document on every thread.
QPaintDevice *pointResolutionDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = qRound(72.0 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

// A line as long as the widest one must not wrap for want of a rounding step.
constexpr double kWidthSlack = 1.0 / 64.0;

} // namespace

void RichTextDocument::prepare(QTextDocument &document)
{
    document.setUndoRedoEnabled(false);
    document.setDocumentMargin(0.0);
    document.setUseDesignMetrics(true);
    document.documentLayout()->setPaintDevice(pointResolutionDevice());
    QFont font = document.defaultFont();
    font.setPointSizeF(kDefaultFontSize);
    document.setDefaultFont(font);
}

void RichTextDocument::normalizeFormats(QTextDocument &document)
{
    std::vector<std::pair<QTextFragment, QTextCharFormat>> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            const bool pixelSized = format.hasProperty(QTextFormat::FontPixelSize);
            const bool uncoloured = !format.hasProperty(QTextFormat::ForegroundBrush);
            if (!pixelSized && !uncoloured)
                continue;
            if (pixelSized)
                TextFontSize::set(format, TextFontSize::of(format));
            if (uncoloured)
                format.setForeground(QColor(Qt::black));
            changes.emplace_back(fragment, format);
        }
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const auto &[fragment, format] : changes) {
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    cursor.endEditBlock();
}

QSizeF RichTextDocument::layOutUnwrapped(QTextDocument &document)
{
    document.setTextWidth(-1);
    const double width = document.idealWidth();
    document.setTextWidth(width + kWidthSlack);
    return QSizeF(width, document.size().height());
}

void RichTextDocument::draw(const QTextDocument &document, QPainter &painter)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
}
