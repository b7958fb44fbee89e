/*
 * Tests the Output tab, which has two roles. Its own controls edit one ImageSetting as they
 * change, and relayout() fills the controls from it again. It also stands between the selected
 * cells and two sub-panels: a selection hands the editor a copy of the first cell's record, while
 * changes from the editor or the exposure panel come in through delegate methods and go out to the
 * selected cells. TestOutputTarget plays a cell, counting the records set on it and keeping the
 * pictures shown, so an untouched cell can be told from one written with equal data.
 */
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqPopUpButton.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "panels/ViewExposureSetting.h"
#include "panels/ViewImageSetting.h"
#include "records/AppGlobals.h"
#include "support/TestOutputTarget.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QtTest>

namespace {

// The Output tab with an editor slot whose receiver records every record it is handed.
struct OutputTab
{
    // The lambda captures this, so the tab has to stay at the address where it was built. The
    // editor is declared after the panel, yet its initializer has already run when this body
    // starts.
    OutputTab()
    {
        panel.setViewWatermarkPropertySetting(
            editor, [this](const TavWatermarkTextProperty &record) { editorRecords.append(record); });
        panel.resize(200, 600);
    }
    // Either wait can time out, so callers check the result before they send keys. The order
    // matters: the field gets the focus only once the window is active.
    bool editField(QLineEdit *field)
    {
        panel.show();
        panel.activateWindow();
        if (!QTest::qWaitForWindowActive(&panel))
            return false;
        field->setFocus();
        return QTest::qWaitFor([field] { return field->hasFocus(); });
    }
    ViewImageSetting panel;
    // Needs no delete here: the panel makes it a child of viewPanelDesign(), as
    // rowsAndSubPanelsArePlaced checks, and a Qt parent deletes its children.
    QWidget *editor = new QWidget;
    // Holds copies, so each entry shows the record as it was when handed over.
    QList<TavWatermarkTextProperty> editorRecords;
};

// The text is built from the id, so a test can tell whose content a record carries after one field
// was copied into it.
TavWatermarkTextProperty cellRecord(const QString &id, const QRectF &position)
{
    TavWatermarkTextProperty record;
    record.setIdWatermark(id);
    record.setRectPositionInDesignerCanvas(position);
    record.setWatermarkContent(id + QStringLiteral(" text"));
    return record;
}

// The title must be in the list: findText() returns -1 for one that is not, and
// setCurrentIndex(-1) clears the choice. The signal is emitted by hand because setCurrentIndex()
// does not send activated().
void choose(WqPopUpButton *popUp, const QString &title)
{
    const int index = popUp->findText(title);
    popUp->setCurrentIndex(index);
    Q_EMIT popUp->activated(index);
}

// isVisibleTo() tells whether the control would be visible if the panel were, so a row can be
// checked without showing a window; isVisible() would be false for controls of a hidden panel.
bool shows(const QWidget *control, const QWidget *panel)
{
    return control->isVisibleTo(panel);
}

// Travels through the data table as an int, so the type need not be known to Qt's meta-type
// system.
enum class Field { FolderLevel, Dpi };

} // namespace

class TestViewImageSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowsAndSubPanelsArePlaced();
    void startsFromTheDefaults();
    void numberFieldsApplyOnEveryChange_data();
    void numberFieldsApplyOnEveryChange();
    void copyrightIsStoredAsTyped();
    void checkBoxesSetTheirFlags();
    void qualityRowFollowsTheOutputType();
    void selectionHandsTheEditorACopy();
    void changedFieldReachesEverySelectedCanvas();
    void codesWithoutFieldOrCellsChangeNothing();
    void applyAllGivesEachCanvasItsOwnCopy();
    void exposureChangeMasksTheSelectedPictures();
};

void TestViewImageSetting::initTestCase()
{
    initAppGlobals();
}

