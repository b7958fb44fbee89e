/*
 * Answers the view from two containers that run in parallel: the items and one icon slot per row.
 * appendItems and removeItems change both inside the same begin and end calls, so a row and its
 * slot always share an index. A request for the decoration goes through iconAt, which fills the
 * slot from the item's thumbnail.
 */
#include "framework/widgets/VoImageListModel.h"

#include <QFileInfo>
#include <QPixmap>
#include <QSet>

int VoImageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant VoImageListModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid and out-of-range indexes, so the at() calls below need no check of their
    // own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const VoDataFileInfo &item = *m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QFileInfo(item.fileFullPath()).fileName();
    case Qt::ToolTipRole:
        return item.fileFullPath();
    case Qt::DecorationRole:
        return iconAt(index.row());
    case Qt::SizeHintRole:
        return m_itemSize.isValid() ? QVariant(m_itemSize) : QVariant();
    default:
        return {};
    }
}

void VoImageListModel::appendItems(const VoDataFileInfoList &items)
{
    if (items.isEmpty())
        return;
    const int first = int(m_items.size());
    // The last row is inclusive: two items added to three take rows 3 to 4. An empty list would
    // give a last row before the first, hence the early return.
    beginInsertRows(QModelIndex(), first, first + int(items.size()) - 1);
    m_items.append(items);
    m_icons.resize(m_items.size());
    endInsertRows();
}

void VoImageListModel::removeItems(const VoDataFileInfoList &items)
{
    QSet<const VoDataFileInfo *> doomed;
    for (const auto &item : items)
        doomed.insert(item.get());
    const auto isDoomed = [&](int row) { return doomed.contains(m_items.at(row).get()); };
    // Runs of neighbouring rows go at once, from the end, so the rows still to look at
    // keep their numbers.
    int last = int(m_items.size()) - 1;
    // With rows 1, 2 and 4 doomed, row 4 goes first and then 1 to 2 in one step.
    while (last >= 0) {
        if (!isDoomed(last)) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && isDoomed(first - 1))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        m_items.remove(first, last - first + 1);
        m_icons.erase(m_icons.begin() + first, m_icons.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }
}

QIcon VoImageListModel::iconAt(int row) const
{
    QIcon &icon = m_icons.at(size_t(row));
    const QImage thumbnail = m_items.at(row)->imageThumbnail();
    // While an item has no thumbnail its slot stays null and the next request tries again; a
    // filled slot is not refreshed.
    if (icon.isNull() && !thumbnail.isNull())
        icon = QIcon(QPixmap::fromImage(thumbnail));
    return icon;
}
