#pragma once

#include <QStringList>

// Told by a WqDragDropView which files and folders were dropped on it. Non-owning: the
// view's creator sets it and keeps it alive as long as the view.
class WqDragDropViewDelegate
{
public:
    virtual ~WqDragDropViewDelegate() = default;

    // The accepted paths, in the order the drag carried them, as dropped (links not
    // resolved); never empty.
    virtual void draggedFilesWqDragDropView(const QStringList &paths) = 0;
};
