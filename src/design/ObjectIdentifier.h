#pragma once

#include <QString>

// Identifiers of canvas objects: the creation time "yyyy-MM-dd HH:mm:ss.SSSSSS" in local
// time. Saved designs name an object's files by it, so two objects made within one
// microsecond (a grid of copies, a paste of several) get consecutive microseconds:
// identifiers never repeat within a run of the program.
class ObjectIdentifier
{
public:
    static QString next();
};
