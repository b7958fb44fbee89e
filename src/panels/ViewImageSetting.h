#pragma once

#include "panels/PanelView.h"
#include "panels/TavViewWatermarkInfoDelegate.h"
#include "panels/ViewExposureSettingDelegate.h"
#include "records/ImageSetting.h"

#include <QList>
#include <QPointer>

#include <functional>

class ExposurePreview;
class OutputTarget;
class QCheckBox;
class QLabel;
class TavSlider;
class TavWatermarkTextProperty;
class ViewExposureSetting;
class WqPopUpButton;
class WqTextFieldRoundCorner;

// The Output tab: the export settings every exported file is made with (metadata, dates,
// folder levels, DPI, copyright, format and quality), and, below its rows, the host of the
// text-watermark editor and the exposure panel, which act on the board's selected cells.
// The folder level, DPI and copyright fields are applied on every change as well as on
// Return; the folder level and the DPI saturate at their largest sensible value, and the
// field then shows that value.
class ViewImageSetting : public PanelView, public TavViewWatermarkInfoDelegate, public ViewExposureSettingDelegate
{
    Q_OBJECT

public:
    static constexpr int kDocumentHeight = 1800;
    // No source has more folders to recreate: a path holds at most PATH_MAX (4096) bytes,
    // and every folder takes two of them, its slash and at least one character.
    static constexpr qint64 kMostFolderLevels = 2048;

    // Shows the editor a record of its own to edit.
    using WatermarkRecordReceiver = std::function<void(const TavWatermarkTextProperty &record)>;

    explicit ViewImageSetting(QWidget *parent = nullptr);

    // The settings the export copies for every file it writes.
    const ImageSetting &imageSetting() const { return m_imageSetting; }

    // The board's selected cells, in the board's order. The panel lays itself out again,
    // which hands the editor a copy of the first cell's canvas record.
    const QList<OutputTarget *> &arrayObjects() const { return m_arrayObjects; }
    void setArrayObjects(const QList<OutputTarget *> &arrayObjects);

    // Takes the text-watermark editor into the document, below the rows, with the frame
    // border of a sub-panel; the panel owns it from now on (a previous editor is deleted)
    // and places it on every layout. While a cell is selected, every layout hands the
    // editor a copy of the first selected cell's canvas record through showRecord. The
    // editor's delegate is set by the caller: this panel.
    void setViewWatermarkPropertySetting(QWidget *editor, WatermarkRecordReceiver showRecord);
    QWidget *viewWatermarkPropertySetting() const { return m_viewWatermarkPropertySetting; }
    ViewExposureSetting *viewExposureSetting() const { return m_viewExposureSetting; }

    // Writes the settings into the rows and hands the editor its record.
    void showPercentValueText();

    // Carries the one changed field of the editor's record into every selected cell's
    // canvas record; a code naming no carried field changes nothing.
    void tavViewWatermarkInfoDelegateApplyPropertyToOthers(const TavWatermarkTextProperty &record,
                                                           ImageInfoPropertyId variantCode) override;
    // Gives every selected cell's canvas its own copy of the editor's record.
    void tavViewWatermarkInfoDelegateChanged(const TavWatermarkTextProperty &record) override;
    // Shows the selected cells' pictures through the exposure mask, for display only.
    void viewExposureSettingDelegateValueChanged(ViewExposureSetting *panel) override;

    QCheckBox *btnEmbedExif() const { return m_btnEmbedExif; }
    QCheckBox *btnKeepCreateAndModifyTime() const { return m_btnKeepCreateAndModifyTime; }
    QLabel *textFieldKeepSouceFolderLevelTitle() const { return m_textFieldKeepSouceFolderLevelTitle; }
    WqTextFieldRoundCorner *textFieldKeepSouceFolderLevel() const { return m_textFieldKeepSouceFolderLevel; }
    QLabel *textFieldDPITitle() const { return m_textFieldDPITitle; }
    WqTextFieldRoundCorner *textFieldDPI() const { return m_textFieldDPI; }
    QLabel *textFieldCopyrightTitle() const { return m_textFieldCopyrightTitle; }
    WqTextFieldRoundCorner *textFieldCopyright() const { return m_textFieldCopyright; }
    QLabel *textFieldOutputFileTypeTitle() const { return m_textFieldOutputFileTypeTitle; }
    WqPopUpButton *btnPopUpOutputFileType() const { return m_btnPopUpOutputFileType; }
    QLabel *textFieldImageQualityTitle() const { return m_textFieldImageQualityTitle; }
    TavSlider *sliderWidthImageQuality() const { return m_sliderWidthImageQuality; }

protected:
    void initSubView() override;

private:
    void placeRows();
    void placeSubPanels();
    void outputTypeChosen(int index);
    void qualityChanged(double value);
    void folderLevelCommitted();
    void dpiCommitted();
    void showQualityTitle(double quality);

    ImageSetting m_imageSetting;
    QList<OutputTarget *> m_arrayObjects;
    QCheckBox *m_btnEmbedExif;
    QCheckBox *m_btnKeepCreateAndModifyTime;
    QLabel *m_textFieldKeepSouceFolderLevelTitle;
    WqTextFieldRoundCorner *m_textFieldKeepSouceFolderLevel;
    QLabel *m_textFieldDPITitle;
    WqTextFieldRoundCorner *m_textFieldDPI;
    QLabel *m_textFieldCopyrightTitle;
    WqTextFieldRoundCorner *m_textFieldCopyright;
    QLabel *m_textFieldOutputFileTypeTitle;
    WqPopUpButton *m_btnPopUpOutputFileType;
    QLabel *m_textFieldImageQualityTitle;
    TavSlider *m_sliderWidthImageQuality;
    QPointer<QWidget> m_viewWatermarkPropertySetting;
    WatermarkRecordReceiver m_showWatermarkRecord;
    ViewExposureSetting *m_viewExposureSetting;
    ExposurePreview *m_exposurePreview;
};
