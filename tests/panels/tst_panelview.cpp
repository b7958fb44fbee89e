/*
 * Builds a small PanelView subclass with five controls and checks how the base class sizes its
 * scroll view and document, repeats the layout, paints its background and dims its controls. The
 * constructor creates the controls once as children of the document, and initSubView() then only
 * moves them, as often as the base class asks. Frames are measured from the document's lower left
 * corner, while Qt geometry counts from the top, so some tests check a row both ways. A test first
 * sets its Look, then resizes and shows the panel, and waits for exposure before it reads geometry
 * or pixels.
 */
#include "controls/TavSlider.h"
#include "controls/WidgetFrame.h"
#include "controls/WqPopUpButton.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "panels/PanelControls.h"
#include "panels/PanelView.h"
#include "records/AppGlobals.h"
#include "support/WidgetImage.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// A panel with one control of each kind, laid out like the Properties panel's first rows.
class SamplePanel : public PanelView
{
public:
    // The controls must exist before the first layout, because initSubView() uses these pointers
    // without checking them. A virtual call made while the base class is still being constructed
    // would not reach the override here.
    explicit SamplePanel(const Look &look) : PanelView(look, nullptr)
    {
        QWidget *document = viewPanelDesign();
        title = PanelControls::title(document, "Frame Rotate", "Rotate text outer frame degree from 0 to 360");
        field = PanelControls::field(document, "Rotate text outer frame degree from 0 to 360");
        slider = PanelControls::slider(document, -360, 360, true, "Rotate range is [-360,360]");
        popUp = PanelControls::popUp(document, {QStringLiteral("ORIGIN"), QStringLiteral("PNG")},
                                     PanelControls::PopUpTitles::CentredFirstGrey);
        checkBox = PanelControls::checkBox(document, "Keep Create Time");
    }

    // Rows are chained downwards, so the order matters: each yBelow() reads the frame just given
    // to the row above. With a document height h the title lies at h - 13 - 17 = h - 30, the
    // slider at h - 30 - 13 - 25 = h - 68, the pop-up at h - 95 and the check box at h - 125.
    void initSubView() override
    {
        ++layouts;
        const double w = documentWidth();
        WidgetFrame::setFrame(title, QRectF(5, yFromTop(13, 17), 100, 17));
        WidgetFrame::setFrame(field, QRectF(105, WidgetFrame::frame(title).y(), 75, 17));
        WidgetFrame::setFrame(slider, QRectF(5, yBelow(title, 13, 25), w - 10, 25));
        WidgetFrame::setFrame(popUp, QRectF(100, yBelow(slider, 10, 17), 75, 17));
        WidgetFrame::setFrame(checkBox, QRectF(10, yBelow(popUp, 10, 20), w - 20, 20));
    }

    QLabel *title;
    WqTextFieldRoundCorner *field;
    TavSlider *slider;
    WqPopUpButton *popUp;
    QCheckBox *checkBox;
    // Counts the calls of initSubView(), so a test can tell that a new layout has taken place.
    int layouts = 0;
};

} // namespace

class TestPanelView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void scrollViewAndDocumentFitThePanel_data();
    void scrollViewAndDocumentFitThePanel();
    void rowsArePlacedFromTheTopOnEveryResize();
    void laterLayoutsKeepTheScrollPosition();
    void backgroundAndBorder_data();
    void backgroundAndBorder();
    void dimmingLeavesSlidersAtFullOpacity();
    void controlKinds();
};

// QtTest runs this once before the data functions and tests, so the shared colours they read are
// asked for after the globals are set up.
void TestPanelView::initTestCase()
{
    initAppGlobals();
}

void TestPanelView::scrollViewAndDocumentFitThePanel_data()
{
    // The bar's width depends on the platform style, so it is asked for instead of being written
    // as a number.
    const int bar = QScrollBar(Qt::Vertical).sizeHint().width();
    QTest::addColumn<int>("documentHeight");
    QTest::addColumn<int>("minimumHeight");
    QTest::addColumn<bool>("bordered");
    QTest::addColumn<bool>("verticalBar");
    QTest::addColumn<QRect>("scrollView");
    QTest::addColumn<QSize>("document");
    // A document height of 0 means as high as the scroll view. The panel is 200 by 400 and the
    // border takes 2 on each side, which leaves 196 by 396.
    QTest::newRow("as high as the panel") << 0 << 0 << true << true << QRect(2, 2, 196, 396) << QSize(196, 396);
    QTest::newRow("as high as the panel, above its minimum")
        << 0 << 300 << true << true << QRect(2, 2, 196, 396) << QSize(196, 396);
    // The minimum of 500 exceeds the 396 available, so the document becomes 500 high and the
    // vertical bar takes its width from the document. The minimum of 300 in the row before changes
    // nothing.
    QTest::newRow("held to its minimum, scrolled")
        << 0 << 500 << true << true << QRect(2, 2, 196, 396) << QSize(196 - bar, 500);
    QTest::newRow("taller, scrolled") << 1800 << 0 << true << true << QRect(2, 2, 196, 396)
                                      << QSize(196 - bar, 1800);
    // Without a border the scroll view fills the panel, and without a bar the document keeps the
    // full width of 200 although it is higher than the view.
    QTest::newRow("editor: no border, no bar") << 1300 << 0 << false << false << QRect(0, 0, 200, 400)
                                               << QSize(200, 1300);
}