void TestViewImageSetting::rowsAndSubPanelsArePlaced()
{
    OutputTab tab;
    ViewImageSetting &panel = tab.panel;
    // JPEG brings in the quality row, so its slider and title are checked along with the rest.
    choose(panel.btnPopUpOutputFileType(), QStringLiteral("JPEG"));
    QCOMPARE(panel.documentHeight(), 1800.0);
    const double w = panel.documentWidth();
    // The y values run down from the document height: 1800 - 15 - 20 = 1765 for the first row. The
    // editor ends at 347 + 1200 = 1547, which is 15 below the slider at 1562, and the exposure
    // panel ends at 107 + 200 = 307, which is 40 below the editor.
    const QList<std::pair<const QWidget *, QRectF>> frames = {
        {panel.btnEmbedExif(), QRectF(10, 1765, w - 20, 20)},
        {panel.btnKeepCreateAndModifyTime(), QRectF(10, 1735, w - 20, 20)},
        {panel.textFieldKeepSouceFolderLevelTitle(), QRectF(10, 1708, 90, 17)},
        {panel.textFieldKeepSouceFolderLevel(), QRectF(100, 1708, 75, 17)},
        {panel.textFieldDPITitle(), QRectF(10, 1681, 90, 17)},
        {panel.textFieldDPI(), QRectF(100, 1681, 75, 17)},
        {panel.textFieldCopyrightTitle(), QRectF(10, 1654, 90, 17)},
        {panel.textFieldCopyright(), QRectF(100, 1654, 75, 17)},
        {panel.textFieldOutputFileTypeTitle(), QRectF(10, 1627, 90, 17)},
        {panel.btnPopUpOutputFileType(), QRectF(100, 1627, 75, 17)},
        {panel.sliderWidthImageQuality(), QRectF(10, 1562, w - 20, 25)},
        {panel.textFieldImageQualityTitle(), QRectF(10, 1587, w - 20, 17)},
        {tab.editor, QRectF(10, 347, w - 20, 1200)},
        {panel.viewExposureSetting(), QRectF(10, 107, w - 20, 200)},
    };
    for (const auto &[control, frame] : frames) {
        QCOMPARE(control->parentWidget(), panel.viewPanelDesign());
        QCOMPARE(WidgetFrame::frame(control), frame);
    }

    // The places hold without the quality row, and at another width.
    choose(panel.btnPopUpOutputFileType(), QStringLiteral("PNG"));
    panel.resize(260, 600);
    // The panel is not shown here, and Qt puts off the resize event of a hidden widget, so the
    // layout is asked for directly.
    panel.relayout();
    QCOMPARE(WidgetFrame::frame(tab.editor), QRectF(10, 347, panel.documentWidth() - 20, 1200));
    QCOMPARE(WidgetFrame::frame(panel.viewExposureSetting()), QRectF(10, 107, panel.documentWidth() - 20, 200));
}

void TestViewImageSetting::startsFromTheDefaults()
{
    OutputTab tab;
    ViewImageSetting &panel = tab.panel;
    QCOMPARE(panel.btnPopUpOutputFileType()->currentText(), QStringLiteral("ORIGIN"));
    QCOMPARE(panel.btnPopUpOutputFileType()->count(), ImageSetting::getFileExtentionNameList().size());
    QVERIFY(!shows(panel.sliderWidthImageQuality(), &panel));
    QVERIFY(!shows(panel.textFieldImageQualityTitle(), &panel));
    QCOMPARE(panel.textFieldKeepSouceFolderLevel()->text(), QStringLiteral("1"));
    QVERIFY(panel.btnEmbedExif()->isChecked());
    QVERIFY(panel.btnKeepCreateAndModifyTime()->isChecked());
    for (const WqTextFieldRoundCorner *field : {panel.textFieldDPI(), panel.textFieldCopyright()}) {
        QVERIFY(field->text().isEmpty());
        QCOMPARE(field->placeholderText(), QStringLiteral("Origin"));
    }
    QVERIFY(panel.imageSetting() == ImageSetting());
    // Without a selected cell the receiver is not called at all, not even with a default record.
    QVERIFY(tab.editorRecords.isEmpty());
}

