#pragma once

#include <QString>

// Copied canvas objects reach the clipboard as their identifier behind a marker text.
// Such a reference names an object of the program; it is never text to paste.
class ObjectPasteboardMarker
{
public:
    static QString marker();
    // The string is a reference: it begins with the marker.
    static bool isReference(const QString &string);
    // The text without its lines that are references.
    static QString withoutReferences(const QString &text);
};
