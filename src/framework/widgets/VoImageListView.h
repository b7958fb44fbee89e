#pragma once

#include "framework/VoDataFileInfo.h"

#include <QListView>

class VoImageListModel;
class VoImageListViewDelegate;

// The list of imported files: thumbnails with their file names, in the order they were
// added, several selectable at once (Ctrl and Shift clicks, Ctrl+A). GUI thread only.
class VoImageListView : public QListView
{
    Q_OBJECT

public:
    explicit VoImageListView(QWidget *parent = nullptr);

    void setDelegate(VoImageListViewDelegate *delegate) { m_delegate = delegate; }
    // The selected items, in list order.
    VoDataFileInfoList getSelectedFiles() const;
    // Every item, in list order.
    const VoDataFileInfoList &arrayImageFileInfo() const;
    // Appends the items and shows them.
    void addFiles(const VoDataFileInfoList &items);
    // Removes exactly these items.
    void clearFiles(const VoDataFileInfoList &items);

private:
    void reportSelection();
    void reportClick(const QModelIndex &index);

    VoImageListModel *m_model;
    VoImageListViewDelegate *m_delegate = nullptr;
};