void TestViewImageSetting::numberFieldsApplyOnEveryChange_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    // 'n': the edit goes on, 'r': Return, 't': Tab.
    QTest::addColumn<char>("ending");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("afterLayout");
    const int dpi = int(Field::Dpi);
    const int level = int(Field::FolderLevel);
    // 72 is stored while the field still has the focus; no Return is needed, unlike in the
    // exposure panel's field.
    QTest::newRow("DPI: letters dropped, applied at once") << dpi << "7a2" << 'n' << "72" << 72.0 << "72";
    QTest::newRow("DPI: Tab keeps what was typed") << dpi << "7a2" << 't' << "72" << 72.0 << "72";
    // Only the point is dropped, so the number becomes 75, not 7.
    QTest::newRow("DPI: no point") << dpi << "7.5" << 'r' << "75" << 75.0 << "75";
    QTest::newRow("DPI: leading zeros stay until layout") << dpi << "007" << 'r' << "007" << 7.0 << "7";
    QTest::newRow("DPI: empty is the origin's") << dpi << "" << 'n' << "" << 0.0 << "";
    // 0 and an empty field store the same value, and a layout shows either as empty.
    QTest::newRow("DPI: zero shows the placeholder") << dpi << "0" << 'r' << "0" << 0.0 << "";
    QTest::newRow("DPI: largest") << dpi << "65535" << 'r' << "65535" << 65535.0 << "65535";
    // Passing the limit rewrites the text at once: the last digit turns 6553 into 65536, and both
    // the field and the setting then hold 65535.
    QTest::newRow("DPI: saturates while typing") << dpi << "65536" << 'n' << "65535" << 65535.0 << "65535";
    // 400 nines are beyond even a double, which ends near 1.8e308, so a plain conversion gives no
    // finite number; the result must still be the cap.
    QTest::newRow("DPI: huge saturates") << dpi << QString(400, QLatin1Char('9')) << 'r' << "65535" << 65535.0
                                         << "65535";
    // Erasing stores 0 here too, but unlike the DPI field this one shows a stored 0 as 0 after a
    // layout.
    QTest::newRow("level: empty gives 0") << level << "" << 't' << "" << 0.0 << "0";
    QTest::newRow("level: Tab keeps what was typed") << level << "3" << 't' << "3" << 3.0 << "3";
    QTest::newRow("level: letters dropped") << level << "1x2" << 'r' << "12" << 12.0 << "12";
    QTest::newRow("level: deepest path") << level << "2048" << 'n' << "2048" << 2048.0 << "2048";
    // The cap for the level is 2048, and as with DPI it takes hold during typing.
    QTest::newRow("level: saturates while typing") << level << "5000" << 'n' << "2048" << 2048.0 << "2048";
    QTest::newRow("level: beyond 64 bits") << level << "99999999999999999999999" << 'r' << "2048" << 2048.0
                                           << "2048";
}

void TestViewImageSetting::numberFieldsApplyOnEveryChange()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(char, ending);
    QFETCH(QString, fieldText);
    QFETCH(double, value);
    QFETCH(QString, afterLayout);
    OutputTab tab;
    ViewImageSetting &panel = tab.panel;
    const bool dpi = field == int(Field::Dpi);
    WqTextFieldRoundCorner *edited = dpi ? panel.textFieldDPI() : panel.textFieldKeepSouceFolderLevel();
    // Reads the setting anew at each call. The level is converted to double so that one column can
    // hold the expected value of either field.
    const auto stored = [&] {
        return dpi ? panel.imageSetting().dpi() : double(panel.imageSetting().keepSouceFolderLevel());
    };
    QVERIFY(tab.editField(edited));
    edited->selectAll();
    QTest::keyClick(edited, Qt::Key_Backspace);
    // The level starts at 1, so reading 0 here shows that erasing alone is already applied. The
    // DPI field starts empty, and Backspace changes nothing in it.
    QCOMPARE(stored(), 0.0);
    QTest::keyClicks(edited, typed);
    // With 'n' no key ends the edit, so the checks below see what typing alone has stored.
    if (ending != 'n')
        QTest::keyClick(edited, ending == 'r' ? Qt::Key_Return : Qt::Key_Tab);

    QCOMPARE(edited->text(), fieldText);
    QCOMPARE(stored(), value);
    // The layout fills the field from the stored value. It may change the text, as from 007 to 7,
    // but the value has to survive.
    panel.relayout();
    QCOMPARE(edited->text(), afterLayout);
    QCOMPARE(stored(), value);
}

