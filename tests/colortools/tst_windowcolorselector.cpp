/*
 * Works a gradient palette window through its toolbar and checks that the tile strip, the preview
 * and the delegate stay in step. Adding, clearing and randomizing act on the strip, the preview
 * takes over the strip's colours, and Apply hands them to the delegate, provided there are at
 * least two. Apply also closes the shared colour panel if a tile of this window holds it. Closing
 * the window hides it with its tiles kept.
 */
#include "colortools/HnColorTileView.h"
#include "colortools/HnGradientColorElementSelectorView.h"
#include "colortools/HnGradientColorView.h"
#include "colortools/WindowColorSelector.h"
#include "colortools/WindowColorSelectorDelegate.h"
#include "controls/SharedColorPanel.h"
#include "records/AppGlobals.h"

#include <QAction>
#include <QColorDialog>
#include <QToolBar>
#include <QtTest>

namespace {

class ApplyRecorder : public WindowColorSelectorDelegate
{
public:
    void WindowColorSelectorDelegateApply(const QList<RgbaColor> &colors) override { applied.append(colors); }
    QList<QList<RgbaColor>> applied;
};

const RgbaColor kRed(1.0, 0.0, 0.0, 1.0);
const RgbaColor kYellow(1.0, 1.0, 0.0, 1.0);
const RgbaColor kGreen(0.0, 1.0, 0.0, 1.0);
// The order matters: the lists of expected states follow it, and enabled.last() stands for Apply.
const QStringList kItems{"AddColor", "Clear", "RandomColors", "Apply"};
const QString kTip = "You should to add at least two colors for making gradient color";

// Asks the window for its verdict on each item at this moment; enabledStates() reads what the
// actions themselves hold.
QList<bool> validations(WindowColorSelector &window)
{
    QList<bool> enabled;
    for (const QString &identifier : kItems)
        enabled.append(window.validateToolbarItem(window.toolbarItem(identifier)));
    return enabled;
}

QList<bool> enabledStates(WindowColorSelector &window)
{
    QList<bool> enabled;
    for (const QString &identifier : kItems)
        enabled.append(window.toolbarItem(identifier)->isEnabled());
    return enabled;
}

} // namespace

class TestWindowColorSelector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void newPaletteAppliesRedYellowGreen();
    void clearLeavesTwoAndThePreviewFollows();
    void itemsEnableByTileCount_data();
    void itemsEnableByTileCount();
    void itemsAreSmallSquaresWithTips();
    void stripAndPreviewShareTheWindow();
    void neverSmallerThanItsMinimum();
    void applyClosesOnlyItsOwnColourPanel_data();
    void applyClosesOnlyItsOwnColourPanel();
    void closingOnlyHides();
};

void TestWindowColorSelector::initTestCase()
{
    // Runs once, before any test builds a palette window.
    initAppGlobals();
}

void TestWindowColorSelector::cleanup()
{
    SharedColorPanel::shared().dialog()->hide();
}

void TestWindowColorSelector::newPaletteAppliesRedYellowGreen()
{
    WindowColorSelector window;
    ApplyRecorder recorder;
    window.setDelegateColorSelector(&recorder);
    window.showWindow();
    const QList<RgbaColor> start{kRed, kYellow, kGreen};
    QCOMPARE(window.viewColorSelector()->tileColors(), start);
    QCOMPARE(window.gradientColorPreview()->arrayColors(), start);
    window.toolbarItem("Apply")->trigger();
    QCOMPARE(recorder.applied, QList<QList<RgbaColor>>{start});
    QVERIFY(window.isVisible());
}

void TestWindowColorSelector::clearLeavesTwoAndThePreviewFollows()
{
    WindowColorSelector window;
    window.showWindow();
    window.toolbarItem("AddColor")->trigger();
    QCOMPARE(window.viewColorSelector()->arrayColorsView().size(), 4);
    QCOMPARE(window.gradientColorPreview()->arrayColors(), window.viewColorSelector()->tileColors());
    window.toolbarItem("Clear")->trigger();
    // Clear keeps the first two of the four tiles, the fewest a gradient can have, so Apply stays
    // enabled.
    const QList<RgbaColor> twoLeft{kRed, kYellow};
    QCOMPARE(window.viewColorSelector()->tileColors(), twoLeft);
    QCOMPARE(window.gradientColorPreview()->arrayColors(), twoLeft);
    QVERIFY(window.toolbarItem("Apply")->isEnabled());
    window.toolbarItem("RandomColors")->trigger();
    QCOMPARE(window.gradientColorPreview()->arrayColors(), window.viewColorSelector()->tileColors());
    QVERIFY(window.gradientColorPreview()->arrayColors() != twoLeft);
}

void TestWindowColorSelector::itemsEnableByTileCount_data()
{
    QTest::addColumn<int>("tiles");
    QTest::addColumn<QList<bool>>("enabled");
    // With no tile only AddColor is valid; one tile allows Clear and RandomColors too, and Apply
    // needs two.
    QTest::newRow("none") << 0 << QList<bool>{true, false, false, false};
    QTest::newRow("one") << 1 << QList<bool>{true, true, true, false};
    QTest::newRow("two") << 2 << QList<bool>{true, true, true, true};
}

