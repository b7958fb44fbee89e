#pragma once

#include <QString>

// User-visible texts are looked up with the English text as the key. Numbers are
// put in afterwards with QString::arg, never through a translated format string.
class Localization
{
public:
    static QString text(const char *english);
    static QString text(const QString &english);
};