void TestViewImageSetting::copyrightIsStoredAsTyped()
{
    OutputTab tab;
    ViewImageSetting &panel = tab.panel;
    WqTextFieldRoundCorner *field = panel.textFieldCopyright();
    QVERIFY(tab.editField(field));
    QTest::keyClicks(field, QStringLiteral("(c) 2024"));
    // Checked in mid-edit, before the field is left, to show that the text is stored while it is
    // typed.
    QCOMPARE(panel.imageSetting().copyright(), QStringLiteral("(c) 2024"));
    // These characters mean something to Qt's mnemonics, to rich text and to QString::arg(), so
    // the text would come back altered if it passed through one of them.
    QTest::keyClicks(field, QStringLiteral(" Ann & Bo: <x>%1"));
    // The characters outside ASCII come in by paste, which covers a second way of editing. This
    // replaces what the clipboard held.
    QGuiApplication::clipboard()->setText(QStringLiteral(" \u00a9 Zo\u00eb"));
    field->paste();
    QTest::keyClick(field, Qt::Key_Tab);
    const QString typed = QStringLiteral("(c) 2024 Ann & Bo: <x>%1 \u00a9 Zo\u00eb");
    QCOMPARE(panel.imageSetting().copyright(), typed);
    panel.relayout();
    QCOMPARE(field->text(), typed);

    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    // An empty and a null QString compare equal, so either is accepted.
    QCOMPARE(panel.imageSetting().copyright(), QString());
}

void TestViewImageSetting::checkBoxesSetTheirFlags()
{
    OutputTab tab;
    ViewImageSetting &panel = tab.panel;
    panel.btnEmbedExif()->click();
    QVERIFY(!panel.imageSetting().bSaveExif());
    // Clearing one flag must leave the other as it was.
    QVERIFY(panel.imageSetting().bKeepCreateAndModifyTime());
    panel.btnKeepCreateAndModifyTime()->click();
    QVERIFY(!panel.imageSetting().bKeepCreateAndModifyTime());
    panel.relayout();
    // The layout sets the box from the stored flag; falling back to the default would check it
    // again.
    QVERIFY(!panel.btnEmbedExif()->isChecked());
    panel.btnEmbedExif()->click();
    QVERIFY(panel.imageSetting().bSaveExif());
}

void TestViewImageSetting::qualityRowFollowsTheOutputType()
{
    OutputTab tab;
    ViewImageSetting &panel = tab.panel;
    WqPopUpButton *type = panel.btnPopUpOutputFileType();
    TavSlider *slider = panel.sliderWidthImageQuality();
    choose(type, QStringLiteral("JPEG"));
    QCOMPARE(panel.imageSetting().fileExtension(), QStringLiteral("JPEG"));
    QVERIFY(shows(slider, &panel));
    QVERIFY(shows(panel.textFieldImageQualityTitle(), &panel));
    QCOMPARE(panel.textFieldImageQualityTitle()->text(), QStringLiteral("Quality 100%"));
    QVERIFY(slider->isContinuous());

    // The slider gets its value before the signal goes out, as after a real drag, so that slider,
    // title and setting agree on 0.85.
    slider->setDoubleValue(0.85);
    Q_EMIT slider->triggered(0.85);
    QCOMPARE(panel.textFieldImageQualityTitle()->text(), QStringLiteral("Quality 85%"));
    QCOMPARE(panel.imageSetting().imageQuality(), 0.85);

    choose(type, QStringLiteral("PNG"));
    QVERIFY(!shows(slider, &panel));
    QVERIFY(!shows(panel.textFieldImageQualityTitle(), &panel));
    // Hiding the row does not reset the quality: 0.85 stays stored and is shown again when JPG
    // brings the row back.
    QCOMPARE(panel.imageSetting().imageQuality(), 0.85);

    choose(type, QStringLiteral("JPG"));
    QVERIFY(shows(slider, &panel));
    QCOMPARE(slider->doubleValue(), 0.85);
    QCOMPARE(panel.textFieldImageQualityTitle()->text(), QStringLiteral("Quality 85%"));

    choose(type, QStringLiteral("ORIGIN"));
    QCOMPARE(panel.imageSetting().fileExtension(), QStringLiteral("ORIGIN"));
    QVERIFY(!shows(slider, &panel));
}

