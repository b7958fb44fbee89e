/*
 * Names the MIME type that marks the program's own list.
 */
#include "platform/Pasteboard.h"

QString Pasteboard::stringListMimeType()
{
    return QStringLiteral("application/x-orvalen-string-list");
}
