/*
 * Edits a text watermark record in one long form, with a preview and a shadow panel that work on
 * the same record. The make methods build the controls once, in the constructor; initSubView
 * places them and fills them from the record. An edit goes to a handler that writes the record and
 * then calls report with the id of the property changed. Typed watermark text is the exception: it
 * waits for the apply button, which hands over the whole record. A null record hides the form and
 * makes the handlers return without effect.
 */
#include "panels/TavViewWatermarkInfo.h"

#include "controls/ButtonStyle.h"
#include "controls/ColorWell.h"
#include "controls/ControlFont.h"
#include "controls/LayerBorderWidget.h"
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqPopUpButton.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "panels/FieldNumber.h"
#include "panels/PanelControls.h"
#include "panels/PanelFieldInput.h"
#include "panels/TavViewShadowPropertySetting.h"
#include "panels/TavViewWatermarkInfoDelegate.h"
#include "panels/TavWatermarkPreview.h"
#include "platform/Localization.h"
#include "records/AppGlobals.h"
#include "records/TavWatermarkTextProperty.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

constexpr double kLeft = 10.0;
// A number field starts where its title ends, at kLeft + kNumberWidth = 70.
constexpr double kSecondColumn = 70.0;
// The first field of a pair ends at 70, so this leaves 10 between the two.
constexpr double kSecondFieldOfPair = 80.0;
constexpr double kNumberWidth = 60.0;
constexpr double kLineHeight = 17.0;
constexpr double kPopUpHeight = 20.0;
constexpr double kContentHeight = 34.0;
// The shadow panel takes 20 of this for its titles, which leaves a square with a side of 53.
constexpr double kShadowPanelHeight = 73.0;
constexpr double kStrokeWidthMaximum = 5.0;

// These sets limit the characters a field takes, not their order, so text such as 1-2 is still
// possible and the handlers parse what they get. Only origins and rotations may be negative;
// rotations, scales and repeats are whole numbers.
const char *const kAllowedOrigin = "0123456789.-";
const char *const kAllowedSize = "0123456789.";
const char *const kAllowedRotation = "0123456789-";
const char *const kAllowedWholeNumber = "0123456789";

// The result goes to the base class constructor, before any member of the panel exists, so it may
// use nothing of the panel but its static constants.
PanelView::Look editorLook()
{
    PanelView::Look look;
    look.documentHeight = TavViewWatermarkInfo::kDocumentHeight;
    look.blackBackground = false;
    look.borderedScrollView = false;
    look.verticalScrollBar = false;
    look.blackDocument = true;
    return look;
}

// Read once for the whole program: the families do not change while it runs, and asking
// fontconfig for them takes a while on a system with many fonts.
const QStringList &installedFontFamilies()
{
    // Filled on the first call, which comes from makePopUps. By then the application object that
    // QFontDatabase needs is there; a static at namespace level would be filled too early.
    static const QStringList families = QFontDatabase::families();
    return families;
}

// Keeps the order of the names, which must not change: the index of a pop-up's item is later cast
// to the enumeration.
QStringList localized(const QStringList &englishNames)
{
    QStringList titles;
    titles.reserve(englishNames.size());
    for (const QString &name : englishNames)
        titles.append(Localization::text(name));
    return titles;
}

// The field's number held to the range; a number outside it is replaced in the field by
// the bound it was held to, so the field shows what is applied.
double correctedFieldValue(WqTextFieldRoundCorner *field, double minimum, double maximum)
{
    const double value = double(FieldNumber::leadingFloat(field->text()));
    const double held = std::clamp(value, minimum, maximum);
    // A number within the range leaves the text as it was typed. With bounds 1 and 20, a field
    // holding 0 is rewritten to 1, while 7 is not touched.
    if (held != value)
        field->setText(FieldNumber::text(held, 0));
    return held;
}

// Both ends of a range are read and corrected whichever was edited, so neither can carry a
// value beyond the range into the record.
std::pair<double, double> correctedPair(WqTextFieldRoundCorner *first, WqTextFieldRoundCorner *second,
                                        double minimum, double maximum)
{
    // Each number is held to the range by itself and the two are not put in order: 30 and 10
    // within bounds stay 30 and 10.
    const double firstValue = correctedFieldValue(first, minimum, maximum);
    return {firstValue, correctedFieldValue(second, minimum, maximum)};
}

} // namespace

