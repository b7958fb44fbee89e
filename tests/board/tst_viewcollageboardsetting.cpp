/*
 * Drives the collage board settings panel as a user would, by typing, pressing keys, dragging
 * sliders, picking colours and choosing file types, and checks three things after each action:
 * what the controls show, what the panel's record holds and which messages the delegate received.
 * A host object puts the panel in a window and connects a delegate that logs each message with a
 * snapshot of the record. Tests therefore start by building a host and waiting until it is ready,
 * and they compare the log after acting. Edits in text fields reach the record on Return, while
 * programmatic changes are expected to send no message.
 */
#include "board/ViewCollageBoardSetting.h"
#include "board/ViewCollageBoardSettingDelegate.h"
#include "controls/ColorWell.h"
#include "controls/SharedColorPanel.h"
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqPopUpButton.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "records/AppGlobals.h"
#include "support/PanelDriver.h"

#include <QColorDialog>
#include <QLabel>
#include <QtTest>

namespace {

// Every message the panel sends, with what it was sent and the panel's record as it stood.
class RecordingDelegate : public ViewCollageBoardSettingDelegate
{
public:
    // One logged message. The record is held by value, so a later change to the panel does not
    // alter what was logged.
    struct Call
    {
        QString method;
        // Kept as a bare address because the messages carry a panel, a colour well, a slider or a
        // record. Tests compare it for identity and do not read through it.
        const void *argument;
        CollageBoardSetting record;
    };

    explicit RecordingDelegate(const ViewCollageBoardSetting *panel) : m_panel(panel) {}

    // The names in the order they arrived. Comparing the whole list checks the number of messages
    // as well as their kind.
    QStringList methods() const
    {
        QStringList names;
        for (const Call &call : calls)
            names.append(call.method);
        return names;
    }

    // The size message passes the panel itself, the colour and frame width messages pass the
    // control that was used, and the remaining four pass the record. The tests check these
    // arguments by address.
    void viewCollageBoardSettingCanvasSizeChanged(ViewCollageBoardSetting *panel) override
    {
        record("CanvasSizeChanged", panel);
    }
    void viewCollageBoardSettingCanvasFrameColorChanged(ColorWell *colorWell) override
    {
        record("CanvasFrameColorChanged", colorWell);
    }
    void viewCollageBoardSettingCanvasBackgroundColorChanged(ColorWell *colorWell) override
    {
        record("CanvasBackgroundColorChanged", colorWell);
    }
    void viewCollageBoardSettingSliderChangedWidthCanvasFrame(TavSlider *slider) override
    {
        record("SliderChangedWidthCanvasFrame", slider);
    }
    void viewCollageBoardSettingDPIChanged(const CollageBoardSetting &setting) override
    {
        record("DPIChanged", &setting);
    }
    void viewCollageBoardSettingCopyrightChanged(const CollageBoardSetting &setting) override
    {
        record("CopyrightChanged", &setting);
    }
    void viewCollageBoardSettingOutputFileTypeChanged(const CollageBoardSetting &setting) override
    {
        record("OutputFileTypeChanged", &setting);
    }
    void viewCollageBoardSettingOutputFileQualityChanged(const CollageBoardSetting &setting) override
    {
        record("OutputFileQualityChanged", &setting);
    }

    // Public so that a test can clear it after its setup steps and count just the messages of the
    // action it examines.
    QList<Call> calls;

private:
    void record(const char *method, const void *argument)
    {
        // Reads the record while the panel is still inside its notification. A snapshot with the
        // new value proves that the panel stored the change before it told the delegate.
        calls.append({QString::fromLatin1(method), argument, m_panel->collageBoardSetting()});
    }

    const ViewCollageBoardSetting *m_panel;
};

// The panel in an active window as wide as the inspector column, with a recording delegate.
class Host
{
public:
    // The body runs once both members exist, so the panel receives a fully built delegate. The
    // delegate in turn needs the panel's address to take its snapshots.
    Host() : delegate(&panel) { panel.setDelegate(&delegate); }
    // The result has to be checked before a test goes on: focus belongs to the active window, and
    // visibility checks need a window that is shown.
    bool ready() { return PanelDriver::showActive(&panel, QSize(200, 600)); }

