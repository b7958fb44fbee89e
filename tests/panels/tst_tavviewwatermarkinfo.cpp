/*
 * Drives a watermark editor panel through its own widgets with clicks, key strokes and pointer
 * drags, then checks three things: what the controls show, what the edited record holds and what
 * the delegate was told. Most tests build a fresh fixture, act on one control and compare the
 * shared record with the list of reports, since an edit has to reach both. Expected values are
 * written out as literal frames, texts and property codes, so a change of layout, default or
 * numbering shows up here. The colour panel is shared by the whole process and is hidden again
 * after each test. The last test puts the editor into its host panel and follows edits into two
 * selected cells.
 */
#include "canvas/TavViewDragEdgeToScale.h"
#include "canvas/TavViewMouseLighted.h"
#include "canvas/ViewItemHost.h"
#include "controls/ColorWell.h"
#include "controls/SharedColorPanel.h"
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqPopUpButton.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "panels/TavViewPositionSelector.h"
#include "panels/TavViewShadowPropertySetting.h"
#include "panels/TavViewWatermarkInfo.h"
#include "panels/TavViewWatermarkInfoDelegate.h"
#include "panels/TavWatermarkPreview.h"
#include "panels/ViewImageSetting.h"
#include "records/AppGlobals.h"
#include "records/TavWatermarkTextProperty.h"
#include "support/HostPointer.h"
#include "support/TestEnvironment.h"
#include "support/TestOutputTarget.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

using EditorAction = std::function<void(TavViewWatermarkInfo &)>;
using RecordCheck = std::function<bool(const TavWatermarkTextProperty &)>;

// Keeps the addresses of the reported records so that tests can tell one record object from
// another with equal values. The pointers are compared and not read through, so a record need not
// outlive its report.
class EditorRecorder : public TavViewWatermarkInfoDelegate
{
public:
    // Receives edits of a single property. The two lists grow together, so the entry at one index
    // in each belongs to the same report.
    void tavViewWatermarkInfoDelegateApplyPropertyToOthers(const TavWatermarkTextProperty &record,
                                                           ImageInfoPropertyId variantCode) override
    {
        fieldRecords.append(&record);
        codes.append(variantCode);
    }
    // Receives the whole-record report that "Apply All Items" sends.
    void tavViewWatermarkInfoDelegateChanged(const TavWatermarkTextProperty &record) override
    {
        wholeRecords.append(&record);
        // The text is copied at the moment of the report. Reading it later through the pointer
        // would not show whether the content was already in the record when the delegate was
        // called.
        contents.append(record.watermarkContent());
    }
    QList<const TavWatermarkTextProperty *> fieldRecords;
    QList<quint64> codes;
    QList<const TavWatermarkTextProperty *> wholeRecords;
    QStringList contents;
};

// A shown editor 180 points wide, as high as the host makes it, editing a record of the
// fixture with an underline and the pinned font.
class EditorFixture
{
public:
    // The record is held by shared pointer and handed to the editor as it is, so a test can read
    // edits from it directly, or change it and set it again.
    EditorFixture() : record(std::make_shared<TavWatermarkTextProperty>())
    {
        // Without an underline the pattern and underline colour controls are hidden, and the tests
        // that use them need them on show.
        record->setStyleUnderline(WatermarkTextPropertyUnderlineStyleSingle);
        record->setNameFont(TestEnvironment::pinnedFontFamily());
        editor.resize(180, TavViewWatermarkInfo::kPanelHeight);
        editor.setTavWatermarkTextProperty(record);
        // The delegate is attached after the first showing of the record, so nothing that happens
        // during set-up can end up in the recorder's lists.
        editor.setDelegate(&recorder);
        editor.show();
        // Input is sent to a window that is really on screen. A timeout only prints a warning and
        // the test carries on, so look for this message first when clicks seem to have no effect.
        if (!QTest::qWaitForWindowExposed(&editor))
            qWarning("the editor was never exposed");
    }

    // One object seen from both sides: the editor writes into it and the tests read it.
    std::shared_ptr<TavWatermarkTextProperty> record;
    TavViewWatermarkInfo editor;
    EditorRecorder recorder;
};

// Makes a choice the way a user does. The popup needs both steps, the new index and the signal
// that follows a user's choice.
void choose(WqPopUpButton *popUp, int index)
{
    popUp->setCurrentIndex(index);
    // A combo box does not send activated when its index is set from code, so without this line
    // the editor would not hear of the choice.
    Q_EMIT popUp->activated(index);
}

// Half transparent on purpose of the comparison: a colour that lost its alpha of 128 on the way to
// the record would no longer match.
const QColor kPicked(0, 0, 255, 128);

// Picks the colour through the shared panel. The click on the well has to come first, because it
// ties the panel to that well; the colour set afterwards then lands there.
void pick(ColorWell *well)
{
    QTest::mouseClick(well, Qt::LeftButton);
    SharedColorPanel::shared().dialog()->setCurrentColor(kPicked);
}

// Replaces the text by key strokes, so each character passes the field's own filter, which setting
// the text directly might not exercise. An empty text leaves the field empty. Nothing is committed
// until Return is pressed.
void type(QLineEdit *field, const QString &text)
{
    // The field already shows the record's value, such as 50.00, and the typed keys would be added
    // to it.
    field->clear();
    QTest::keyClicks(field, text);
}

// Return is what makes the editor read the field and write to the record.
void typeAndReturn(QLineEdit *field, const QString &text)
{
    type(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Names the field pairs that are read and corrected together, whichever of the two gets the
// Return.
enum class Pair { Rotation, Scale, Repeat };

// Looks up only the formats and the scale tooltip, to show which of them the editor reads
// through the table.
class FormatTrap : public QTranslator
{
public:
    // A translator with no file loaded counts as empty, and installing an empty one is treated as
    // a failure. Saying false here makes the installation count.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        const QByteArray source(sourceText);
        // If the editor looked its number formats up in the table it would get this one, and its
        // fields would no longer read 1.00 or 100.
        if (source == "%.02f" || source == "%.0f")
            return QStringLiteral("%d%n");
        // The %1 stands where the editor has to put the minimum, so a minimum of 10 gives
        // "Kleinster Wert 10 Prozent".
        if (source.startsWith("Random scale text"))
            return QStringLiteral("Kleinster Wert %1 Prozent");
        // A null string tells Qt that there is no translation, so all other texts keep their
        // source wording.
        return QString();
    }
};

} // namespace

