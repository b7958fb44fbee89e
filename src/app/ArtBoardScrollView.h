#pragma once

#include <QGraphicsView>
#include <QSizeF>

class ViewItem;

// The main window's middle column: a scroll view whose document view (viewPanelDesign,
// a view item filling its own scene) holds the art board. The window sets the document's
// size, the visible area times the zoom factor. Both scroll bars are always shown, so
// the visible area keeps its size whatever the zoom; touchpad gestures reach the items.
class ArtBoardScrollView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit ArtBoardScrollView(QWidget *parent = nullptr);

    ViewItem *viewPanelDesign() const { return m_viewPanelDesign; }
    // The part of the document on show, from the view's size alone (also before the
    // view is first shown).
    QSizeF visibleSize() const;
    void setDocumentSize(const QSizeF &size);
    // Puts the document's centre in the middle of the visible area.
    void scrollToCenter();

protected:
    bool viewportEvent(QEvent *event) override;

private:
    ViewItem *m_viewPanelDesign;
};
