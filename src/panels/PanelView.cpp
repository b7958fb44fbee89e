/*
 * Holds a panel's document widget in a scroll area and keeps both fitted to the panel. A resize or
 * a relayout call first runs fitScrollView and then the subclass's initSubView; that order matters
 * because rows are placed from the document's current size. The placing helpers work in frames
 * whose y grows upwards, and paintEvent draws only the background and the border.
 */
#include "panels/PanelView.h"

#include "controls/WidgetFrame.h"
#include "records/AppGlobals.h"

#include <QAbstractSlider>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

// The document is created without a parent; setWidget passes it to the scroll area, which then
// owns it. No layout happens here, since a subclass's initSubView cannot be reached while the base
// is being constructed.
PanelView::PanelView(const Look &look, QWidget *parent)
    : QWidget(parent),
      m_look(look),
      m_scrollArtBoardContainer(new QScrollArea(this)),
      m_viewPanelDesign(new QWidget)
{
    QScrollArea *scroll = m_scrollArtBoardContainer;
    scroll->setFrameShape(QFrame::NoFrame);
    // The document's size is set by fitScrollView, so the scroll area must not resize it.
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(look.verticalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // A new document shows its top; later layouts keep wherever the user scrolled to.
    scroll->setWidget(m_viewPanelDesign);
    // The scroll view fills its document with the window colour; a panel's is clear or black.
    m_viewPanelDesign->setAutoFillBackground(look.blackDocument);
    if (look.blackDocument) {
        QPalette palette = m_viewPanelDesign->palette();
        palette.setColor(QPalette::Window, Qt::black);
        m_viewPanelDesign->setPalette(palette);
    }
}

double PanelView::documentWidth() const
{
    return m_viewPanelDesign->width();
}

double PanelView::documentHeight() const
{
    return m_viewPanelDesign->height();
}

double PanelView::yFromTop(double gap, double height) const
{
    // In a document 500 high, a 17-point row with a gap of 10 gets y = 473, its lower edge.
    return documentHeight() - gap - height;
}

double PanelView::yBelow(const QWidget *above, double gap, double height) const
{
    // The control above must already be placed. If it lies at y = 473, a gap of 8 and a height of
    // 17 give 448.
    return WidgetFrame::frame(above).y() - gap - height;
}

void PanelView::placeTitledRow(QWidget *title, QWidget *control, double y)
{
    WidgetFrame::setFrame(title, QRectF(10, y, 90, 17));
    WidgetFrame::setFrame(control, QRectF(100, y, 75, 17));
}

void PanelView::placeTitledBlock(QWidget *block, QWidget *title, double y, double titleWidth) const
{
    // The pair takes up 42 points from y upwards. The block has the lower y, so the next row is
    // measured from the block.
    WidgetFrame::setFrame(block, QRectF(10, y, documentWidth() - 20, 25));
    WidgetFrame::setFrame(title, QRectF(10, y + 25, titleWidth, 17));
}

void PanelView::enableAllControls(bool enable)
{
    // Direct children are enough: disabling a widget, or giving it an effect, covers its own
    // children too.
    const QList<QWidget *> controls = m_viewPanelDesign->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        control->setEnabled(enable);
        if (qobject_cast<QAbstractSlider *>(control) != nullptr)
            continue;
        if (enable) {
            control->setGraphicsEffect(nullptr);
        } else {
            auto *dimming = new QGraphicsOpacityEffect(control);
            dimming->setOpacity(kDimmedOpacity);
            // The widget owns its effect and deletes the previous one, so disabling twice does not
            // dim twice.
            control->setGraphicsEffect(dimming);
        }
    }
}

void PanelView::relayout()
{
    fitScrollView();
    initSubView();
}

void PanelView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void PanelView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_look.blackBackground)
        painter.fillRect(rect(), Qt::black);
    if (m_look.borderedScrollView) {
        // A pen is centred on its path, so moving the path in by half its width keeps the whole
        // border inside the panel, on the strip fitScrollView leaves free.
        const double half = kBorderWidth / 2.0;
        painter.setPen(QPen(colorDimGray().toQColor(), kBorderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}

// Worked out from the sizes alone, so the layout holds also before the panel is shown.
void PanelView::fitScrollView()
{
    const int inset = m_look.borderedScrollView ? kBorderWidth : 0;
    QScrollArea *scroll = m_scrollArtBoardContainer;
    scroll->setGeometry(inset, inset, std::max(0, width() - 2 * inset), std::max(0, height() - 2 * inset));
    // The viewport's size as if no scroll bar were shown, so the result does not depend on whether
    // one is visible now.
    const QSize visible = scroll->maximumViewportSize();
    const int documentHeight = m_look.documentHeight > 0 ? m_look.documentHeight
                                                         : std::max(visible.height(), m_look.minimumDocumentHeight);
    const bool scrolls = m_look.verticalScrollBar && documentHeight > visible.height();
    // With no fixed height, a minimum of 600 and a visible area of 300 x 400, the document is 600
    // high and scrolls; a bar 15 wide leaves it 285 wide.
    const int documentWidth = visible.width() - (scrolls ? scroll->verticalScrollBar()->sizeHint().width() : 0);
    m_viewPanelDesign->resize(std::max(0, documentWidth), std::max(0, documentHeight));
}
