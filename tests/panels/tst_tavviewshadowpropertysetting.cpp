/*
 * Drives the shadow panel with clicks and keys and checks the record it edits, the tile it marks
 * and the reports its delegate receives. PanelFixture joins a shared record, a shown panel and a
 * recorder. A click or slider step changes the record and then arrives at the recorder, while
 * showing another record must change and report nothing. The offset's signs choose the tile and
 * the slider gives its amount, so a tile click keeps the amount and a slider step keeps the
 * direction. Positive height means up, in line with row 0 being the bottom row.
 */
#include "canvas/TavViewMouseLighted.h"
#include "canvas/ViewItemHost.h"
#include "controls/ColorWell.h"
#include "controls/SharedColorPanel.h"
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "panels/TavViewPositionSelector.h"
#include "panels/TavViewShadowPropertySetting.h"
#include "panels/TavViewShadowPropertySettingDelegate.h"
#include "records/AppGlobals.h"
#include "records/TavShadowProperty.h"
#include "support/HostPointer.h"

#include <QColorDialog>
#include <QLabel>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Stores the record's address to show that the panel edits the shared object and no copy of it.
// Offsets are stored by value, because that same record goes on changing after the report.
class ShadowRecorder : public TavViewShadowPropertySettingDelegate
{
public:
    void TavViewShadowPropertySettingShadowPropertyChanged(TavViewShadowPropertySetting *panel,
                                                           const TavShadowProperty &tavShadowProperty) override
    {
        panels.append(panel);
        records.append(&tavShadowProperty);
        offsets.append(tavShadowProperty.sizeShadowOffset());
    }
    QList<TavViewShadowPropertySetting *> panels;
    QList<const TavShadowProperty *> records;
    QList<QSizeF> offsets;
};

QList<int> selectedTiles(const TavViewPositionSelector *selector)
{
    QList<int> selected;
    for (int i = 0; i < selector->arrayBtnViews().size(); ++i) {
        if (selector->arrayBtnViews().at(i)->bSelected())
            selected.append(i);
    }
    return selected;
}

// A shown panel 100 points high with room for every control (its square is 80 points),
// editing a record of its own.
class PanelFixture
{
public:
    // The delegate is set after the record, so the recorder starts empty for the tests. The
    // default offset of 2, -2 points to the bottom right tile.
    explicit PanelFixture(const QSizeF &offset = QSizeF(2, -2)) : record(std::make_shared<TavShadowProperty>())
    {
        record->setSizeShadowOffset(offset);
        panel.resize(300, 100);
        panel.setTavShadowProperty(record);
        panel.setDelegate(&recorder);
        panel.show();
        // A failed QVERIFY would only leave this constructor and let the test run on, so the
        // fixture prints a warning instead.
        if (!QTest::qWaitForWindowExposed(&panel))
            qWarning("the shadow panel was never exposed");
    }

    // Sends a real mouse click through the host widget, so the path from the tile over the
    // selector to the panel is tested as a whole. Row 0 is the bottom row, and the centre is in
    // the tile's own coordinates until viewportPoint() maps it.
    void clickTile(qint64 row, qint64 col)
    {
        const TavViewMouseLighted *tile = selector()->arrayBtnViews().at(int(col + 3 * row));
        const QPointF centre = tile->bounds().center();
        HostPointer::click(panel.hostPanelDesign(),
                           HostPointer::viewportPoint(panel.hostPanelDesign(), tile, centre));
    }
    TavViewPositionSelector *selector() const { return panel.tavViewPositionSelector(); }

    // The record is shared with the panel, so a test can read the panel's edits here directly.
    std::shared_ptr<TavShadowProperty> record;
    TavViewShadowPropertySetting panel;
    ShadowRecorder recorder;
};

} // namespace

class TestTavViewShadowPropertySetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void controlsBesideTheSquare();
    void tileGivesTheOffset_data();
    void tileGivesTheOffset();
    void centreAndBackToACorner();
    void showingARecordSelectsItsTile_data();
    void showingARecordSelectsItsTile();
    void offsetSliderKeepsTheDirection_data();
    void offsetSliderKeepsTheDirection();
    void blurAndColourAreReported();
    void offsetDirectionOfAnySize_data();
    void offsetDirectionOfAnySize();
};

// Runs once before the first test, so the shared colours are read after the globals are set up.
void TestTavViewShadowPropertySetting::initTestCase()
{
    initAppGlobals();
}

// QtTest calls this after every test function and data row, also after a failure. The colour
// dialog is shared by the whole process, so one left open by a test would still be there for the
// next.
void TestTavViewShadowPropertySetting::cleanup()
{
    SharedColorPanel::shared().dialog()->hide();
}

