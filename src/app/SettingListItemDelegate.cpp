/*
 * Paints and handles the cells of a table whose Apply and Delete columns act as buttons, and
 * leaves the other columns to QStyledItemDelegate. Painting and mouse handling take the button's
 * square from the same buttonRect, so the square drawn is the square that can be clicked. A click
 * spans two calls of editorEvent joined by m_pressed: the press stores the index, the release
 * compares it and emits buttonClicked. An open text editor is remembered in m_editor from
 * createEditor until destroyEditor or finishEditing, and Return, caught in eventFilter, ends the
 * edit at once through finishEditing.
 */
#include "app/SettingListItemDelegate.h"

#include "app/SettingListModel.h"
#include "controls/ImageResources.h"
#include "imaging/ImageMethods.h"
#include "records/AppGlobals.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace {

constexpr double kButtonCornerRadius = 2.0;

} // namespace

SettingListItemDelegate::SettingListItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QRect SettingListItemDelegate::buttonRect(const QRect &cell)
{
    // A cell 100 wide and 30 high at 0,0 gives a side of 28 and a button at x 36, y 1. A height of
    // 2 or less gives side 0, an empty rectangle that paintButton skips and that contains no point
    // to click.
    const int side = std::max(cell.height() - 2, 0);
    return QRect(cell.x() + (cell.width() - side) / 2, cell.y() + 1, side, side);
}

bool SettingListItemDelegate::isButtonColumn(const QModelIndex &index)
{
    return index.column() == SettingListModel::ColumnApply || index.column() == SettingListModel::ColumnDelete;
}

void SettingListItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // QStyledItemDelegate::paint builds its option through this method, so clearing the state here
    // reaches the text cells.
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
}

void SettingListItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (isButtonColumn(index))
        paintButton(painter, option, index.column());
    else
        QStyledItemDelegate::paint(painter, option, index);
}

void SettingListItemDelegate::paintButton(QPainter *painter, const QStyleOptionViewItem &option, int column) const
{
    const QRect button = buttonRect(option.rect);
    if (button.isEmpty())
        return;
    // The clip and the render hint set below would otherwise stay on the painter for whatever is
    // drawn next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath face;
    face.addRoundedRect(QRectF(button), kButtonCornerRadius, kButtonCornerRadius);
    painter->setClipPath(face);
    const QColor color = column == SettingListModel::ColumnApply ? QColor(Qt::green) : colorAccentPink().toQColor();
    painter->fillRect(button, color);
    const qreal ratio = painter->device()->devicePixelRatioF();
    painter->drawPixmap(button.topLeft(), buttonPicture(column, button.width(), ratio));
    painter->restore();
}

// Kept per column, side and pixel ratio: a list of many rows draws the same two pictures.
QPixmap SettingListItemDelegate::buttonPicture(int column, int side, qreal devicePixelRatio) const
{
    const QString name = column == SettingListModel::ColumnApply ? QStringLiteral("ArrowDown.png")
                                                                 : QStringLiteral("delete.png");
    // A side of 28 at a ratio of 1.5 needs 42 pixels; with the ratio set on the picture below,
    // those 42 pixels are drawn 28 wide again.
    const int pixels = qRound(side * devicePixelRatio);
    const QString key = name + u'@' + QString::number(pixels);
    auto found = m_pictures.constFind(key);
    if (found != m_pictures.cend())
        return *found;
    const QImage black =
        ImageMethods::imageTintedWithColor(ImageResources::imageNamed(name, QSize(pixels, pixels)), RgbaColor::black());
    QPixmap picture = QPixmap::fromImage(black);
    picture.setDevicePixelRatio(devicePixelRatio);
    m_pictures.insert(key, picture);
    return picture;
}

QWidget *SettingListItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor != nullptr) {
        QPalette white = editor->palette();
        white.setColor(QPalette::Text, Qt::white);
        editor->setPalette(white);
    }
    m_editor = editor;
    return editor;
}

void SettingListItemDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    // Another editor than the remembered one leaves m_editor alone, so a late destruction cannot
    // make a newer edit forgotten.
    if (editor == m_editor)
        m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void SettingListItemDelegate::finishEditing()
{
    if (m_editor == nullptr)
        return;
    QWidget *editor = m_editor;
    // Cleared before the signals, so a slot that leads back here finds no editor and does not
    // commit or close twice.
    m_editor = nullptr;
    // The commit comes first because closing lets the view destroy the editor that still holds the
    // text.
    Q_EMIT commitData(editor);
    Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The base ends an edit on Return through the event queue, where a listing that arrives
// first would end it already and leave the queued end an editor the view no longer has.
bool SettingListItemDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && object == m_editor) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            finishEditing();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

bool SettingListItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                          const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!isButtonColumn(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    // The second press of a double click is no new click: after a Delete it would land
    // on the next row's button, which has moved up under the pointer.
    if (event->type() == QEvent::MouseButtonDblClick) {
        m_pressed = QPersistentModelIndex();
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const bool inside = buttonRect(option.rect).contains(mouse->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress) {
        // A persistent index follows its row when rows above it are removed, and turns invalid
        // when the row itself goes or the model is reset. The release is thus matched with the row
        // that was pressed, not with its old position.
        m_pressed = inside ? QPersistentModelIndex(index) : QPersistentModelIndex();
        return inside;
    }
    const bool clicked = inside && m_pressed.isValid() && m_pressed == index;
    m_pressed = QPersistentModelIndex();
    if (clicked)
        Q_EMIT buttonClicked(index);
    return clicked;
}
