/*
 * Shows a text position as a draggable, scalable rectangle inside a square, and keeps that
 * position in a shared record as fractions of the square's sides. Layout runs from record to
 * screen: a new record or a resize sizes the square first and then turns the fractions into
 * points. User edits run the other way: a move or an edge drag changes the rectangle's frame,
 * which is divided by the square's size, stored in the record and reported to the delegate. The
 * record is never null once construction has begun, so both directions use it unchecked.
 */
#include "panels/TavWatermarkPreview.h"

#include "canvas/TavViewDragEdgeToScale.h"
#include "canvas/ViewItemHost.h"
#include "design/YUpGeometry.h"
#include "controls/ControlFont.h"
#include "controls/WidgetFrame.h"
#include "panels/PanelControls.h"
#include "panels/TavWatermarkPreviewDelegate.h"
#include "platform/Localization.h"
#include "records/AppGlobals.h"
#include "records/TavWatermarkTextProperty.h"

#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace {

constexpr double kTipsInset = 10.0;
const RgbaColor kRectangleGreen(0.0, 1.0, 0.0, 1.0);

} // namespace

TavWatermarkPreview::TavWatermarkPreview(QWidget *parent) : QWidget(parent)
{
    // The record must exist before the layout at the end reads it, and the square before the tips
    // and the rectangle, which are put inside it.
    initValue();
    makeSquare();
    makeTips();
    makeRectangle();
    initSubView();
}

TavWatermarkPreview::~TavWatermarkPreview() = default;

void TavWatermarkPreview::setTavWatermarkTextProperty(std::shared_ptr<TavWatermarkTextProperty> record)
{
    // A null record is replaced by a fresh default one, which later edits then change. Showing a
    // record does not notify the delegate.
    m_record = record ? std::move(record) : std::make_shared<TavWatermarkTextProperty>();
    initSubView();
}

// In a square of 200 points, the fractions (0.25, 0.5, 0.5, 0.1) become x 50, y 100, width 100,
// height 20.
QRectF TavWatermarkPreview::convertRectFromPercentOfviewPanelDesignToPixel(const QRectF &fractions) const
{
    const QSizeF square = m_viewPanelDesign->frame().size();
    return QRectF(fractions.x() * square.width(), fractions.y() * square.height(), fractions.width() * square.width(),
                  fractions.height() * square.height());
}

// The inverse of the conversion above. It divides by the square's sides, so both must be above
// zero; the save checks this before calling.
QRectF TavWatermarkPreview::convertRectFromPixelToPercentOfviewPanelDesign(const QRectF &points) const
{
    const QSizeF square = m_viewPanelDesign->frame().size();
    return QRectF(points.x() / square.width(), points.y() / square.height(), points.width() / square.width(),
                  points.height() / square.height());
}

bool TavWatermarkPreview::saveAllImageViewsPosition()
{
    const QSizeF square = m_viewPanelDesign->frame().size();
    // A square without area has no fractions to give; the record then keeps its last position and
    // false tells the caller not to report.
    if (!(square.width() > 0.0) || !(square.height() > 0.0))
        return false;
    m_record->setRectPositionInDesignerCanvas(
        convertRectFromPixelToPercentOfviewPanelDesign(m_tavViewDragEdgeToScaleView->frame()));
    return true;
}

void TavWatermarkPreview::restoreAllImageViewsPosition()
{
    m_tavViewDragEdgeToScaleView->setFrame(
        convertRectFromPercentOfviewPanelDesignToPixel(m_record->rectPositionInDesignerCanvas()));
}

// Nothing holds the rectangle inside the square: the square clips it, and the fractions
// then fall below 0 or above 1.
void TavWatermarkPreview::handlePanGestureImageView(ViewItem *view, GestureState state, const QPointF &scenePos)
{
    if (!m_bEditMode)
        return;
    const QPointF location = m_viewPanelDesign->convertPointFromScene(scenePos);
    const QRectF rectangle = m_tavViewDragEdgeToScaleView->frame();
    if (state == GestureState::Began) {
        // Keeps the grabbed point under the pointer. Grabbing at (50, 40) with the corner at (30,
        // 30) stores (20, 10); moving to (60, 45) then puts the corner at (40, 35).
        m_grabOffset = location - rectangle.topLeft();
    } else if (state == GestureState::Changed && view == m_tavViewDragEdgeToScaleView) {
        m_tavViewDragEdgeToScaleView->setFrame(QRectF(location - m_grabOffset, rectangle.size()));
        saveAndReport();
    }
}

