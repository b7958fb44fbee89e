/*
 * Looks up English texts in the application's translations under one fixed context; untranslated
 * texts come back unchanged.
 */
#include "platform/Localization.h"

#include <QCoreApplication>

namespace {
constexpr const char *kContext = "Orvalen";
}

QString Localization::text(const char *english)
{
    return QCoreApplication::translate(kContext, english);
}

QString Localization::text(const QString &english)
{
    return QCoreApplication::translate(kContext, english.toUtf8().constData());
}
