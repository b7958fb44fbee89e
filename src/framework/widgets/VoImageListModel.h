#pragma once

#include "framework/VoDataFileInfo.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QSize>

#include <vector>

// The items of the image list, in list order. Shows the file name, the full path as
// tooltip and the thumbnail as icon; an icon is made from the item's QImage when it is
// first shown, on the GUI thread, and kept.
class VoImageListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The size every item asks of the view; none by default.
    void setItemSize(const QSize &size) { m_itemSize = size; }

    const VoDataFileInfoList &items() const { return m_items; }
    std::shared_ptr<VoDataFileInfo> itemAt(int row) const { return m_items.at(row); }
    void appendItems(const VoDataFileInfoList &items);
    // Removes these items (the objects, not their paths); others stay in order.
    void removeItems(const VoDataFileInfoList &items);

private:
    QIcon iconAt(int row) const;

    QSize m_itemSize;
    VoDataFileInfoList m_items;
    // One per item; a null icon is made on first use.
    mutable std::vector<QIcon> m_icons;
};