    void type(WqTextFieldRoundCorner *field, const QString &text) { PanelDriver::type(field, text); }
    // Return is what applies an edit. Typing alone changes the text of the field and leaves the
    // record untouched.
    void typeAndReturn(WqTextFieldRoundCorner *field, const QString &text)
    {
        type(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The choice the pop-up reports when the user picks an item.
    void choose(const QString &fileType)
    {
        WqPopUpButton *popUp = panel.btnPopUpOutputFileType();
        const int index = popUp->findText(fileType);
        // Selecting an index from code does not emit activated, which is reserved for a choice by
        // the user. The signal is therefore emitted by hand, after the index is set, so that a
        // slot reading the current text sees the new item.
        popUp->setCurrentIndex(index);
        Q_EMIT popUp->activated(index);
    }
    WqTextFieldRoundCorner *field(const QString &name) const
    {
        if (name == QLatin1String("width"))
            return panel.textFieldWidth();
        if (name == QLatin1String("height"))
            return panel.textFieldHeight();
        if (name == QLatin1String("DPI"))
            return panel.textFieldDPI();
        return panel.textFieldCopyright();
    }

    // Declared before the delegate, so it is constructed first.
    ViewCollageBoardSetting panel;
    RecordingDelegate delegate;
};

} // namespace

class TestViewCollageBoardSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void showsTheRecordsDefaults();
    void rowsLandOnTheirFrames_data();
    void rowsLandOnTheirFrames();
    void fileTypeShowsQualityForJpegOnly_data();
    void fileTypeShowsQualityForJpegOnly();
    void fieldsKeepTheirCharacters_data();
    void fieldsKeepTheirCharacters();
    void canvasSizeAppliedOnReturnWithinTheLimit_data();
    void canvasSizeAppliedOnReturnWithinTheLimit();
    void editEndedWithoutReturnIsDropped();
    void dpiAndCopyrightAppliedOnReturn_data();
    void dpiAndCopyrightAppliedOnReturn();
    void slidersApplyAndReport_data();
    void slidersApplyAndReport();
    void slidersReportWhileDraggingOnlyWhenContinuous_data();
    void slidersReportWhileDraggingOnlyWhenContinuous();
    void colourWellsApplyAndReport_data();
    void colourWellsApplyAndReport();
    void choosingAFileTypeDropsAnEditInProgress();
    void refreshShowsTheRecordAsItStands();
};

void TestViewCollageBoardSetting::initTestCase()
{
    // Runs once, before the first host and its panel are built.
    initAppGlobals();
}

// Runs after every test function and every data row. The colour dialog is shared by the whole
// process, and a failed comparison leaves the test early, so hiding it here keeps it from staying
// open for the next test.
void TestViewCollageBoardSetting::cleanup()
{
    SharedColorPanel::shared().dialog()->hide();
}

void TestViewCollageBoardSetting::showsTheRecordsDefaults()
{
    Host host;
    QVERIFY(host.ready());
    const ViewCollageBoardSetting &panel = host.panel;
    // A freshly built record is the reference, so the colours are compared with the record's own
    // defaults and not repeated here as literals.
    const CollageBoardSetting defaults;
    QCOMPARE(panel.collageBoardSetting(), defaults);
    QCOMPARE(panel.textFieldWidth()->text(), QStringLiteral("2000"));
    QCOMPARE(panel.textFieldHeight()->text(), QStringLiteral("2000"));
    QCOMPARE(panel.textFieldPercentRB()->text(), QStringLiteral("Canvas Frame Width 0 %"));
    QCOMPARE(panel.textFieldDPI()->text(), QStringLiteral("72"));
    QCOMPARE(panel.textFieldCopyright()->text(), QString());
    QCOMPARE(panel.textFieldCopyright()->placeholderText(), QStringLiteral("Origin"));
    QCOMPARE(panel.colorWellCanvasFrame()->color(), defaults.colorCanvasFrame());
    QCOMPARE(panel.colorWellCanvasBackground()->color(), defaults.colorCanvasBackground());

    WqPopUpButton *popUp = panel.btnPopUpOutputFileType();
    QCOMPARE(popUp->currentText(), QStringLiteral("PNG"));
    QStringList items;
    for (int i = 0; i < popUp->count(); ++i)
        items.append(popUp->itemText(i));
    QCOMPARE(items, (QStringList{"PNG", "JPG", "JPEG", "TIFF", "TIF", "BMP", "GIF", "JP2", "J2K", "JPF", "JPX", "JPM",
                                 "MJ2"}));
    // The default type is PNG, which has no quality setting. isHidden is used because it reports
    // the widget's own state, whereas isVisible would also be false if a parent were hidden.
    QVERIFY(panel.sliderWidthImageQuality()->isHidden());
    QVERIFY(panel.textFieldImageQualityTitle()->isHidden());

    QCOMPARE(panel.textFieldWidthTitle()->text(), QStringLiteral("Canvas Width"));
    QCOMPARE(panel.textFieldColorCanvasBackground()->text(), QStringLiteral("Canvas Background Color"));
    // A slider that is not continuous reports on release, a continuous one on every move. The
    // dragging test relies on this difference.
    QVERIFY(!panel.sliderWidthCanvasFrame()->isContinuous());
    QVERIFY(panel.sliderWidthImageQuality()->isContinuous());
    // Building and showing the panel fills every control, and none of that may count as a change
    // by the user.
    QVERIFY(host.delegate.calls.isEmpty());
}

void TestViewCollageBoardSetting::rowsLandOnTheirFrames_data()
{
    // A width of 0 stands for the document's width less the given inset.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<double>("inset");
    // The vertical positions belong to a document 1000 high. Rows of plain fields are 27 apart,
    // which is the height of 17 plus a gap of 10: 965 - 938 = 27.
    QTest::newRow("width title") << "widthTitle" << QRectF(10, 965, 90, 17) << 0.0;
    QTest::newRow("width") << "width" << QRectF(100, 965, 75, 17) << 0.0;
    QTest::newRow("height") << "height" << QRectF(100, 938, 75, 17) << 0.0;
    QTest::newRow("frame colour") << "frameWell" << QRectF(10, 873, 0, 25) << 20.0;
    // A title starts where its control ends: the well at 873 is 25 high, and 873 + 25 = 898. The
    // sliders and their labels follow the same sum, for example 743 + 25 = 768.
    QTest::newRow("frame colour title") << "frameWellTitle" << QRectF(10, 898, 0, 17) << 0.0;
    QTest::newRow("background colour") << "backgroundWell" << QRectF(10, 808, 0, 25) << 20.0;
    QTest::newRow("frame width slider") << "frameSlider" << QRectF(10, 743, 0, 25) << 20.0;
    QTest::newRow("frame width label") << "frameLabel" << QRectF(10, 768, 0, 17) << 0.0;
    QTest::newRow("DPI") << "DPI" << QRectF(100, 686, 75, 17) << 0.0;
    QTest::newRow("copyright") << "copyright" << QRectF(100, 659, 75, 17) << 0.0;
    QTest::newRow("file type") << "popUp" << QRectF(100, 632, 75, 17) << 0.0;
    // The panel shows PNG here, so both quality controls are measured while hidden. They must have
    // their place already when a JPEG type reveals them.
    QTest::newRow("quality slider") << "qualitySlider" << QRectF(10, 567, 0, 25) << 20.0;
    QTest::newRow("quality label") << "qualityLabel" << QRectF(10, 592, 0, 17) << 20.0;
}

void TestViewCollageBoardSetting::rowsLandOnTheirFrames()
{
    QFETCH(QString, control);
    QFETCH(QRectF, frame);
    QFETCH(double, inset);
    Host host;
    QVERIFY(host.ready());
    const ViewCollageBoardSetting &panel = host.panel;
    // Maps the names in the table to the controls of this host. The widgets differ for each row
    // because a new panel is built every time.
    const QHash<QString, QWidget *> controls{
        {"widthTitle", panel.textFieldWidthTitle()},
        {"width", panel.textFieldWidth()},
        {"height", panel.textFieldHeight()},
        {"frameWell", panel.colorWellCanvasFrame()},
        {"frameWellTitle", panel.textFieldColorCanvasFrame()},
        {"backgroundWell", panel.colorWellCanvasBackground()},
        {"frameSlider", panel.sliderWidthCanvasFrame()},
        {"frameLabel", panel.textFieldPercentRB()},
        {"DPI", panel.textFieldDPI()},
        {"copyright", panel.textFieldCopyright()},
        {"popUp", panel.btnPopUpOutputFileType()},
        {"qualitySlider", panel.sliderWidthImageQuality()},
        {"qualityLabel", panel.textFieldImageQualityTitle()},
    };
    // The document width is read from the panel once it is shown, so the table does not depend on
    // the exact width the window leaves for the document.
    if (frame.width() == 0)
        frame.setWidth(panel.documentWidth() - inset);
    QCOMPARE(panel.documentHeight(), 1000.0);
    QCOMPARE(WidgetFrame::frame(controls.value(control)), frame);
    // A frame is relative to the parent, so the right numbers under another parent would still put
    // the control in the wrong place.
    QCOMPARE(controls.value(control)->parentWidget(), panel.viewPanelDesign());
}

void TestViewCollageBoardSetting::fileTypeShowsQualityForJpegOnly_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<bool>("qualityShown");
    QTest::newRow("JPG") << QStringList{"JPG"} << true;
    QTest::newRow("JPEG") << QStringList{"JPEG"} << true;
    // Goes through a type with quality first, to show that the controls are hidden again and do
    // not merely start hidden.
    QTest::newRow("JPG, then TIFF") << QStringList{"JPG", "TIFF"} << false;
    // Guards against matching by the first letters: JP2 begins like JPG and JPEG but must not
    // bring up the quality controls.
    QTest::newRow("JPEG 2000 is no JPEG") << QStringList{"JP2"} << false;
}

