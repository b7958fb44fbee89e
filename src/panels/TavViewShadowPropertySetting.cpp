/*
 * Edits a shadow record through a square of direction tiles, two vertical sliders and a colour
 * well. Input is written into the shared record by selectTileAtRow, blurChanged or colorChanged,
 * and reportChange then passes it to the delegate. initSubView works the other way: it places the
 * controls and fills them from the record, at construction, on a resize and when a record is set.
 * The record is never null once initValue has run, so the handlers use it unchecked. The offset
 * slider holds only a size; the direction is read back from the signs of the record's offset.
 */
#include "panels/TavViewShadowPropertySetting.h"

#include "canvas/ViewItemHost.h"
#include "controls/ColorWell.h"
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "panels/PanelControls.h"
#include "panels/TavViewPositionSelector.h"
#include "panels/TavViewShadowPropertySettingDelegate.h"
#include "platform/Localization.h"
#include "records/AppGlobals.h"
#include "records/TavShadowProperty.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// The row of titles above the square and the controls.
constexpr double kTitleRowHeight = 20.0;
constexpr double kSelectorInset = 5.0;
constexpr double kWellSide = 20.0;
constexpr double kSliderWidth = 15.0;
// The sliders keep this height even when the square beside them is smaller.
constexpr double kSliderMinimumHeight = 50.0;
constexpr double kSliderGap = 5.0;
constexpr double kCornerRadius = 2.0;

const TavViewShadowPropertySetting::TileAddress kCentreTile{1, 1};

double component(qint64 index, double size)
{
    // Maps the indices 0, 1 and 2 to -size, 0 and size, for columns and rows alike. This is the
    // inverse of _parseRowColWithOffsize as far as the sign goes.
    return double(index - 1) * size;
}

} // namespace

TavViewShadowPropertySetting::TavViewShadowPropertySetting(QWidget *parent) : QWidget(parent)
{
    // The record must exist before initSubView, which takes colours and sizes from it.
    initValue();
    makeSquare();
    m_colorWellShadowColor = new ColorWell(this);
    m_colorWellShadowColor->setToolTip(Localization::text("Shadow: Select shadow color"));
    connect(m_colorWellShadowColor, &ColorWell::colorChanged, this,
            [this](const RgbaColor &color) { colorChanged(color); });
    m_sliderShadowOffsetValue = makeSlider(kOffsetMinimum, kOffsetMaximum, "Shadow Setting: set shadowOffsetValue");
    connect(m_sliderShadowOffsetValue, &TavSlider::triggered, this, &TavViewShadowPropertySetting::offsetSizeChanged);
    m_sliderRadiusShadowBlur = makeSlider(0.0, kBlurMaximum, "Shadow Setting: set radiusShadowBlur");
    connect(m_sliderRadiusShadowBlur, &TavSlider::triggered, this, &TavViewShadowPropertySetting::blurChanged);
    m_textFieldTavViewPositionSelectorTitle = makeTitle("Shadow Orientation");
    m_textFieldShadowColorTitle = makeTitle("Shadow Color");
    m_textFieldShadowOffsetValueTitle = makeTitle("Shadow Offset");
    m_textFieldRadiusShadowBlurTitle = makeTitle("Shadow Blur");
    // Comes last because the layout dereferences every control made above.
    initSubView();
}

TavViewShadowPropertySetting::~TavViewShadowPropertySetting() = default;

void TavViewShadowPropertySetting::setTavShadowProperty(std::shared_ptr<TavShadowProperty> record)
{
    m_tavShadowProperty = record ? std::move(record) : std::make_shared<TavShadowProperty>();
    initSubView();
    const TileAddress tile = _parseRowColWithOffsize(m_tavShadowProperty->sizeShadowOffset());
    // The selector allows several selected tiles at once, so the old one has to be cleared before
    // the new one is set.
    m_tavViewPositionSelector->unSelectAll();
    m_tavViewPositionSelector->selectAtRow(tile.row, tile.col, true);
    showOffsetSize(!(tile == kCentreTile));
}