// These let the test table columns carry the two function types and the enumeration. The macro has
// to stand at global scope, which is why it follows the unnamed namespace instead of sitting
// inside it.
Q_DECLARE_METATYPE(EditorAction)
Q_DECLARE_METATYPE(RecordCheck)
Q_DECLARE_METATYPE(Pair)

class TestTavViewWatermarkInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slots in the order of declaration. A slot ending in _data fills the table
    // for the test of the same name, which then runs once for each row.
    void initTestCase();
    void cleanup();
    void rowsFromTheTop();
    void rowsFollowTheWidthAndAreMadeOnce();
    void showsTheRecord();
    void visibilityRules_data();
    void visibilityRules();
    void eachControlReportsItsCode_data();
    void eachControlReportsItsCode();
    void keystrokesAreFiltered_data();
    void keystrokesAreFiltered();
    void positionFieldsOnReturn_data();
    void positionFieldsOnReturn();
    void bothFieldsOfAPairCorrectedOnReturn_data();
    void bothFieldsOfAPairCorrectedOnReturn();
    void typingWithoutReturnChangesNothing();
    void typedContentSurvivesUntilApplied();
    void previewMovesAreShownAndReported();
    void shadowChangesAreReported();
    void reportsAboutOtherRecordsAreIgnored();
    void withoutRecordNothingShows();
    void numbersAreNotReadThroughTranslations();
    void editsReachTheOutputTabsCells();
};

// Runs once, before the first test, so the application globals exist by the time any fixture
// builds an editor.
void TestTavViewWatermarkInfo::initTestCase()
{
    initAppGlobals();
}

// Runs after each test and each table row. The colour dialog belongs to the process and not to the
// fixture, so one opened by pick() would otherwise stay open into the next row.
void TestTavViewWatermarkInfo::cleanup()
{
    SharedColorPanel::shared().dialog()->hide();
}

// Fixes the whole layout at a width of 180. The frames count y upwards from the bottom: the first
// title is 17 high at 1273, so its top is at 1290, 10 below the document height of 1300. Popups
// take 0.8 of the width, 144, and the preview is a square as wide as the panel.
void TestTavViewWatermarkInfo::rowsFromTheTop()
{
    EditorFixture fixture;
    const TavViewWatermarkInfo &e = fixture.editor;
    QCOMPARE(e.documentWidth(), 180.0);
    QCOMPARE(e.documentHeight(), 1300.0);
    // W 180, P 144, S 180.
    const QList<std::pair<const QWidget *, QRectF>> rows = {
        {e.textFieldTextTypeTitle(), QRectF(10, 1273, 60, 17)},
        {e.btnPopUpTextType(), QRectF(10, 1253, 144, 20)},
        {e.textFieldTextContentTitle(), QRectF(10, 1226, 200, 17)},
        {e.textFieldTextContent(), QRectF(10, 1192, 144, 34)},
        {e.textFieldOriginXTitle(), QRectF(10, 1155, 60, 17)},
        {e.textFieldOriginX(), QRectF(70, 1155, 60, 17)},
        {e.textFieldOriginYTitle(), QRectF(10, 1128, 60, 17)},
        {e.textFieldOriginY(), QRectF(70, 1128, 60, 17)},
        {e.textFieldWidthTitle(), QRectF(10, 1101, 60, 17)},
        {e.textFieldWidth(), QRectF(70, 1101, 60, 17)},
        {e.textFieldHeightTitle(), QRectF(10, 1074, 60, 17)},
        {e.textFieldHeight(), QRectF(70, 1074, 60, 17)},
        {e.tavWatermarkPreview(), QRectF(0, 884, 180, 180)},
        {e.textFieldFontNameTitle(), QRectF(10, 857, 60, 17)},
        {e.btnPopUpFontName(), QRectF(10, 837, 144, 20)},
        {e.textFieldTextAlignModeTitle(), QRectF(10, 810, 60, 17)},
        {e.btnPopUpTextAlignMode(), QRectF(10, 790, 144, 20)},
        {e.textFieldFontColorTitle(), QRectF(10, 763, 180, 17)},
        {e.btnPopUpFontColor(), QRectF(10, 743, 144, 20)},
        {e.colorWellFontColor(), QRectF(10, 713, 144, 20)},
        {e.textFieldBackgroundColorTitle(), QRectF(10, 686, 180, 17)},
        {e.btnPopUpBackgroundColor(), QRectF(10, 666, 144, 20)},
        {e.colorWellBackgroundColor(), QRectF(10, 636, 144, 20)},
        {e.textFieldTextStrokeWidthTitle(), QRectF(10, 609, 160, 17)},
        {e.sliderStrokeWidth(), QRectF(10, 592, 144, 17)},
        {e.textFieldRandomRotateTitle(), QRectF(10, 565, 180, 17)},
        {e.textFieldRandomRotateFrom(), QRectF(10, 548, 60, 17)},
        {e.textFieldRandomRotateTo(), QRectF(80, 548, 60, 17)},
        {e.textFieldRandomScaleTitle(), QRectF(10, 521, 180, 17)},
        {e.textFieldRandomScaleFrom(), QRectF(10, 504, 60, 17)},
        {e.textFieldRandomScaleTo(), QRectF(80, 504, 60, 17)},
        {e.textFieldRepeatRowsColsTitle(), QRectF(10, 477, 180, 17)},
        {e.textFieldRepeatRows(), QRectF(10, 460, 60, 17)},
        {e.textFieldRepeatCols(), QRectF(80, 460, 60, 17)},
        {e.textFieldTextUnderlineStyleTitle(), QRectF(10, 433, 180, 17)},
        {e.btnPopUpTextUnderlineStyle(), QRectF(10, 413, 144, 20)},
        {e.btnPopUpTextUnderlineStylePattern(), QRectF(10, 383, 144, 20)},
        {e.colorWellUnderline(), QRectF(10, 353, 144, 20)},
        {e.btnUseShadow(), QRectF(10, 326, 100, 17)},
        {e.tavViewShadowPropertySetting(), QRectF(10, 253, 180, 73)},
        {e.btnApplyAllItems(), QRectF(10, 203, 160, 20)},
    };
    // Frames are relative to the parent, so the parent is checked first; a row placed in some
    // inner view could have the right numbers in the wrong place.
    for (const auto &[widget, frame] : rows) {
        QVERIFY2(widget->parentWidget() == e.viewPanel(), qPrintable(widget->metaObject()->className()));
        QCOMPARE(WidgetFrame::frame(widget), frame);
    }
    // The panel may hold no child beyond the listed ones. A new row has to be added to the list
    // above, and a row built twice fails here.
    QCOMPARE(e.viewPanel()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), rows.size());
}