void TestViewImageSetting::selectionHandsTheEditorACopy()
{
    OutputTab tab;
    ViewImageSetting &panel = tab.panel;
    // Moves the panel's settings away from the defaults, so that a selection which reset or
    // replaced them would be noticed.
    panel.btnEmbedExif()->click();
    const ImageSetting before = panel.imageSetting();
    TestOutputTarget first;
    first.record = cellRecord(QStringLiteral("first"), QRectF(0.1, 0.2, 0.3, 0.4));
    TestOutputTarget second;
    second.record = cellRecord(QStringLiteral("second"), QRectF(0.5, 0.6, 0.7, 0.8));

    panel.setArrayObjects({&first, &second});
    QCOMPARE(panel.arrayObjects().size(), 2);
    // Two selected cells give one hand-over, and it carries the record of the first.
    QCOMPARE(tab.editorRecords.size(), 1);
    QVERIFY(tab.editorRecords.last() == first.record);
    // The id is compared by itself, so the test does not rest on operator== covering it.
    QCOMPARE(tab.editorRecords.last().idWatermark(), QStringLiteral("first"));
    // The panel shows its own settings, never a cell's.
    QVERIFY(panel.imageSetting() == before);
    QVERIFY(!panel.btnEmbedExif()->isChecked());

    // Every layout hands over a fresh copy; without a cell the editor keeps its record.
    panel.relayout();
    QCOMPARE(tab.editorRecords.size(), 2);
    panel.setArrayObjects({});
    panel.relayout();
    QCOMPARE(tab.editorRecords.size(), 2);
    // Selecting and laying out only read the cells; neither sets a record on them.
    QCOMPARE(first.recordsSet + second.recordsSet, 0);
}

void TestViewImageSetting::changedFieldReachesEverySelectedCanvas()
{
    OutputTab tab;
    ViewImageSetting &panel = tab.panel;
    TestOutputTarget first;
    first.record = cellRecord(QStringLiteral("first"), QRectF(0.5, 0.6, 0.7, 0.8));
    TestOutputTarget second;
    second.record = cellRecord(QStringLiteral("second"), QRectF(0.9, 0.1, 0.2, 0.3));
    panel.setArrayObjects({&first, &second});

    TavWatermarkTextProperty editor = cellRecord(QStringLiteral("editor"), QRectF(0.1, 0.2, 0.3, 0.4));
    // This code carries y and nothing else: the first cell's 0.6 and the second's 0.1 both become
    // the editor's 0.2, while x, width, height, text and id stay each cell's own.
    panel.tavViewWatermarkInfoDelegateApplyPropertyToOthers(editor, ImageInfoPropertyIdOriginY);
    QCOMPARE(first.record.rectPositionInDesignerCanvas(), QRectF(0.5, 0.2, 0.7, 0.8));
    QCOMPARE(second.record.rectPositionInDesignerCanvas(), QRectF(0.9, 0.2, 0.2, 0.3));
    QCOMPARE(first.record.watermarkContent(), QStringLiteral("first text"));
    QCOMPARE(second.record.idWatermark(), QStringLiteral("second"));
    QCOMPARE(first.recordsSet, 1);
    QCOMPARE(second.recordsSet, 1);

    // Each canvas holds a shadow of its own: later changes elsewhere reach no other.
    TavShadowProperty shadow;
    shadow.setColorShadow(RgbaColor(1.0, 0.0, 0.0, 1.0));
    editor.setTavShadowProperty(shadow);
    panel.tavViewWatermarkInfoDelegateApplyPropertyToOthers(editor, ImageInfoPropertyIdShadow);
    // From here the editor's shadow turns green and the first cell's blur radius becomes 9. If the
    // records shared one shadow, the green would show in the first cell, and one change or the
    // other in the second.
    TavShadowProperty edited = editor.tavShadowProperty();
    edited.setColorShadow(RgbaColor(0.0, 1.0, 0.0, 1.0));
    editor.setTavShadowProperty(edited);
    TavShadowProperty firstsOwn = first.record.tavShadowProperty();
    firstsOwn.setRadiusShadowBlur(9);
    first.record.setTavShadowProperty(firstsOwn);
    QVERIFY(second.record.tavShadowProperty() == shadow);
    QCOMPARE(first.record.tavShadowProperty().colorShadow(), RgbaColor(1.0, 0.0, 0.0, 1.0));
    // The radius was set on the record itself, past the target's setter, so the count still holds
    // just the panel's two writes.
    QCOMPARE(first.recordsSet, 2);
}