TavViewWatermarkInfo::TavViewWatermarkInfo(QWidget *parent)
    : PanelView(editorLook(), parent), m_record(std::make_shared<TavWatermarkTextProperty>())
{
    // The panel starts with a record of its own, so there is something to show before one is set.
    // Qt's default tab order follows the order in which widgets are made, so moving these calls
    // changes it.
    makeTitles();
    makePopUps();
    makeContentView();
    makeFields();
    makeColorWells();
    makeButtons();
    makeSubPanels();
    // Comes last because a layout pass dereferences the controls made by all the steps above.
    relayout();
}

TavViewWatermarkInfo::~TavViewWatermarkInfo() = default;

void TavViewWatermarkInfo::setTavWatermarkTextProperty(std::shared_ptr<TavWatermarkTextProperty> record)
{
    // The record is shared with the caller, so edits in the form change the caller's object
    // directly. Null is allowed and hides the form at the layout.
    m_record = std::move(record);
    relayout();
}

void TavViewWatermarkInfo::showRelationElements()
{
    if (!m_record)
        return;
    // Each of these controls has a use only for certain choices made elsewhere in the form, which
    // is why the handlers of those choices call this after writing the record. Hiding one moves
    // nothing, since placeRows keeps its room.
    m_colorWellFontColor->setVisible(m_record->modeColorFont() == WatermarkColorModeUser);
    m_colorWellBackgroundColor->setVisible(m_record->modeColorBackground() == WatermarkColorModeUser);
    const bool underlined = m_record->styleUnderline() != WatermarkTextPropertyUnderlineStyleNone;
    m_btnPopUpTextUnderlineStylePattern->setVisible(underlined);
    m_colorWellUnderline->setVisible(underlined);
    m_tavViewShadowPropertySetting->setVisible(m_record->bUseShadow());
}

void TavViewWatermarkInfo::updateWatermarkRectToUI(const QRectF &rect)
{
    // The record holds fractions of the canvas and the fields show percent: 0.25 appears as 25
    // with two decimals. positionFieldCommitted divides by 100 on the way back.
    m_textFieldOriginX->setText(FieldNumber::text(rect.x() * 100, 2));
    m_textFieldOriginY->setText(FieldNumber::text(rect.y() * 100, 2));
    m_textFieldWidth->setText(FieldNumber::text(rect.width() * 100, 2));
    m_textFieldHeight->setText(FieldNumber::text(rect.height() * 100, 2));
}

void TavViewWatermarkInfo::tavWatermarkPreviewDelegateChanged(const TavWatermarkTextProperty &record)
{
    // Compared by address, so a message about a record that has been replaced meanwhile cannot
    // overwrite the fields of the current one.
    if (&record != m_record.get())
        return;
    updateWatermarkRectToUI(record.rectPositionInDesignerCanvas());
    // One id stands for the whole rectangle here, whereas an edit in a field reports only its own
    // component.
    report(ImageInfoPropertyIdPosition);
}

// The panel edits the record's own shadow in place, so the change is there already.
void TavViewWatermarkInfo::TavViewShadowPropertySettingShadowPropertyChanged(TavViewShadowPropertySetting *,
                                                                           const TavShadowProperty &tavShadowProperty)
{
    // showRecord hands the shadow panel a pointer to this record's own shadow, so the addresses
    // match only while the panel shows the current record.
    if (!m_record || &tavShadowProperty != &m_record->tavShadowProperty())
        return;
    report(ImageInfoPropertyIdShadow);
}

void TavViewWatermarkInfo::initSubView()
{
    // Without a record the document is hidden, and the methods below, which dereference the
    // record, are not reached.
    viewPanelDesign()->setVisible(m_record != nullptr);
    if (!m_record)
        return;
    placeRows();
    showRecord();
    showRelationElements();
}