// A resize has to move the existing widgets and not build them again. Two resizes are made, so the
// last width counts and leftovers from the first would be found.
void TestTavViewWatermarkInfo::rowsFollowTheWidthAndAreMadeOnce()
{
    EditorFixture fixture;
    TavViewWatermarkInfo &e = fixture.editor;
    const QWidget *preview = e.tavWatermarkPreview();
    e.resize(300, TavViewWatermarkInfo::kPanelHeight);
    e.resize(250, TavViewWatermarkInfo::kPanelHeight);
    // The same address means the preview was kept, along with whatever state it holds.
    QCOMPARE(e.tavWatermarkPreview(), preview);
    QCOMPARE(e.viewPanel()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 41);
    QCOMPARE(WidgetFrame::frame(e.btnPopUpTextType()), QRectF(10, 1253, 200, 20));
    // The top edge stays at 1064, which is 884 + 180 before and 814 + 250 now. The preview grows
    // downwards by 70, so every row below it drops by 70: the font title goes from 857 to 787 and
    // the apply button from 203 to 133.
    QCOMPARE(WidgetFrame::frame(e.tavWatermarkPreview()), QRectF(0, 814, 250, 250));
    QCOMPARE(WidgetFrame::frame(e.textFieldFontNameTitle()), QRectF(10, 787, 60, 17));
    QCOMPARE(WidgetFrame::frame(e.btnApplyAllItems()), QRectF(10, 133, 230, 20));
    // The design area keeps a margin of 5 on each side, so 250 leaves 240. At the fixture's width
    // of 180 it is 170, the figure the drag test relies on.
    QCOMPARE(WidgetFrame::frame(e.tavWatermarkPreview()->hostPanelDesign()), QRectF(5, 5, 240, 240));
    // Filling the popup again on each layout would add its items a second time and raise this
    // count.
    QCOMPARE(e.btnPopUpTextType()->count(), 5);
}

// Checks a nearly fresh record in every kind of control, which also fixes the record's defaults
// that later tests start from.
void TestTavViewWatermarkInfo::showsTheRecord()
{
    EditorFixture fixture;
    const TavViewWatermarkInfo &e = fixture.editor;
    QCOMPARE(e.btnPopUpTextType()->currentText(), QStringLiteral("User Text"));
    QCOMPARE(e.textFieldTextContent()->toPlainText(), QString());
    // The record holds the rectangle as fractions, (0.5, 0.01, 0.5, 0.2), and the fields show them
    // times 100 with two decimals. Rotation, scale and repeat fields show whole numbers, so a
    // scale of 1.0 reads 100.
    QCOMPARE(e.textFieldOriginX()->text(), QStringLiteral("50.00"));
    QCOMPARE(e.textFieldOriginY()->text(), QStringLiteral("1.00"));
    QCOMPARE(e.textFieldWidth()->text(), QStringLiteral("50.00"));
    QCOMPARE(e.textFieldHeight()->text(), QStringLiteral("20.00"));
    QCOMPARE(e.btnPopUpFontName()->count(), QFontDatabase::families().size());
    QCOMPARE(e.btnPopUpFontName()->currentText(), TestEnvironment::pinnedFontFamily());
    QCOMPARE(e.btnPopUpTextAlignMode()->currentText(), QStringLiteral("Center Align"));
    QCOMPARE(e.btnPopUpFontColor()->currentText(), QStringLiteral("User Color"));
    QCOMPARE(e.btnPopUpBackgroundColor()->currentText(), QStringLiteral("User Color"));
    QCOMPARE(e.colorWellFontColor()->color(), fixture.record->colorFont());
    QCOMPARE(e.sliderStrokeWidth()->doubleValue(), 0.0);
    QCOMPARE(e.textFieldRandomRotateFrom()->text(), QStringLiteral("0"));
    QCOMPARE(e.textFieldRandomRotateTo()->text(), QStringLiteral("0"));
    QCOMPARE(e.textFieldRandomScaleFrom()->text(), QStringLiteral("100"));
    QCOMPARE(e.textFieldRandomScaleTo()->text(), QStringLiteral("100"));
    QCOMPARE(e.textFieldRepeatRows()->text(), QStringLiteral("1"));
    QCOMPARE(e.textFieldRepeatCols()->text(), QStringLiteral("1"));
    QCOMPARE(e.btnPopUpTextUnderlineStyle()->currentText(), QStringLiteral("Single"));
    QCOMPARE(e.btnPopUpTextUnderlineStylePattern()->currentText(), QStringLiteral("Solid"));
    QVERIFY(e.btnUseShadow()->isChecked());
    QCOMPARE(e.textFieldRandomScaleFrom()->toolTip(),
             QStringLiteral("Random scale text in a limit percent zone(min value is 10 percent ).You can set the "
                            "same value for both FROM and TO to keep a fixed scaling"));
    // The preview and the shadow panel edit the record itself.
    QCOMPARE(e.tavWatermarkPreview()->tavWatermarkTextProperty(), fixture.record);
    // Addresses are compared here and not values. A shadow panel working on an equal copy would
    // look right but its edits would be lost.
    QCOMPARE(e.tavViewShadowPropertySetting()->tavShadowProperty().get(), &fixture.record->tavShadowProperty());

    // A font that is not installed selects no item.
    fixture.record->setNameFont(QStringLiteral("No Such Family"));
    // Changing the record from outside does not update the controls; setting it again, even the
    // same object, does.
    fixture.editor.setTavWatermarkTextProperty(fixture.record);
    QCOMPARE(e.btnPopUpFontName()->currentIndex(), -1);
}