TavViewShadowPropertySetting::TileAddress TavViewShadowPropertySetting::_parseRowColWithOffsize(const QSizeF &offset)
{
    const auto index = [](double value) -> qint64 {
        if (value > 0.0)
            return 2;
        return value == 0.0 ? 1 : 0;
    };
    // The height picks the row and the width the column: an offset of (3, -3) gives row 0 and
    // column 2, and (0, 0) the centre.
    return TileAddress{index(offset.height()), index(offset.width())};
}

void TavViewShadowPropertySetting::selectTileAtRow(qint64 row, qint64 col)
{
    // Both axes take the slider's size, so row 2 and column 0 at size 3 write the offset (-3, 3).
    // The slider is read even while it is hidden, which gives the first direction chosen after the
    // centre its size.
    const double size = m_sliderShadowOffsetValue->doubleValue();
    m_tavShadowProperty->setSizeShadowOffset(QSizeF(component(col, size), component(row, size)));
    showOffsetSize(!(TileAddress{row, col} == kCentreTile));
}

void TavViewShadowPropertySetting::didSelectTileAtRow(qint64 row, qint64 col)
{
    selectTileAtRow(row, col);
    reportChange();
}

void TavViewShadowPropertySetting::TavViewPositionSelectorDelegateSubviewClicked(TavViewPositionSelector *,
                                                                               TavViewMouseLighted *, qint64 row,
                                                                               qint64 col)
{
    // The selector only reports the click; showing the new choice is this panel's task, done
    // before the delegate hears of the change.
    m_tavViewPositionSelector->unSelectAll();
    m_tavViewPositionSelector->selectAtRow(row, col, true);
    didSelectTileAtRow(row, col);
}

void TavViewShadowPropertySetting::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    initSubView();
}

void TavViewShadowPropertySetting::initValue()
{
    // A record that is already there is kept.
    if (!m_tavShadowProperty)
        m_tavShadowProperty = std::make_shared<TavShadowProperty>();
    m_marginPanel = 0.0;
}

void TavViewShadowPropertySetting::makeSquare()
{
    m_viewPanelDesign = new ViewItem;
    m_hostPanelDesign = new ViewItemHost(m_viewPanelDesign, this);
    m_tavViewPositionSelector = new TavViewPositionSelector;
    m_tavViewPositionSelector->setDelegate(this);
    m_tavViewPositionSelector->setToolTip(Localization::text("Shadow: Select shadow offset orientation"));
    m_viewPanelDesign->addSubview(m_tavViewPositionSelector);
}

TavSlider *TavViewShadowPropertySetting::makeSlider(double minimum, double maximum, const char *tooltipEnglish)
{
    TavSlider *slider = PanelControls::slider(this, minimum, maximum, true, tooltipEnglish);
    slider->setOrientation(Qt::Vertical);
    return slider;
}

QLabel *TavViewShadowPropertySetting::makeTitle(const char *english)
{
    QLabel *title = PanelControls::valueLabel(this, Qt::AlignHCenter);
    title->setText(Localization::text(english));
    return title;
}