void TavViewWatermarkInfo::makeTitles()
{
    QWidget *document = viewPanelDesign();
    m_textFieldTextTypeTitle = PanelControls::title(document, "Watermark Text Type");
    m_textFieldTextContentTitle = PanelControls::title(document, "WatermarkInfo Text Content");
    m_textFieldOriginXTitle = PanelControls::title(document, "OriginX of canvas(%)");
    m_textFieldOriginYTitle = PanelControls::title(document, "OriginY of canvas(%)");
    m_textFieldWidthTitle = PanelControls::title(document, "Width of canvas(%)");
    m_textFieldHeightTitle = PanelControls::title(document, "Height of canvas(%)");
    m_textFieldFontNameTitle = PanelControls::title(document, "Watermark font name");
    m_textFieldTextAlignModeTitle = PanelControls::title(document, "Text Align Mode");
    m_textFieldFontColorTitle = PanelControls::title(document, "Watermark Text Color");
    m_textFieldBackgroundColorTitle = PanelControls::title(document, "Watermark Background Color");
    m_textFieldTextStrokeWidthTitle = PanelControls::title(document, "WatermarkInfo Text Stroke Width");
    m_textFieldRandomRotateTitle = PanelControls::title(document, "Text random rotate zone");
    m_textFieldRandomScaleTitle = PanelControls::title(document, "Text random scale zone");
    m_textFieldRepeatRowsColsTitle = PanelControls::title(document, "Repeat Rows and Columns");
    m_textFieldTextUnderlineStyleTitle = PanelControls::title(document, "Text Underline Style");
}

void TavViewWatermarkInfo::makePopUps()
{
    m_btnPopUpTextType = makePopUp(TavWatermarkTextProperty::getWatermarkTextContentTypeName(),
                                   ImageInfoPropertyIdContentType);
    // Family names are not translated, and the record keeps the chosen name and not an index, so
    // this pop-up does not go through makePopUp.
    m_btnPopUpFontName = PanelControls::popUp(viewPanelDesign(), installedFontFamilies(),
                                              PanelControls::PopUpTitles::LeftWhite);
    connect(m_btnPopUpFontName, &QComboBox::activated, this,
            [this] { popUpChosen(m_btnPopUpFontName, ImageInfoPropertyIdNameFont); });
    m_btnPopUpTextAlignMode = makePopUp(TavWatermarkTextProperty::getWatermarkTextAlignModeName(),
                                        ImageInfoPropertyIdTextAlign);
    m_btnPopUpFontColor = makePopUp(TavWatermarkTextProperty::getWatermarkFontColorModeName(),
                                    ImageInfoPropertyIdModeColorFont);
    m_btnPopUpBackgroundColor = makePopUp(TavWatermarkTextProperty::getWatermarkBackgroundColorModeName(),
                                          ImageInfoPropertyIdModeColorBackground);
    m_btnPopUpTextUnderlineStyle = makePopUp(TavWatermarkTextProperty::getWatermarkTextPropertyUnderlineStyleName(),
                                             ImageInfoPropertyIdUnderlineStyle);
    m_btnPopUpTextUnderlineStylePattern = makePopUp(
        TavWatermarkTextProperty::getWatermarkTextPropertyUnderlineStylePatternName(),
        ImageInfoPropertyIdUnderlinePattern);
}

// An item's index is the value of the enumeration its list names.
WqPopUpButton *TavViewWatermarkInfo::makePopUp(const QStringList &englishNames, ImageInfoPropertyId variantCode)
{
    WqPopUpButton *popUp = PanelControls::popUp(viewPanelDesign(), localized(englishNames),
                                                PanelControls::PopUpTitles::LeftWhite);
    // QComboBox emits activated for a user's choice but not for setCurrentIndex. showRecord can
    // therefore fill the pop-ups without writing to the record or telling the delegate.
    connect(popUp, &QComboBox::activated, this, [this, popUp, variantCode] { popUpChosen(popUp, variantCode); });
    return popUp;
}

