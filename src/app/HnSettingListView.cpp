/*
 * Shows stored designs in a tree view and turns name edits and button clicks into store work. The
 * model's nameEdited leads to storeName, and the delegate's buttonClicked leads to applying or
 * deleting the row's design. File work is queued on the design file pool, and outcomes the view
 * must know of come back through MainThread::runAsync. storeChanged is emitted as soon as the work
 * is queued, so it says nothing about success.
 */
#include "app/HnSettingListView.h"

#include "app/HnSettingListViewDelegate.h"
#include "app/SettingListItemDelegate.h"
#include "app/SettingListModel.h"
#include "controls/WidgetFrame.h"
#include "design/DesignFileThread.h"
#include "platform/Localization.h"
#include "platform/MainThread.h"
#include "store/TemplateStore.h"

#include <QHeaderView>
#include <QPointer>
#include <QThreadPool>
#include <QTreeView>

#include <algorithm>

HnSettingListView::HnSettingListView(QWidget *parent) : QWidget(parent)
{
    // Must come first: the tree built by initSubView is given the model and the item delegate
    // created here.
    initValue();
    initSubView();
}

void HnSettingListView::initValue()
{
    m_model = new SettingListModel(this);
    m_itemDelegate = new SettingListItemDelegate(this);
    connect(m_model, &SettingListModel::nameEdited, this, &HnSettingListView::storeName);
    connect(m_itemDelegate, &SettingListItemDelegate::buttonClicked, this, &HnSettingListView::handleButtonClicked);
}

void HnSettingListView::initSubView()
{
    // Each resize comes through here again, so the tree is built once and afterwards only its
    // frame follows the widget's size.
    if (m_outlineViewExif == nullptr)
        makeOutlineView();
    WidgetFrame::setFrame(m_outlineViewExif, QRectF(0, 0, width(), height()));
}

// A flat list: no disclosure marks, no highlight of the row clicked. Names are edited
// with a double click or the edit key.
void HnSettingListView::makeOutlineView()
{
    m_outlineViewExif = new QTreeView(this);
    m_outlineViewExif->setModel(m_model);
    m_outlineViewExif->setItemDelegate(m_itemDelegate);
    m_outlineViewExif->setRootIsDecorated(false);
    m_outlineViewExif->setItemsExpandable(false);
    m_outlineViewExif->setIndentation(kIndentation);
    m_outlineViewExif->setUniformRowHeights(true);
    m_outlineViewExif->setSelectionMode(QAbstractItemView::NoSelection);
    m_outlineViewExif->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_outlineViewExif->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QHeaderView *header = m_outlineViewExif->header();
    // Leaves the spare width to the name column, the one set to Stretch, instead of to the Delete
    // column at the end.
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    // This minimum holds for the whole header, so the larger one of the time column has to be kept
    // by holdTimeColumnWidth.
    header->setMinimumSectionSize(kNameColumnMinimumWidth);
    header->resizeSection(SettingListModel::ColumnTemplateName, kNameColumnWidth);
    header->setSectionResizeMode(SettingListModel::ColumnTemplateName, QHeaderView::Stretch);
    header->resizeSection(SettingListModel::ColumnCreateTime, kTimeColumnWidth);
    header->setSectionResizeMode(SettingListModel::ColumnCreateTime, QHeaderView::Interactive);
    for (const int column : {int(SettingListModel::ColumnApply), int(SettingListModel::ColumnDelete)}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, kButtonColumnWidth);
    }
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { holdTimeColumnWidth(column, width); });
}

void HnSettingListView::holdTimeColumnWidth(int column, int width)
{
    // Resizing here emits sectionResized again. A drag to 60 is set back to 100, and the nested
    // call sees 100, which is not below the minimum, so it ends there.
    if (column == SettingListModel::ColumnCreateTime && width < kTimeColumnMinimumWidth)
        m_outlineViewExif->header()->resizeSection(column, kTimeColumnMinimumWidth);
}

void HnSettingListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    initSubView();
}

const QList<StoredDesign> &HnSettingListView::arrayRootExif() const
{
    return m_model->designs();
}

void HnSettingListView::finishEditing()
{
    m_itemDelegate->finishEditing();
}

void HnSettingListView::setArrayRootExif(const QList<StoredDesign> &designs)
{
    // Comes before the rows are replaced, while the open editor still belongs to the design it was
    // opened on.
    finishEditing();
    QList<StoredDesign> reversed = designs;
    // Designs given as A, B, C are shown as C, B, A; the reversal works on a copy, so the caller's
    // list keeps its order.
    std::reverse(reversed.begin(), reversed.end());
    m_model->setDesigns(reversed);
}

void HnSettingListView::setColorTextFileName(const RgbaColor &color)
{
    m_colorTextFileName = color;
    m_model->setTextColor(color);
}

void HnSettingListView::handleButtonClicked(const QModelIndex &index)
{
    // value() returns a default design for a row outside the list, such as -1, where at() would
    // assert. Without a folder name neither button has anything to act on.
    const StoredDesign design = m_model->designs().value(index.row());
    if (design.folderName.isEmpty())
        return;
    if (index.column() == SettingListModel::ColumnApply)
        handleClickGestureApply(design);
    else if (index.column() == SettingListModel::ColumnDelete)
        handleClickGestureDelete(design);
}

void HnSettingListView::handleClickGestureApply(const StoredDesign &design)
{
    if (m_delegate == nullptr)
        return;
    QVariantMap dictionary = design.dictionary;
    // Replaces any "SettingId" already in the dictionary, in a copy, so the row's own design stays
    // unchanged.
    dictionary.insert(QStringLiteral("SettingId"), design.folderName);
    m_delegate->HnSettingListViewDelegateDelegateApplySetting(dictionary);
}

// A folder that is already gone still loses its row; one that is still there keeps it,
// so the list never shows a design as deleted that the next opening would show again.
void HnSettingListView::handleClickGestureDelete(const StoredDesign &design)
{
    // The task holds no plain pointer to the view: the deletion still runs if the view is
    // destroyed meanwhile, and the answer then finds a null pointer on the main thread.
    const QPointer<HnSettingListView> list(this);
    const QString folder = design.folderName;
    DesignFileThread::pool()->start([list, folder] {
        // The load is tried only after a failed delete. If it finds no design, gone is true and
        // the row goes; if it still finds one, gone is false and the user is told.
        const bool gone = TemplateStore::deleteWatermarkSetting(folder)
                          || !TemplateStore::loadWatermarkSetting(folder).has_value();
        MainThread::runAsync([list, folder, gone] {
            if (list != nullptr)
                list->designDeleted(folder, gone);
        });
    });
    Q_EMIT storeChanged();
}

// Finds the row by folder name, since rows may have moved or been replaced between the click and
// this answer.
void HnSettingListView::designDeleted(const QString &folderName, bool deleted)
{
    if (deleted)
        m_model->removeFolder(folderName);
    else
        Q_EMIT failed(Localization::text("The template could not be deleted."));
}

// Only the property list is written again; the design's texts and pictures stay as
// they are. A failed write keeps the new name in the list until the next opening.
void HnSettingListView::storeName(const StoredDesign &design)
{
    const QPointer<HnSettingListView> list(this);
    DesignFileThread::pool()->start([list, design] {
        // A successful write needs no answer, because the model already shows the new name; only a
        // failure returns to the main thread.
        if (TemplateStore::saveWatermarkSettingDictionary(design.folderName, design.dictionary))
            return;
        MainThread::runAsync([list] {
            if (list != nullptr)
                Q_EMIT list->failed(Localization::text("The new name of the template could not be stored."));
        });
    });
    Q_EMIT storeChanged();
}