void TavViewShadowPropertySetting::initSubView()
{
    const double m = m_marginPanel;
    // The largest square that leaves room for the margins and the title row: a panel 200 wide and
    // 73 high with no margin gives a side of 53.
    const double side = std::max(0.0, std::min(width(), height()) - 2 * m - kTitleRowHeight);

    WidgetFrame::setFrame(m_hostPanelDesign, QRectF(m, m, side, side));
    m_viewPanelDesign->setFrame(QRectF(0, 0, side, side));
    m_viewPanelDesign->setMasksToBounds(true);
    m_viewPanelDesign->setLayerBorderColor(colorDimGray());
    m_viewPanelDesign->setLayerBorderWidth(1.0);
    m_viewPanelDesign->setLayerCornerRadius(kCornerRadius);
    m_viewPanelDesign->setLayerBackgroundColor(RgbaColor::white());

    TavViewPositionSelector *selector = m_tavViewPositionSelector;
    // Each of these setters makes the selector lay itself out again with the frame it has at that
    // moment.
    selector->setMarginPanel(0.0);
    selector->setWidthGridGap(1.0);
    selector->setColorGrid(RgbaColor::black());
    selector->setColorTile(RgbaColor::black());
    selector->setBEnableChangeColorWhenMouseInOut(false);
    const double selectorSide = std::max(0.0, side - 2 * kSelectorInset);
    selector->setFrame(QRectF(kSelectorInset, kSelectorInset, selectorSide, selectorSide));
    selector->setMasksToBounds(true);
    selector->setLayerBorderColor(m_tavShadowProperty->colorFrame());
    selector->setLayerBorderWidth(1.0);
    selector->setLayerCornerRadius(kCornerRadius);

    // Centred in an imagined second square to the right of the first. With side 53 and no margin
    // the well starts at x 69.5 and ends at 89.5.
    const QRectF well(m + side + (side - kWellSide) / 2, m + (side - kWellSide) / 2, kWellSide, kWellSide);
    WidgetFrame::setFrame(m_colorWellShadowColor, well);
    m_colorWellShadowColor->setColor(m_tavShadowProperty->colorShadow());

    const double sliderHeight = std::max(kSliderMinimumHeight, side);
    // Each slider is placed from the right edge of the control before it, so moving one moves
    // those after it: with side 53, this one starts at 108.5 and the blur slider at 147.5.
    const QRectF offset(well.right() + (side - kSliderWidth) / 2, m, kSliderWidth, sliderHeight);
    WidgetFrame::setFrame(m_sliderShadowOffsetValue, offset);
    const double width = m_tavShadowProperty->sizeShadowOffset().width();
    // The size comes from the width alone, without its sign: an offset of (-3, 0) shows 3.
    m_sliderShadowOffsetValue->setDoubleValue(width == 0.0 ? kOffsetWithoutWidth : std::abs(width));
    const QRectF blur(offset.right() + kSliderGap + (side - kSliderWidth) / 2, m, kSliderWidth, sliderHeight);
    WidgetFrame::setFrame(m_sliderRadiusShadowBlur, blur);
    m_sliderRadiusShadowBlur->setDoubleValue(m_tavShadowProperty->radiusShadowBlur());

    const double titleWidth = std::max(0.0, side - 2 * kSelectorInset);
    WidgetFrame::setFrame(m_textFieldTavViewPositionSelectorTitle,
                          QRectF(m + kSelectorInset, m + side - kSelectorInset, titleWidth, kTitleRowHeight));
    placeTitleOver(m_textFieldShadowColorTitle, well, side);
    placeTitleOver(m_textFieldShadowOffsetValueTitle, offset, side);
    placeTitleOver(m_textFieldRadiusShadowBlurTitle, blur, side);
}

// Centred on the control, in the row of titles.
void TavViewShadowPropertySetting::placeTitleOver(QLabel *title, const QRectF &under, double side)
{
    // As wide as the title under the square, not as the control, since a slider is far too narrow
    // for its text.
    const double titleWidth = std::max(0.0, side - 2 * kSelectorInset);
    WidgetFrame::setFrame(title, QRectF(under.center().x() - titleWidth / 2, m_marginPanel + side - kSelectorInset,
                                        titleWidth, kTitleRowHeight));
}

void TavViewShadowPropertySetting::showOffsetSize(bool shown)
{
    m_sliderShadowOffsetValue->setVisible(shown);
    m_textFieldShadowOffsetValueTitle->setVisible(shown);
}

// Only the size changes: the direction, and so the selected tile, stay.
void TavViewShadowPropertySetting::offsetSizeChanged(double)
{
    // The argument is not needed, because selectTileAtRow reads the slider itself. With the record
    // at (0, -1) and the slider moved to 3, the tile is row 0, column 1 and the new offset (0,
    // -3).
    const TileAddress tile = _parseRowColWithOffsize(m_tavShadowProperty->sizeShadowOffset());
    didSelectTileAtRow(tile.row, tile.col);
}

void TavViewShadowPropertySetting::blurChanged(double value)
{
    m_tavShadowProperty->setRadiusShadowBlur(value);
    reportChange();
}

void TavViewShadowPropertySetting::colorChanged(const RgbaColor &color)
{
    m_tavShadowProperty->setColorShadow(color);
    reportChange();
}

void TavViewShadowPropertySetting::reportChange()
{
    // The delegate gets the record itself and not a copy, so it can tell by the address whose
    // shadow changed.
    if (m_delegate != nullptr)
        m_delegate->TavViewShadowPropertySettingShadowPropertyChanged(this, *m_tavShadowProperty);
}
