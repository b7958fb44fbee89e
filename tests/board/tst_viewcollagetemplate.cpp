/*
 * Drives the ratio panel with typed text, keys, focus changes and clicks, then checks its titles,
 * frames, stored ratio and reports. Typed text first passes the field's filter; the end of editing
 * stores the number in the panel's CollageBoardSetting, and a click on either layout button hands
 * that setting and a layer mode to the delegate. Apart from initTestCase, each test function
 * builds its own Host, and ready() has to succeed before input is sent, because storing a ratio
 * hangs on keyboard focus. RecordingDelegate keeps what was reported, so a refused click shows up
 * as a missing entry in its list.
 */
#include "board/ViewCollageTemplate.h"
#include "board/ViewCollageTemplateDelegate.h"
#include "controls/WidgetFrame.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "records/AppGlobals.h"
#include "support/PanelDriver.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

namespace {

// The tooltip both ratio fields carry while nothing has been refused. It is compared character for
// character, so its spelling has to match the panel's.
const QString kRatioTooltip = QStringLiteral("Ratio of image's Width / Height for automatical layout");

// Stands in for the layout code behind the panel and notes what each click passes on, so that a
// test can count the calls and look into them afterwards.
class RecordingDelegate : public ViewCollageTemplateDelegate
{
public:
    struct Call
    {
        QSizeF sizeSmallImageWH;
        BoardAutoLayout::LayerMode layerMode;
    };

    void viewCollageTemplateDelegateRelayerPropartion(const CollageBoardSetting &collageBoardSetting,
                                                      BoardAutoLayout::LayerMode layerMode) override
    {
        // The size is copied out during the call, so a later edit of the panel's ratio cannot
        // change what was recorded.
        calls.append({collageBoardSetting.sizeSmallImageWH(), layerMode});
    }

    // In order of arrival. Empty means that no click got through to the delegate.
    QList<Call> calls;
};

// The panel in an active window, with a recording delegate and three selected cells.
class Host
{
public:
    // Three cells are set at once because a count of 0 disables the fields and buttons, and the
    // input sent by the tests would then have no effect.
    Host()
    {
        panel.setDelegate(&delegate);
        panel.setArrayObjects(3);
    }
    // Call and check this before typing or clicking: Qt gives keyboard focus only to widgets in an
    // active window.
    bool ready() { return PanelDriver::showActive(&panel, QSize(200, 400)); }

    void type(WqTextFieldRoundCorner *field, const QString &text) { PanelDriver::type(field, text); }
    // Names other than "width" lead to the height field, so the data rows must spell "width"
    // exactly.
    WqTextFieldRoundCorner *field(const QString &name) const
    {
        return name == QLatin1String("width") ? panel.textFieldWidthImage() : panel.textFieldHeightImage();
    }
    QPushButton *button(BoardAutoLayout::LayerMode layerMode) const
    {
        return layerMode == BoardAutoLayout::LayerModeProportion ? panel.btnRelayerPropartion()
                                                                 : panel.btnRelayerFullFill();
    }

    ViewCollageTemplate panel;
    RecordingDelegate delegate;
};

// A control without an opacity effect is drawn at full strength and counts as 1.0. An enabled
// control therefore passes whether its effect was taken off or set to 1.0.
double opacityOf(const QWidget *control)
{
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(control->graphicsEffect());
    return effect != nullptr ? effect->opacity() : 1.0;
}

} // namespace

// Qt Test runs these slots in the order declared. A slot with a twin ending in _data runs once for
// each row that the twin adds.
class TestViewCollageTemplate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void selectionCountsInTitlesAndEnables_data();
    void selectionCountsInTitlesAndEnables();
    void rowsLandOnTheirFrames_data();
    void rowsLandOnTheirFrames();
    void ratioFieldsKeepDigitsAndPoints_data();
    void ratioFieldsKeepDigitsAndPoints();
    void ratioAppliedHoweverEditingEnds_data();
    void ratioAppliedHoweverEditingEnds();
    void buttonsApplyTheRatioBeingTypedThenReport_data();
    void buttonsApplyTheRatioBeingTypedThenReport();
    void refusedRatioReachesNoOneAndSaysWhy_data();
    void refusedRatioReachesNoOneAndSaysWhy();
    void installedRecordShowsAtTheNextRefresh();
};

void TestViewCollageTemplate::initTestCase()
{
    // Runs once ahead of the other slots, so every Host is constructed after the globals are
    // initialised.
    initAppGlobals();
}