void TestTavViewShadowPropertySetting::controlsBesideTheSquare()
{
    PanelFixture fixture;
    const TavViewShadowPropertySetting &panel = fixture.panel;
    // Expected frames count from the panel's lower left corner. Converting them with widgetRect()
    // turns the square at 0, 0, 80, 80 into a widget 20 below the top of the 100 high panel, and
    // rounds halves such as 162.5 by the same rule for each control.
    const auto placed = [&panel](const QWidget *widget, const QRectF &frame) {
        return widget->geometry() == WidgetFrame::widgetRect(frame, panel.height());
    };
    QVERIFY(placed(panel.hostPanelDesign(), QRectF(0, 0, 80, 80)));
    QCOMPARE(panel.viewPanelDesign()->layerBackgroundColor(), RgbaColor::white());
    QCOMPARE(panel.viewPanelDesign()->layerBorderColor(), colorDimGray());
    QCOMPARE(fixture.selector()->frame(), QRectF(5, 5, 70, 70));
    QCOMPARE(fixture.selector()->marginPanel(), 0.0);
    QCOMPARE(fixture.selector()->widthGridGap(), 1.0);
    QCOMPARE(fixture.selector()->colorGrid(), RgbaColor::black());
    QVERIFY(!fixture.selector()->bEnableChangeColorWhenMouseInOut());
    QCOMPARE(fixture.selector()->layerBorderColor(), fixture.record->colorFrame());
    // Each control is centred under its title. The colour well has its middle at 110 + 10 = 120,
    // like its title at 85 + 35, and the offset slider at 162.5 + 7.5 = 170, like its title at 135
    // + 35.
    QVERIFY(placed(panel.colorWellShadowColor(), QRectF(110, 30, 20, 20)));
    QVERIFY(placed(panel.sliderShadowOffsetValue(), QRectF(162.5, 0, 15, 80)));
    QVERIFY(placed(panel.sliderRadiusShadowBlur(), QRectF(215, 0, 15, 80)));
    QCOMPARE(panel.sliderShadowOffsetValue()->orientation(), Qt::Vertical);
    QVERIFY(placed(panel.textFieldTavViewPositionSelectorTitle(), QRectF(5, 75, 70, 20)));
    QVERIFY(placed(panel.textFieldShadowColorTitle(), QRectF(85, 75, 70, 20)));
    QVERIFY(placed(panel.textFieldShadowOffsetValueTitle(), QRectF(135, 75, 70, 20)));
    QVERIFY(placed(panel.textFieldRadiusShadowBlurTitle(), QRectF(187.5, 75, 70, 20)));
    QCOMPARE(panel.colorWellShadowColor()->color(), RgbaColor::black());
    // The slider shows the amount without its sign: an offset of 2, -2 stands at 2.
    QCOMPARE(panel.sliderShadowOffsetValue()->doubleValue(), 2.0);
    QCOMPARE(panel.sliderRadiusShadowBlur()->doubleValue(), 2.0);
}

void TestTavViewShadowPropertySetting::tileGivesTheOffset_data()
{
    QTest::addColumn<qint64>("row");
    QTest::addColumn<qint64>("col");
    QTest::addColumn<QSizeF>("offset");
    // Each part is (index - 1) times the slider's 3, so column 0 gives -3, column 1 gives 0 and
    // column 2 gives 3. Rows give the height in the same way.
    QTest::newRow("bottom left") << qint64(0) << qint64(0) << QSizeF(-3, -3);
    QTest::newRow("bottom") << qint64(0) << qint64(1) << QSizeF(0, -3);
    QTest::newRow("bottom right") << qint64(0) << qint64(2) << QSizeF(3, -3);
    QTest::newRow("left") << qint64(1) << qint64(0) << QSizeF(-3, 0);
    QTest::newRow("centre") << qint64(1) << qint64(1) << QSizeF(0, 0);
    QTest::newRow("right") << qint64(1) << qint64(2) << QSizeF(3, 0);
    QTest::newRow("top left") << qint64(2) << qint64(0) << QSizeF(-3, 3);
    QTest::newRow("top") << qint64(2) << qint64(1) << QSizeF(0, 3);
    QTest::newRow("top right") << qint64(2) << qint64(2) << QSizeF(3, 3);
}