void TestViewCollageBoardSetting::fileTypeShowsQualityForJpegOnly()
{
    QFETCH(QStringList, chosen);
    QFETCH(bool, qualityShown);
    Host host;
    QVERIFY(host.ready());
    for (const QString &fileType : chosen)
        host.choose(fileType);

    const ViewCollageBoardSetting &panel = host.panel;
    QCOMPARE(panel.collageBoardSetting().fileExtension(), chosen.constLast());
    QCOMPARE(panel.sliderWidthImageQuality()->isVisible(), qualityShown);
    QCOMPARE(panel.textFieldImageQualityTitle()->isVisible(), qualityShown);
    QCOMPARE(panel.textFieldImageQualityTitle()->text(), QStringLiteral("Quality 100%"));
    QCOMPARE(panel.sliderWidthImageQuality()->doubleValue(), 1.0);
    // One message for each choice, so JPG followed by TIFF must log exactly two.
    QCOMPARE(host.delegate.methods(), QStringList(chosen.size(), QStringLiteral("OutputFileTypeChanged")));
    // The message passes the panel's own record by reference, so the address must match and not
    // just the contents.
    QCOMPARE(host.delegate.calls.constLast().argument, &panel.collageBoardSetting());
    QCOMPARE(host.delegate.calls.constLast().record.fileExtension(), chosen.constLast());
}