void TavViewWatermarkInfo::makeFields()
{
    m_textFieldOriginX = makeField(
        kAllowedOrigin, "Text obect setting:The originX value is the start position(percent of image' width)",
        [this] { positionFieldCommitted(m_textFieldOriginX, ImageInfoPropertyIdOriginX); });
    m_textFieldOriginY = makeField(
        kAllowedOrigin, "Text obect setting:The originY value is the start position(percent of image' height",
        [this] { positionFieldCommitted(m_textFieldOriginY, ImageInfoPropertyIdOriginY); });
    m_textFieldWidth = makeField(kAllowedSize, "Text obect setting:The width value is percent of image' width",
                                 [this] { positionFieldCommitted(m_textFieldWidth, ImageInfoPropertyIdWidth); });
    m_textFieldHeight = makeField(kAllowedSize, "Text obect setting:The height value is percent of image' height",
                                  [this] { positionFieldCommitted(m_textFieldHeight, ImageInfoPropertyIdHeight); });
    // The two fields of a range share one handler, which reads both; the id only says which of
    // them was edited.
    m_textFieldRandomRotateFrom = makeField(kAllowedRotation, "Text object setting:Random ratate text in a limit zone",
                                            [this] { rotationFieldCommitted(ImageInfoPropertyIdRotateFrom); });
    m_textFieldRandomRotateTo = makeField(kAllowedRotation, "Text object setting:Random ratate text in a limit zone",
                                          [this] { rotationFieldCommitted(ImageInfoPropertyIdRotateTo); });
    // The scale fields get no tooltip here because theirs contains a number and is put together in
    // makeTooltipForScaleFields.
    m_textFieldRandomScaleFrom = makeField(kAllowedWholeNumber, nullptr,
                                           [this] { scaleFieldCommitted(ImageInfoPropertyIdScaleMin); });
    m_textFieldRandomScaleTo = makeField(kAllowedWholeNumber, nullptr,
                                         [this] { scaleFieldCommitted(ImageInfoPropertyIdScaleMax); });
    // Must follow the creation of both scale fields, which it dereferences.
    makeTooltipForScaleFields();
    m_textFieldRepeatRows = makeField(kAllowedWholeNumber, "Repeat the text in rows",
                                      [this] { repeatFieldCommitted(ImageInfoPropertyIdGridRows); });
    m_textFieldRepeatCols = makeField(kAllowedWholeNumber, nullptr,
                                      [this] { repeatFieldCommitted(ImageInfoPropertyIdGridColumns); });
}

WqTextFieldRoundCorner *TavViewWatermarkInfo::makeField(const char *allowedCharacters, const char *tooltipEnglish,
                                                        const std::function<void()> &apply)
{
    WqTextFieldRoundCorner *field = PanelControls::field(viewPanelDesign(), tooltipEnglish);
    PanelFieldInput *input = PanelFieldInput::attachFiltered(field, QString::fromLatin1(allowedCharacters));
    // The connection stores its own copy of apply, so the temporary passed by the caller need not
    // outlive this call.
    connect(input, &PanelFieldInput::committed, this, apply);
    return field;
}

// The minimum goes in as a number of its own, so a translated text can hold no format
// that the number would be read through.
void TavViewWatermarkInfo::makeTooltipForScaleFields()
{
    const QString tooltip =
        Localization::text("Random scale text in a limit percent zone(min value is %1 percent ).You can set the "
                           "same value for both FROM and TO to keep a fixed scaling")
            .arg(FieldNumber::text(kMinimumScalePercent, 0));
    m_textFieldRandomScaleFrom->setToolTip(tooltip);
    m_textFieldRandomScaleTo->setToolTip(tooltip);
}

void TavViewWatermarkInfo::makeContentView()
{
    // No change signal is connected: typed text reaches the record only through
    // applyAllItemsClicked.
    m_textFieldTextContent = new QPlainTextEdit(viewPanelDesign());
    m_textFieldTextContent->setFrameShape(QFrame::NoFrame);
    m_textFieldTextContent->setFont(ControlFont::ofSize(PanelControls::kFontSize));
    QPalette palette = m_textFieldTextContent->palette();
    // With a transparent base the black document set in editorLook shows through, hence the white
    // text and border.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, colorWhite().toQColor());
    m_textFieldTextContent->setPalette(palette);
    new LayerBorderWidget(m_textFieldTextContent, colorWhite(), 1.0);
}

void TavViewWatermarkInfo::makeColorWells()
{
    m_colorWellFontColor = makeColorWell(ImageInfoPropertyIdColorFont);
    m_colorWellBackgroundColor = makeColorWell(ImageInfoPropertyIdColorBackground);
    m_colorWellUnderline = makeColorWell(ImageInfoPropertyIdColorUnderline);
}

ColorWell *TavViewWatermarkInfo::makeColorWell(ImageInfoPropertyId variantCode)
{
    auto *well = new ColorWell(viewPanelDesign());
    // The signal's colour is left out, since colorChosen reads it from the well.
    connect(well, &ColorWell::colorChanged, this, [this, well, variantCode] { colorChosen(well, variantCode); });
    return well;
}