// Colour mode 1 is the user's own colour and 0 is random, while an underline of 0 means none. The
// rows mix the settings so that each hidden control is tied to its own setting and not to a
// neighbour's.
void TestTavViewWatermarkInfo::visibilityRules_data()
{
    QTest::addColumn<int>("fontMode");
    QTest::addColumn<int>("backgroundMode");
    QTest::addColumn<int>("underline");
    QTest::addColumn<bool>("shadow");
    QTest::newRow("everything the user chose") << 1 << 1 << 1 << true;
    QTest::newRow("random text colour") << 0 << 1 << 3 << true;
    QTest::newRow("random background") << 1 << 0 << 2 << false;
    QTest::newRow("no underline, no shadow") << 1 << 1 << 0 << false;
    QTest::newRow("all off") << 0 << 0 << 0 << false;
}

// Hidden rows keep their places: nothing below them moves up.
void TestTavViewWatermarkInfo::visibilityRules()
{
    QFETCH(int, fontMode);
    QFETCH(int, backgroundMode);
    QFETCH(int, underline);
    QFETCH(bool, shadow);
    EditorFixture fixture;
    TavViewWatermarkInfo &e = fixture.editor;
    // Both frames are taken before anything is hidden, to be compared with the frames afterwards.
    const QRectF applyFrame = WidgetFrame::frame(e.btnApplyAllItems());
    const QRectF patternFrame = WidgetFrame::frame(e.btnPopUpTextUnderlineStylePattern());
    fixture.record->setModeColorFont(WatermarkColorMode(fontMode));
    fixture.record->setModeColorBackground(WatermarkColorMode(backgroundMode));
    fixture.record->setStyleUnderline(WatermarkTextPropertyUnderlineStyle(underline));
    fixture.record->setBUseShadow(shadow);
    e.setTavWatermarkTextProperty(fixture.record);
    QCOMPARE(e.colorWellFontColor()->isHidden(), fontMode != 1);
    QCOMPARE(e.colorWellBackgroundColor()->isHidden(), backgroundMode != 1);
    QCOMPARE(e.btnPopUpTextUnderlineStylePattern()->isHidden(), underline == 0);
    QCOMPARE(e.colorWellUnderline()->isHidden(), underline == 0);
    QCOMPARE(e.tavViewShadowPropertySetting()->isHidden(), !shadow);
    QCOMPARE(e.btnUseShadow()->isChecked(), shadow);
    QCOMPARE(WidgetFrame::frame(e.btnApplyAllItems()), applyFrame);
    QCOMPARE(WidgetFrame::frame(e.btnPopUpTextUnderlineStylePattern()), patternFrame);
    // Showing a record sets many controls from code, and none of that may be reported as an edit
    // by the user.
    QVERIFY(fixture.recorder.codes.isEmpty());

    // The controls apply the same rules at once.
    choose(e.btnPopUpTextUnderlineStyle(), 1);
    QVERIFY(!e.btnPopUpTextUnderlineStylePattern()->isHidden());
    choose(e.btnPopUpFontColor(), 1);
    QVERIFY(!e.colorWellFontColor()->isHidden());
    choose(e.btnPopUpBackgroundColor(), 0);
    QVERIFY(e.colorWellBackgroundColor()->isHidden());
    // The click flips the setting, so a shadow panel that was shown is now hidden and the other
    // way round. Its hidden state must therefore equal the old value of the setting.
    e.btnUseShadow()->click();
    QCOMPARE(e.tavViewShadowPropertySetting()->isHidden(), shadow);
}

// Each row pairs one user action with the record value it must produce and the code it must
// report. The codes are plain numbers, so a renumbered property breaks the row that covers it.
void TestTavViewWatermarkInfo::eachControlReportsItsCode_data()
{
    QTest::addColumn<EditorAction>("action");
    QTest::addColumn<RecordCheck>("changed");
    QTest::addColumn<quint64>("code");
    // The record compares colours in its own type. The checks below capture this value by copy
    // because they run after this function has returned.
    const RgbaColor picked = RgbaColor::fromQColor(kPicked);
    // The lambdas are wrapped in the named function types because a table column accepts only the
    // type it was declared with.
    QTest::newRow("content kind") << EditorAction([](auto &e) { choose(e.btnPopUpTextType(), 3); })
                                  << RecordCheck([](auto &r) { return r.tavWatermarkTextContentType() == 3; })
                                  << quint64(0);
    QTest::newRow("alignment") << EditorAction([](auto &e) { choose(e.btnPopUpTextAlignMode(), 2); })
                               << RecordCheck([](auto &r) { return r.modeTextAlign() == 2; }) << quint64(1);
    QTest::newRow("text colour") << EditorAction([](auto &e) { pick(e.colorWellFontColor()); })
                                 << RecordCheck([picked](auto &r) { return r.colorFont() == picked; })
                                 << quint64(8);
    QTest::newRow("text colour mode") << EditorAction([](auto &e) { choose(e.btnPopUpFontColor(), 0); })
                                      << RecordCheck([](auto &r) { return r.modeColorFont() == 0; }) << quint64(9);
    QTest::newRow("background colour") << EditorAction([](auto &e) { pick(e.colorWellBackgroundColor()); })
                                       << RecordCheck([picked](auto &r) { return r.colorBackground() == picked; })
                                       << quint64(10);
    QTest::newRow("background colour mode")
        << EditorAction([](auto &e) { choose(e.btnPopUpBackgroundColor(), 0); })
        << RecordCheck([](auto &r) { return r.modeColorBackground() == 0; }) << quint64(11);
    // This row needs DejaVu Serif among the listed families. For a missing name findText gives -1,
    // no font would be chosen and the check would fail.
    QTest::newRow("font") << EditorAction([](auto &e) {
        choose(e.btnPopUpFontName(), e.btnPopUpFontName()->findText(QStringLiteral("DejaVu Serif")));
    }) << RecordCheck([](auto &r) { return r.nameFont() == QStringLiteral("DejaVu Serif"); })
                          << quint64(13);
    // End moves a slider to its maximum, so this also fixes the widest stroke at 5.
    QTest::newRow("stroke width") << EditorAction([](auto &e) { QTest::keyClick(e.sliderStrokeWidth(), Qt::Key_End); })
                                  << RecordCheck([](auto &r) { return r.strokeWidth() == 5.0; }) << quint64(14);
    // The fixture's record starts with its shadow on, so a single click turns it off.
    QTest::newRow("shadow off") << EditorAction([](auto &e) { e.btnUseShadow()->click(); })
                                << RecordCheck([](auto &r) { return !r.bUseShadow(); }) << quint64(15);
    QTest::newRow("underline style") << EditorAction([](auto &e) { choose(e.btnPopUpTextUnderlineStyle(), 0); })
                                     << RecordCheck([](auto &r) { return r.styleUnderline() == 0; }) << quint64(27);
    QTest::newRow("underline pattern")
        << EditorAction([](auto &e) { choose(e.btnPopUpTextUnderlineStylePattern(), 5); })
        << RecordCheck([](auto &r) { return r.styleUnderlinePattern() == 5; }) << quint64(28);
    QTest::newRow("underline colour") << EditorAction([](auto &e) { pick(e.colorWellUnderline()); })
                                      << RecordCheck([picked](auto &r) { return r.colorUnderline() == picked; })
                                      << quint64(29);
}