// The slider stands at 3; the clicked tile becomes the only selected one, the offset is
// written into the shared record and reported once.
void TestTavViewShadowPropertySetting::tileGivesTheOffset()
{
    QFETCH(qint64, row);
    QFETCH(qint64, col);
    QFETCH(QSizeF, offset);
    PanelFixture fixture(QSizeF(-3, 3));
    QCOMPARE(fixture.panel.sliderShadowOffsetValue()->doubleValue(), 3.0);
    fixture.clickTile(row, col);
    QCOMPARE(fixture.record->sizeShadowOffset(), offset);
    QCOMPARE(selectedTiles(fixture.selector()), QList<int>{int(col + 3 * row)});
    // Comparing whole lists checks two things at once: there was exactly one report, and it
    // carried the fixture's own record. The top left row clicks the tile already selected and must
    // report as well.
    QCOMPARE(fixture.recorder.records, QList<const TavShadowProperty *>{fixture.record.get()});
    QCOMPARE(fixture.recorder.panels.constFirst(), &fixture.panel);
    // The centre means no offset, so there is no amount to set and the slider goes away together
    // with its title. isHidden() reads the widget's own state, whatever its parent's visibility.
    const bool centre = row == 1 && col == 1;
    QCOMPARE(fixture.panel.sliderShadowOffsetValue()->isHidden(), centre);
    QCOMPARE(fixture.panel.textFieldShadowOffsetValueTitle()->isHidden(), centre);
}

void TestTavViewShadowPropertySetting::centreAndBackToACorner()
{
    PanelFixture fixture(QSizeF(3, 3));
    fixture.clickTile(1, 1);
    QCOMPARE(fixture.record->sizeShadowOffset(), QSizeF(0, 0));
    QVERIFY(fixture.panel.sliderShadowOffsetValue()->isHidden());
    // The record now holds 0, 0, so the amount can no longer come from it. The hidden slider still
    // stands at 3, and that is what makes this corner -3, 3.
    fixture.clickTile(2, 0);
    QCOMPARE(fixture.record->sizeShadowOffset(), QSizeF(-3, 3));
    QVERIFY(!fixture.panel.sliderShadowOffsetValue()->isHidden());
    // Clicking the same tile again leaves the offset as it is but is still reported, which makes
    // three reports in all.
    fixture.clickTile(2, 0);
    QCOMPARE(fixture.record->sizeShadowOffset(), QSizeF(-3, 3));
    QCOMPARE(fixture.recorder.offsets.size(), 3);
}

void TestTavViewShadowPropertySetting::showingARecordSelectsItsTile_data()
{
    QTest::addColumn<QSizeF>("offset");
    QTest::addColumn<int>("tile");
    QTest::addColumn<double>("slider");
    QTest::newRow("the default, bottom right") << QSizeF(2, -2) << 2 << 2.0;
    QTest::newRow("top left") << QSizeF(-3, 3) << 6 << 3.0;
    // The slider takes its value from the width. With none it goes to 2, not to the height's 3 and
    // not to the 1 left by the record shown before.
    QTest::newRow("straight down: no width") << QSizeF(0, -3) << 1 << 2.0;
    QTest::newRow("no offset: the centre") << QSizeF(0, 0) << 4 << 2.0;
    // The column is 0 and the row 2, so the index is 0 + 3 * 2 = 6. The slider reads 1, the low
    // end of its range.
    QTest::newRow("not a number counts as negative") << QSizeF(std::nan(""), 1) << 6 << 1.0;
}

// Showing a record changes nothing in it and reports nothing; the tile shown before is
// cleared.
void TestTavViewShadowPropertySetting::showingARecordSelectsItsTile()
{
    QFETCH(QSizeF, offset);
    QFETCH(int, tile);
    QFETCH(double, slider);
    // The first record selects the top right tile, index 8, which appears in no row below, so a
    // mark left over from it would show up.
    PanelFixture fixture(QSizeF(1, 1));
    auto record = std::make_shared<TavShadowProperty>();
    record->setSizeShadowOffset(offset);
    fixture.panel.setTavShadowProperty(record);
    QCOMPARE(selectedTiles(fixture.selector()), QList<int>{tile});
    QCOMPARE(fixture.panel.sliderShadowOffsetValue()->doubleValue(), slider);
    QCOMPARE(fixture.panel.sliderShadowOffsetValue()->isHidden(), tile == 4);
    QCOMPARE(fixture.panel.textFieldShadowOffsetValueTitle()->isHidden(), tile == 4);
    QCOMPARE(fixture.panel.tavShadowProperty(), record);
    // The recorder is already attached when the second record is set, so moving the slider and
    // marking the tile from code must not count as an edit.
    QVERIFY(fixture.recorder.records.isEmpty());
    const QSizeF kept = record->sizeShadowOffset();
    // NaN is unequal to itself, so that width needs its own check. The other rows compare the
    // whole offset.
    QVERIFY((std::isnan(offset.width()) && std::isnan(kept.width())) || kept == offset);
}

