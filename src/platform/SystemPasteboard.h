#pragma once

#include "platform/Pasteboard.h"

class QMimeData;

// The desktop's clipboard (QClipboard) as the general pasteboard. GUI thread only.
class SystemPasteboard : public Pasteboard
{
public:
    // The two forms of a list: the program's own and the joined plain text.
    static QMimeData *mimeDataOf(const QStringList &strings);
    // The items of clipboard data: the program's own list when it holds a readable one,
    // else its non-empty plain text as one item.
    static QStringList stringsOf(const QMimeData *data);

    bool writeStrings(const QStringList &strings) override;
    QStringList strings() const override;
};
