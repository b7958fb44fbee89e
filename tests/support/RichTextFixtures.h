#pragma once

#include "design/RichText.h"

#include <QList>
#include <QSizeF>
#include <QString>

class QTextDocument;

// Styled text for the canvas tests, in the pinned font.
class RichTextFixtures
{
public:
    // The plain text in one run of the given size, white.
    static RichText textOf(const QString &plain, double size = 20.0);
    // The size of the text laid out as a text object lays it out.
    static QSizeF measured(const RichText &text);
    // The font size of every run, in order.
    static QList<double> sizesOf(const QTextDocument &document);
};