// The change is in the shared record before the report, which names that very record.
void TestTavViewWatermarkInfo::eachControlReportsItsCode()
{
    QFETCH(EditorAction, action);
    QFETCH(RecordCheck, changed);
    QFETCH(quint64, code);
    EditorFixture fixture;
    action(fixture.editor);
    QVERIFY(changed(*fixture.record));
    QVERIFY(!fixture.recorder.codes.isEmpty());
    // An action may send more than one report, as picking a colour can, but each must carry the
    // same code. The expected list is therefore that code repeated as often as reports came in.
    QCOMPARE(fixture.recorder.codes, QList<quint64>(fixture.recorder.codes.size(), code));
    QCOMPARE(fixture.recorder.fieldRecords.constLast(), fixture.record.get());
    // Editing one property must not trigger the report that hands over the whole record.
    QVERIFY(fixture.recorder.wholeRecords.isEmpty());
    QCOMPARE(fixture.editor.tavWatermarkTextProperty(), fixture.record);
}

// Each row gives what is left of the same typed text, "-12.5x". Positions keep sign and point,
// sizes lose the sign, rotations lose the point and become -125, and scales and counts keep only
// the digits, 125. The letter is dropped everywhere.
void TestTavViewWatermarkInfo::keystrokesAreFiltered_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("kept");
    QTest::newRow("origin x") << "textFieldOriginX" << "-12.5";
    QTest::newRow("origin y") << "textFieldOriginY" << "-12.5";
    QTest::newRow("width") << "textFieldWidth" << "12.5";
    QTest::newRow("height") << "textFieldHeight" << "12.5";
    QTest::newRow("rotation from") << "textFieldRandomRotateFrom" << "-125";
    QTest::newRow("rotation to") << "textFieldRandomRotateTo" << "-125";
    QTest::newRow("scale from") << "textFieldRandomScaleFrom" << "125";
    QTest::newRow("scale to") << "textFieldRandomScaleTo" << "125";
    QTest::newRow("rows") << "textFieldRepeatRows" << "125";
    QTest::newRow("columns") << "textFieldRepeatCols" << "125";
}

void TestTavViewWatermarkInfo::keystrokesAreFiltered()
{
    QFETCH(QString, field);
    QFETCH(QString, kept);
    EditorFixture fixture;
    // The table rows are made before any editor exists, so they name the fields by text and the
    // widgets are looked up here. A misspelt name makes at() throw instead of passing quietly.
    const std::map<QString, WqTextFieldRoundCorner *> fields = {
        {"textFieldOriginX", fixture.editor.textFieldOriginX()},
        {"textFieldOriginY", fixture.editor.textFieldOriginY()},
        {"textFieldWidth", fixture.editor.textFieldWidth()},
        {"textFieldHeight", fixture.editor.textFieldHeight()},
        {"textFieldRandomRotateFrom", fixture.editor.textFieldRandomRotateFrom()},
        {"textFieldRandomRotateTo", fixture.editor.textFieldRandomRotateTo()},
        {"textFieldRandomScaleFrom", fixture.editor.textFieldRandomScaleFrom()},
        {"textFieldRandomScaleTo", fixture.editor.textFieldRandomScaleTo()},
        {"textFieldRepeatRows", fixture.editor.textFieldRepeatRows()},
        {"textFieldRepeatCols", fixture.editor.textFieldRepeatCols()},
    };
    type(fields.at(field), QStringLiteral("-12.5x"));
    QCOMPARE(fields.at(field)->text(), kept);
}

// Typed percentages are divided by 100 and not limited: -40 becomes -0.4 and 150 becomes 1.5. An
// empty field counts as 0. The other three components keep the defaults 0.5, 0.01, 0.5 and 0.2.
void TestTavViewWatermarkInfo::positionFieldsOnReturn_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QRectF>("rectangle");
    QTest::addColumn<quint64>("code");
    QTest::newRow("origin x") << 0 << "12.5" << QRectF(0.125, 0.01, 0.5, 0.2) << quint64(2);
    QTest::newRow("origin y below the picture") << 1 << "-40" << QRectF(0.5, -0.4, 0.5, 0.2) << quint64(3);
    QTest::newRow("width past the picture") << 2 << "150" << QRectF(0.5, 0.01, 1.5, 0.2) << quint64(4);
    QTest::newRow("empty height") << 3 << "" << QRectF(0.5, 0.01, 0.5, 0.0) << quint64(5);
}

// One component changes, the field keeps what was typed and the preview follows at once.
void TestTavViewWatermarkInfo::positionFieldsOnReturn()
{
    QFETCH(int, which);
    QFETCH(QString, typed);
    QFETCH(QRectF, rectangle);
    QFETCH(quint64, code);
    EditorFixture fixture;
    TavViewWatermarkInfo &e = fixture.editor;
    // The order matches the number in the table's first column: x, y, width, height.
    WqTextFieldRoundCorner *fields[] = {e.textFieldOriginX(), e.textFieldOriginY(), e.textFieldWidth(),
                                        e.textFieldHeight()};
    typeAndReturn(fields[which], typed);
    QCOMPARE(fixture.record->rectPositionInDesignerCanvas(), rectangle);
    // The text stays "12.5" and is not rewritten as "12.50", so the commit must not refresh the
    // field that was just edited.
    QCOMPARE(fields[which]->text(), typed);
    // One Return gives exactly one report.
    QCOMPARE(fixture.recorder.codes, QList<quint64>{code});
    QCOMPARE(fixture.recorder.fieldRecords.constFirst(), fixture.record.get());
    const TavWatermarkPreview *preview = e.tavWatermarkPreview();
    // The dragged rectangle in the preview is in pixels, so the expected fractions are first
    // converted by the preview itself.
    QCOMPARE(preview->tavViewDragEdgeToScaleView()->frame(),
             preview->convertRectFromPercentOfviewPanelDesignToPixel(rectangle));
}

