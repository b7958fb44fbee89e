/*
 * Presents a list of stored designs as a table and lets the name column be edited. Reads go from
 * data into the row's dictionary; setData writes the name back there and passes the whole design
 * on by signal, leaving storage to the receiver. The Apply and Delete columns have titles but no
 * cell text. Changes to m_designs are wrapped in reset or remove calls or followed by dataChanged,
 * which keeps attached views in step.
 */
#include "app/SettingListModel.h"

#include "platform/PropertyList.h"

#include <QColor>

const QString SettingListModel::keySettingName = QStringLiteral("SettingName");
const QString SettingListModel::keyCreateTime = QStringLiteral("CreateTime");

SettingListModel::SettingListModel(QObject *parent) : QAbstractTableModel(parent) {}

void SettingListModel::setDesigns(const QList<StoredDesign> &designs)
{
    beginResetModel();
    m_designs = designs;
    endResetModel();
}

int SettingListModel::rowOfFolder(const QString &folderName) const
{
    for (qsizetype row = 0; row < m_designs.size(); ++row) {
        if (m_designs.at(row).folderName == folderName)
            return int(row);
    }
    return -1;
}

void SettingListModel::removeFolder(const QString &folderName)
{
    // The search starts again after each removal because the rows behind move up. With folders a,
    // b, a, removing a takes row 0, then row 1, and ends at -1; an unknown folder removes nothing.
    for (int row = rowOfFolder(folderName); row >= 0; row = rowOfFolder(folderName)) {
        beginRemoveRows(QModelIndex(), row, row);
        m_designs.removeAt(row);
        endRemoveRows();
    }
}

void SettingListModel::setTextColor(const RgbaColor &color)
{
    m_textColor = color;
    // With no rows the last index would be at row -1, which is invalid, so no signal goes out.
    if (!m_designs.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::ForegroundRole});
}

int SettingListModel::rowCount(const QModelIndex &parent) const
{
    // The cells of a table have no children, so a valid parent gives no rows.
    return parent.isValid() ? 0 : int(m_designs.size());
}

int SettingListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SettingListModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid, foreign and out-of-range indexes, so the row read below lies within
    // m_designs.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const QVariantMap &dictionary = m_designs.at(index.row()).dictionary;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == ColumnTemplateName)
            return dictionary.value(keySettingName).toString();
        if (index.column() == ColumnCreateTime)
            return dictionary.value(keyCreateTime).toString();
        return QVariant();
    case Qt::ForegroundRole:
        return index.column() == ColumnTemplateName ? QColor(Qt::white) : m_textColor.toQColor();
    default:
        return QVariant();
    }
}

// The titles are the program's own column names, shown untranslated.
QVariant SettingListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case ColumnTemplateName:
        return QStringLiteral("Template Name");
    case ColumnCreateTime:
        return QStringLiteral("Create Time");
    case ColumnApply:
        return QStringLiteral("Apply");
    case ColumnDelete:
        return QStringLiteral("Delete");
    default:
        return QVariant();
    }
}

Qt::ItemFlags SettingListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Neither result includes ItemIsSelectable, so the cells can be clicked but not selected.
    if (index.column() == ColumnTemplateName)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

// An empty name is a name too: it is stored as typed.
bool SettingListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || index.column() != ColumnTemplateName
        || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    // A list copied from designs() earlier keeps the old name, since Qt's shared list detaches on
    // this access.
    StoredDesign &design = m_designs[index.row()];
    design.dictionary.insert(keySettingName, PropertyList::holdableText(value.toString()));
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    Q_EMIT nameEdited(design);
    return true;
}