void TavViewWatermarkInfo::makeButtons()
{
    QWidget *document = viewPanelDesign();
    m_sliderStrokeWidth = PanelControls::slider(document, 0.0, kStrokeWidthMaximum, true);
    connect(m_sliderStrokeWidth, &TavSlider::triggered, this, &TavViewWatermarkInfo::strokeWidthChanged);
    m_btnUseShadow = PanelControls::checkBox(document, "Setting:Use shadow");
    // The signal clicked is not emitted by setChecked, so showing a record with a shadow does not
    // count as an edit.
    connect(m_btnUseShadow, &QCheckBox::clicked, this, &TavViewWatermarkInfo::useShadowClicked);
    m_btnApplyAllItems = new QPushButton(document);
    ButtonStyle::setFlatFace(m_btnApplyAllItems, Qt::white);
    ButtonStyle::setTitle(m_btnApplyAllItems, Localization::text("Apply All Items"), Qt::black, fontBold12());
    m_btnApplyAllItems->setToolTip(Localization::text("Apply all items' value to all selected watermark"));
    connect(m_btnApplyAllItems, &QPushButton::clicked, this, &TavViewWatermarkInfo::applyAllItemsClicked);
}

void TavViewWatermarkInfo::makeSubPanels()
{
    // This panel is the delegate of both sub-panels, which is how their changes to the shared
    // record get into its own reports.
    m_tavWatermarkPreview = new TavWatermarkPreview(viewPanelDesign());
    m_tavWatermarkPreview->setDelegate(this);
    m_tavViewShadowPropertySetting = new TavViewShadowPropertySetting(viewPanelDesign());
    m_tavViewShadowPropertySetting->setDelegate(this);
}

// From the top down, each row a gap under the one above; two elements of one row share it.
void TavViewWatermarkInfo::placeRows()
{
    const double w = documentWidth();
    const double p = 0.8 * w;
    // The preview is a square as wide as the document, or as high where the height is smaller.
    const double s = std::min(documentWidth(), documentHeight());
    double bottom = documentHeight();
    // Moves the running bottom edge down and returns it as the y of the new row, with y growing
    // upwards. The first title, gap 10 and height 17, lies at the document's height less 27, and
    // the pop-up under it at less 47. Because each call moves the edge, the order of the lines
    // below is the order on the screen.
    const auto below = [&bottom](double gap, double height) {
        bottom -= gap + height;
        return bottom;
    };
    const auto place = [](QWidget *widget, double x, double y, double width, double height) {
        WidgetFrame::setFrame(widget, QRectF(x, y, width, height));
    };
    const auto placePair = [&](QWidget *left, double leftX, QWidget *right, double rightX, double gap) {
        // One call for both widgets; a second one would put the right widget a row lower.
        const double y = below(gap, kLineHeight);
        place(left, leftX, y, kNumberWidth, kLineHeight);
        place(right, rightX, y, kNumberWidth, kLineHeight);
    };

    // All rows and gaps together take 917 plus the side of the preview. The document must be at
    // least that high, so a row added here may need a larger kDocumentHeight.
    place(m_textFieldTextTypeTitle, kLeft, below(10, kLineHeight), kNumberWidth, kLineHeight);
    place(m_btnPopUpTextType, kLeft, below(0, kPopUpHeight), p, kPopUpHeight);
    place(m_textFieldTextContentTitle, kLeft, below(10, kLineHeight), 200, kLineHeight);
    place(m_textFieldTextContent, kLeft, below(0, kContentHeight), p, kContentHeight);
    placePair(m_textFieldOriginXTitle, kLeft, m_textFieldOriginX, kSecondColumn, 20);
    placePair(m_textFieldOriginYTitle, kLeft, m_textFieldOriginY, kSecondColumn, 10);
    placePair(m_textFieldWidthTitle, kLeft, m_textFieldWidth, kSecondColumn, 10);
    placePair(m_textFieldHeightTitle, kLeft, m_textFieldHeight, kSecondColumn, 10);
    place(m_tavWatermarkPreview, 0, below(10, s), s, s);
    place(m_textFieldFontNameTitle, kLeft, below(10, kLineHeight), kNumberWidth, kLineHeight);
    place(m_btnPopUpFontName, kLeft, below(0, kPopUpHeight), p, kPopUpHeight);
    place(m_textFieldTextAlignModeTitle, kLeft, below(10, kLineHeight), kNumberWidth, kLineHeight);
    place(m_btnPopUpTextAlignMode, kLeft, below(0, kPopUpHeight), p, kPopUpHeight);
    place(m_textFieldFontColorTitle, kLeft, below(10, kLineHeight), w, kLineHeight);
    place(m_btnPopUpFontColor, kLeft, below(0, kPopUpHeight), p, kPopUpHeight);
    // The room is taken whether or not the well is visible, so a change of colour mode does not
    // shift the rows below.
    place(m_colorWellFontColor, kLeft, below(10, kPopUpHeight), p, kPopUpHeight);
    place(m_textFieldBackgroundColorTitle, kLeft, below(10, kLineHeight), w, kLineHeight);
    place(m_btnPopUpBackgroundColor, kLeft, below(0, kPopUpHeight), p, kPopUpHeight);
    place(m_colorWellBackgroundColor, kLeft, below(10, kPopUpHeight), p, kPopUpHeight);
    place(m_textFieldTextStrokeWidthTitle, kLeft, below(10, kLineHeight), w - 20, kLineHeight);
    place(m_sliderStrokeWidth, kLeft, below(0, kLineHeight), p, kLineHeight);
    place(m_textFieldRandomRotateTitle, kLeft, below(10, kLineHeight), w, kLineHeight);
    placePair(m_textFieldRandomRotateFrom, kLeft, m_textFieldRandomRotateTo, kSecondFieldOfPair, 0);
    place(m_textFieldRandomScaleTitle, kLeft, below(10, kLineHeight), w, kLineHeight);
    placePair(m_textFieldRandomScaleFrom, kLeft, m_textFieldRandomScaleTo, kSecondFieldOfPair, 0);
    place(m_textFieldRepeatRowsColsTitle, kLeft, below(10, kLineHeight), w, kLineHeight);
    placePair(m_textFieldRepeatRows, kLeft, m_textFieldRepeatCols, kSecondFieldOfPair, 0);
    place(m_textFieldTextUnderlineStyleTitle, kLeft, below(10, kLineHeight), w, kLineHeight);
    place(m_btnPopUpTextUnderlineStyle, kLeft, below(0, kPopUpHeight), p, kPopUpHeight);
    place(m_btnPopUpTextUnderlineStylePattern, kLeft, below(10, kPopUpHeight), p, kPopUpHeight);
    place(m_colorWellUnderline, kLeft, below(10, kPopUpHeight), p, kPopUpHeight);
    place(m_btnUseShadow, kLeft, below(10, kLineHeight), 100, kLineHeight);
    // The setter only stores the margin, so it stands before the placing, whose resize lays the
    // panel out.
    m_tavViewShadowPropertySetting->setMarginPanel(0.0);
    place(m_tavViewShadowPropertySetting, kLeft, below(0, kShadowPanelHeight), w, kShadowPanelHeight);
    place(m_btnApplyAllItems, kLeft, below(30, kPopUpHeight), w - 20, kPopUpHeight);
}

