/*
 * Joins a board to its three side panels and checks that a change made in one of them arrives in
 * the others. A window double sits between them as delegate: the board's selection goes out to the
 * panels as a target list and a count, and panel edits come back as changes to one field of the
 * board's record. Each test builds a fresh fixture, drives one widget and reads the outcome from
 * another. Changing a cell's selected flag sends no report, so tests that do so call the board's
 * selection callback themselves before they look at the panels. Layout requests are only stored,
 * and the test then runs them on a worker thread.
 */
#include "board/TavViewCollageBoard.h"
#include "board/TavViewCollageBoardDelegate.h"
#include "board/TavViewCrop.h"
#include "board/ViewCollageBoardSetting.h"
#include "board/ViewCollageBoardSettingDelegate.h"
#include "board/ViewCollageTemplate.h"
#include "board/ViewCollageTemplateDelegate.h"
#include "canvas/WqWatermarkView.h"
#include "controls/ColorWell.h"
#include "controls/TavSlider.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "panels/ViewImageSetting.h"
#include "records/AppGlobals.h"
#include "support/ImageFixtures.h"
#include "support/PanelDriver.h"
#include "support/WorkerThread.h"

#include <QGraphicsScene>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Stands for the main window between the board and the panels, doing what the window does
// with each report: the board's selection goes to the Output tab and to the layout panel,
// the settings panel's edits go into the board's record, and a layout request is kept
// for the test to run as the window's pool task would.
class WindowDouble : public TavViewCollageBoardDelegate,
                     public ViewCollageBoardSettingDelegate,
                     public ViewCollageTemplateDelegate
{
public:
    struct LayoutRequest
    {
        // Width over height of one small image, the form autolayerAllImages takes: a typed 3 and 2
        // arrive as 1.5.
        double smallImageWH = 0.0;
        BoardAutoLayout::LayerMode layerMode = BoardAutoLayout::LayerModeProportion;
    };

    // The four objects are borrowed, and nothing here deletes them. The Output tab gets no
    // delegate because it only receives targets from this class.
    WindowDouble(TavViewCollageBoard *board, ViewImageSetting *outputTab, ViewCollageTemplate *layoutPanel,
                 ViewCollageBoardSetting *settingsPanel)
        : board(board), outputTab(outputTab), layoutPanel(layoutPanel), settingsPanel(settingsPanel)
    {
        board->setDelegateTavViewCollageBoard(this);
        layoutPanel->setDelegate(this);
        settingsPanel->setDelegate(this);
    }

    // Ignores the list it is handed and asks the board for its selection again, which is why the
    // tests can pass an empty list.
    void tavViewCollageBoardDelegateSelected(TavViewCollageBoard *, const QList<TavViewCrop *> &) override
    {
        QList<OutputTarget *> targets;
        for (TavViewCrop *cell : board->getSelectedImages())
            targets.append(cell);
        outputTab->setArrayObjects(targets);
        // The layout panel needs no cells, only how many are selected; its button label and
        // enabled state follow from that count.
        layoutPanel->setArrayObjects(board->getSelectedImages().size());
    }
    void tavViewCollageBoardDelegateDropComplete(TavViewCollageBoard *, const QString &) override {}
    void TavViewCollageBoardTavViewCropDelegateWatermarkViewDelegateTextViewDidChangeSelection(TavViewCollageBoard *,
                                                                                              TavViewCrop *,
                                                                                              HnTextView *) override
    {
    }
    void TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewDidAddText(WqWatermarkView *) override {}
    void TavViewCollageBoardTavViewCropWatermarkViewDelegateTextViewSelectedStatusChanged(WqWatermarkView *) override
    {
    }

    // Like the handlers below, this copies a single field into the board's record. Copying the
    // panel's whole record would overwrite board values that the panel has never been given.
    void viewCollageBoardSettingCanvasSizeChanged(ViewCollageBoardSetting *panel) override
    {
        change([&](CollageBoardSetting &s) { s.setSizeCanvas(panel->collageBoardSetting().sizeCanvas()); });
    }
    // The colour is read from the panel's record and not from the well, so the panel must have
    // stored the new colour before it reports.
    void viewCollageBoardSettingCanvasFrameColorChanged(ColorWell *) override
    {
        change([&](CollageBoardSetting &s) { s.setColorCanvasFrame(record().colorCanvasFrame()); });
    }
    void viewCollageBoardSettingCanvasBackgroundColorChanged(ColorWell *) override
    {
        change([&](CollageBoardSetting &s) { s.setColorCanvasBackground(record().colorCanvasBackground()); });
    }
    // The slider holds a fraction and the record a percentage, so 0.1 on the slider is stored as
    // 10.
    void viewCollageBoardSettingSliderChangedWidthCanvasFrame(TavSlider *slider) override
    {
        change([&](CollageBoardSetting &s) { s.setWidthCanvasFrame(slider->doubleValue() * 100); });
    }
    void viewCollageBoardSettingDPIChanged(const CollageBoardSetting &panelRecord) override
    {
        change([&](CollageBoardSetting &s) { s.setDpi(panelRecord.dpi()); });
    }
    void viewCollageBoardSettingCopyrightChanged(const CollageBoardSetting &panelRecord) override
    {
        change([&](CollageBoardSetting &s) { s.setCopyright(panelRecord.copyright()); });
    }
    void viewCollageBoardSettingOutputFileTypeChanged(const CollageBoardSetting &panelRecord) override
    {
        change([&](CollageBoardSetting &s) { s.setFileExtension(panelRecord.fileExtension()); });
    }
    void viewCollageBoardSettingOutputFileQualityChanged(const CollageBoardSetting &panelRecord) override
    {
        change([&](CollageBoardSetting &s) { s.setImageQuality(panelRecord.imageQuality()); });
    }

    // Stores the ratio in the board's record as well as in the request, so the board remembers
    // what was typed. The height must not be 0 here, as it divides the width;
    // refusedRatioLeavesTheBoardAlone checks that the panel holds such a ratio back.
    void viewCollageTemplateDelegateRelayerPropartion(const CollageBoardSetting &panelRecord,
                                                      BoardAutoLayout::LayerMode layerMode) override
    {
        const QSizeF ratio = panelRecord.sizeSmallImageWH();
        change([&](CollageBoardSetting &s) { s.setSizeSmallImageWH(ratio); });
        layoutRequest = LayoutRequest{ratio.width() / ratio.height(), layerMode};
    }

    TavViewCollageBoard *board;
    ViewImageSetting *outputTab;
    ViewCollageTemplate *layoutPanel;
    ViewCollageBoardSetting *settingsPanel;
    // Stays empty until the panel sends a request, so a test can tell a refused click from an
    // accepted one.
    std::optional<LayoutRequest> layoutRequest;

private:
    const CollageBoardSetting &record() const { return settingsPanel->collageBoardSetting(); }
    // Edits a copy and hands the whole record back, because the board takes on a new value through
    // setCollageBoardSetting.
    void change(const std::function<void(CollageBoardSetting &)> &edit)
    {
        CollageBoardSetting setting = board->collageBoardSetting();
        edit(setting);
        board->setCollageBoardSetting(setting);
    }
};

