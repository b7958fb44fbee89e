#pragma once

#include <QVariantMap>

// Sends a dictionary through a property-list file in a throw-away folder, the way
// saved designs travel; fails the running test when writing or reading fails.
class PropertyListFile
{
public:
    static QVariantMap roundTrip(const QVariantMap &dict);
};