void TavViewWatermarkInfo::showRecord()
{
    const TavWatermarkTextProperty &record = *m_record;
    // The casts to an index here and below rely on each list of names having the order of its
    // enumeration, with values counted from 0.
    m_btnPopUpTextType->setCurrentIndex(int(record.tavWatermarkTextContentType()));
    showContent();
    updateWatermarkRectToUI(record.rectPositionInDesignerCanvas());
    m_tavWatermarkPreview->setTavWatermarkTextProperty(m_record);
    // findText returns -1 for a font that is not installed, and the pop-up then shows no choice.
    // The name in the record stays as it is until the user picks another.
    m_btnPopUpFontName->setCurrentIndex(m_btnPopUpFontName->findText(record.nameFont(), Qt::MatchExactly));
    m_btnPopUpTextAlignMode->setCurrentIndex(int(record.modeTextAlign()));
    m_btnPopUpFontColor->setCurrentIndex(int(record.modeColorFont()));
    m_colorWellFontColor->setColor(record.colorFont());
    m_btnPopUpBackgroundColor->setCurrentIndex(int(record.modeColorBackground()));
    m_colorWellBackgroundColor->setColor(record.colorBackground());
    m_sliderStrokeWidth->setDoubleValue(record.strokeWidth());
    m_textFieldRandomRotateFrom->setText(FieldNumber::text(record.angleRotateRandomFrom(), 0));
    m_textFieldRandomRotateTo->setText(FieldNumber::text(record.angleRotateRandomTo(), 0));
    // The record holds ratios and the fields percent, so 0.5 appears as 50.
    m_textFieldRandomScaleFrom->setText(FieldNumber::text(record.ratioScaleRandomMin() * 100, 0));
    m_textFieldRandomScaleTo->setText(FieldNumber::text(record.ratioScaleRandomMax() * 100, 0));
    // Rows are the height of the grid size and columns its width: QSizeF(5, 2) means 2 rows and 5
    // columns.
    m_textFieldRepeatRows->setText(FieldNumber::text(record.sizeGridNumsCols().height(), 0));
    m_textFieldRepeatCols->setText(FieldNumber::text(record.sizeGridNumsCols().width(), 0));
    m_btnPopUpTextUnderlineStyle->setCurrentIndex(int(record.styleUnderline()));
    m_btnPopUpTextUnderlineStylePattern->setCurrentIndex(int(record.styleUnderlinePattern()));
    m_colorWellUnderline->setColor(record.colorUnderline());
    m_btnUseShadow->setChecked(record.bUseShadow());
    // An alias of the record's own shadow: the panel edits the record in place and keeps it
    // alive as long as it holds the shadow.
    m_tavViewShadowPropertySetting->setTavShadowProperty(
        std::shared_ptr<TavShadowProperty>(m_record, &m_record->tavShadowProperty()));
}

