/*
 * Keeps the last accepted strings in memory; a refused write leaves them unchanged.
 */
#include "support/InProcessPasteboard.h"

bool InProcessPasteboard::writeStrings(const QStringList &strings)
{
    if (refusesWrites)
        return false;
    m_strings = strings;
    return true;
}
