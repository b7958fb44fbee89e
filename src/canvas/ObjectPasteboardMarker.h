#pragma once

#include <QString>

// Copied canvas objects reach the clipboard as their identifier behind a marker text.
// Such a reference names an object of the program; it is never text to paste. Only a
// string that begins with the marker is a reference: text that merely contains it is
// text.
class ObjectPasteboardMarker
{
public:
    static QString marker();
    // The reference to the object with that identifier.
    static QString reference(const QString &identifier);
    // The string is a reference: it begins with the marker.
    static bool isReference(const QString &string);
    // The identifier a reference names: the string without the marker.
    static QString identifier(const QString &reference);
    // The text without its lines that are references.
    static QString withoutReferences(const QString &text);
};
