#pragma once

#include "panels/TavViewPositionSelectorDelegate.h"
#include "platform/RgbaColor.h"

#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <memory>

class ColorWell;
class QLabel;
class TavShadowProperty;
class TavSlider;
class TavViewPositionSelector;
class TavViewShadowPropertySettingDelegate;
class ViewItem;
class ViewItemHost;

// The shadow part of the text-watermark editor. A 3 by 3 position selector chooses the
// direction of the shadow's offset (the tile at row r and column c stands for the offset
// ((c - 1) × v, (r - 1) × v), the centre for no offset), a vertical slider its size v, another
// the blur radius, and a colour well the shadow colour. Every change is written into the
// shared shadow record first and then reported to the delegate.
class TavViewShadowPropertySetting : public QWidget, public TavViewPositionSelectorDelegate
{
    Q_OBJECT

public:
    // A tile of the selector: row 0 at the bottom, column 0 at the left.
    struct TileAddress
    {
        qint64 row = 0;
        qint64 col = 0;
        bool operator==(const TileAddress &other) const { return row == other.row && col == other.col; }
    };

    static constexpr double kOffsetMinimum = 1.0;
    static constexpr double kOffsetMaximum = 3.0;
    static constexpr double kBlurMaximum = 5.0;
    // The offset slider's value while the record's offset has no width.
    static constexpr double kOffsetWithoutWidth = 2.0;

    explicit TavViewShadowPropertySetting(QWidget *parent = nullptr);
    ~TavViewShadowPropertySetting() override;

    // Shows the record and keeps it, shared; showing changes nothing in it and reports
    // nothing. A null record gives the panel a record of its own with the defaults.
    const std::shared_ptr<TavShadowProperty> &tavShadowProperty() const { return m_tavShadowProperty; }
    void setTavShadowProperty(std::shared_ptr<TavShadowProperty> record);
    double marginPanel() const { return m_marginPanel; }
    // Takes effect at the next layout.
    void setMarginPanel(double margin) { m_marginPanel = margin; }
    TavViewShadowPropertySettingDelegate *delegate() const { return m_delegate; }
    void setDelegate(TavViewShadowPropertySettingDelegate *delegate) { m_delegate = delegate; }

    // The tile of an offset's direction: column 2 for a positive width, 1 for none, 0 for
    // a negative one or one that is not a number; the row likewise from the height.
    static TileAddress _parseRowColWithOffsize(const QSizeF &offset);
    // Writes the tile's offset at the offset slider's size into the record; the slider and
    // its title are hidden for the centre tile.
    void selectTileAtRow(qint64 row, qint64 col);
    // The same, then tells the delegate.
    void didSelectTileAtRow(qint64 row, qint64 col);

    void TavViewPositionSelectorDelegateSubviewClicked(TavViewPositionSelector *selector,
                                                       TavViewMouseLighted *clickedView, qint64 row,
                                                       qint64 col) override;

    ViewItemHost *hostPanelDesign() const { return m_hostPanelDesign; }
    ViewItem *viewPanelDesign() const { return m_viewPanelDesign; }
    TavViewPositionSelector *tavViewPositionSelector() const { return m_tavViewPositionSelector; }
    QLabel *textFieldTavViewPositionSelectorTitle() const { return m_textFieldTavViewPositionSelectorTitle; }
    QLabel *textFieldShadowColorTitle() const { return m_textFieldShadowColorTitle; }
    ColorWell *colorWellShadowColor() const { return m_colorWellShadowColor; }
    QLabel *textFieldShadowOffsetValueTitle() const { return m_textFieldShadowOffsetValueTitle; }
    TavSlider *sliderShadowOffsetValue() const { return m_sliderShadowOffsetValue; }
    QLabel *textFieldRadiusShadowBlurTitle() const { return m_textFieldRadiusShadowBlurTitle; }
    TavSlider *sliderRadiusShadowBlur() const { return m_sliderRadiusShadowBlur; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void initValue();
    void initSubView();
    void makeSquare();
    TavSlider *makeSlider(double minimum, double maximum, const char *tooltipEnglish);
    QLabel *makeTitle(const char *english);
    void placeTitleOver(QLabel *title, const QRectF &under, double side);
    void showOffsetSize(bool shown);
    void offsetSizeChanged(double value);
    void blurChanged(double value);
    void colorChanged(const RgbaColor &color);
    void reportChange();

    ViewItemHost *m_hostPanelDesign = nullptr;
    ViewItem *m_viewPanelDesign = nullptr;
    QLabel *m_textFieldTavViewPositionSelectorTitle = nullptr;
    TavViewPositionSelector *m_tavViewPositionSelector = nullptr;
    QLabel *m_textFieldShadowColorTitle = nullptr;
    ColorWell *m_colorWellShadowColor = nullptr;
    QLabel *m_textFieldShadowOffsetValueTitle = nullptr;
    TavSlider *m_sliderShadowOffsetValue = nullptr;
    QLabel *m_textFieldRadiusShadowBlurTitle = nullptr;
    TavSlider *m_sliderRadiusShadowBlur = nullptr;
    std::shared_ptr<TavShadowProperty> m_tavShadowProperty;
    double m_marginPanel = 0.0;
    TavViewShadowPropertySettingDelegate *m_delegate = nullptr;
};
