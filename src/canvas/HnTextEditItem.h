#pragma once

#include "canvas/ClickCounter.h"
#include "canvas/PointerClick.h"

#include <QGraphicsTextItem>

// The editor of a canvas object's text: a text item that shares the object's document
// and is shown, with text interaction, only while the object is edited. Taking key focus
// begins an edit and losing it ends one (not when only the window or a menu takes it for
// a moment). Ctrl+C copies the selected text with its styles and leaves the clipboard
// alone when nothing is selected; Ctrl+V inserts the clipboard's text as plain text,
// leaving out the program's own object references; undo and redo keys go on to the
// canvas, whose history is the only one. Clicks are counted into double and triple
// clicks and reported after the editor has placed the caret.
class HnTextEditItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    HnTextEditItem(QTextDocument *document, QGraphicsItem *parent);

Q_SIGNALS:
    void editingBegan();
    void editingEnded();
    void clicked(const PointerClick &click);
    void selectionChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    void pastePlainText();
    void reportSelectionChange();

    ClickCounter m_clickCounter;
    int m_clickCount = 0;
    QPoint m_pressScreenPos;
    int m_reportedAnchor = 0;
    int m_reportedPosition = 0;
};
