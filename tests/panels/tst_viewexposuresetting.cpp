/*
 * Tests the exposure panel through its controls: a field in percent, a slider holding the same
 * value as a fraction, and a pop-up for the mode. A change goes from the control into the panel's
 * ExposureSetting and then to the delegate, which reads the setting back from the panel. A control
 * that was not touched may lag behind until relayout() fills the controls from the stored setting,
 * so the tests look both before and after a layout. Typing needs an active window with the field
 * focused.
 */
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqPopUpButton.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "panels/ViewExposureSetting.h"
#include "panels/ViewExposureSettingDelegate.h"
#include "records/AppGlobals.h"

#include <QLabel>
#include <QtTest>

namespace {

// The setting is copied during each call, so earlier entries keep their values when the panel
// changes again.
class RecordingDelegate : public ViewExposureSettingDelegate
{
public:
    void viewExposureSettingDelegateValueChanged(ViewExposureSetting *panel) override
    {
        heard.append(panel->exposureSetting());
    }
    QList<ExposureSetting> heard;
};

// The panel in an active window, its value field holding the keyboard focus.
struct ShownPanel
{
    ShownPanel()
    {
        panel.setDelegate(&delegate);
        panel.resize(180, 200);
    }
    // The field gets the focus only in an active window, so activation is waited for first. The
    // result is returned because a failing QVERIFY would leave just this helper, not the slot that
    // calls it.
    bool editValueField()
    {
        panel.show();
        panel.activateWindow();
        if (!QTest::qWaitForWindowActive(&panel))
            return false;
        panel.textFieldExposureValue()->setFocus();
        return QTest::qWaitFor([this] { return panel.textFieldExposureValue()->hasFocus(); });
    }
    ViewExposureSetting panel;
    RecordingDelegate delegate;
};

// What the pop-up does when the user picks an item, the chosen one included.
void choose(WqPopUpButton *popUp, int index)
{
    // setCurrentIndex() does not send activated(), which Qt keeps for picks by the user and sends
    // even when the index stays the same.
    popUp->setCurrentIndex(index);
    Q_EMIT popUp->activated(index);
}

} // namespace

class TestViewExposureSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rowsAndStartingDisplay();
    void valueFieldAppliesOnReturnOnly_data();
    void valueFieldAppliesOnReturnOnly();
    void sliderReleaseSetsFieldAndValue();
    void everyModeChoiceNotifies();
};

void TestViewExposureSetting::initTestCase()
{
    initAppGlobals();
}

void TestViewExposureSetting::rowsAndStartingDisplay()
{
    ShownPanel shown;
    ViewExposureSetting &panel = shown.panel;
    QCOMPARE(panel.documentHeight(), 500.0);
    const double w = panel.documentWidth();
    // The y values run down from the document height: 500 - 10 - 17 = 473, then 473 - 10 - 20 =
    // 443 for the slider. Titles and fields have fixed widths; the slider stretches with the
    // document.
    QCOMPARE(WidgetFrame::frame(panel.textFieldExposureValueTitle()), QRectF(10, 473, 90, 17));
    QCOMPARE(WidgetFrame::frame(panel.textFieldExposureValue()), QRectF(100, 473, 75, 17));
    QCOMPARE(WidgetFrame::frame(panel.sliderExposureValue()), QRectF(10, 443, w - 20, 20));
    QCOMPARE(WidgetFrame::frame(panel.textFieldOutputFileTypeTitle()), QRectF(10, 406, 90, 17));
    QCOMPARE(WidgetFrame::frame(panel.btnPopUpOutputFileType()), QRectF(100, 406, 75, 17));

    QCOMPARE(panel.textFieldExposureValue()->text(), QStringLiteral("100"));
    QCOMPARE(panel.sliderExposureValue()->doubleValue(), 1.0);
    QVERIFY(!panel.sliderExposureValue()->isContinuous());
    QCOMPARE(panel.btnPopUpOutputFileType()->currentText(), QStringLiteral("Negative"));
    QCOMPARE(panel.btnPopUpOutputFileType()->count(), 2);
    QCOMPARE(panel.sliderExposureValue()->toolTip(), QStringLiteral("Exposure value"));
    QCOMPARE(panel.textFieldExposureValue()->toolTip(), QStringLiteral("Exposure Value"));
    QVERIFY(shown.delegate.heard.isEmpty());
}