// The board with three cells A, B, C (bottom to top), and the three panels that follow
// its selection, joined by the window double.
struct Window
{
    // The order matters: the delegates are joined before the final selectAllImage, whose report
    // fills the panels for the first time.
    Window() : scene(QRectF(0, 0, 600, 400))
    {
        board = new TavViewCollageBoard(QRectF(0, 0, 600, 400));
        scene.addItem(board);
        window = std::make_unique<WindowDouble>(board, &outputTab, &layoutPanel, &settingsPanel);
        CollageBoardSetting setting = board->collageBoardSetting();
        // A canvas of 3000 by 2000 has the same 3:2 shape as the 600 by 400 board.
        setting.setSizeCanvas(QSizeF(3000, 2000));
        board->setCollageBoardSetting(setting);
        for (int i = 0; i < 3; ++i)
            board->addImageFile(ImageFixtures::pattern(QSize(60, 40)), QStringLiteral("/nowhere/%1.png").arg(i),
                                QSizeF(60, 40));
        // Added cells are already selected, but adding them reports nothing, so this call is what
        // tells the panels about the three cells.
        board->selectAllImage();
    }
    // Runs before the members are destroyed, so removed cells waiting for deletion go while the
    // scene and the panels still exist.
    ~Window() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TavViewCrop *cell(int index) const { return board->arrayObjects().at(index); }

    // Owns the board from addItem on. Being declared first, it is destroyed last.
    QGraphicsScene scene;
    TavViewCollageBoard *board;
    ViewImageSetting outputTab;
    ViewCollageTemplate layoutPanel;
    ViewCollageBoardSetting settingsPanel;
    std::unique_ptr<WindowDouble> window;
};

// QCOMPARE needs both lists to have the same type, so the cell pointers are converted one by one
// in their order.
QList<OutputTarget *> targetsOf(const QList<TavViewCrop *> &cells)
{
    QList<OutputTarget *> targets;
    for (TavViewCrop *cell : cells)
        targets.append(cell);
    return targets;
}

} // namespace