void TestViewCollageBoardSetting::fieldsKeepTheirCharacters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Unwanted characters are dropped one by one and the rest is kept: 12a.5 loses the letter and
    // the point and becomes 125. The field showed 2000 before, so typing replaces the old text.
    QTest::newRow("width: digits") << "width" << "12a.5" << "125";
    QTest::newRow("height: no minus") << "height" << "-20 00" << "2000";
    QTest::newRow("DPI: digits") << "DPI" << "3.0x0" << "300";
    QTest::newRow("copyright: anything") << "copyright" << "12a.5 (c)" << "12a.5 (c)";
}

void TestViewCollageBoardSetting::fieldsKeepTheirCharacters()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Host host;
    QVERIFY(host.ready());
    host.type(host.field(field), typed);
    QCOMPARE(host.field(field)->text(), kept);
    QVERIFY(host.delegate.calls.isEmpty());
}

void TestViewCollageBoardSetting::canvasSizeAppliedOnReturnWithinTheLimit_data()
{
    // The other field is typed first and left without Return; Return then ends the edit
    // of the named field.
    QTest::addColumn<QString>("returnIn");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("shownWidth");
    QTest::addColumn<QString>("shownHeight");
    QTest::addColumn<QSizeF>("sizeCanvas");
    QTest::newRow("within the limit") << "width" << "3000" << "1500" << "3000" << "1500" << QSizeF(3000, 1500);
    QTest::newRow("one pixel") << "height" << "1" << "1" << "1" << "1" << QSizeF(1, 1);
    // The limit is on the area, 20000 * 20000 = 400,000,000 pixels, and a canvas of exactly that
    // area is accepted unchanged.
    QTest::newRow("the limit itself") << "width" << "20000" << "20000" << "20000" << "20000" << QSizeF(20000, 20000);
    // 30000 * 20000 exceeds the limit, so the side confirmed with Return is recomputed from the
    // other one: 400,000,000 / 20000 = 20000.
    QTest::newRow("above: width replaced") << "width" << "30000" << "20000" << "20000" << "20000"
                                           << QSizeF(20000, 20000);
    // Here Return is in the height field, so the width stays: 400,000,000 / 30000 = 13333.3, cut
    // to 13333. Rounding up would exceed the area again.
    QTest::newRow("above: height replaced, rounded down") << "height" << "30000" << "20000" << "30000" << "13333"
                                                          << QSizeF(30000, 13333);
    // An empty or zero side is replaced by the largest value that fits: 400,000,000 / 2000 =
    // 200000. The side is not limited on its own, just the product.
    QTest::newRow("emptied width") << "width" << "" << "2000" << "200000" << "2000" << QSizeF(200000, 2000);
    QTest::newRow("zero height") << "height" << "2000" << "0" << "2000" << "200000" << QSizeF(2000, 200000);
    QTest::newRow("beyond the float range")
        << "width" << QString(50, QLatin1Char('9')) << "2000" << "200000" << "2000" << QSizeF(200000, 2000);
    // A 0 left in the other field was never applied; it gives way to the applied side.
    QTest::newRow("other side left at 0") << "width" << "500" << "0" << "500" << "2000" << QSizeF(500, 2000);
    // No whole height or width of at least 1 fits beside 999999999, as that side alone is above
    // the limit. It returns to the 2000 in the record, and 5 * 2000 is then within bounds.
    QTest::newRow("other side beyond the limit") << "width" << "5" << "999999999" << "5" << "2000" << QSizeF(5, 2000);
    // Both rules in turn: the width falls back to the recorded 2000, then the height becomes
    // 400,000,000 / 2000 = 200000.
    QTest::newRow("both emptied") << "height" << "" << "" << "2000" << "200000" << QSizeF(2000, 200000);
}

