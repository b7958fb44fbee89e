#pragma once

#include <QString>
#include <QStringList>

// The general pasteboard as the canvas uses it: a list of string items, replaced as a
// whole. The program keeps the list under a MIME type of its own and, for other
// programs, as plain text with the items joined by newlines; plain text that another
// program put there reads as one item.
class Pasteboard
{
public:
    // The program's own form of the list: a JSON array of strings.
    static QString stringListMimeType();

    virtual ~Pasteboard() = default;

    // Replaces whatever the pasteboard held; false when the items did not get there.
    virtual bool writeStrings(const QStringList &strings) = 0;
    // The items, in order; none when the pasteboard holds no string.
    virtual QStringList strings() const = 0;
};