void TestPanelView::scrollViewAndDocumentFitThePanel()
{
    QFETCH(int, documentHeight);
    QFETCH(int, minimumHeight);
    QFETCH(bool, bordered);
    QFETCH(bool, verticalBar);
    QFETCH(QRect, scrollView);
    QFETCH(QSize, document);
    PanelView::Look look;
    look.documentHeight = documentHeight;
    look.minimumDocumentHeight = minimumHeight;
    look.borderedScrollView = bordered;
    look.verticalScrollBar = verticalBar;
    SamplePanel panel(look);
    panel.resize(200, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.scrollArtBoardContainer()->geometry(), scrollView);
    QCOMPARE(panel.viewPanelDesign()->size(), document);
    // A document wider than the viewport would need sideways scrolling, so the two widths must
    // agree once the vertical bar has taken its share.
    QCOMPARE(panel.scrollArtBoardContainer()->viewport()->width(), document.width());
    QVERIFY(!panel.scrollArtBoardContainer()->horizontalScrollBar()->isVisible());
}

void TestPanelView::rowsArePlacedFromTheTopOnEveryResize()
{
    SamplePanel panel{PanelView::Look()};
    // Counted before the first layout and compared at the end, to show that repeated layouts move
    // the existing children and add none.
    const int childrenBefore = panel.viewPanelDesign()->children().size();
    panel.resize(200, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The height is read after showing, because the document follows the panel's size under the
    // default look.
    const double h = panel.documentHeight();
    QCOMPARE(WidgetFrame::frame(panel.title), QRectF(5, h - 30, 100, 17));
    QCOMPARE(WidgetFrame::frame(panel.field), QRectF(105, h - 30, 75, 17));
    QCOMPARE(WidgetFrame::frame(panel.slider), QRectF(5, h - 68, 196 - 10, 25));
    // The same row seen from the top: h - (h - 30) - 17 = 13, whatever h is.
    QCOMPARE(panel.title->geometry().top(), 13);

    const int layouts = panel.layouts;
    panel.resize(300, 500);
    // The layout may follow the resize through the event loop, so the test waits for the counter
    // to rise before it reads any frame.
    QTRY_VERIFY(panel.layouts > layouts);
    QCOMPARE(panel.title->geometry().top(), 13);
    QCOMPARE(WidgetFrame::frame(panel.slider).width(), panel.documentWidth() - 10);
    QCOMPARE(panel.viewPanelDesign()->children().size(), childrenBefore);
}

void TestPanelView::laterLayoutsKeepTheScrollPosition()
{
    PanelView::Look look;
    look.documentHeight = 1800;
    SamplePanel panel(look);
    panel.resize(200, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QScrollBar *bar = panel.scrollArtBoardContainer()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    // The document is 1800 high and the view 396, so the bar runs to 1404 and accepts 500 without
    // clamping it.
    bar->setValue(500);
    panel.resize(220, 400);
    // Resizing changes only the width, which keeps the vertical range as it was. The explicit call
    // makes sure that at least one layout runs before the position is read.
    panel.relayout();
    QCOMPARE(bar->value(), 500);
}

void TestPanelView::backgroundAndBorder_data()
{
    QTest::addColumn<bool>("black");
    QTest::addColumn<bool>("bordered");
    QTest::addColumn<bool>("blackDocument");
    QTest::addColumn<QColor>("edge");
    QTest::addColumn<QColor>("inside");
    QTest::newRow("panel") << true << true << false << colorDimGray().toQColor() << QColor(Qt::black);
    // With no border the document reaches the panel's edge, so the edge points show the document's
    // own black.
    QTest::newRow("editor") << false << false << true << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("clear") << false << false << false << QColor(Qt::transparent) << QColor(Qt::transparent);
}

void TestPanelView::backgroundAndBorder()
{
    QFETCH(bool, black);
    QFETCH(bool, bordered);
    QFETCH(bool, blackDocument);
    QFETCH(QColor, edge);
    QFETCH(QColor, inside);
    PanelView::Look look;
    look.documentHeight = 1000;
    look.blackBackground = black;
    look.borderedScrollView = bordered;
    look.blackDocument = blackDocument;
    SamplePanel panel(look);
    panel.resize(200, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QImage drawn = WidgetImage::render(&panel);
    // These points cover both pixels of the border's thickness on the left and at the top, and
    // keep away from the right side, where a scroll bar may stand.
    for (const QPoint &p : {QPoint(0, 200), QPoint(1, 200), QPoint(100, 0), QPoint(100, 1)})
        QCOMPARE(drawn.pixel(p), edge.rgba());
    // The point lies inside the 2 pixel border, left of the controls, which start at 5 within the
    // document, and far below the last one, which ends 125 from the top.
    QCOMPARE(drawn.pixel(4, 380), inside.rgba());
}

void TestPanelView::dimmingLeavesSlidersAtFullOpacity()
{
    SamplePanel panel{PanelView::Look()};
    panel.enableAllControls(false);
    // The casts give the list one element type. The slider is left out because it is disabled
    // without an opacity effect, as checked after the loop.
    for (QWidget *control : {static_cast<QWidget *>(panel.title), static_cast<QWidget *>(panel.field),
                             static_cast<QWidget *>(panel.popUp), static_cast<QWidget *>(panel.checkBox)}) {
        QVERIFY(!control->isEnabled());
        auto *dimming = qobject_cast<QGraphicsOpacityEffect *>(control->graphicsEffect());
        QVERIFY(dimming != nullptr);
        QCOMPARE(dimming->opacity(), PanelView::kDimmedOpacity);
    }
    QVERIFY(!panel.slider->isEnabled());
    QVERIFY(panel.slider->graphicsEffect() == nullptr);

    panel.enableAllControls(true);
    // Only direct children are visited, since inner widgets of a composite control are not dimmed
    // one by one. Enabling must remove the effect itself, not just set its opacity back to 1.
    for (QWidget *control : panel.viewPanelDesign()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QVERIFY(control->isEnabled());
        QVERIFY(control->graphicsEffect() == nullptr);
    }
}

void TestPanelView::controlKinds()
{
    SamplePanel panel{PanelView::Look()};
    QCOMPARE(panel.title->text(), QStringLiteral("Frame Rotate"));
    QCOMPARE(panel.title->toolTip(), QStringLiteral("Rotate text outer frame degree from 0 to 360"));
    QCOMPARE(panel.title->palette().color(QPalette::WindowText), colorWhite().toQColor());
    QCOMPARE(panel.title->font().pixelSize(), PanelControls::kFontSize);
    QVERIFY(panel.title->alignment() & Qt::AlignLeft);

    QVERIFY(panel.field->isBordered());
    // The mask leaves out the vertical alignment bits, so the comparison is about the horizontal
    // placement alone.
    QCOMPARE(panel.field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(panel.field->palette().color(QPalette::Base), QColor(Qt::transparent));
    QCOMPARE(panel.field->font().pixelSize(), PanelControls::kFontSize);

    QCOMPARE(panel.slider->minValue(), -360.0);
    QCOMPARE(panel.slider->maxValue(), 360.0);
    QVERIFY(panel.slider->isContinuous());
    QCOMPARE(panel.slider->toolTip(), QStringLiteral("Rotate range is [-360,360]"));

    QCOMPARE(panel.popUp->count(), 2);
    QCOMPARE(panel.popUp->borderColor(), colorWhite().toQColor());
    // With CentredFirstGrey the first item is light grey and the next one white, as set per item
    // through its foreground role.
    QCOMPARE(panel.popUp->itemData(0, Qt::ForegroundRole).value<QColor>(), colorLightGray().toQColor());
    QCOMPARE(panel.popUp->itemData(1, Qt::ForegroundRole).value<QColor>(), colorWhite().toQColor());
    QCOMPARE(Qt::Alignment(panel.popUp->itemData(1, Qt::TextAlignmentRole).toInt()), Qt::AlignHCenter);

    QCOMPARE(panel.checkBox->text(), QStringLiteral("Keep Create Time"));
}

QTEST_MAIN(TestPanelView)
#include "tst_panelview.moc"