// Return on either field checks both. Scales are held between 10 and 1000 percent and stored as
// 0.1 to 10, counts between 1 and 100, and rotations between -360 and 360. The reported code
// belongs to the field that got the Return, which the editSecond column selects.
void TestTavViewWatermarkInfo::bothFieldsOfAPairCorrectedOnReturn_data()
{
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("editSecond");
    QTest::addColumn<QString>("firstShown");
    QTest::addColumn<QString>("secondShown");
    QTest::addColumn<double>("firstValue");
    QTest::addColumn<double>("secondValue");
    QTest::addColumn<quint64>("code");
    QTest::newRow("scale below the minimum") << Pair::Scale << "5" << "50" << false << "10" << "50" << 0.1 << 0.5
                                             << quint64(20);
    // The field without the Return is corrected too: 5000 is cut to 1000 and stored as 10.0,
    // though the report names only the first field.
    QTest::newRow("scale: the other end above the maximum")
        << Pair::Scale << "50" << "5000" << false << "50" << "1000" << 0.5 << 10.0 << quint64(20);
    // An empty scale field counts as too small and is raised to the minimum of 10 percent.
    QTest::newRow("scale: both empty") << Pair::Scale << "" << "" << true << "10" << "10" << 0.1 << 0.1
                                       << quint64(21);
    // The number is too long for a 64-bit integer. It has to end at the maximum and not wrap
    // around or fail to a small value.
    QTest::newRow("scale: huge") << Pair::Scale << "99999999999999999999999999" << "100" << true << "1000" << "100"
                                 << 10.0 << 1.0 << quint64(21);
    // FROM may be larger than TO: 300 and 150 are kept as typed, as 3.0 and 1.5.
    QTest::newRow("scale: not put in order") << Pair::Scale << "300" << "150" << false << "300" << "150" << 3.0
                                             << 1.5 << quint64(20);
    QTest::newRow("rows empty") << Pair::Repeat << "" << "1" << false << "1" << "1" << 1.0 << 1.0 << quint64(23);
    // Zero rows are raised to 1, so the grid has at least one cell, and 250 columns are cut to
    // 100.
    QTest::newRow("rows none, columns too many") << Pair::Repeat << "0" << "250" << false << "1" << "100" << 1.0
                                                 << 100.0 << quint64(23);
    QTest::newRow("columns") << Pair::Repeat << "7" << "3" << true << "7" << "3" << 7.0 << 3.0 << quint64(22);
    QTest::newRow("columns huge") << Pair::Repeat << "3" << "999999999999999999999999999999" << true << "3"
                                  << "100" << 3.0 << 100.0 << quint64(22);
    QTest::newRow("rotation not put in order") << Pair::Rotation << "45" << "-30" << true << "45" << "-30" << 45.0
                                               << -30.0 << quint64(19);
    // Both ends are tried at once, the first too large for a 32-bit integer and the second far
    // below any integer type; each stops at the limit on its own side.
    QTest::newRow("rotation huge either way")
        << Pair::Rotation << "99999999999999" << "-9999999999999999999999999999999999999999999" << false << "360"
        << "-360" << 360.0 << -360.0 << quint64(18);
}

void TestTavViewWatermarkInfo::bothFieldsOfAPairCorrectedOnReturn()
{
    QFETCH(Pair, pair);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, editSecond);
    QFETCH(QString, firstShown);
    QFETCH(QString, secondShown);
    QFETCH(double, firstValue);
    QFETCH(double, secondValue);
    QFETCH(quint64, code);
    EditorFixture fixture;
    TavViewWatermarkInfo &e = fixture.editor;
    const TavWatermarkTextProperty &r = *fixture.record;
    WqTextFieldRoundCorner *firstField = nullptr;
    WqTextFieldRoundCorner *secondField = nullptr;
    // Reads the pair from the record when called, so the values compared are those after the edit
    // and not those at the time of the switch.
    std::function<std::pair<double, double>()> values;
    switch (pair) {
    case Pair::Rotation:
        firstField = e.textFieldRandomRotateFrom();
        secondField = e.textFieldRandomRotateTo();
        values = [&r] { return std::make_pair(r.angleRotateRandomFrom(), r.angleRotateRandomTo()); };
        break;
    case Pair::Scale:
        firstField = e.textFieldRandomScaleFrom();
        secondField = e.textFieldRandomScaleTo();
        values = [&r] { return std::make_pair(r.ratioScaleRandomMin(), r.ratioScaleRandomMax()); };
        break;
    case Pair::Repeat:
        firstField = e.textFieldRepeatRows();
        secondField = e.textFieldRepeatCols();
        // The grid size stores columns as its width and rows as its height, so height comes first
        // to match the order of the fields.
        values = [&r] { return std::make_pair(r.sizeGridNumsCols().height(), r.sizeGridNumsCols().width()); };
        break;
    }
    type(firstField, first);
    type(secondField, second);
    // Both texts are in place before the single Return, so the editor has to pick up the other
    // field's uncommitted text as well.
    QTest::keyClick(editSecond ? secondField : firstField, Qt::Key_Return);
    QCOMPARE(firstField->text(), firstShown);
    QCOMPARE(secondField->text(), secondShown);
    QCOMPARE(values().first, firstValue);
    QCOMPARE(values().second, secondValue);
    QCOMPARE(fixture.recorder.codes, QList<quint64>{code});
    QCOMPARE(fixture.recorder.fieldRecords.constFirst(), fixture.record.get());
}