// With nothing selected both titles drop the number, and the proportional one changes its wording
// as well. The plural "images" stays even for 1.
void TestViewCollageTemplate::selectionCountsInTitlesAndEnables_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("proportionTitle");
    QTest::addColumn<QString>("fillTitle");
    QTest::newRow("none selected") << 0 << "Auto Layout Propartion" << "Auto Fullfill";
    QTest::newRow("one") << 1 << "Auto Layout 1 images" << "Auto Fullfill 1 images";
    QTest::newRow("three") << 3 << "Auto Layout 3 images" << "Auto Fullfill 3 images";
}

void TestViewCollageTemplate::selectionCountsInTitlesAndEnables()
{
    QFETCH(int, count);
    QFETCH(QString, proportionTitle);
    QFETCH(QString, fillTitle);
    Host host;
    QVERIFY(host.ready());
    ViewCollageTemplate &panel = host.panel;
    // Host has already set 3. Counts 0 and 1 thus check that a new count replaces the earlier
    // titles and state, and 3 that setting the same count again is harmless.
    panel.setArrayObjects(count);
    QCOMPARE(panel.arrayObjectsCount(), qsizetype(count));
    QCOMPARE(panel.btnRelayerPropartion()->text(), proportionTitle);
    QCOMPARE(panel.btnRelayerFullFill()->text(), fillTitle);

    // Dimming goes along with disabling, for the two titles as well as the fields and buttons:
    // count 0 gives opacity 0.7, counts 1 and 3 give 1.0.
    const bool enabled = count > 0;
    const QList<QWidget *> controls{panel.textFieldWidthImageTitle(), panel.textFieldWidthImage(),
                                    panel.textFieldHeightImageTitle(), panel.textFieldHeightImage(),
                                    panel.btnRelayerPropartion(), panel.btnRelayerFullFill()};
    for (QWidget *control : controls) {
        QCOMPARE(control->isEnabled(), enabled);
        QCOMPARE(opacityOf(control), enabled ? 1.0 : 0.7);
    }
    // A disabled button ignores the mouse, so count 0 yields no call. Otherwise the untouched
    // ratio of 1:1 is accepted and reported once.
    QTest::mouseClick(panel.btnRelayerFullFill(), Qt::LeftButton);
    QCOMPARE(host.delegate.calls.size(), enabled ? 1 : 0);
}

void TestViewCollageTemplate::rowsLandOnTheirFrames_data()
{
    // A width of 0 stands for the document's width less the given inset.
    QTest::addColumn<QString>("control");
    // The ratio row has gaps of 10: the width field ends at 10 + 75 = 85, the separator spans 95
    // to 105 and the height field starts at 115. An inset of 20 leaves a button 10 free on either
    // side, as it starts at x = 10.
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<double>("inset");
    QTest::newRow("title") << "title" << QRectF(10, 965, 0, 17) << 0.0;
    QTest::newRow("width") << "width" << QRectF(10, 938, 75, 17) << 0.0;
    QTest::newRow("separator") << "separator" << QRectF(95, 938, 10, 17) << 0.0;
    QTest::newRow("height") << "height" << QRectF(115, 938, 75, 17) << 0.0;
    QTest::newRow("proportional grid") << "proportion" << QRectF(10, 888, 0, 20) << 20.0;
    QTest::newRow("fill") << "fill" << QRectF(10, 838, 0, 20) << 20.0;
}

void TestViewCollageTemplate::rowsLandOnTheirFrames()
{
    QFETCH(QString, control);
    QFETCH(QRectF, frame);
    QFETCH(double, inset);
    Host host;
    QVERIFY(host.ready());
    const ViewCollageTemplate &panel = host.panel;
    // The keys must match the names in the data rows, since QHash::value() returns a null pointer
    // for a key it does not hold.
    const QHash<QString, QWidget *> controls{
        {"title", panel.textFieldWidthImageTitle()},   {"width", panel.textFieldWidthImage()},
        {"separator", panel.textFieldHeightImageTitle()}, {"height", panel.textFieldHeightImage()},
        {"proportion", panel.btnRelayerPropartion()},  {"fill", panel.btnRelayerFullFill()},
    };
    // The width is filled in here because documentWidth() needs a panel, and none exists while the
    // data rows are built.
    if (frame.width() == 0)
        frame.setWidth(panel.documentWidth() - inset);
    QCOMPARE(WidgetFrame::frame(controls.value(control)), frame);
    // These hold for every row alike: an untouched panel starts at the ratio 1:1.
    QCOMPARE(panel.textFieldWidthImage()->text(), QStringLiteral("1"));
    QCOMPARE(panel.textFieldHeightImage()->text(), QStringLiteral("1"));
    QCOMPARE(panel.textFieldHeightImageTitle()->text(), QStringLiteral(":"));
}