void TestViewCollageBoardSetting::canvasSizeAppliedOnReturnWithinTheLimit()
{
    QFETCH(QString, returnIn);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, shownWidth);
    QFETCH(QString, shownHeight);
    QFETCH(QSizeF, sizeCanvas);
    Host host;
    QVERIFY(host.ready());
    const bool inWidth = returnIn == QLatin1String("width");
    // The order matters. The named field is typed last so that it holds the edit when Return
    // arrives, and the other one has been left with its text not yet applied.
    host.type(host.field(inWidth ? "height" : "width"), inWidth ? height : width);
    host.typeAndReturn(host.field(returnIn), inWidth ? width : height);

    const ViewCollageBoardSetting &panel = host.panel;
    QCOMPARE(panel.textFieldWidth()->text(), shownWidth);
    QCOMPARE(panel.textFieldHeight()->text(), shownHeight);
    QCOMPARE(panel.collageBoardSetting().sizeCanvas(), sizeCanvas);
    // Return applies both sides together, so a single message is sent even when both fields were
    // changed.
    QCOMPARE(host.delegate.methods(), QStringList{"CanvasSizeChanged"});
    QCOMPARE(host.delegate.calls.constFirst().argument, &panel);
    QCOMPARE(host.delegate.calls.constFirst().record.sizeCanvas(), sizeCanvas);
}

