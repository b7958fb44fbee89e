#pragma once

#include "platform/RgbaColor.h"
#include "store/StoredDesign.h"

#include <QAbstractTableModel>
#include <QList>

// The rows of the template list, one stored design each, in the order shown, with the
// four columns name (editable), creation time, Apply and Delete. An edited name goes
// into the row's dictionary with every character a property list cannot hold taken
// out, and nameEdited tells who stores it.
class SettingListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ColumnTemplateName, ColumnCreateTime, ColumnApply, ColumnDelete, ColumnCount };

    static const QString keySettingName;
    static const QString keyCreateTime;

    explicit SettingListModel(QObject *parent = nullptr);

    const QList<StoredDesign> &designs() const { return m_designs; }
    void setDesigns(const QList<StoredDesign> &designs);
    // The row showing the design of that folder; -1 when none does.
    int rowOfFolder(const QString &folderName) const;
    void removeFolder(const QString &folderName);
    // The colour of the creation times; the names are always white.
    void setTextColor(const RgbaColor &color);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

Q_SIGNALS:
    void nameEdited(const StoredDesign &design);

private:
    QList<StoredDesign> m_designs;
    RgbaColor m_textColor = RgbaColor::lightGray();
};
