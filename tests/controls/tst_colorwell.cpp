/*
 * Checks how a ColorWell works with the one colour panel that wells share. A click on the well
 * opens the panel on the well's colour, a colour set in the panel's dialog comes back through
 * colorChanged, and disabling the well cuts that link. The painting test grabs the well as an
 * image and compares two pixels. The panel outlives the wells on the tests' stacks, so cleanup
 * hides its dialog after a test to keep one from starting with it open.
 */
#include "controls/ColorWell.h"
#include "controls/SharedColorPanel.h"

#include <QColorDialog>
#include <QtTest>

namespace {

const RgbaColor kFrameGray(0.8, 0.8, 0.8, 1.0);
const QColor kBlue(0, 0, 255, 128);

// Two neighbouring squares of the checkerboard inside the well's swatch.
constexpr QPoint kDarkSquare(6, 6);
constexpr QPoint kLightSquare(11, 6);

} // namespace

class TestColorWell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void clickOpensThePanelOnItsColour();
    void settingTheColourReportsNothing();
    void disabledWellLetsThePanelGo();
    void checkerboardShowsUnderTransparentColours_data();
    void checkerboardShowsUnderTransparentColours();
};

void TestColorWell::cleanup()
{
    SharedColorPanel::shared().dialog()->hide();
}

void TestColorWell::clickOpensThePanelOnItsColour()
{
    ColorWell well;
    well.resize(60, 25);
    well.setColor(kFrameGray);
    // The spy starts after setColor, so the empty check below covers the click alone: showing the
    // well's colour in the dialog must not come back as a change.
    QSignalSpy changes(&well, &ColorWell::colorChanged);
    QTest::mouseClick(&well, Qt::LeftButton);
    SharedColorPanel &panel = SharedColorPanel::shared();
    QVERIFY(panel.isOpen());
    QVERIFY(well.isActive());
    QCOMPARE(panel.dialog()->currentColor(), kFrameGray.toQColor());
    QVERIFY(changes.isEmpty());

    // The dialog reports the colour and then its alpha.
    panel.dialog()->setCurrentColor(kBlue);
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().at(0).value<RgbaColor>(), RgbaColor::fromQColor(kBlue));
    QCOMPARE(changes.last().at(1).value<CurrentMouseEvent>(), CurrentMouseEvent::Other);
    QCOMPARE(well.color(), RgbaColor::fromQColor(kBlue));
    // An alpha of 128 out of 255 is about 0.502, so a well that dropped the alpha would fail here
    // with 1.0.
    QCOMPARE(well.color().alphaComponent(), kBlue.alphaF());
}

void TestColorWell::settingTheColourReportsNothing()
{
    ColorWell well;
    QSignalSpy changes(&well, &ColorWell::colorChanged);
    well.setColor(kFrameGray);
    QCOMPARE(well.color(), kFrameGray);
    QVERIFY(changes.isEmpty());
    QVERIFY(!well.isActive());
}

void TestColorWell::disabledWellLetsThePanelGo()
{
    ColorWell well;
    well.resize(60, 25);
    QSignalSpy changes(&well, &ColorWell::colorChanged);
    QTest::mouseClick(&well, Qt::LeftButton);
    QVERIFY(well.isActive());
    well.setEnabled(false);
    QVERIFY(!well.isActive());
    SharedColorPanel::shared().dialog()->setCurrentColor(kBlue);
    QVERIFY(changes.isEmpty());
    // Disabling the well does not have to close the dialog, so it is hidden by hand; isOpen can
    // then turn true only if the second click opened it.
    SharedColorPanel::shared().dialog()->hide();
    QTest::mouseClick(&well, Qt::LeftButton);
    QVERIFY(!SharedColorPanel::shared().isOpen());
}

void TestColorWell::checkerboardShowsUnderTransparentColours_data()
{
    QTest::addColumn<RgbaColor>("color");
    QTest::addColumn<bool>("checkered");
    QTest::newRow("opaque red") << RgbaColor(1.0, 0.0, 0.0, 1.0) << false;
    QTest::newRow("clear") << RgbaColor::clear() << true;
    QTest::newRow("half blue") << RgbaColor(0.0, 0.0, 1.0, 0.5) << true;
}

void TestColorWell::checkerboardShowsUnderTransparentColours()
{
    QFETCH(RgbaColor, color);
    QFETCH(bool, checkered);
    ColorWell well;
    well.resize(60, 25);
    well.setColor(color);
    const QImage picture = well.grab().toImage();
    const QColor dark = picture.pixelColor(kDarkSquare);
    const QColor light = picture.pixelColor(kLightSquare);
    QCOMPARE(dark != light, checkered);
    // The >= lets one check serve both see-through rows: blue may equal red under the clear
    // colour.
    if (!checkered)
        QCOMPARE(dark, color.toQColor());
    else
        QVERIFY(light.blue() >= light.red());
}

QTEST_MAIN(TestColorWell)
#include "tst_colorwell.moc"