void TestViewCollageBoardSetting::editEndedWithoutReturnIsDropped()
{
    Host host;
    QVERIFY(host.ready());
    ViewCollageBoardSetting &panel = host.panel;
    // A copy taken before typing, compared by value later, so an edit leaking into any compared
    // part of the record is noticed.
    const CollageBoardSetting before = panel.collageBoardSetting();
    host.type(panel.textFieldHeight(), QStringLiteral("1000"));
    QTest::keyClick(panel.textFieldHeight(), Qt::Key_Tab);
    host.type(panel.textFieldDPI(), QStringLiteral("300"));
    host.type(panel.textFieldCopyright(), QStringLiteral("Ann"));
    panel.textFieldWidth()->setFocus();
    QCOMPARE(panel.collageBoardSetting(), before);
    QVERIFY(host.delegate.calls.isEmpty());
    QCOMPARE(panel.textFieldHeight()->text(), QStringLiteral("1000"));

    // Return in the width field applies the height as it stands too.
    QTest::keyClick(panel.textFieldWidth(), Qt::Key_Return);
    QCOMPARE(panel.collageBoardSetting().sizeCanvas(), QSizeF(2000, 1000));
    QCOMPARE(host.delegate.methods(), QStringList{"CanvasSizeChanged"});

    panel.reset();
    QCOMPARE(panel.textFieldDPI()->text(), QStringLiteral("72"));
    QCOMPARE(panel.textFieldCopyright()->text(), QString());
}

void TestViewCollageBoardSetting::dpiAndCopyrightAppliedOnReturn_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("shownAfterRefresh");
    QTest::newRow("DPI 300") << "DPI" << "300" << 300.0 << "" << "DPIChanged" << "300";
    // A DPI of 0 is stored as 0 and shown as an empty field once refreshed. Emptying the field and
    // pressing Return leads to the same state.
    QTest::newRow("DPI 0: none set") << "DPI" << "0" << 0.0 << "" << "DPIChanged" << "";
    QTest::newRow("DPI emptied") << "DPI" << "" << 0.0 << "" << "DPIChanged" << "";
    QTest::newRow("copyright") << "copyright" << "Ann 2024" << 72.0 << "Ann 2024" << "CopyrightChanged"
                               << "Ann 2024";
}

void TestViewCollageBoardSetting::dpiAndCopyrightAppliedOnReturn()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(double, dpi);
    QFETCH(QString, copyright);
    QFETCH(QString, method);
    QFETCH(QString, shownAfterRefresh);
    Host host;
    QVERIFY(host.ready());
    host.typeAndReturn(host.field(field), typed);

    ViewCollageBoardSetting &panel = host.panel;
    QCOMPARE(panel.collageBoardSetting().dpi(), dpi);
    QCOMPARE(panel.collageBoardSetting().copyright(), copyright);
    QCOMPARE(host.delegate.methods(), QStringList{method});
    QCOMPARE(host.delegate.calls.constFirst().argument, &panel.collageBoardSetting());
    // The refresh shows how the stored value is displayed, which can differ from what was typed: 0
    // turns into an empty text.
    panel.reset();
    QCOMPARE(host.field(field)->text(), shownAfterRefresh);
}

void TestViewCollageBoardSetting::slidersApplyAndReport_data()
{
    QTest::addColumn<bool>("quality");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("method");
    // Page Up moves the slider by 0.1, from 0.4 to 0.5, and the arrow key in the next row by 0.01,
    // from 0.5 to 0.49.
    QTest::newRow("frame width to 0.5") << false << 0.4 << int(Qt::Key_PageUp) << "Canvas Frame Width 50 %"
                                        << "SliderChangedWidthCanvasFrame";
    QTest::newRow("quality to 0.49") << true << 0.5 << int(Qt::Key_Left) << "Quality 49%"
                                     << "OutputFileQualityChanged";
}

