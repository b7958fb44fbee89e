/*
 * Writes and recognises object references by plain prefix, so marker() is the one place that fixes
 * their form.
 */
#include "canvas/ObjectPasteboardMarker.h"

#include <QStringList>

QString ObjectPasteboardMarker::marker()
{
    return QStringLiteral("HNTEXTVIEW_PASTEBOARD_FLAG_DUMPLICATE_BY_ID");
}

QString ObjectPasteboardMarker::reference(const QString &identifier)
{
    return marker() + identifier;
}

bool ObjectPasteboardMarker::isReference(const QString &string)
{
    return string.startsWith(marker());
}

// Cuts off the marker's length without checking for it, so callers test isReference first.
QString ObjectPasteboardMarker::identifier(const QString &reference)
{
    return reference.mid(marker().size());
}

// Works on whole lines: "a", a reference and "b" on three lines become "a" and "b" on two, with no
// blank line left between them.
QString ObjectPasteboardMarker::withoutReferences(const QString &text)
{
    QStringList kept;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!isReference(line))
            kept.append(line);
    }
    return kept.join(QLatin1Char('\n'));
}
