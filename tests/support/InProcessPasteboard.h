#pragma once

#include "platform/Pasteboard.h"

// A pasteboard that only the test sees; it can be told to refuse writes.
class InProcessPasteboard : public Pasteboard
{
public:
    bool writeStrings(const QStringList &strings) override;
    QStringList strings() const override { return m_strings; }

    bool refusesWrites = false;

private:
    QStringList m_strings;
};