void TestTavViewWatermarkInfo::typingWithoutReturnChangesNothing()
{
    EditorFixture fixture;
    // A copy by value, kept to prove that the record did not change at all and not just in the
    // fields typed into.
    const TavWatermarkTextProperty before = *fixture.record;
    TavViewWatermarkInfo &e = fixture.editor;
    // One field of each kind stands for the rest: origin, size, rotation, scale and repeat.
    for (WqTextFieldRoundCorner *field : {e.textFieldOriginX(), e.textFieldWidth(), e.textFieldRandomRotateTo(),
                                          e.textFieldRandomScaleFrom(), e.textFieldRepeatCols()})
        type(field, QStringLiteral("33"));
    QTest::keyClicks(e.textFieldTextContent(), QStringLiteral("typed"));
    QCOMPARE(*fixture.record, before);
    QVERIFY(fixture.recorder.codes.isEmpty());
    QVERIFY(fixture.recorder.wholeRecords.isEmpty());
    // The next showing of the record puts its values back into the number fields.
    e.setTavWatermarkTextProperty(fixture.record);
    QCOMPARE(e.textFieldOriginX()->text(), QStringLiteral("50.00"));
    QCOMPARE(e.textFieldRepeatCols()->text(), QStringLiteral("1"));
}

// Text typed into the content view stays through a new layout and a new record, and
// reaches a record only through "Apply All Items".
void TestTavViewWatermarkInfo::typedContentSurvivesUntilApplied()
{
    EditorFixture fixture;
    TavViewWatermarkInfo &e = fixture.editor;
    fixture.record->setWatermarkContent(QStringLiteral("First"));
    e.setTavWatermarkTextProperty(fixture.record);
    QCOMPARE(e.textFieldTextContent()->toPlainText(), QStringLiteral("First"));

    QTest::keyClicks(e.textFieldTextContent(), QStringLiteral(" typed"));
    // The text is read back and not assumed, because where the typed characters land depends on
    // the caret.
    const QString typed = e.textFieldTextContent()->toPlainText();
    QVERIFY(typed.contains(QStringLiteral("typed")));
    e.resize(240, TavViewWatermarkInfo::kPanelHeight);
    auto other = std::make_shared<TavWatermarkTextProperty>();
    other->setWatermarkContent(QStringLiteral("Other"));
    // The new record's content must neither replace the pending text nor be overwritten by it.
    e.setTavWatermarkTextProperty(other);
    QCOMPARE(e.textFieldTextContent()->toPlainText(), typed);
    QCOMPARE(other->watermarkContent(), QStringLiteral("Other"));
    QCOMPARE(fixture.record->watermarkContent(), QStringLiteral("First"));

    e.btnApplyAllItems()->click();
    // The text goes to the record on show at the time of the click, not to the one that was on
    // show when it was typed. The first record still reads "First".
    QCOMPARE(other->watermarkContent(), typed);
    QCOMPARE(fixture.recorder.wholeRecords, QList<const TavWatermarkTextProperty *>{other.get()});
    QCOMPARE(fixture.recorder.contents, QStringList{typed});
    QVERIFY(fixture.recorder.codes.isEmpty());

    // Applying ends the pending state, so from here on the content view follows the record again.
    auto third = std::make_shared<TavWatermarkTextProperty>();
    third->setWatermarkContent(QStringLiteral("Third"));
    e.setTavWatermarkTextProperty(third);
    QCOMPARE(e.textFieldTextContent()->toPlainText(), QStringLiteral("Third"));
}

// A move in the preview has to come back into the number fields as well as out to the delegate.
void TestTavViewWatermarkInfo::previewMovesAreShownAndReported()
{
    EditorFixture fixture;
    TavWatermarkPreview *preview = fixture.editor.tavWatermarkPreview();
    // The square is 170 points; the default rectangle is (85, 1.7, 85, 34) in it.
    HostPointer::drag(preview->hostPanelDesign(), preview->viewPanelDesign(), QPointF(120, 20), QPointF(137, 20));
    // The drag starts inside the rectangle and covers 17 of 170 points, a tenth, so x goes from
    // 0.5 to 0.6. The right edge then lies at 1.1, outside the square, and is not pulled back.
    // Comparing rectangles allows for rounding in the fractions.
    QCOMPARE(fixture.record->rectPositionInDesignerCanvas(), QRectF(0.6, 0.01, 0.5, 0.2));
    // This drag brings exactly two reports with the same code, and the record holds the final
    // position at the end.
    QCOMPARE(fixture.recorder.codes, (QList<quint64>{30, 30}));
    QCOMPARE(fixture.recorder.fieldRecords.constLast(), fixture.record.get());
    QCOMPARE(fixture.editor.textFieldOriginX()->text(), QStringLiteral("60.00"));
    QCOMPARE(fixture.editor.textFieldOriginY()->text(), QStringLiteral("1.00"));
}

// The shadow panel edits a part of the record, and the editor passes this on as a change of the
// record itself under code 12.
void TestTavViewWatermarkInfo::shadowChangesAreReported()
{
    EditorFixture fixture;
    TavViewShadowPropertySetting *shadow = fixture.editor.tavViewShadowPropertySetting();
    // Position 6 in the selector's list gives an offset to the left and up. The button's centre
    // has to be converted to the host view's coordinates before it can be clicked.
    const TavViewMouseLighted *topLeft = shadow->tavViewPositionSelector()->arrayBtnViews().at(6);
    HostPointer::click(shadow->hostPanelDesign(),
                       HostPointer::viewportPoint(shadow->hostPanelDesign(), topLeft, topLeft->bounds().center()));
    // Left is negative and up is positive, so the top left position means (-2, 2).
    QCOMPARE(fixture.record->tavShadowProperty().sizeShadowOffset(), QSizeF(-2, 2));
    QCOMPARE(fixture.recorder.codes, QList<quint64>{12});
    QCOMPARE(fixture.recorder.fieldRecords.constFirst(), fixture.record.get());
}