void TestTavViewShadowPropertySetting::offsetSliderKeepsTheDirection_data()
{
    QTest::addColumn<QSizeF>("offset");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QSizeF>("expected");
    // A width of 0 puts the slider at 2, not 3. Each key press adds 0.02, so the first one takes
    // the height from -3 to about -2.02, and after 25 presses it is -(2 + 0.5) = -2.5. The width
    // stays 0.
    QTest::newRow("straight down, up to 2.5") << QSizeF(0, -3) << int(Qt::Key_Up) << 25 << QSizeF(0, -2.5);
    // The slider runs from 1 to 3. End gives 3 and Home gives 1, and the signs of the old offset
    // are put back on both parts.
    QTest::newRow("top left, to the maximum") << QSizeF(-2, 2) << int(Qt::Key_End) << 1 << QSizeF(-3, 3);
    QTest::newRow("bottom right, to the minimum") << QSizeF(2, -2) << int(Qt::Key_Home) << 1 << QSizeF(1, -1);
}

void TestTavViewShadowPropertySetting::offsetSliderKeepsTheDirection()
{
    QFETCH(QSizeF, offset);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QSizeF, expected);
    PanelFixture fixture(offset);
    const QList<int> tileBefore = selectedTiles(fixture.selector());
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(fixture.panel.sliderShadowOffsetValue(), Qt::Key(key));
    QCOMPARE(fixture.record->sizeShadowOffset(), expected);
    QCOMPARE(selectedTiles(fixture.selector()), tileBefore);
    // Each key press is one change and must lead to one report, with the last carrying the final
    // offset.
    QCOMPARE(fixture.recorder.offsets.size(), presses);
    QCOMPARE(fixture.recorder.offsets.constLast(), expected);
}

void TestTavViewShadowPropertySetting::blurAndColourAreReported()
{
    PanelFixture fixture;
    QTest::keyClick(fixture.panel.sliderRadiusShadowBlur(), Qt::Key_End);
    // The blur slider ends at 5, unlike the offset slider, which ends at 3.
    QCOMPARE(fixture.record->radiusShadowBlur(), 5.0);
    QCOMPARE(fixture.recorder.records.size(), 1);

    // The click ties the well to the shared colour dialog. Without it, a colour chosen in the
    // dialog would not reach this record.
    QTest::mouseClick(fixture.panel.colorWellShadowColor(), Qt::LeftButton);
    const QColor blue(0, 0, 255, 128);
    SharedColorPanel::shared().dialog()->setCurrentColor(blue);
    QCOMPARE(fixture.record->colorShadow(), RgbaColor::fromQColor(blue));
    // Opening the dialog and choosing a colour may report more than once, so the test asks for
    // further reports and not for a fixed number.
    QVERIFY(fixture.recorder.records.size() > 1);
    QCOMPARE(fixture.recorder.records.constLast(), fixture.record.get());
    // Blur and colour edits must leave the offset alone, even though they share the record and the
    // report with it.
    QCOMPARE(fixture.record->sizeShadowOffset(), QSizeF(2, -2));
}

void TestTavViewShadowPropertySetting::offsetDirectionOfAnySize_data()
{
    QTest::addColumn<QSizeF>("offset");
    QTest::addColumn<qint64>("row");
    QTest::addColumn<qint64>("col");
    // Only the sign counts and there is no threshold: a width of 0.001 is already right, which is
    // column 2, and a height of -7 is down, which is row 0.
    QTest::newRow("right and down") << QSizeF(0.001, -7) << qint64(0) << qint64(2);
    QTest::newRow("left, level") << QSizeF(-1e300, 0) << qint64(1) << qint64(0);
    // Negative zero compares equal to zero, so both parts fall in the middle and give the centre
    // tile.
    QTest::newRow("negative zero is none") << QSizeF(-0.0, -0.0) << qint64(1) << qint64(1);
    QTest::newRow("infinite up") << QSizeF(0, std::numeric_limits<double>::infinity()) << qint64(2) << qint64(1);
}

void TestTavViewShadowPropertySetting::offsetDirectionOfAnySize()
{
    QFETCH(QSizeF, offset);
    QFETCH(qint64, row);
    QFETCH(qint64, col);
    // The function is static and works on the offset alone, so this test needs no panel, record or
    // window.
    const auto tile = TavViewShadowPropertySetting::_parseRowColWithOffsize(offset);
    QCOMPARE(tile.row, row);
    QCOMPARE(tile.col, col);
}

QTEST_MAIN(TestTavViewShadowPropertySetting)
#include "tst_tavviewshadowpropertysetting.moc"
