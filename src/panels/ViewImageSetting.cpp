/*
 * Keeps the export settings in one record and carries watermark and exposure edits to the selected
 * targets. The rows' controls write into the record as the user changes them; a layout goes the
 * other way, placing rows and sub-panels and then showing the record. A new selection, editor or
 * output type ends in such a layout, which also gives the editor a copy of the first target's
 * watermark record. The editor's changes return through the delegate methods and are set on the
 * targets, while exposure changes go to the preview object alone.
 */
#include "panels/ViewImageSetting.h"

#include "controls/LayerBorderWidget.h"
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqPopUpButton.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "imaging/ExportMetadata.h"
#include "panels/ExposurePreview.h"
#include "panels/FieldNumber.h"
#include "panels/OutputTarget.h"
#include "panels/PanelControls.h"
#include "panels/PanelFieldInput.h"
#include "panels/ViewExposureSetting.h"
#include "panels/WatermarkPropertyCopy.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "records/TavWatermarkTextProperty.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>

namespace {

const char *const kFolderLevelTooltip =
    "Level of coping the soure folder hierarchy into desination folder path.For example,you would like to save two "
    "images(/root/office/picoffice,/root/home/pichome) into /root/pic, 0 is meaning that all images will be saved in "
    "the same folder hierarchy(/root/pic/picoffice, /root/pic/pichome), 1 is meaning that will be added a level folder "
    "into desitinaton (/root/pic/office/picoffice, /root/pic/home/pichome),2 is meaning that will be added a level "
    "folder into desitinaton (/root/pic/root/office/picoffice, /root/pic/root/home/pichome)...";

// With no minus sign and no decimal point, what the folder level and DPI fields accept is a whole
// number of zero or more.
const QString kDigits = QStringLiteral("0123456789");

// The sub-panels' frame: the desktop's dark grey, a third of white.
const RgbaColor kSubPanelBorder(1.0 / 3, 1.0 / 3, 1.0 / 3, 1.0);
constexpr double kSubPanelBorderWidth = 1.0;
// The two sub-panels and the gaps above them take 40 + 1200 + 40 + 200 = 1480 of the document's
// 1800 points, which leaves 320 for the rows. A taller sub-panel needs a larger kDocumentHeight.
constexpr double kEditorHeight = 1200;
constexpr double kExposurePanelHeight = 200;
// Between the quality title and the editor, and between the two sub-panels.
constexpr double kSubPanelGap = 40;

PanelView::Look outputLook()
{
    PanelView::Look look;
    look.documentHeight = ViewImageSetting::kDocumentHeight;
    return look;
}

void frameAsSubPanel(QWidget *subPanel)
{
    new LayerBorderWidget(subPanel, kSubPanelBorder, kSubPanelBorderWidth);
}

// The comparison is case-sensitive: JPG and JPEG show the quality row, jpg does not.
bool offersQuality(const QString &fileExtension)
{
    return fileExtension == QLatin1String("JPG") || fileExtension == QLatin1String("JPEG");
}

} // namespace