// The editor accepts reports from its child views only for the record it shows, and it goes by the
// object and not by its content.
void TestTavViewWatermarkInfo::reportsAboutOtherRecordsAreIgnored()
{
    EditorFixture fixture;
    TavWatermarkTextProperty stranger;
    // If this rectangle were taken over, the x field would read 90.00.
    stranger.setRectPositionInDesignerCanvas(QRectF(0.9, 0.9, 0.1, 0.1));
    fixture.editor.tavWatermarkPreviewDelegateChanged(stranger);
    fixture.editor.TavViewShadowPropertySettingShadowPropertyChanged(fixture.editor.tavViewShadowPropertySetting(),
                                                                     stranger.tavShadowProperty());
    // Equal in every value but a different object, so this report must be dropped too.
    const TavWatermarkTextProperty copy = fixture.record->copy();
    fixture.editor.tavWatermarkPreviewDelegateChanged(copy);
    QVERIFY(fixture.recorder.codes.isEmpty());
    QCOMPARE(fixture.editor.textFieldOriginX()->text(), QStringLiteral("50.00"));

    // The same call with the editor's own record does get through, which shows that the silence
    // above came from the check and not from a call that does nothing.
    fixture.editor.tavWatermarkPreviewDelegateChanged(*fixture.record);
    QCOMPARE(fixture.recorder.codes, QList<quint64>{30});
}

// A null record is allowed. The panel is hidden, and layout and buttons have to cope until a
// record is set again.
void TestTavViewWatermarkInfo::withoutRecordNothingShows()
{
    EditorFixture fixture;
    fixture.editor.setTavWatermarkTextProperty(nullptr);
    QVERIFY(fixture.editor.viewPanel()->isHidden());
    QVERIFY(!fixture.editor.tavWatermarkTextProperty());
    fixture.editor.resize(200, TavViewWatermarkInfo::kPanelHeight);
    // Clicking from code works on a hidden button as well, so the apply handler really runs here
    // without a record.
    fixture.editor.btnApplyAllItems()->click();
    QVERIFY(fixture.recorder.wholeRecords.isEmpty());

    fixture.editor.setTavWatermarkTextProperty(fixture.record);
    QVERIFY(!fixture.editor.viewPanel()->isHidden());
    QCOMPARE(fixture.editor.textFieldWidth()->text(), QStringLiteral("50.00"));
}

// The numbers are formatted by the program, and a translated tooltip gets the minimum put
// in, never a format of the table's.
void TestTavViewWatermarkInfo::numbersAreNotReadThroughTranslations()
{
    // Installed before the editor is built, so the lookups made during construction go through it
    // as well.
    FormatTrap trap;
    QCoreApplication::installTranslator(&trap);
    {
        // The inner block destroys the editor before the translator is removed, so the editor does
        // not live through that second language change.
        EditorFixture fixture;
        QCOMPARE(fixture.editor.textFieldOriginY()->text(), QStringLiteral("1.00"));
        QCOMPARE(fixture.editor.textFieldRandomScaleTo()->text(), QStringLiteral("100"));
        QCOMPARE(fixture.editor.textFieldRandomScaleFrom()->toolTip(), QStringLiteral("Kleinster Wert 10 Prozent"));
        // A report from the preview refreshes the position fields, which is a second path to the
        // number formatting besides showing a record.
        fixture.editor.tavWatermarkPreviewDelegateChanged(*fixture.record);
        QCOMPARE(fixture.editor.textFieldWidth()->text(), QStringLiteral("50.00"));
    }
    QCoreApplication::removeTranslator(&trap);
}

// The editor as the Output tab hosts it: it edits a copy of the first cell's record, and
// each report carries its field over to every selected cell.
void TestTavViewWatermarkInfo::editsReachTheOutputTabsCells()
{
    ViewImageSetting output;
    auto *editor = new TavViewWatermarkInfo;
    editor->setDelegate(&output);
    output.setViewWatermarkPropertySetting(editor, [editor](const TavWatermarkTextProperty &record) {
        // The editor gets its own copy, so its edits reach the cells only through the reports to
        // the host and not through a shared object.
        editor->setTavWatermarkTextProperty(std::make_shared<TavWatermarkTextProperty>(record.copy()));
    });
    // Much lower than the editor needs. The editor must still keep its full height, which is
    // checked below.
    output.resize(200, 600);
    TestOutputTarget first;
    first.record.setWatermarkContent(QStringLiteral("first"));
    first.record.setModeTextAlign(WatermarkTextAlignModeLeft);
    TestOutputTarget second;
    // Selecting the cells makes the host show the first one's record through the function given
    // above.
    output.setArrayObjects({&first, &second});

    const std::shared_ptr<TavWatermarkTextProperty> shown = editor->tavWatermarkTextProperty();
    // The copy keeps the identifier of the record it was made from.
    QCOMPARE(shown->idWatermark(), first.record.idWatermark());
    QCOMPARE(editor->textFieldTextContent()->toPlainText(), QStringLiteral("first"));
    QCOMPARE(WidgetFrame::frame(editor).height(), double(TavViewWatermarkInfo::kPanelHeight));

    choose(editor->btnPopUpTextAlignMode(), int(WatermarkTextAlignModeRight));
    QCOMPARE(first.record.modeTextAlign(), WatermarkTextAlignModeRight);
    QCOMPARE(second.record.modeTextAlign(), WatermarkTextAlignModeRight);
    // Only the alignment was carried over: the second cell does not pick up the first one's
    // content.
    QCOMPARE(second.record.watermarkContent(), QString());
    typeAndReturn(editor->textFieldRandomScaleTo(), QStringLiteral("5"));
    // The typed 5 is raised to 10 percent and the untouched FROM field still holds 100. The cell
    // ends up with 0.1 as its minimum and 1.0 as its maximum, although the small number was typed
    // into TO.
    QCOMPARE(second.record.ratioScaleRandomMin(), 0.1);
    QCOMPARE(second.record.ratioScaleRandomMax(), 1.0);

    // The caret is moved to the end so that the typed text is appended and the result is exactly
    // "first more".
    editor->textFieldTextContent()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->textFieldTextContent(), QStringLiteral(" more"));
    editor->btnApplyAllItems()->click();
    QCOMPARE(second.record.watermarkContent(), QStringLiteral("first more"));
    // Applying everything hands over the whole record, identifier included, so both cells now
    // carry the same one.
    QCOMPARE(second.record.idWatermark(), first.record.idWatermark());
    // The edits must not make the host show the record again, because that would swap in a new
    // copy while the user is working.
    QCOMPARE(editor->tavWatermarkTextProperty(), shown);
}

// Provides the main function with a widget application and runs the slots. The generated file is
// included after it because a Q_OBJECT class defined in a source file needs its meta-object code
// in the same unit.
QTEST_MAIN(TestTavViewWatermarkInfo)
#include "tst_tavviewwatermarkinfo.moc"