void TestViewCollageTemplate::ratioFieldsKeepDigitsAndPoints_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Unwanted characters are dropped one by one and the rest is kept, so "16:9" turns into 169
    // instead of being cut at 16 or refused.
    QTest::newRow("a colon is dropped") << "16:9" << "169";
    QTest::newRow("a point stays") << "1.5" << "1.5";
    QTest::newRow("no minus, no letters") << "-2e3" << "23";
}

void TestViewCollageTemplate::ratioFieldsKeepDigitsAndPoints()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Host host;
    QVERIFY(host.ready());
    host.type(host.panel.textFieldWidthImage(), typed);
    // Read straight after typing, without Tab, Return or a change of focus, so the filtering has
    // to happen on input and not when the ratio is stored.
    QCOMPARE(host.panel.textFieldWidthImage()->text(), kept);
}

// The field that is not edited keeps its initial 1, which is why each expected ratio has a 1 on
// the other side.
void TestViewCollageTemplate::ratioAppliedHoweverEditingEnds_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSizeF>("ratio");
    QTest::newRow("height, click elsewhere") << "height" << "elsewhere" << "9" << QSizeF(1, 9);
    QTest::newRow("width, Tab") << "width" << "tab" << "16" << QSizeF(16, 1);
    QTest::newRow("width, Return") << "width" << "return" << "1.5" << QSizeF(1.5, 1);
    // The filter lets both points through, so the text stays "1.5.2". Reading it as a number stops
    // at the second point and gives 1.5.
    QTest::newRow("two points end the number") << "width" << "tab" << "1.5.2" << QSizeF(1.5, 1);
    // The number passes through a float: what is stored is the float nearest to 0.1 widened to
    // double, slightly above the double 0.1.
    QTest::newRow("single precision") << "height" << "tab" << "0.1" << QSizeF(1, double(0.1f));
    // An emptied field replaces the former 1 with 0. Storing such a ratio is allowed; it is
    // refused only when a layout button is clicked.
    QTest::newRow("emptied: kept as 0") << "height" << "elsewhere" << "" << QSizeF(1, 0);
}

void TestViewCollageTemplate::ratioAppliedHoweverEditingEnds()
{
    QFETCH(QString, field);
    QFETCH(QString, ending);
    QFETCH(QString, typed);
    QFETCH(QSizeF, ratio);
    Host host;
    QVERIFY(host.ready());
    WqTextFieldRoundCorner *edited = host.field(field);
    host.type(edited, typed);
    // Endings other than "tab" and "return" give the focus to the opposite field, which ends
    // editing in this one just as a click elsewhere would.
    if (ending == QLatin1String("tab"))
        QTest::keyClick(edited, Qt::Key_Tab);
    else if (ending == QLatin1String("return"))
        QTest::keyClick(edited, Qt::Key_Return);
    else
        host.field(field == QLatin1String("width") ? "height" : "width")->setFocus();
    QCOMPARE(host.panel.collageBoardSetting().sizeSmallImageWH(), ratio);
    // Ending an edit only stores the ratio. The delegate hears of it when a layout button is
    // clicked.
    QVERIFY(host.delegate.calls.isEmpty());
}

void TestViewCollageTemplate::buttonsApplyTheRatioBeingTypedThenReport_data()
{
    QTest::addColumn<int>("layerMode");
    QTest::newRow("proportional grid") << int(BoardAutoLayout::LayerModeProportion);
    QTest::newRow("fill") << int(BoardAutoLayout::LayerModeFullfill);
}

void TestViewCollageTemplate::buttonsApplyTheRatioBeingTypedThenReport()
{
    QFETCH(int, layerMode);
    const auto mode = BoardAutoLayout::LayerMode(layerMode);
    Host host;
    QVERIFY(host.ready());
    host.type(host.panel.textFieldWidthImage(), QStringLiteral("16"));
    host.type(host.panel.textFieldHeightImage(), QStringLiteral("9"));
    // The height is still being edited here, since no Tab or Return followed the 9. The click has
    // to store it before reporting, or the delegate would get 16 by 1.
    QTest::mouseClick(host.button(mode), Qt::LeftButton);
    QCOMPARE(host.delegate.calls.size(), 1);
    QCOMPARE(host.delegate.calls.constFirst().sizeSmallImageWH, QSizeF(16, 9));
    QCOMPARE(host.delegate.calls.constFirst().layerMode, mode);
    QVERIFY(!host.panel.textFieldHeightImage()->hasFocus());
}