ViewImageSetting::ViewImageSetting(QWidget *parent)
    : PanelView(outputLook(), parent),
      m_btnEmbedExif(PanelControls::checkBox(viewPanelDesign(), "Embed Origin Exif", "Embed origin EXIF into output image")),
      m_btnKeepCreateAndModifyTime(PanelControls::checkBox(viewPanelDesign(), "Keep Create Time",
                                                           "Keep the original image's creation and modification time")),
      m_textFieldKeepSouceFolderLevelTitle(PanelControls::title(viewPanelDesign(), "Folder Level", kFolderLevelTooltip)),
      m_textFieldKeepSouceFolderLevel(PanelControls::field(viewPanelDesign(), kFolderLevelTooltip)),
      m_textFieldDPITitle(PanelControls::title(viewPanelDesign(), "DPI", "Output image DPI")),
      m_textFieldDPI(PanelControls::field(viewPanelDesign(), "Output image DPI")),
      m_textFieldCopyrightTitle(PanelControls::title(viewPanelDesign(), "Copyright", "Copyright")),
      m_textFieldCopyright(PanelControls::field(viewPanelDesign(), "Output image copyright")),
      m_textFieldOutputFileTypeTitle(PanelControls::title(viewPanelDesign(), "Output Type")),
      m_btnPopUpOutputFileType(PanelControls::popUp(viewPanelDesign(), ImageSetting::getFileExtentionNameList(),
                                                    PanelControls::PopUpTitles::CentredFirstGrey)),
      m_textFieldImageQualityTitle(PanelControls::valueLabel(viewPanelDesign(), Qt::AlignHCenter)),
      m_sliderWidthImageQuality(PanelControls::slider(viewPanelDesign(), 0.0, 1.0, true, "Adjust image quality")),
      m_viewExposureSetting(new ViewExposureSetting(viewPanelDesign())),
      m_exposurePreview(new ExposurePreview(this))
{
    // The placeholder appears while a field is empty, which is also how showPercentValueText
    // presents a DPI of 0.
    m_textFieldDPI->setPlaceholderText(Localization::text("Origin"));
    m_textFieldCopyright->setPlaceholderText(Localization::text("Origin"));
    m_viewExposureSetting->setDelegate(this);
    frameAsSubPanel(m_viewExposureSetting);

    // A check box emits clicked for the user's clicks but not for setChecked, so
    // showPercentValueText can set the boxes without writing back into the record.
    connect(m_btnEmbedExif, &QCheckBox::clicked, this, [this](bool checked) { m_imageSetting.setBSaveExif(checked); });
    connect(m_btnKeepCreateAndModifyTime, &QCheckBox::clicked, this,
            [this](bool checked) { m_imageSetting.setBKeepCreateAndModifyTime(checked); });
    connect(m_btnPopUpOutputFileType, &WqPopUpButton::activated, this, &ViewImageSetting::outputTypeChosen);
    connect(m_sliderWidthImageQuality, &TavSlider::triggered, this, &ViewImageSetting::qualityChanged);

    using Commit = PanelFieldInput::Commit;
    // These fields commit on every change, so their handlers see half-typed numbers: typing 300
    // can deliver 3, then 30, then 300.
    connect(PanelFieldInput::attachFiltered(m_textFieldKeepSouceFolderLevel, kDigits, Commit::OnReturnAndEveryChange),
            &PanelFieldInput::committed, this, &ViewImageSetting::folderLevelCommitted);
    connect(PanelFieldInput::attachFiltered(m_textFieldDPI, kDigits, Commit::OnReturnAndEveryChange),
            &PanelFieldInput::committed, this, &ViewImageSetting::dpiCommitted);
    connect(PanelFieldInput::attach(m_textFieldCopyright, Commit::OnReturnAndEveryChange), &PanelFieldInput::committed,
            this, [this] { m_imageSetting.setCopyright(m_textFieldCopyright->text()); });
    relayout();
}

// The list holds plain pointers and owns nothing, so a target must stay alive for as long as it is
// listed here. With an empty list the layout hands the editor no record, and the editor keeps what
// it last showed.
void ViewImageSetting::setArrayObjects(const QList<OutputTarget *> &arrayObjects)
{
    m_arrayObjects = arrayObjects;
    m_exposurePreview->setTargets(arrayObjects);
    relayout();
}

void ViewImageSetting::setViewWatermarkPropertySetting(QWidget *editor, WatermarkRecordReceiver showRecord)
{
    // The QPointer turns null if the old editor was destroyed elsewhere, and deleting null does
    // nothing. The editor passed in must not be the one already held, since that one is deleted
    // first. The receiver is replaced along with it, so no later layout calls the one that served
    // the old editor.
    delete m_viewWatermarkPropertySetting;
    m_viewWatermarkPropertySetting = editor;
    m_showWatermarkRecord = std::move(showRecord);
    if (editor != nullptr) {
        editor->setParent(viewPanelDesign());
        frameAsSubPanel(editor);
        // Giving a widget a new parent hides it, so it has to be shown again.
        editor->show();
    }
    relayout();
}

