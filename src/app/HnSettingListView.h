#pragma once

#include "platform/RgbaColor.h"
#include "store/StoredDesign.h"

#include <QList>
#include <QWidget>

class HnSettingListViewDelegate;
class QModelIndex;
class QTreeView;
class SettingListItemDelegate;
class SettingListModel;

// The list of stored designs: a flat outline with the columns "Template Name" (edited in
// place), "Create Time", "Apply" and "Delete", newest design first. Every row acts on the
// design it shows, named by the folder it was listed from: a finished edit of the name
// (Return, Tab, a click elsewhere) writes the design's property list again under that
// folder, Apply hands the design to the delegate, Delete removes that folder and then the
// row. The store is written on the design file thread, in turn with the saves and the
// listings; a write that fails is reported with failed().
class HnSettingListView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNameColumnWidth = 200;
    static constexpr int kNameColumnMinimumWidth = 20;
    static constexpr int kTimeColumnWidth = 200;
    static constexpr int kTimeColumnMinimumWidth = 100;
    static constexpr int kButtonColumnWidth = 40;
    static constexpr int kIndentation = 8;

    explicit HnSettingListView(QWidget *parent = nullptr);

    QTreeView *outlineViewExif() const { return m_outlineViewExif; }
    // The rows, in the order shown.
    const QList<StoredDesign> &arrayRootExif() const;
    // Shows the designs in the reverse of the given order. An edit of a name that is
    // under way is finished and stored first.
    void setArrayRootExif(const QList<StoredDesign> &designs);
    // Stores the name being edited, if any, and ends the edit.
    void finishEditing();
    RgbaColor colorTextFileName() const { return m_colorTextFileName; }
    void setColorTextFileName(const RgbaColor &color);
    HnSettingListViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(HnSettingListViewDelegate *delegate) { m_delegate = delegate; }

Q_SIGNALS:
    // A rename or a deletion is on its way to the store: a listing asked for later
    // shows it.
    void storeChanged();
    void failed(const QString &message);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initValue();
    void initSubView();
    void makeOutlineView();
    void holdTimeColumnWidth(int column, int width);
    void handleButtonClicked(const QModelIndex &index);
    void handleClickGestureApply(const StoredDesign &design);
    void handleClickGestureDelete(const StoredDesign &design);
    void designDeleted(const QString &folderName, bool deleted);
    void storeName(const StoredDesign &design);

    QTreeView *m_outlineViewExif = nullptr;
    SettingListModel *m_model = nullptr;
    SettingListItemDelegate *m_itemDelegate = nullptr;
    RgbaColor m_colorTextFileName = RgbaColor::lightGray();
    HnSettingListViewDelegate *m_delegate = nullptr;
};