// Text the user typed and has not applied is kept: a new layout or a new record must not
// throw it away.
void TavViewWatermarkInfo::showContent()
{
    // Text that differs from what was last shown must come from the user. If "A" was shown and the
    // user made it "AB", a new record with "C" leaves "AB" in place; without the edit, "C" would
    // appear. At the start both are empty, so the first record's text is shown.
    if (m_textFieldTextContent->toPlainText() != m_shownContent)
        return;
    m_shownContent = m_record->watermarkContent();
    m_textFieldTextContent->setPlainText(m_shownContent);
}

void TavViewWatermarkInfo::popUpChosen(WqPopUpButton *popUp, ImageInfoPropertyId variantCode)
{
    if (!m_record)
        return;
    const int index = popUp->currentIndex();
    TavWatermarkTextProperty &record = *m_record;
    switch (variantCode) {
    case ImageInfoPropertyIdNameFont:
        // The font is the one choice stored as text; in the other cases the item's index is cast
        // to the enumeration.
        record.setNameFont(popUp->currentText());
        break;
    case ImageInfoPropertyIdContentType:
        record.setTavWatermarkTextContentType(TavWatermarkTextContentType(index));
        break;
    case ImageInfoPropertyIdTextAlign:
        record.setModeTextAlign(WatermarkTextAlignMode(index));
        break;
    case ImageInfoPropertyIdModeColorFont:
        record.setModeColorFont(WatermarkColorMode(index));
        break;
    case ImageInfoPropertyIdModeColorBackground:
        record.setModeColorBackground(WatermarkColorMode(index));
        break;
    case ImageInfoPropertyIdUnderlineStyle:
        record.setStyleUnderline(WatermarkTextPropertyUnderlineStyle(index));
        break;
    case ImageInfoPropertyIdUnderlinePattern:
        record.setStyleUnderlinePattern(WatermarkTextPropertyUnderlineStylePattern(index));
        break;
    default:
        // An id that no pop-up stands for leaves before the report, so no change is announced that
        // was not made.
        return;
    }
    report(variantCode);
    // Needed after a change of colour mode or underline style, which decides what is visible. The
    // delegate may have set another record during the report, so this reads m_record afresh and
    // checks it for null.
    showRelationElements();
}

void TavViewWatermarkInfo::colorChosen(ColorWell *well, ImageInfoPropertyId variantCode)
{
    if (!m_record)
        return;
    if (variantCode == ImageInfoPropertyIdColorFont)
        m_record->setColorFont(well->color());
    else if (variantCode == ImageInfoPropertyIdColorBackground)
        m_record->setColorBackground(well->color());
    else
        m_record->setColorUnderline(well->color());
    // The last branch above takes every id that is not the font's or the background's, so a
    // further colour well would need a branch of its own.
    report(variantCode);
    showRelationElements();
}

void TavViewWatermarkInfo::strokeWidthChanged(double value)
{
    if (!m_record)
        return;
    // Nothing is clamped here, because the slider was made with the range 0 to
    // kStrokeWidthMaximum.
    m_record->setStrokeWidth(value);
    report(ImageInfoPropertyIdStrokeWidth);
    showRelationElements();
}