void ViewImageSetting::showPercentValueText()
{
    m_textFieldKeepSouceFolderLevel->setText(QString::number(m_imageSetting.keepSouceFolderLevel()));
    m_btnEmbedExif->setChecked(m_imageSetting.bSaveExif());
    m_btnKeepCreateAndModifyTime->setChecked(m_imageSetting.bKeepCreateAndModifyTime());
    m_sliderWidthImageQuality->setDoubleValue(m_imageSetting.imageQuality());
    showQualityTitle(m_imageSetting.imageQuality());
    m_textFieldDPI->setText(m_imageSetting.dpi() > 0 ? FieldNumber::text(m_imageSetting.dpi(), 0) : QString());
    m_textFieldCopyright->setText(m_imageSetting.copyright());
    // The record's extension has to match an entry exactly, capitals included. The quality row
    // then follows the entry the pop-up really shows, not the record.
    m_btnPopUpOutputFileType->setCurrentIndex(
        m_btnPopUpOutputFileType->findText(m_imageSetting.fileExtension(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    const bool quality = offersQuality(m_btnPopUpOutputFileType->currentText());
    m_sliderWidthImageQuality->setVisible(quality);
    m_textFieldImageQualityTitle->setVisible(quality);

    // Both tests are needed: first() requires a non-empty list, and calling an empty std::function
    // throws.
    if (!m_arrayObjects.isEmpty() && m_showWatermarkRecord)
        m_showWatermarkRecord(m_arrayObjects.first()->canvasWatermarkProperty().copy());
}

void ViewImageSetting::tavViewWatermarkInfoDelegateApplyPropertyToOthers(const TavWatermarkTextProperty &record,
                                                                         ImageInfoPropertyId variantCode)
{
    // The code selects a function that copies a single field. Each target's other watermark fields
    // therefore keep their own values, unlike in tavViewWatermarkInfoDelegateChanged, which
    // replaces the whole record.
    const WatermarkPropertyCopy::FieldCopy copyField = WatermarkPropertyCopy::fieldCopy(variantCode);
    if (copyField == nullptr)
        return;
    // A canvas told of its record may have the selection changed meanwhile.
    const QList<OutputTarget *> targets = m_arrayObjects;
    for (OutputTarget *target : targets) {
        // The field is copied into a local record and the whole record is set back, so the change
        // passes through the target's setter.
        TavWatermarkTextProperty changed = target->canvasWatermarkProperty();
        copyField(record, changed);
        target->setCanvasWatermarkProperty(changed);
    }
}

void ViewImageSetting::tavViewWatermarkInfoDelegateChanged(const TavWatermarkTextProperty &record)
{
    // Looping over a local list keeps the iteration valid if a setter leads back to
    // setArrayObjects, which replaces m_arrayObjects.
    const QList<OutputTarget *> targets = m_arrayObjects;
    for (OutputTarget *target : targets)
        target->setCanvasWatermarkProperty(record.copy());
}

void ViewImageSetting::viewExposureSettingDelegateValueChanged(ViewExposureSetting *panel)
{
    qCDebug(lcOrvalen) << "viewExposureSettingDelegateValueChanged";
    // Only the settings are passed, because setArrayObjects has already given the preview its
    // targets. The export settings are not touched.
    m_exposurePreview->showExposure(panel->exposureSetting());
}

void ViewImageSetting::initSubView()
{
    // The order matters: the sub-panels hang from the quality title, which placeRows has to frame
    // first.
    placeRows();
    placeSubPanels();
    showPercentValueText();
}

void ViewImageSetting::placeRows()
{
    const double w = documentWidth();
    WidgetFrame::setFrame(m_btnEmbedExif, QRectF(10, yFromTop(15, 20), w - 20, 20));
    WidgetFrame::setFrame(m_btnKeepCreateAndModifyTime, QRectF(10, yBelow(m_btnEmbedExif, 10, 20), w - 20, 20));
    const QWidget *above = m_btnKeepCreateAndModifyTime;
    const std::pair<QLabel *, QWidget *> rows[] = {
        {m_textFieldKeepSouceFolderLevelTitle, m_textFieldKeepSouceFolderLevel},
        {m_textFieldDPITitle, m_textFieldDPI},
        {m_textFieldCopyrightTitle, m_textFieldCopyright},
        {m_textFieldOutputFileTypeTitle, m_btnPopUpOutputFileType},
    };
    // The table's order is the order on screen. Each row hangs 10 points below the previous row's
    // title, and the first one below the second check box.
    for (const auto &[title, control] : rows) {
        const double y = yBelow(above, 10, 17);
        placeTitledRow(title, control, y);
        above = title;
    }
    placeTitledBlock(m_sliderWidthImageQuality, m_textFieldImageQualityTitle, yBelow(m_btnPopUpOutputFileType, 40, 25),
                     w - 20);
}

// The places hold whether or not the quality row shows.
void ViewImageSetting::placeSubPanels()
{
    const double w = documentWidth();
    // The y axis points up, so the exposure panel, which sits under the editor, gets the smaller
    // y. With the editor at 300 it starts at 300 - 40 - 200 = 60 and ends at 260, one gap below
    // the editor. Without an editor the same room stays empty.
    const QRectF editor(10, yBelow(m_textFieldImageQualityTitle, kSubPanelGap, kEditorHeight), w - 20, kEditorHeight);
    if (m_viewWatermarkPropertySetting != nullptr)
        WidgetFrame::setFrame(m_viewWatermarkPropertySetting, editor);
    WidgetFrame::setFrame(m_viewExposureSetting, QRectF(10, editor.y() - kSubPanelGap - kExposurePanelHeight, w - 20,
                                                         kExposurePanelHeight));
}

// Choosing the type already chosen lays out again all the same.
void ViewImageSetting::outputTypeChosen(int index)
{
    // The layout that follows ends in showPercentValueText, which shows or hides the quality row
    // for the new type.
    m_imageSetting.setFileExtension(m_btnPopUpOutputFileType->itemText(index));
    relayout();
}

void ViewImageSetting::qualityChanged(double value)
{
    showQualityTitle(value);
    m_imageSetting.setImageQuality(value);
}

void ViewImageSetting::folderLevelCommitted()
{
    const qint64 typed = FieldNumber::leadingInteger(m_textFieldKeepSouceFolderLevel->text());
    const qint64 level = std::clamp<qint64>(typed, 0, kMostFolderLevels);
    m_imageSetting.setKeepSouceFolderLevel(level);
    // The text is rewritten only when the limit changed the number, so ordinary typing is left
    // alone at each commit. Typing 5000 stores 2048 and shows 2048; typing 12 stores 12 and leaves
    // the field as it is.
    if (level != typed)
        m_textFieldKeepSouceFolderLevel->setText(QString::number(level));
}

void ViewImageSetting::dpiCommitted()
{
    const double typed = FieldNumber::leadingDouble(m_textFieldDPI->text());
    // In range, clamp returns the very same value, so the exact comparison below is true only for
    // a limited DPI.
    const double dpi = std::clamp(typed, 0.0, double(ExportMetadata::maxDpi));
    m_imageSetting.setDpi(dpi);
    if (dpi != typed)
        m_textFieldDPI->setText(FieldNumber::text(dpi, 0));
}

void ViewImageSetting::showQualityTitle(double quality)
{
    // The two-argument arg fills both places in one pass, so a percent sign in the translated word
    // is not taken for a placeholder. The last % has no digit after it and stays as text: 0.8 ends
    // in 80%.
    m_textFieldImageQualityTitle->setText(
        QStringLiteral("%1 %2%").arg(Localization::text("Quality"), FieldNumber::text(quality * 100, 0)));
}
