#include "framework/widgets/VoImageListView.h"

#include "framework/widgets/VoImageListModel.h"
#include "framework/widgets/VoImageListViewDelegate.h"

#include <algorithm>

namespace {

// Thumbnails are made up to 200 pixels a side; the column they live in is 200 wide.
constexpr int iconSide = 160;
constexpr int cellPadding = 6;

} // namespace

VoImageListView::VoImageListView(QWidget *parent)
    : QListView(parent)
    , m_model(new VoImageListModel(this))
{
    setModel(m_model);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setIconSize(QSize(iconSide, iconSide));
    // Every cell has room for a square thumbnail and a line of text. All cells are one size,
    // so the list lays out without asking each item (which would make every icon at
    // once); a size taken from one item (Qt takes the last) would squeeze landscape
    // thumbnails to a portrait's width.
    const QSize cell(iconSide + 2 * cellPadding, iconSide + fontMetrics().height() + 2 * cellPadding);
    m_model->setItemSize(cell);
    setGridSize(cell);
    setUniformItemSizes(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideMiddle);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &VoImageListView::reportSelection);
    connect(this, &QAbstractItemView::clicked, this, &VoImageListView::reportClick);
}

VoDataFileInfoList VoImageListView::getSelectedFiles() const
{
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    VoDataFileInfoList selected;
    selected.reserve(rows.size());
    for (const QModelIndex &row : rows)
        selected.append(m_model->itemAt(row.row()));
    return selected;
}

const VoDataFileInfoList &VoImageListView::arrayImageFileInfo() const
{
    return m_model->items();
}

void VoImageListView::addFiles(const VoDataFileInfoList &items)
{
    m_model->appendItems(items);
}

void VoImageListView::clearFiles(const VoDataFileInfoList &items)
{
    m_model->removeItems(items);
}

void VoImageListView::reportSelection()
{
    if (m_delegate)
        m_delegate->VoImageListViewDelegateSelectedFiles(this);
}

void VoImageListView::reportClick(const QModelIndex &index)
{
    if (m_delegate && index.isValid())
        m_delegate->VoImageListViewDelegateClicked(m_model->itemAt(index.row()));
}