// An empty reason marks a ratio that is accepted. The flags say which field must carry the reason
// as its tooltip; when both are at fault they share one message.
void TestViewCollageTemplate::refusedRatioReachesNoOneAndSaysWhy_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("widthFlagged");
    QTest::addColumn<bool>("heightFlagged");
    QTest::newRow("zero width") << "0" << "1" << "Width must be a number above 0" << true << false;
    QTest::newRow("1:0") << "1" << "0" << "Height must be a number above 0" << false << true;
    QTest::newRow("emptied height") << "1" << "" << "Height must be a number above 0" << false << true;
    // A lone point passes the input filter but does not read as a number, so the check at the
    // click has to catch it.
    QTest::newRow("lone points") << "." << "." << "Width and height must be numbers above 0" << true << true;
    // A large number is no ground for refusal; the ratio only has to be above 0 on both sides.
    QTest::newRow("1000000000:1 is a ratio") << "1000000000" << "1" << "" << false << false;
}

// The layout never sees a ratio it cannot place: the click does nothing but say why, at the
// field at fault, until the ratio is typed anew.
void TestViewCollageTemplate::refusedRatioReachesNoOneAndSaysWhy()
{
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, reason);
    QFETCH(bool, widthFlagged);
    QFETCH(bool, heightFlagged);
    Host host;
    QVERIFY(host.ready());
    ViewCollageTemplate &panel = host.panel;
    host.type(panel.textFieldWidthImage(), width);
    host.type(panel.textFieldHeightImage(), height);
    // Both buttons are clicked without retyping, so a refusal has to hold for each of them, and an
    // accepted ratio gives two calls.
    for (BoardAutoLayout::LayerMode mode : {BoardAutoLayout::LayerModeProportion, BoardAutoLayout::LayerModeFullfill})
        QTest::mouseClick(host.button(mode), Qt::LeftButton);

    const bool refused = !reason.isEmpty();
    QCOMPARE(host.delegate.calls.size(), refused ? 0 : 2);
    // A field that is not at fault keeps its usual tooltip, so the message points at the one to
    // correct.
    QCOMPARE(panel.textFieldWidthImage()->toolTip(), widthFlagged ? reason : kRatioTooltip);
    QCOMPARE(panel.textFieldHeightImage()->toolTip(), heightFlagged ? reason : kRatioTooltip);
    if (!refused)
        return;
    // The reason also has to be on screen without hovering. Qt shows one tooltip at a time for the
    // whole application, so this is the one left by the last click.
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), reason);

    // Typing 4 and 3 lifts the refusal. The list then holds exactly one call because the refused
    // clicks added none, and both tooltips are back to the usual text.
    host.type(panel.textFieldWidthImage(), QStringLiteral("4"));
    host.type(panel.textFieldHeightImage(), QStringLiteral("3"));
    QTest::mouseClick(panel.btnRelayerFullFill(), Qt::LeftButton);
    QCOMPARE(host.delegate.calls.size(), 1);
    QCOMPARE(host.delegate.calls.constFirst().sizeSmallImageWH, QSizeF(4, 3));
    QCOMPARE(panel.textFieldWidthImage()->toolTip(), kRatioTooltip);
    QCOMPARE(panel.textFieldHeightImage()->toolTip(), kRatioTooltip);
}

void TestViewCollageTemplate::installedRecordShowsAtTheNextRefresh()
{
    Host host;
    QVERIFY(host.ready());
    CollageBoardSetting installed;
    installed.setSizeSmallImageWH(QSizeF(1.5, 0.25));
    host.panel.setCollageBoardSetting(installed);
    // Installing a record does not touch the fields by itself; they show the old 1 until the next
    // setArrayObjects().
    QCOMPARE(host.panel.textFieldWidthImage()->text(), QStringLiteral("1"));
    host.panel.setArrayObjects(2);
    QCOMPARE(host.panel.textFieldWidthImage()->text(), QStringLiteral("1.5"));
    QCOMPARE(host.panel.textFieldHeightImage()->text(), QStringLiteral("0.25"));
    // Both 1.5 and 0.25 are exact in single precision, so a trip through the fields' text would
    // bring them back unchanged.
    QTest::mouseClick(host.panel.btnRelayerPropartion(), Qt::LeftButton);
    QCOMPARE(host.delegate.calls.size(), 1);
    QCOMPARE(host.delegate.calls.constFirst().sizeSmallImageWH, QSizeF(1.5, 0.25));
}

// The class with Q_OBJECT is declared in this source file, so its moc output is included after it.
QTEST_MAIN(TestViewCollageTemplate)
#include "tst_viewcollagetemplate.moc"