// Qt Test runs initTestCase once and then the other slots, each of which builds its own Window, so
// no test depends on what another left behind.
class TestBoardPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void deletedCellsLeaveEveryPanel();
    void outputTabActsOnTheSelectedCellsCanvases();
    void layoutPanelLaysOutTheSelectedCells();
    void refusedRatioLeavesTheBoardAlone();
    void settingsPanelEditsReachTheBoard();
};

// Runs before the first Window exists, so the globals are in place when the board and panels are
// built.
void TestBoardPanels::initTestCase()
{
    initAppGlobals();
}

// Deletes two selected cells through one cell's menu and checks that the panels let go of both. A,
// the one left, is not selected, so the panels end up with no target at all.
void TestBoardPanels::deletedCellsLeaveEveryPanel()
{
    Window w;
    QCOMPARE(w.outputTab.arrayObjects(), targetsOf(w.board->arrayObjects()));
    QCOMPARE(w.layoutPanel.btnRelayerPropartion()->text(), QStringLiteral("Auto Layout 3 images"));

    // B and C stay selected; B's menu removes both.
    w.cell(0)->setBSelected(false);
    w.window->tavViewCollageBoardDelegateSelected(w.board, {});
    TavViewCrop *a = w.cell(0);
    // The caller owns the menu that operationMenu returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(w.cell(1)->operationMenu());
    // Relies on the delete command being the first entry. It is triggered on B but takes the whole
    // selection, so C goes too.
    menu->actions().constFirst()->trigger();

    QCOMPARE(w.board->arrayObjects(), QList<TavViewCrop *>{a});
    QVERIFY(w.outputTab.arrayObjects().isEmpty());
    QCOMPARE(w.layoutPanel.arrayObjectsCount(), 0);
    // A count of 0 disables the button and brings back the label without a number.
    QVERIFY(!w.layoutPanel.btnRelayerPropartion()->isEnabled());
    QCOMPARE(w.layoutPanel.btnRelayerPropartion()->text(), QStringLiteral("Auto Layout Propartion"));

    // Once the cells are gone, the Output tab's commands reach only what it holds.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The flush above has really destroyed B and C, so a pointer to them still held by the tab
    // would now be used after deletion.
    TavWatermarkTextProperty record;
    record.setWatermarkContent(QStringLiteral("after"));
    w.outputTab.tavViewWatermarkInfoDelegateChanged(record);
    // A is still on the board but was never handed back to the tab, so the new text must not reach
    // it.
    QVERIFY(a->canvasWatermarkProperty().watermarkContent().isEmpty());
}

// With B unselected, a watermark edit must reach the canvases of A and C and skip the one between
// them.
void TestBoardPanels::outputTabActsOnTheSelectedCellsCanvases()
{
    Window w;
    w.cell(1)->setBSelected(false);
    w.window->tavViewCollageBoardDelegateSelected(w.board, {});
    TavWatermarkTextProperty record;
    record.setWatermarkContent(QStringLiteral("© Orvalen"));
    w.outputTab.tavViewWatermarkInfoDelegateChanged(record);
    QCOMPARE(w.cell(0)->viewWatermark()->watermarkProperty().watermarkContent(), QStringLiteral("© Orvalen"));
    QVERIFY(w.cell(1)->viewWatermark()->watermarkProperty().watermarkContent().isEmpty());
    QCOMPARE(w.cell(2)->viewWatermark()->watermarkProperty().watermarkContent(), QStringLiteral("© Orvalen"));
    QCOMPARE(w.cell(0)->currentPicture(), w.cell(0)->imageCurrent());
    // The size compared is the picture view's, not the cell's. With a 60 by 40 picture in a 600 by
    // 400 cell both are equal, but a cropped picture's view can be larger than its cell.
    QCOMPARE(w.cell(0)->pictureViewSize(), w.cell(0)->imageViewToCrop()->frame().size());
}