void TestViewCollageBoardSetting::slidersApplyAndReport()
{
    QFETCH(bool, quality);
    QFETCH(double, start);
    QFETCH(int, key);
    QFETCH(QString, label);
    QFETCH(QString, method);
    Host host;
    QVERIFY(host.ready());
    // The quality slider is hidden until a JPEG type is chosen. The choice itself sends a message,
    // so the log is cleared before the slider is used.
    host.choose(QStringLiteral("JPG"));
    host.delegate.calls.clear();
    ViewCollageBoardSetting &panel = host.panel;
    TavSlider *slider = quality ? panel.sliderWidthImageQuality() : panel.sliderWidthCanvasFrame();
    // Setting the start value from code must stay silent, because exactly one message is expected
    // after the key press.
    slider->setDoubleValue(start);
    QTest::keyClick(slider, Qt::Key(key));

    const double value = slider->doubleValue();
    QCOMPARE(value, quality ? 0.49 : 0.5);
    // The two values use different units: quality is stored as the slider's fraction, 0.49, and
    // the frame width as a percentage, 0.5 * 100 = 50.
    if (quality)
        QCOMPARE(panel.collageBoardSetting().imageQuality(), value);
    else
        QCOMPARE(panel.collageBoardSetting().widthCanvasFrame(), 50.0);
    QCOMPARE((quality ? panel.textFieldImageQualityTitle() : panel.textFieldPercentRB())->text(), label);
    QCOMPARE(host.delegate.methods(), QStringList{method});
    // The quality message carries the record and the frame width message carries the slider. The
    // cast gives both branches a common pointer type.
    const void *argument = quality ? static_cast<const void *>(&panel.collageBoardSetting()) : slider;
    QCOMPARE(host.delegate.calls.constFirst().argument, argument);
}

void TestViewCollageBoardSetting::slidersReportWhileDraggingOnlyWhenContinuous_data()
{
    QTest::addColumn<bool>("quality");
    QTest::addColumn<bool>("reportsWhileDragging");
    QTest::newRow("frame width: on release") << false << false;
    QTest::newRow("quality: every move") << true << true;
}

void TestViewCollageBoardSetting::slidersReportWhileDraggingOnlyWhenContinuous()
{
    QFETCH(bool, quality);
    QFETCH(bool, reportsWhileDragging);
    Host host;
    QVERIFY(host.ready());
    host.choose(QStringLiteral("JPEG"));
    host.delegate.calls.clear();
    TavSlider *slider = quality ? host.panel.sliderWidthImageQuality() : host.panel.sliderWidthCanvasFrame();
    const int y = slider->height() / 2;
    // Pressing at a quarter and moving to the middle, at half the slider's height, gives a real
    // change of value while the button is down.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 4, y));
    QTest::mouseMove(slider, QPoint(slider->width() / 2, y));
    QCOMPARE(host.delegate.calls.isEmpty(), !reportsWhileDragging);
    // The number of messages during the drag is not fixed, so it is remembered. The release must
    // add exactly one, whether the slider was silent until then or not.
    const qsizetype whileDragging = host.delegate.calls.size();
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, y));
    QCOMPARE(host.delegate.calls.size(), whileDragging + 1);
    const CollageBoardSetting &record = host.panel.collageBoardSetting();
    // The frame width is divided by 100 to compare it with the slider's fraction. The record must
    // end at the position of the release.
    QCOMPARE(quality ? record.imageQuality() : record.widthCanvasFrame() / 100.0, slider->doubleValue());
}

void TestViewCollageBoardSetting::colourWellsApplyAndReport_data()
{
    QTest::addColumn<bool>("background");
    QTest::addColumn<QString>("method");
    QTest::newRow("canvas frame") << false << "CanvasFrameColorChanged";
    QTest::newRow("canvas background") << true << "CanvasBackgroundColorChanged";
}

