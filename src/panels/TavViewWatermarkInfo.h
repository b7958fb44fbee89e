#pragma once

#include "panels/ImageInfoPropertyId.h"
#include "panels/PanelView.h"
#include "panels/TavViewShadowPropertySettingDelegate.h"
#include "panels/TavWatermarkPreviewDelegate.h"

#include <QRectF>

#include <functional>
#include <memory>

class ColorWell;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TavSlider;
class TavViewShadowPropertySetting;
class TavViewWatermarkInfoDelegate;
class TavWatermarkPreview;
class TavWatermarkTextProperty;
class WqPopUpButton;
class WqTextFieldRoundCorner;

// The editor of one text watermark record: a column of 34 rows of titles, pop-ups, fields,
// colour wells and sliders, one group per field of the record, with the position preview and
// the shadow panel among them. The rows are made once and placed again on every layout from
// the top of a document 1300 points high; the host shows the top 1200 points and scrolls
// itself.
//
// The record is shared, not copied: the editor, its preview and its shadow panel change the
// one object in place and then report each change to the delegate by variant code. A number
// field is applied only when its editing ends with Return; its value is then corrected into
// its range, for both fields of a range pair. Text typed into the content view stays there,
// also through a new layout or a new record, until "Apply All Items" stores it.
class TavViewWatermarkInfo : public PanelView,
                             public TavWatermarkPreviewDelegate,
                             public TavViewShadowPropertySettingDelegate
{
    Q_OBJECT

public:
    static constexpr int kDocumentHeight = 1300;
    // The host's frame height.
    static constexpr int kPanelHeight = 1200;
    // The scale fields in per cent, the repeat fields in copies, the rotation fields in
    // degrees either way.
    static constexpr double kMinimumScalePercent = 10.0;
    static constexpr double kMaximumScalePercent = 1000.0;
    static constexpr double kMinimumRepeat = 1.0;
    static constexpr double kMaximumRepeat = 100.0;
    static constexpr double kRotationLimit = 360.0;

    explicit TavViewWatermarkInfo(QWidget *parent = nullptr);
    ~TavViewWatermarkInfo() override;

    const std::shared_ptr<TavWatermarkTextProperty> &tavWatermarkTextProperty() const { return m_record; }
    // Shows the record and edits it from now on; a null record hides every row.
    void setTavWatermarkTextProperty(std::shared_ptr<TavWatermarkTextProperty> record);
    TavViewWatermarkInfoDelegate *delegate() const { return m_delegate; }
    void setDelegate(TavViewWatermarkInfoDelegate *delegate) { m_delegate = delegate; }
    QWidget *viewPanel() const { return viewPanelDesign(); }

    // Hides the colour wells of random colours and the underline's pattern and colour while
    // there is no underline, and the shadow panel while the shadow is off; the rows below
    // keep their places.
    void showRelationElements();
    // Shows a position rectangle (fractions) in the four position fields, in per cent.
    void updateWatermarkRectToUI(const QRectF &rect);

    void tavWatermarkPreviewDelegateChanged(const TavWatermarkTextProperty &record) override;
    void TavViewShadowPropertySettingShadowPropertyChanged(TavViewShadowPropertySetting *panel,
                                                           const TavShadowProperty &tavShadowProperty) override;

    QLabel *textFieldTextTypeTitle() const { return m_textFieldTextTypeTitle; }
    QLabel *textFieldTextContentTitle() const { return m_textFieldTextContentTitle; }
    QLabel *textFieldOriginXTitle() const { return m_textFieldOriginXTitle; }
    QLabel *textFieldOriginYTitle() const { return m_textFieldOriginYTitle; }
    QLabel *textFieldWidthTitle() const { return m_textFieldWidthTitle; }
    QLabel *textFieldHeightTitle() const { return m_textFieldHeightTitle; }
    QLabel *textFieldFontNameTitle() const { return m_textFieldFontNameTitle; }
    QLabel *textFieldTextAlignModeTitle() const { return m_textFieldTextAlignModeTitle; }
    QLabel *textFieldFontColorTitle() const { return m_textFieldFontColorTitle; }
    QLabel *textFieldBackgroundColorTitle() const { return m_textFieldBackgroundColorTitle; }
    QLabel *textFieldTextStrokeWidthTitle() const { return m_textFieldTextStrokeWidthTitle; }
    QLabel *textFieldRandomRotateTitle() const { return m_textFieldRandomRotateTitle; }
    QLabel *textFieldRandomScaleTitle() const { return m_textFieldRandomScaleTitle; }
    QLabel *textFieldRepeatRowsColsTitle() const { return m_textFieldRepeatRowsColsTitle; }
    QLabel *textFieldTextUnderlineStyleTitle() const { return m_textFieldTextUnderlineStyleTitle; }
    WqPopUpButton *btnPopUpTextType() const { return m_btnPopUpTextType; }
    WqPopUpButton *btnPopUpFontName() const { return m_btnPopUpFontName; }
    WqPopUpButton *btnPopUpTextAlignMode() const { return m_btnPopUpTextAlignMode; }
    WqPopUpButton *btnPopUpFontColor() const { return m_btnPopUpFontColor; }
    WqPopUpButton *btnPopUpBackgroundColor() const { return m_btnPopUpBackgroundColor; }
    WqPopUpButton *btnPopUpTextUnderlineStyle() const { return m_btnPopUpTextUnderlineStyle; }
    WqPopUpButton *btnPopUpTextUnderlineStylePattern() const { return m_btnPopUpTextUnderlineStylePattern; }
    WqTextFieldRoundCorner *textFieldOriginX() const { return m_textFieldOriginX; }
    WqTextFieldRoundCorner *textFieldOriginY() const { return m_textFieldOriginY; }
    WqTextFieldRoundCorner *textFieldWidth() const { return m_textFieldWidth; }
    WqTextFieldRoundCorner *textFieldHeight() const { return m_textFieldHeight; }
    WqTextFieldRoundCorner *textFieldRandomRotateFrom() const { return m_textFieldRandomRotateFrom; }
    WqTextFieldRoundCorner *textFieldRandomRotateTo() const { return m_textFieldRandomRotateTo; }
    WqTextFieldRoundCorner *textFieldRandomScaleFrom() const { return m_textFieldRandomScaleFrom; }
    WqTextFieldRoundCorner *textFieldRandomScaleTo() const { return m_textFieldRandomScaleTo; }
    WqTextFieldRoundCorner *textFieldRepeatRows() const { return m_textFieldRepeatRows; }
    WqTextFieldRoundCorner *textFieldRepeatCols() const { return m_textFieldRepeatCols; }
    QPlainTextEdit *textFieldTextContent() const { return m_textFieldTextContent; }
    ColorWell *colorWellFontColor() const { return m_colorWellFontColor; }
    ColorWell *colorWellBackgroundColor() const { return m_colorWellBackgroundColor; }
    ColorWell *colorWellUnderline() const { return m_colorWellUnderline; }
    TavSlider *sliderStrokeWidth() const { return m_sliderStrokeWidth; }
    QCheckBox *btnUseShadow() const { return m_btnUseShadow; }
    QPushButton *btnApplyAllItems() const { return m_btnApplyAllItems; }
    TavWatermarkPreview *tavWatermarkPreview() const { return m_tavWatermarkPreview; }
    TavViewShadowPropertySetting *tavViewShadowPropertySetting() const { return m_tavViewShadowPropertySetting; }

protected:
    void initSubView() override;

private:
    void makeTitles();
    void makePopUps();
    WqPopUpButton *makePopUp(const QStringList &englishNames, ImageInfoPropertyId variantCode);
    void makeFields();
    WqTextFieldRoundCorner *makeField(const char *allowedCharacters, const char *tooltipEnglish,
                                      const std::function<void()> &apply);
    void makeTooltipForScaleFields();
    void makeContentView();
    void makeColorWells();
    ColorWell *makeColorWell(ImageInfoPropertyId variantCode);
    void makeButtons();
    void makeSubPanels();

    void placeRows();
    void showRecord();
    void showContent();

    void popUpChosen(WqPopUpButton *popUp, ImageInfoPropertyId variantCode);
    void colorChosen(ColorWell *well, ImageInfoPropertyId variantCode);
    void strokeWidthChanged(double value);
    void useShadowClicked(bool checked);
    void applyAllItemsClicked();

    void positionFieldCommitted(WqTextFieldRoundCorner *field, ImageInfoPropertyId variantCode);
    void rotationFieldCommitted(ImageInfoPropertyId variantCode);
    void scaleFieldCommitted(ImageInfoPropertyId variantCode);
    void repeatFieldCommitted(ImageInfoPropertyId variantCode);

    void report(ImageInfoPropertyId variantCode);

    std::shared_ptr<TavWatermarkTextProperty> m_record;
    TavViewWatermarkInfoDelegate *m_delegate = nullptr;
    // The content last written into the content view from a record or applied from it: the
    // view holds text the user has not applied while its text differs.
    QString m_shownContent;

    QLabel *m_textFieldTextTypeTitle = nullptr;
    QLabel *m_textFieldTextContentTitle = nullptr;
    QLabel *m_textFieldOriginXTitle = nullptr;
    QLabel *m_textFieldOriginYTitle = nullptr;
    QLabel *m_textFieldWidthTitle = nullptr;
    QLabel *m_textFieldHeightTitle = nullptr;
    QLabel *m_textFieldFontNameTitle = nullptr;
    QLabel *m_textFieldTextAlignModeTitle = nullptr;
    QLabel *m_textFieldFontColorTitle = nullptr;
    QLabel *m_textFieldBackgroundColorTitle = nullptr;
    QLabel *m_textFieldTextStrokeWidthTitle = nullptr;
    QLabel *m_textFieldRandomRotateTitle = nullptr;
    QLabel *m_textFieldRandomScaleTitle = nullptr;
    QLabel *m_textFieldRepeatRowsColsTitle = nullptr;
    QLabel *m_textFieldTextUnderlineStyleTitle = nullptr;
    WqPopUpButton *m_btnPopUpTextType = nullptr;
    WqPopUpButton *m_btnPopUpFontName = nullptr;
    WqPopUpButton *m_btnPopUpTextAlignMode = nullptr;
    WqPopUpButton *m_btnPopUpFontColor = nullptr;
    WqPopUpButton *m_btnPopUpBackgroundColor = nullptr;
    WqPopUpButton *m_btnPopUpTextUnderlineStyle = nullptr;
    WqPopUpButton *m_btnPopUpTextUnderlineStylePattern = nullptr;
    WqTextFieldRoundCorner *m_textFieldOriginX = nullptr;
    WqTextFieldRoundCorner *m_textFieldOriginY = nullptr;
    WqTextFieldRoundCorner *m_textFieldWidth = nullptr;
    WqTextFieldRoundCorner *m_textFieldHeight = nullptr;
    WqTextFieldRoundCorner *m_textFieldRandomRotateFrom = nullptr;
    WqTextFieldRoundCorner *m_textFieldRandomRotateTo = nullptr;
    WqTextFieldRoundCorner *m_textFieldRandomScaleFrom = nullptr;
    WqTextFieldRoundCorner *m_textFieldRandomScaleTo = nullptr;
    WqTextFieldRoundCorner *m_textFieldRepeatRows = nullptr;
    WqTextFieldRoundCorner *m_textFieldRepeatCols = nullptr;
    QPlainTextEdit *m_textFieldTextContent = nullptr;
    ColorWell *m_colorWellFontColor = nullptr;
    ColorWell *m_colorWellBackgroundColor = nullptr;
    ColorWell *m_colorWellUnderline = nullptr;
    TavSlider *m_sliderStrokeWidth = nullptr;
    QCheckBox *m_btnUseShadow = nullptr;
    QPushButton *m_btnApplyAllItems = nullptr;
    TavWatermarkPreview *m_tavWatermarkPreview = nullptr;
    TavViewShadowPropertySetting *m_tavViewShadowPropertySetting = nullptr;
};