void TavViewWatermarkInfo::useShadowClicked(bool checked)
{
    if (!m_record)
        return;
    // Only the flag is written. The shadow's own settings are not touched here, so they are not
    // reset by switching it off.
    m_record->setBUseShadow(checked);
    report(ImageInfoPropertyIdUseShadow);
    showRelationElements();
}

void TavViewWatermarkInfo::applyAllItemsClicked()
{
    if (!m_record)
        return;
    // Remembering the text as shown marks it as applied. Otherwise showContent would go on taking
    // it for unsaved typing and would keep it when the next record arrives.
    m_shownContent = m_textFieldTextContent->toPlainText();
    m_record->setWatermarkContent(m_shownContent);
    // This call carries no property id, unlike report: it stands for the record as a whole.
    if (m_delegate != nullptr)
        m_delegate->tavViewWatermarkInfoDelegateChanged(*m_record);
    showRelationElements();
}

// The other three components stay; the field keeps the text as typed, with no bound.
void TavViewWatermarkInfo::positionFieldCommitted(WqTextFieldRoundCorner *field, ImageInfoPropertyId variantCode)
{
    if (!m_record)
        return;
    // From percent to the record's fraction: 25 becomes 0.25.
    const double value = double(FieldNumber::leadingFloat(field->text())) / 100.0;
    QRectF rect = m_record->rectPositionInDesignerCanvas();
    switch (variantCode) {
    case ImageInfoPropertyIdOriginX:
        // moveLeft keeps the width, while setLeft would keep the right edge and change the width.
        // With x 0.1 and width 0.5, a new x of 0.3 leaves the width at 0.5, where setLeft would
        // make it 0.3.
        rect.moveLeft(value);
        break;
    case ImageInfoPropertyIdOriginY:
        rect.moveTop(value);
        break;
    case ImageInfoPropertyIdWidth:
        rect.setWidth(value);
        break;
    // Stands for the height, and takes any other id as well, so a new component needs its own
    // case.
    default:
        rect.setHeight(value);
        break;
    }
    m_record->setRectPositionInDesignerCanvas(rect);
    // Follows the write, so that the preview is given the record with the new rectangle in it.
    m_tavWatermarkPreview->setTavWatermarkTextProperty(m_record);
    report(variantCode);
}

void TavViewWatermarkInfo::rotationFieldCommitted(ImageInfoPropertyId variantCode)
{
    if (!m_record)
        return;
    // Either field's commit reads and writes both ends, since correcting the range may have
    // changed the one that was not edited. The report still names only the edited end.
    const auto [from, to] = correctedPair(m_textFieldRandomRotateFrom, m_textFieldRandomRotateTo, -kRotationLimit,
                                          kRotationLimit);
    m_record->setAngleRotateRandomFrom(from);
    m_record->setAngleRotateRandomTo(to);
    report(variantCode);
}

void TavViewWatermarkInfo::scaleFieldCommitted(ImageInfoPropertyId variantCode)
{
    if (!m_record)
        return;
    const auto [from, to] = correctedPair(m_textFieldRandomScaleFrom, m_textFieldRandomScaleTo, kMinimumScalePercent,
                                          kMaximumScalePercent);
    // The bounds are in percent and were applied before this division, so a field holding 50 is
    // stored as 0.5.
    m_record->setRatioScaleRandomMin(from / 100.0);
    m_record->setRatioScaleRandomMax(to / 100.0);
    report(variantCode);
}

void TavViewWatermarkInfo::repeatFieldCommitted(ImageInfoPropertyId variantCode)
{
    if (!m_record)
        return;
    const auto [rows, columns] = correctedPair(m_textFieldRepeatRows, m_textFieldRepeatCols, kMinimumRepeat,
                                               kMaximumRepeat);
    // The pair comes back with the rows first, but a size takes its width first, so the two change
    // places: 2 rows and 5 columns become QSizeF(5, 2).
    m_record->setSizeGridNumsCols(QSizeF(columns, rows));
    report(variantCode);
}

void TavViewWatermarkInfo::report(ImageInfoPropertyId variantCode)
{
    // Dereferences m_record without a check of its own. The callers have made sure of it, by a
    // test for null or, for the preview, by matching the record's address; a new caller must do
    // the same.
    if (m_delegate != nullptr)
        m_delegate->tavViewWatermarkInfoDelegateApplyPropertyToOthers(*m_record, variantCode);
}
