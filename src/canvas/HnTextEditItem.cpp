#include "canvas/HnTextEditItem.h"

#include "canvas/ObjectPasteboardMarker.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QTextCursor>

namespace {

// Focus that only leaves for a moment, to another window or a menu, comes back.
bool isPassing(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace

HnTextEditItem::HnTextEditItem(QTextDocument *document, QGraphicsItem *parent) : QGraphicsTextItem(parent)
{
    setDocument(document);
}

void HnTextEditItem::keyPressEvent(QKeyEvent *event)
{
    // Left alone, the scene offers the key to the views around the editor.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pastePlainText();
        event->accept();
    } else {
        QGraphicsTextItem::keyPressEvent(event);
    }
    reportSelectionChange();
}

void HnTextEditItem::focusInEvent(QFocusEvent *event)
{
    QGraphicsTextItem::focusInEvent(event);
    if (!isPassing(event->reason()))
        Q_EMIT editingBegan();
}

void HnTextEditItem::focusOutEvent(QFocusEvent *event)
{
    QGraphicsTextItem::focusOutEvent(event);
    if (!isPassing(event->reason()))
        Q_EMIT editingEnded();
}

void HnTextEditItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_clickCount = m_clickCounter.press(event->timestamp(), event->screenPos());
    m_pressScreenPos = event->screenPos();
    QGraphicsTextItem::mousePressEvent(event);
    reportSelectionChange();
}

void HnTextEditItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsTextItem::mouseMoveEvent(event);
    reportSelectionChange();
}

void HnTextEditItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsTextItem::mouseReleaseEvent(event);
    reportSelectionChange();
    const bool still = (event->screenPos() - m_pressScreenPos).manhattanLength() < QApplication::startDragDistance();
    if (still)
        Q_EMIT clicked(PointerClick{event->scenePos(), m_clickCount, event->modifiers()});
}

// The second press of a double click has been counted; this selects the word.
void HnTextEditItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsTextItem::mouseDoubleClickEvent(event);
    reportSelectionChange();
}

// The text's own menu would paste rich text and object references; the object offers its
// commands through its overlay instead.
void HnTextEditItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    event->accept();
}

void HnTextEditItem::pastePlainText()
{
    const QString text = ObjectPasteboardMarker::withoutReferences(QApplication::clipboard()->text());
    if (text.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
}

void HnTextEditItem::reportSelectionChange()
{
    const QTextCursor cursor = textCursor();
    if (cursor.anchor() == m_reportedAnchor && cursor.position() == m_reportedPosition)
        return;
    m_reportedAnchor = cursor.anchor();
    m_reportedPosition = cursor.position();
    Q_EMIT selectionChanged();
}