void TavWatermarkPreview::tavViewDragEdgeToScaleMouseEntered(TavViewDragEdgeToScale *)
{
}

void TavWatermarkPreview::tavViewDragEdgeToScaleMouseExited(TavViewDragEdgeToScale *)
{
}

void TavWatermarkPreview::tavViewDragEdgeToScaleMouseScaling(TavViewDragEdgeToScale *)
{
    // No frame is set here: the save reads the one the rectangle has at this moment.
    saveAndReport();
}

void TavWatermarkPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    initSubView();
}

void TavWatermarkPreview::initValue()
{
    if (!m_record)
        m_record = std::make_shared<TavWatermarkTextProperty>();
    m_bEditMode = true;
}

void TavWatermarkPreview::makeSquare()
{
    m_viewPanelDesign = new ViewItem;
    m_viewPanelDesign->setMasksToBounds(true);
    m_viewPanelDesign->setLayerBackgroundColor(RgbaColor::black());
    m_viewPanelDesign->setLayerBorderColor(colorDimGray());
    m_viewPanelDesign->setLayerBorderWidth(1.0);
    m_viewPanelDesign->setLayerCornerRadius(0.0);
    m_hostPanelDesign = new ViewItemHost(m_viewPanelDesign, this);
}

void TavWatermarkPreview::makeTips()
{
    m_textFieldTips = new QGraphicsTextItem(m_viewPanelDesign);
    // With no accepted buttons, a press on the text goes on to the item beneath it.
    m_textFieldTips->setAcceptedMouseButtons(Qt::NoButton);
    m_textFieldTips->setDefaultTextColor(QColor::fromRgbF(0.2f, 0.2f, 0.2f, 1.0f));
    m_textFieldTips->setFont(ControlFont::ofSize(PanelControls::kFontSize));
    m_textFieldTips->document()->setDocumentMargin(0.0);
    QTextOption centred = m_textFieldTips->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    m_textFieldTips->document()->setDefaultTextOption(centred);
    m_textFieldTips->setPlainText(Localization::text("Wartermark preview:Drag the rectangle to move or scale text"));
}

void TavWatermarkPreview::makeRectangle()
{
    auto *rectangle = new TavViewDragEdgeToScale;
    rectangle->setLayerBackgroundColor(kRectangleGreen);
    rectangle->setWidthEdge(kHandleWidth);
    rectangle->setColorMouseIn(colorAccentPink());
    rectangle->setColorMouseOut(RgbaColor::clear());
    rectangle->setDelegate(this);
    rectangle->setBUnlockWidthHeightWhenDragEdge(true);
    rectangle->setAllowDrop(false);
    rectangle->setAllowDrag(false);
    m_viewPanelDesign->addSubview(rectangle);
    connect(rectangle, &ViewItem::panGesture, this,
            [this](ViewItem *view, GestureState state, QPointF scenePos) {
                handlePanGestureImageView(view, state, scenePos);
            });
    m_tavViewDragEdgeToScaleView = rectangle;
}

// The host widget and the square item are sized together, so the layout holds before the
// host has seen its own resize.
void TavWatermarkPreview::initSubView()
{
    const double side = squareSide();
    WidgetFrame::setFrame(m_hostPanelDesign, QRectF(kInset, kInset, side, side));
    m_viewPanelDesign->setFrame(QRectF(0, 0, side, side));
    // A side of 200 gives x 10, y 50, width 180 and height 100; below 20 the width stays at zero
    // instead of turning negative.
    const QRectF tips(kTipsInset, side / 4, std::max(0.0, side - 2 * kTipsInset), side / 2);
    m_textFieldTips->setTextWidth(tips.width());
    m_textFieldTips->setPos(YUpGeometry::itemPosition(tips, side));
    // Comes after the square is sized, because the conversion reads its frame. Points are
    // recomputed from the stored fractions, so resizing does not change the record.
    restoreAllImageViewsPosition();
}

double TavWatermarkPreview::squareSide() const
{
    // The shorter side decides, less the inset at both ends; a widget too small for the insets
    // gives zero.
    return std::max(0.0, std::min(width(), height()) - 2 * kInset);
}

void TavWatermarkPreview::saveAndReport()
{
    // The save must come first, since the delegate is handed the record itself and has to find the
    // new position in it.
    if (saveAllImageViewsPosition() && m_delegate != nullptr)
        m_delegate->tavWatermarkPreviewDelegateChanged(*m_record);
}
