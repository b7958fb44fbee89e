#pragma once

#include <QString>

class DragDropImageView;
class QImage;

// Told by a DragDropImageView about what was dropped on it. Non-owning: the view's creator
// sets it and keeps it alive as long as the view.
class DragDropImageViewDelegate
{
public:
    virtual ~DragDropImageViewDelegate() = default;

    // The path of a dropped file, or a dropped string.
    virtual void dropComplete(DragDropImageView *view, const QString &filePath) = 0;
    // A picture dropped as image data, without a file: the view shows it.
    virtual void dropImageComplete(DragDropImageView *view, const QImage &image) = 0;
};
