/*
 * Puts a gradient designer on a black window and checks what a click on it does. An enabled
 * designer opens its own palette window, absent until a click is accepted and reused afterwards,
 * and loads its preview's colours into the palette's strip. Triggering Apply in the palette
 * carries the strip's colours to the preview and to the delegate, here a recorder. The app globals
 * are set up once, before the first designer or palette is built.
 */
#include "colortools/HnGradientColorDesignerView.h"
#include "colortools/HnGradientColorDesignerViewDelegate.h"
#include "colortools/HnGradientColorElementSelectorView.h"
#include "colortools/HnGradientColorView.h"
#include "colortools/WindowColorSelector.h"
#include "records/AppGlobals.h"

#include <QAction>
#include <QtTest>

namespace {

class DesignerRecorder : public HnGradientColorDesignerViewDelegate
{
public:
    void HnGradientColorDesignerViewDelegateApply(const QList<RgbaColor> &colors) override { applied.append(colors); }
    QList<QList<RgbaColor>> applied;
};

const RgbaColor kRed(1.0, 0.0, 0.0, 1.0);
const RgbaColor kBlue(0.0, 0.0, 1.0, 1.0);
const RgbaColor kWhite(1.0, 1.0, 1.0, 1.0);

// A designer 200 by 30 on a black window.
class DesignerFixture
{
public:
    DesignerFixture()
    {
        // The black backdrop makes the designer's opacity measurable: whatever shows through adds
        // nothing to the red channel.
        QPalette black = window.palette();
        black.setColor(QPalette::Window, Qt::black);
        window.setPalette(black);
        window.setAutoFillBackground(true);
        window.resize(200, 30);
        designer = new HnGradientColorDesignerView(&window);
        designer->setGeometry(window.rect());
        designer->setDelegateColorSelector(&recorder);
        window.show();
    }

    QWidget window;
    HnGradientColorDesignerView *designer = nullptr;
    DesignerRecorder recorder;
};

} // namespace

class TestHnGradientColorDesignerView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void disabledIsDimAndIgnoresClicks_data();
    void disabledIsDimAndIgnoresClicks();
    void everyOpeningStartsFromTheDesignersColours();
    void applyUpdatesThePreviewAndTellsTheDelegate();
};

void TestHnGradientColorDesignerView::initTestCase()
{
    initAppGlobals();
}

void TestHnGradientColorDesignerView::disabledIsDimAndIgnoresClicks_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("red");
    QTest::newRow("enabled") << true << 255;
    // Half-opaque red over black is 255 / 2 = 127.5, expected as 128; the check allows 1 either
    // way for rounding.
    QTest::newRow("disabled") << false << 128;
}

void TestHnGradientColorDesignerView::disabledIsDimAndIgnoresClicks()
{
    QFETCH(bool, enabled);
    QFETCH(int, red);
    DesignerFixture fixture;
    QVERIFY(fixture.designer->bEnable());
    fixture.designer->setBEnable(enabled);
    // The preview starts in red at its left edge, so x 0 shows pure red, full or dimmed.
    const QColor leftEdge = fixture.window.grab().toImage().pixelColor(0, 15);
    QVERIFY(qAbs(leftEdge.red() - red) <= 1);
    QCOMPARE(leftEdge.green(), 0);
    QTest::mouseClick(fixture.designer, Qt::LeftButton);
    // No palette exists until a click is accepted, so a null pointer shows that the disabled
    // designer ignored it.
    QCOMPARE(fixture.designer->windowColorSelector() != nullptr, enabled);
}

void TestHnGradientColorDesignerView::everyOpeningStartsFromTheDesignersColours()
{
    DesignerFixture fixture;
    // Disabling and enabling again must leave the designer clickable.
    fixture.designer->setBEnable(false);
    fixture.designer->setBEnable(true);
    const QList<RgbaColor> own{kBlue, kWhite};
    fixture.designer->viewColorPreview()->setArrayColors(own);
    QTest::mouseClick(fixture.designer, Qt::LeftButton);
    WindowColorSelector *palette = fixture.designer->windowColorSelector();
    QVERIFY(palette != nullptr);
    QVERIFY(palette->isVisible());
    QCOMPARE(palette->viewColorSelector()->tileColors(), own);

    // The added colour is dropped by closing without Apply: the next click shows the same window
    // again but refills its strip with blue and white.
    palette->toolbarItem("AddColor")->trigger();
    palette->close();
    QTest::mouseClick(fixture.designer, Qt::LeftButton);
    QCOMPARE(fixture.designer->windowColorSelector(), palette);
    QVERIFY(palette->isVisible());
    QCOMPARE(palette->viewColorSelector()->tileColors(), own);
    QVERIFY(fixture.recorder.applied.isEmpty());
}

void TestHnGradientColorDesignerView::applyUpdatesThePreviewAndTellsTheDelegate()
{
    DesignerFixture fixture;
    // A separate palette, open at the same time, shows that Apply reaches the designer that opened
    // the palette and leaves this one alone, with its three starting colours.
    WindowColorSelector mainPalette;
    mainPalette.showWindow();
    QTest::mouseClick(fixture.designer, Qt::LeftButton);
    WindowColorSelector *palette = fixture.designer->windowColorSelector();
    palette->viewColorSelector()->setArrayColors({kRed, kBlue});
    palette->toolbarItem("Apply")->trigger();
    const QList<RgbaColor> applied{kRed, kBlue};
    QCOMPARE(fixture.designer->viewColorPreview()->arrayColors(), applied);
    QCOMPARE(fixture.recorder.applied, QList<QList<RgbaColor>>{applied});
    QCOMPARE(mainPalette.viewColorSelector()->tileColors().size(), 3);
    QCOMPARE(mainPalette.gradientColorPreview()->arrayColors(), HnGradientColorView::defaultColors());
}

QTEST_MAIN(TestHnGradientColorDesignerView)
#include "tst_hngradientcolordesignerview.moc"