void TestWindowColorSelector::itemsEnableByTileCount()
{
    QFETCH(int, tiles);
    QFETCH(QList<bool>, enabled);
    WindowColorSelector window;
    ApplyRecorder recorder;
    window.setDelegateColorSelector(&recorder);
    window.viewColorSelector()->setArrayColors(QList<RgbaColor>(tiles, kGreen));
    QCOMPARE(validations(window), enabled);
    // The stored states are compared only when a tile has been added; for an empty strip just the
    // direct validation counts.
    if (tiles > 0)
        QCOMPARE(enabledStates(window), enabled);
    // Calls the handler directly, since trigger() on a disabled action does nothing; the handler
    // has to refuse by itself below two tiles.
    window.toolbarItemClicked(window.toolbarItem("Apply"));
    QCOMPARE(recorder.applied.size(), enabled.last() ? 1 : 0);
    // An action that is not one of the window's own counts as invalid.
    QAction stranger("Other");
    QVERIFY(!window.validateToolbarItem(&stranger));
}

void TestWindowColorSelector::itemsAreSmallSquaresWithTips()
{
    WindowColorSelector window;
    window.showWindow();
    for (const QString &identifier : kItems) {
        QAction *item = window.toolbarItem(identifier);
        QVERIFY(!item->icon().isNull());
        QCOMPARE(window.findChild<QToolBar *>()->widgetForAction(item)->size(), QSize(30, 30));
    }
    QCOMPARE(window.toolbarItem("AddColor")->toolTip(), kTip);
    QCOMPARE(window.toolbarItem("Apply")->toolTip(), kTip);
    QCOMPARE(window.windowTitle(), QString("Gradient Color Palette"));
}

// The strip takes the upper half plus one point, the preview the lower half; both have a
// dim grey border drawn over what they show.
void TestWindowColorSelector::stripAndPreviewShareTheWindow()
{
    WindowColorSelector window;
    window.resize(400, 300);
    window.showWindow();
    QWidget *content = window.centralWidget();
    // Sized directly so that the toolbar's height does not enter into the numbers: half of 200 is
    // 100, so the strip gets 101 rows and the preview starts at row 100.
    content->resize(400, 200);
    const QWidget *strip = window.viewColorSelector();
    const QWidget *preview = window.gradientColorPreview();
    QCOMPARE(strip->geometry(), QRect(0, 0, 400, 101));
    QCOMPARE(preview->geometry(), QRect(0, 100, 400, 100));
    QCOMPARE(window.viewColorSelector()->arrayColorsView().first()->frame(), QRectF(0, 0, 400.0 / 3, 101));

    const QImage drawn = content->grab().toImage();
    const QRgb dimGray = colorDimGray().toQColor().rgb();
    QCOMPARE(drawn.pixel(0, 50), dimGray);
    QCOMPARE(drawn.pixel(10, 50), qRgb(255, 0, 0));
    // Row 100 belongs to both views, as the strip's last and the preview's first, and shows the
    // border colour.
    QCOMPARE(drawn.pixel(10, 100), dimGray);
    QCOMPARE(drawn.pixel(10, 199), dimGray);
    // Red turns to yellow over the first 200 of 400 columns, so at x 10 green is 255 * 10 / 200 =
    // 12.75, expected as 12.
    QCOMPARE(drawn.pixel(10, 150), qRgb(255, 12, 0));
}

void TestWindowColorSelector::neverSmallerThanItsMinimum()
{
    WindowColorSelector window;
    window.showWindow();
    // Both sides are below the minimum of 300 by 100, so both are raised.
    window.resize(250, 80);
    QCOMPARE(window.size(), QSize(300, 100));
}

void TestWindowColorSelector::applyClosesOnlyItsOwnColourPanel_data()
{
    QTest::addColumn<bool>("textColourTookOver");
    QTest::newRow("a tile holds the panel") << false;
    QTest::newRow("the text colour took it over") << true;
}

// The text colour command and the palette's tiles share the one colour panel: applying
// the gradient closes the panel only while a tile of this palette still holds it.
void TestWindowColorSelector::applyClosesOnlyItsOwnColourPanel()
{
    QFETCH(bool, textColourTookOver);
    WindowColorSelector window;
    window.showWindow();
    SharedColorPanel &panel = SharedColorPanel::shared();
    HnColorTileView *tile = window.viewColorSelector()->arrayColorsView().first();
    // Five pixels above the tile's lower edge, the click keeps clear of the badge at the top.
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() - 5));
    QVERIFY(panel.serves(tile));
    QObject textColour;
    QList<RgbaColor> textColours;
    // Opening for another owner takes the panel from the tile, whose colour must then stay as it
    // is.
    if (textColourTookOver)
        panel.open(&textColour, std::nullopt, [&textColours](const RgbaColor &color, CurrentMouseEvent) {
            textColours.append(color);
        });
    window.toolbarItem("Apply")->trigger();
    QCOMPARE(panel.isOpen(), textColourTookOver);
    QCOMPARE(panel.serves(&textColour), textColourTookOver);
    // The dialog can still be given a colour after Apply. The tile must stay red in both rows, and
    // the text colour gets its one report only if it holds the panel.
    panel.dialog()->setCurrentColor(QColor(0, 0, 255));
    QCOMPARE(tile->layerBackgroundColor(), kRed);
    QCOMPARE(textColours.size(), textColourTookOver ? 1 : 0);
}

void TestWindowColorSelector::closingOnlyHides()
{
    // A QPointer turns null when its object is deleted, so it shows whether close() destroyed the
    // window. The test owns the window and deletes it at the end.
    QPointer<WindowColorSelector> window = new WindowColorSelector();
    window->showWindow();
    window->toolbarItem("AddColor")->trigger();
    const QList<RgbaColor> tiles = window->viewColorSelector()->tileColors();
    QVERIFY(window->close());
    QVERIFY(!window.isNull());
    QVERIFY(!window->isVisible());
    window->showWindow();
    // Reopening keeps the four edited tiles instead of going back to the starting three.
    QCOMPARE(window->viewColorSelector()->tileColors(), tiles);
    delete window;
}

QTEST_MAIN(TestWindowColorSelector)
#include "tst_windowcolorselector.moc"
