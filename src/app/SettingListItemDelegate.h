#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

// Draws the template list's rows without a selection highlight or focus frame, and the
// Apply and Delete columns as square buttons: one point inside the row at top and
// bottom, centred across the column, the arrow on green or the bin on the accent pink,
// both black. A button is clicked by a left press and release inside the same button.
class SettingListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit SettingListItemDelegate(QObject *parent = nullptr);

    // The button of a cell of the Apply or Delete column, in the coordinates of the cell.
    static QRect buttonRect(const QRect &cell);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    // Hands the text of an open editor to the model and closes the editor.
    void finishEditing();

Q_SIGNALS:
    void buttonClicked(const QModelIndex &index);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool eventFilter(QObject *object, QEvent *event) override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    static bool isButtonColumn(const QModelIndex &index);
    void paintButton(QPainter *painter, const QStyleOptionViewItem &option, int column) const;
    QPixmap buttonPicture(int column, int side, qreal devicePixelRatio) const;

    QPersistentModelIndex m_pressed;
    mutable QPointer<QWidget> m_editor;
    mutable QHash<QString, QPixmap> m_pictures;
};