void TestViewExposureSetting::valueFieldAppliesOnReturnOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("withReturn");
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("notifications");
    QTest::addColumn<QString>("afterLayout");
    // The digits stay when the point goes, so 12.5 reads as 125, which is capped at 100 and stored
    // as 1.0.
    QTest::newRow("point dropped, capped") << "12.5" << true << "100" << 1.0 << 1 << "100";
    QTest::newRow("above the cap") << "250" << true << "100" << 1.0 << 1 << "100";
    // More digits than a 64-bit integer can hold must still end at the cap.
    QTest::newRow("far above the cap") << "99999999999999999999999999" << true << "100" << 1.0 << 1 << "100";
    QTest::newRow("empty gives 0") << "" << true << "" << 0.0 << 1 << "0";
    // 7 / 100 = 0.07 is stored at once, but the text becomes 7 only when a layout shows the stored
    // value.
    QTest::newRow("leading zeros stay until layout") << "007" << true << "007" << 0.07 << 1 << "7";
    QTest::newRow("letters dropped") << "4x2" << true << "42" << 0.42 << 1 << "42";
    // Leaving the field does not apply its text: 30 stays visible over a value of 1.0 until the
    // next layout puts 100 back.
    QTest::newRow("left with Tab") << "30" << false << "30" << 1.0 << 0 << "100";
}

void TestViewExposureSetting::valueFieldAppliesOnReturnOnly()
{
    QFETCH(QString, typed);
    QFETCH(bool, withReturn);
    QFETCH(QString, fieldText);
    QFETCH(double, value);
    QFETCH(int, notifications);
    QFETCH(QString, afterLayout);
    ShownPanel shown;
    QVERIFY(shown.editValueField());
    ViewExposureSetting &panel = shown.panel;
    WqTextFieldRoundCorner *field = panel.textFieldExposureValue();
    // The field starts with 100 and one row types nothing, so the old text has to be erased first.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, withReturn ? Qt::Key_Return : Qt::Key_Tab);
    // Return must keep the focus, and Tab must really have moved it, or the last row would not
    // test leaving the field.
    QCOMPARE(field->hasFocus(), withReturn);

    QCOMPARE(field->text(), fieldText);
    QCOMPARE(panel.exposureSetting().exposureValue(), value);
    QCOMPARE(shown.delegate.heard.size(), notifications);
    // The list is empty in the Tab row, and last() needs an entry.
    if (notifications > 0)
        QCOMPARE(shown.delegate.heard.last().exposureValue(), value);
    // The field does not move the slider: it stands at its starting 1.0 until relayout() below.
    QCOMPARE(panel.sliderExposureValue()->doubleValue(), 1.0);

    panel.relayout();
    QCOMPARE(field->text(), afterLayout);
    QCOMPARE(panel.sliderExposureValue()->doubleValue(), value);
}

void TestViewExposureSetting::sliderReleaseSetsFieldAndValue()
{
    ShownPanel shown;
    ViewExposureSetting &panel = shown.panel;
    TavSlider *slider = panel.sliderExposureValue();
    // Imitates a release, where the slider already has its new value when it emits triggered().
    slider->setDoubleValue(0.37);
    Q_EMIT slider->triggered(0.37);
    QCOMPARE(panel.textFieldExposureValue()->text(), QStringLiteral("37"));
    QCOMPARE(panel.exposureSetting().exposureValue(), 0.37);
    QCOMPARE(shown.delegate.heard.size(), 1);

    panel.relayout();
    QCOMPARE(slider->doubleValue(), 0.37);
    QCOMPARE(panel.textFieldExposureValue()->text(), QStringLiteral("37"));
}

void TestViewExposureSetting::everyModeChoiceNotifies()
{
    ShownPanel shown;
    ViewExposureSetting &panel = shown.panel;
    choose(panel.btnPopUpOutputFileType(), 1);
    QCOMPARE(panel.exposureSetting().exposureMode(), ExposureModePositive);
    QCOMPARE(shown.delegate.heard.size(), 1);
    // Picking the chosen item again leaves the setting as it is but still notifies.
    choose(panel.btnPopUpOutputFileType(), 1);
    QCOMPARE(shown.delegate.heard.size(), 2);
    QCOMPARE(shown.delegate.heard.last().exposureMode(), ExposureModePositive);
    choose(panel.btnPopUpOutputFileType(), 0);
    QCOMPARE(panel.exposureSetting().exposureMode(), ExposureModeNegative);
    QCOMPARE(shown.delegate.heard.size(), 3);
}

QTEST_MAIN(TestViewExposureSetting)
#include "tst_viewexposuresetting.moc"