void TestViewCollageBoardSetting::colourWellsApplyAndReport()
{
    QFETCH(bool, background);
    QFETCH(QString, method);
    Host host;
    QVERIFY(host.ready());
    ViewCollageBoardSetting &panel = host.panel;
    ColorWell *well = background ? panel.colorWellCanvasBackground() : panel.colorWellCanvasFrame();
    // The click makes this well the active one, and a colour set in the shared dialog then goes to
    // it.
    QTest::mouseClick(well, Qt::LeftButton);
    QVERIFY(well->isActive());
    // Half transparent on purpose, so the comparison also covers the alpha value on its way into
    // the record.
    const QColor picked(0, 0, 255, 128);
    SharedColorPanel::shared().dialog()->setCurrentColor(picked);

    const RgbaColor expected = RgbaColor::fromQColor(picked);
    const CollageBoardSetting &record = panel.collageBoardSetting();
    QCOMPARE(background ? record.colorCanvasBackground() : record.colorCanvasFrame(), expected);
    // The other colour must still have its default. This would catch the two wells being connected
    // to each other's part of the record.
    QCOMPARE(background ? record.colorCanvasFrame() : record.colorCanvasBackground(),
             background ? CollageBoardSetting().colorCanvasFrame() : CollageBoardSetting().colorCanvasBackground());
    // The number of messages for one pick is left open, but all of them must be of the expected
    // kind, and the last one must carry the final colour.
    QVERIFY(!host.delegate.calls.isEmpty());
    QCOMPARE(host.delegate.methods(), QStringList(host.delegate.calls.size(), method));
    QCOMPARE(host.delegate.calls.constLast().argument, well);
    const CollageBoardSetting &sent = host.delegate.calls.constLast().record;
    QCOMPARE(background ? sent.colorCanvasBackground() : sent.colorCanvasFrame(), expected);
}

void TestViewCollageBoardSetting::choosingAFileTypeDropsAnEditInProgress()
{
    Host host;
    QVERIFY(host.ready());
    host.type(host.panel.textFieldWidth(), QStringLiteral("123"));
    // Choosing a type refills the controls from the record and takes the focus away. The 123 that
    // was never confirmed gives way to 2000, and no size message is sent.
    host.choose(QStringLiteral("TIFF"));
    QCOMPARE(host.panel.collageBoardSetting().sizeCanvas(), QSizeF(2000, 2000));
    QCOMPARE(host.panel.textFieldWidth()->text(), QStringLiteral("2000"));
    QVERIFY(!host.panel.textFieldWidth()->hasFocus());
    QCOMPARE(host.delegate.methods(), QStringList{"OutputFileTypeChanged"});
}

void TestViewCollageBoardSetting::refreshShowsTheRecordAsItStands()
{
    Host host;
    QVERIFY(host.ready());
    ViewCollageBoardSetting &panel = host.panel;
    // The main window writes the current image's size into the panel's record.
    panel.collageBoardSetting().setSizeCanvas(QSizeF(4000, 3000));
    // Writing into the record through the reference does not notify the panel, so the field keeps
    // the old text until reset is called.
    QCOMPARE(panel.textFieldWidth()->text(), QStringLiteral("2000"));
    panel.reset();
    QCOMPARE(panel.textFieldWidth()->text(), QStringLiteral("4000"));
    QCOMPARE(panel.textFieldHeight()->text(), QStringLiteral("3000"));

    CollageBoardSetting installed;
    installed.setFileExtension(QStringLiteral("JPEG"));
    installed.setImageQuality(0.8);
    installed.setDpi(0.0);
    installed.setCopyright(QStringLiteral("Ann"));
    installed.setWidthCanvasFrame(25.0);
    // Installing a whole record refreshes the controls by itself, without a call to reset. The
    // file type is JPEG, so the quality controls appear as well.
    panel.setCollageBoardSetting(installed);
    QCOMPARE(panel.collageBoardSetting(), installed);
    QCOMPARE(panel.btnPopUpOutputFileType()->currentText(), QStringLiteral("JPEG"));
    QVERIFY(panel.sliderWidthImageQuality()->isVisible());
    QCOMPARE(panel.textFieldImageQualityTitle()->text(), QStringLiteral("Quality 80%"));
    QCOMPARE(panel.textFieldPercentRB()->text(), QStringLiteral("Canvas Frame Width 25 %"));
    // The percentage in the record becomes a fraction on the slider, 25 / 100 = 0.25, just as an
    // image quality of 0.8 is written as 80% in its label.
    QCOMPARE(panel.sliderWidthCanvasFrame()->doubleValue(), 0.25);
    QCOMPARE(panel.textFieldDPI()->text(), QString());
    QCOMPARE(panel.textFieldCopyright()->text(), QStringLiteral("Ann"));
    // Neither the reset nor the installed record may reach the delegate, since these changes come
    // from the program and not from the user.
    QVERIFY(host.delegate.calls.isEmpty());
}

QTEST_MAIN(TestViewCollageBoardSetting)
#include "tst_viewcollageboardsetting.moc"