void TestViewImageSetting::codesWithoutFieldOrCellsChangeNothing()
{
    OutputTab tab;
    ViewImageSetting &panel = tab.panel;
    TestOutputTarget cell;
    cell.record = cellRecord(QStringLiteral("cell"), QRectF(0.5, 0.6, 0.7, 0.8));
    const TavWatermarkTextProperty before = cell.record;
    panel.setArrayObjects({&cell});
    const TavWatermarkTextProperty editor = cellRecord(QStringLiteral("editor"), QRectF(0.1, 0.2, 0.3, 0.4));
    // A code that selects no field must not even set an equal record on the cell, since recordsSet
    // would count that.
    for (const quint64 code : {6, 16, 17, 24, 99})
        panel.tavViewWatermarkInfoDelegateApplyPropertyToOthers(editor, ImageInfoPropertyId(code));
    QCOMPARE(cell.recordsSet, 0);
    QVERIFY(cell.record == before);

    // The cell was selected until now, so a panel that kept its old targets would still write to
    // it. The three delegate methods are each tried with nothing selected.
    panel.setArrayObjects({});
    panel.tavViewWatermarkInfoDelegateApplyPropertyToOthers(editor, ImageInfoPropertyIdPosition);
    panel.tavViewWatermarkInfoDelegateChanged(editor);
    panel.viewExposureSettingDelegateValueChanged(panel.viewExposureSetting());
    QCOMPARE(cell.recordsSet, 0);
    QVERIFY(cell.shownPictures.isEmpty());
}

void TestViewImageSetting::applyAllGivesEachCanvasItsOwnCopy()
{
    OutputTab tab;
    ViewImageSetting &panel = tab.panel;
    TestOutputTarget first;
    TestOutputTarget second;
    first.record = cellRecord(QStringLiteral("first"), QRectF(0.5, 0.6, 0.7, 0.8));
    panel.setArrayObjects({&first, &second});
    TavWatermarkTextProperty editor = cellRecord(QStringLiteral("editor"), QRectF(0.1, 0.2, 0.3, 0.4));
    editor.setNameFont(QStringLiteral("DejaVu Serif"));
    // Unlike a change of one field, this replaces the whole record, id included, and also reaches
    // the second cell, which held a default record.
    panel.tavViewWatermarkInfoDelegateChanged(editor);
    for (const TestOutputTarget *cell : {&first, &second}) {
        QVERIFY(cell->record == editor);
        QCOMPARE(cell->record.idWatermark(), QStringLiteral("editor"));
        QCOMPARE(cell->recordsSet, 1);
    }
    // The cells hold copies, so a later font change in the editor must not show up in them.
    editor.setNameFont(QStringLiteral("DejaVu Sans"));
    QCOMPARE(first.record.nameFont(), QStringLiteral("DejaVu Serif"));
}

// Through the exposure panel's own pop-up, as the user changes the mode.
void TestViewImageSetting::exposureChangeMasksTheSelectedPictures()
{
    OutputTab tab;
    ViewImageSetting &panel = tab.panel;
    QImage picture(1200, 800, QImage::Format_RGB32);
    // One colour fills the whole picture, so the pixel checked later does not depend on how the
    // picture is scaled.
    picture.fill(QColor(200, 100, 0));
    TestOutputTarget cell(picture, QSizeF(120, 80));
    panel.setArrayObjects({&cell});
    WqPopUpButton *mode = panel.viewExposureSetting()->btnPopUpOutputFileType();
    // The panel starts in negative mode at index 0, so index 1 is a real change. It goes from the
    // exposure panel to the tab as its delegate, and from there as a masked picture to the
    // selected cell.
    mode->setCurrentIndex(1);
    Q_EMIT mode->activated(1);
    // Keeps the event loop running until the picture arrives, since it need not be there when the
    // emit returns.
    QTRY_COMPARE(cell.shownPictures.size(), 1);
    const QImage shown = cell.shownPictures.first();
    QVERIFY(shown.width() < picture.width());
    QCOMPARE(qAlpha(shown.pixel(10, 10)), 100);
    // The mask goes into a picture of its own: the cell's source picture and record stay
    // untouched, and so does the tab's ImageSetting, which does not take in the exposure mode.
    QVERIFY(cell.picture == picture);
    QCOMPARE(cell.recordsSet, 0);
    QVERIFY(panel.imageSetting() == ImageSetting());
}

QTEST_MAIN(TestViewImageSetting)
#include "tst_viewimagesetting.moc"