// Follows a layout from the typed ratio to the placed cells: the panel reports, the double stores
// the request, and the test runs it on the selected cells.
void TestBoardPanels::layoutPanelLaysOutTheSelectedCells()
{
    Window w;
    w.cell(1)->setBSelected(false);
    w.window->tavViewCollageBoardDelegateSelected(w.board, {});
    QVERIFY(PanelDriver::showActive(&w.layoutPanel, QSize(200, 400)));
    PanelDriver::type(w.layoutPanel.textFieldWidthImage(), QStringLiteral("3"));
    PanelDriver::type(w.layoutPanel.textFieldHeightImage(), QStringLiteral("2"));
    QCOMPARE(w.layoutPanel.btnRelayerPropartion()->text(), QStringLiteral("Auto Layout 2 images"));
    QTest::mouseClick(w.layoutPanel.btnRelayerPropartion(), Qt::LeftButton);

    // Must come before the request is dereferenced below, as QVERIFY leaves the test when there is
    // none.
    QVERIFY(w.window->layoutRequest.has_value());
    QCOMPARE(w.board->collageBoardSetting().sizeSmallImageWH(), QSizeF(3, 2));
    const WindowDouble::LayoutRequest request = *w.window->layoutRequest;
    int completions = 0;
    // The progress block is left empty here, and only the completion block is counted.
    WorkerThread::runWhileSpinning([&] {
        w.board->autolayerAllImages(w.board->getSelectedImages(), request.smallImageWH, request.layerMode, {},
                                    [&] { ++completions; });
    });
    QCOMPARE(completions, 1);
    // Two 3:2 cells on the 3:2 board: one row of two, centred up and down.
    QCOMPARE(w.cell(0)->frame(), QRectF(0, 100, 300, 200));
    // B was not in the list, so it keeps the full board it was given when added.
    QCOMPARE(w.cell(1)->frame(), QRectF(0, 0, 600, 400));
    // Each cell gets half the width, 600 / 2 = 300, and so a height of 300 / 1.5 = 200. That
    // leaves 400 - 200 = 200, split into 100 above and 100 below.
    QCOMPARE(w.cell(2)->frame(), QRectF(300, 100, 300, 200));
}

// A height of 0 must stop at the panel: no request is sent, the stored ratio does not change, and
// the field's tooltip tells the user why.
void TestBoardPanels::refusedRatioLeavesTheBoardAlone()
{
    Window w;
    QVERIFY(PanelDriver::showActive(&w.layoutPanel, QSize(200, 400)));
    PanelDriver::type(w.layoutPanel.textFieldWidthImage(), QStringLiteral("1"));
    PanelDriver::type(w.layoutPanel.textFieldHeightImage(), QStringLiteral("0"));
    QTest::mouseClick(w.layoutPanel.btnRelayerFullFill(), Qt::LeftButton);
    QVERIFY(!w.window->layoutRequest.has_value());
    // The fixture changes only the canvas size, so the ratio must still equal that of a newly made
    // record.
    QCOMPARE(w.board->collageBoardSetting().sizeSmallImageWH(), CollageBoardSetting().sizeSmallImageWH());
    QCOMPARE(w.layoutPanel.textFieldHeightImage()->toolTip(), QStringLiteral("Height must be a number above 0"));
}

void TestBoardPanels::settingsPanelEditsReachTheBoard()
{
    Window w;
    QVERIFY(PanelDriver::showActive(&w.settingsPanel, QSize(200, 600)));
    // The panel's record does not follow the board by itself. Without this the width edit would
    // report the panel's own height, since the double copies both sides of the canvas size, and
    // the 2000 expected below would not hold.
    w.settingsPanel.collageBoardSetting().setSizeCanvas(w.board->collageBoardSetting().sizeCanvas());
    w.settingsPanel.reset();
    PanelDriver::type(w.settingsPanel.textFieldWidth(), QStringLiteral("1500"));
    QTest::keyClick(w.settingsPanel.textFieldWidth(), Qt::Key_Return);
    QCOMPARE(w.board->collageBoardSetting().sizeCanvas(), QSizeF(1500, 2000));
    // The cells fill the board, so their output is the new canvas size.
    QCOMPARE(w.cell(2)->imageSetting().sizeOutput(), QSizeF(1500, 2000));

    w.settingsPanel.sliderWidthCanvasFrame()->setDoubleValue(0.1);
    // The key moves the slider on from 0.1 by a step of its own, so the value is read back below
    // instead of being assumed.
    QTest::keyClick(w.settingsPanel.sliderWidthCanvasFrame(), Qt::Key_Right);
    const double frameShare = w.settingsPanel.sliderWidthCanvasFrame()->doubleValue();
    QCOMPARE(w.board->collageBoardSetting().widthCanvasFrame(), frameShare * 100);
    // The border is half the given share of the board's shorter side, 400: a share of 0.1 would
    // give 20.
    QCOMPARE(w.board->layerBorderWidth(), frameShare * 400 * 0.5);

    PanelDriver::type(w.settingsPanel.textFieldDPI(), QStringLiteral("300"));
    QTest::keyClick(w.settingsPanel.textFieldDPI(), Qt::Key_Return);
    QCOMPARE(w.board->collageBoardSetting().dpi(), 300.0);
}

// Supplies main with the application object that the widgets need before they can be built.
QTEST_MAIN(TestBoardPanels)
#include "tst_boardpanels.moc"
