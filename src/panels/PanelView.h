#pragma once

#include <QWidget>

class QScrollArea;

// The frame every inspector panel is built in: a scroll view (scrollArtBoardContainer)
// filling the panel, whose document view (viewPanelDesign) holds every label and control
// of the panel as a direct child. A panel makes its controls once, as children of the
// document, and places them all again in initSubView, which runs on every resize and
// whenever the panel calls relayout (from its model setters). Rows are placed with
// WidgetFrame frames, measured from the document's bottom-left corner with y up, from the
// top of the document downwards.
//
// The document is as wide as the scroll view's visible area (the panel less its border
// and, when the document is taller, the vertical scroll bar), so the rows never need a
// horizontal scroll bar: that width is the panel width W of the rows' tables.
class PanelView : public QWidget
{
    Q_OBJECT

public:
    struct Look
    {
        // 0: as high as the scroll view's visible area, but at least the minimum, so that
        // rows hung from the top stay within reach of the scroll bar.
        int documentHeight = 0;
        int minimumDocumentHeight = 0;
        // Black behind the panel; otherwise clear.
        bool blackBackground = true;
        // A 2-point colorDimGray border round the scroll view.
        bool borderedScrollView = true;
        bool verticalScrollBar = true;
        bool blackDocument = false;
    };

    static constexpr double kDimmedOpacity = 0.7;
    static constexpr int kBorderWidth = 2;

    QScrollArea *scrollArtBoardContainer() const { return m_scrollArtBoardContainer; }
    QWidget *viewPanelDesign() const { return m_viewPanelDesign; }
    double documentWidth() const;
    double documentHeight() const;

    // The y of a row of that height whose top lies gap points under the document's top
    // edge, or under the lower edge of the control above.
    double yFromTop(double gap, double height) const;
    double yBelow(const QWidget *above, double gap, double height) const;
    // A 17-point row at y: the title 90 points wide at the left margin, the control 75
    // points wide beside it.
    static void placeTitledRow(QWidget *title, QWidget *control, double y);
    // A 25-point block at y across the document between the margins, with its title of
    // that width on the 17-point line under it.
    void placeTitledBlock(QWidget *block, QWidget *title, double y, double titleWidth) const;

    // Enables or disables every control of the document; all but the sliders are also
    // dimmed to kDimmedOpacity while disabled.
    void enableAllControls(bool enable);

    // Fits the scroll view and the document to the panel, then runs initSubView.
    void relayout();

protected:
    PanelView(const Look &look, QWidget *parent);

    virtual void initSubView() = 0;

    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitScrollView();

    Look m_look;
    QScrollArea *m_scrollArtBoardContainer;
    QWidget *m_viewPanelDesign;
};
