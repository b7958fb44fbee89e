#pragma once

#include "canvas/GestureState.h"
#include "canvas/TavViewDragEdgeToScaleDelegate.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <memory>

class QGraphicsTextItem;
class TavViewDragEdgeToScale;
class TavWatermarkPreviewDelegate;
class TavWatermarkTextProperty;
class ViewItem;
class ViewItemHost;

// The square of the text-watermark editor on which the user places the watermark: a green
// rectangle stands for the record's position rectangle (fractions of the picture, origin
// bottom-left). Dragging the rectangle moves it (in edit mode) and its eight handles resize
// it; every step writes the new fractions of the square into the record, which the editor
// shares with the preview, and tells the delegate. The rectangle is drawn from the record
// on every layout, so a new record or a new size moves it at once.
//
// The square is a view item shown through a ViewItemHost, so the handles are those of
// TavViewDragEdgeToScale.
class TavWatermarkPreview : public QWidget, public TavViewDragEdgeToScaleDelegate
{
    Q_OBJECT

public:
    // The square's inset from the preview's edges.
    static constexpr double kInset = 5.0;
    static constexpr double kHandleWidth = 2.0;

    explicit TavWatermarkPreview(QWidget *parent = nullptr);
    ~TavWatermarkPreview() override;

    // The record shown and edited: shared, not copied. A null record gives the preview a
    // record of its own with the defaults.
    const std::shared_ptr<TavWatermarkTextProperty> &tavWatermarkTextProperty() const { return m_record; }
    void setTavWatermarkTextProperty(std::shared_ptr<TavWatermarkTextProperty> record);
    TavWatermarkPreviewDelegate *delegate() const { return m_delegate; }
    void setDelegate(TavWatermarkPreviewDelegate *delegate) { m_delegate = delegate; }
    // Moving the rectangle by dragging it works only in edit mode, which is on from the start.
    bool bEditMode() const { return m_bEditMode; }

    // The square's widget, placed kInset in from the preview's lower-left corner.
    ViewItemHost *hostPanelDesign() const { return m_hostPanelDesign; }
    // The square itself; the rectangle's frame is measured in it.
    ViewItem *viewPanelDesign() const { return m_viewPanelDesign; }
    TavViewDragEdgeToScale *tavViewDragEdgeToScaleView() const { return m_tavViewDragEdgeToScaleView; }
    QGraphicsTextItem *textFieldTips() const { return m_textFieldTips; }

    QRectF convertRectFromPercentOfviewPanelDesignToPixel(const QRectF &fractions) const;
    QRectF convertRectFromPixelToPercentOfviewPanelDesign(const QRectF &points) const;
    // Writes the rectangle's frame, as fractions of the square, into the record. A square
    // without a positive side has no fractions: nothing is written and false returned.
    bool saveAllImageViewsPosition();
    // Sets the rectangle's frame from the record.
    void restoreAllImageViewsPosition();

    // The move: the action of the rectangle's own pan.
    void handlePanGestureImageView(ViewItem *view, GestureState state, const QPointF &scenePos);

    void tavViewDragEdgeToScaleMouseEntered(TavViewDragEdgeToScale *view) override;
    void tavViewDragEdgeToScaleMouseExited(TavViewDragEdgeToScale *view) override;
    void tavViewDragEdgeToScaleMouseScaling(TavViewDragEdgeToScale *view) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initValue();
    void initSubView();
    void makeSquare();
    void makeTips();
    void makeRectangle();
    double squareSide() const;
    void saveAndReport();

    ViewItemHost *m_hostPanelDesign = nullptr;
    ViewItem *m_viewPanelDesign = nullptr;
    TavViewDragEdgeToScale *m_tavViewDragEdgeToScaleView = nullptr;
    QGraphicsTextItem *m_textFieldTips = nullptr;
    bool m_bEditMode = true;
    std::shared_ptr<TavWatermarkTextProperty> m_record;
    TavWatermarkPreviewDelegate *m_delegate = nullptr;
    // The pointer's offset from the rectangle's origin, from a move's start to its end.
    QPointF m_grabOffset;
};
