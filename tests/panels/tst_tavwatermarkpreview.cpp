/*
 * Tests how the watermark preview turns a record's rectangle, kept as fractions of a square, into
 * points on screen and back. The square's side is the shorter side of the preview less 10, and y
 * grows upwards in it. Setting a record places the rectangle; a pointer drag makes the rectangle
 * call the preview, which writes new fractions into the shared record and then reports that record
 * to its delegate. PreviewFixture builds this chain on a shown window with a recorder as the
 * delegate, because the drags are sent to the host widget as pointer events.
 */
#include "canvas/TavViewDragEdgeToScale.h"
#include "canvas/TavViewMouseLighted.h"
#include "canvas/ViewItemHost.h"
#include "controls/WidgetFrame.h"
#include "panels/TavWatermarkPreview.h"
#include "panels/TavWatermarkPreviewDelegate.h"
#include "records/AppGlobals.h"
#include "records/TavWatermarkTextProperty.h"
#include "support/HostPointer.h"

#include <QGraphicsTextItem>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Keeps for each report both the address of the record and a copy of its rectangle. The record is
// shared and edited in place, so the address alone would show just its latest state; the copy
// preserves what each step had written.
class ChangeRecorder : public TavWatermarkPreviewDelegate
{
public:
    void tavWatermarkPreviewDelegateChanged(const TavWatermarkTextProperty &record) override
    {
        records.append(&record);
        rectangles.append(record.rectPositionInDesignerCanvas());
    }
    QList<const TavWatermarkTextProperty *> records;
    QList<QRectF> rectangles;
};

// Uses an absolute tolerance, because fractions such as 0.2 + 20 / 200 carry rounding errors. NaN
// fails these comparisons, and so does infinity, so a rectangle divided by a side of zero cannot
// pass as equal.
bool nearlyEqual(const QRectF &a, const QRectF &b)
{
    const double e = 1e-9;
    return std::abs(a.x() - b.x()) < e && std::abs(a.y() - b.y()) < e && std::abs(a.width() - b.width()) < e
           && std::abs(a.height() - b.height()) < e;
}

// A shown preview whose square is 200 points, holding a record whose rectangle is
// (40, 40, 80, 40) in the square.
class PreviewFixture
{
public:
    // The record goes in before the delegate, so the recorder does not hear of the first
    // placement. 210 less 10 for the insets gives the side of 200, and 0.4 * 200 = 80 the
    // rectangle's width.
    PreviewFixture() : record(std::make_shared<TavWatermarkTextProperty>())
    {
        record->setRectPositionInDesignerCanvas(QRectF(0.2, 0.2, 0.4, 0.2));
        preview.resize(210, 210);
        preview.setTavWatermarkTextProperty(record);
        preview.setDelegate(&recorder);
        preview.show();
        // A constructor cannot end the test slot that builds the fixture, so a window that never
        // appears is only logged here and the slot goes on.
        if (!QTest::qWaitForWindowExposed(&preview))
            qWarning("the preview was never exposed");
    }

    // Drags in the square's own coordinates.
    void drag(const QPointF &from, const QPointF &to)
    {
        // This drag arrives as two moves, one to the halfway point and one to the end, which is
        // why dragMovesTheRectangle expects two reports.
        HostPointer::drag(host(), preview.viewPanelDesign(), from, to);
    }
    // A single move covers the whole way, so one drag gives one report, and a size limit is tested
    // against the full distance at once.
    void dragInOneStep(const QPointF &from, const QPointF &to)
    {
        const QPoint start = HostPointer::viewportPoint(host(), preview.viewPanelDesign(), from);
        const QPoint end = HostPointer::viewportPoint(host(), preview.viewPanelDesign(), to);
        HostPointer::press(host(), start);
        HostPointer::move(host(), end);
        HostPointer::release(host(), end);
    }
    ViewItemHost *host() const { return preview.hostPanelDesign(); }

    std::shared_ptr<TavWatermarkTextProperty> record;
    TavWatermarkPreview preview;
    ChangeRecorder recorder;
};

} // namespace

class TestTavWatermarkPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, ahead of the other slots. A slot ending in _data runs before its
    // namesake, which is then called once per row.
    void initTestCase();
    void squareAndRectangleFollowTheRecord();
    void rectangleIsAnEdgeDragViewWithThinHandles();
    void dragMovesTheRectangle_data();
    void dragMovesTheRectangle();
    void handlesResize_data();
    void handlesResize();
    void resizingThePreviewKeepsTheFractions();
    void newRecordMovesTheRectangleWithoutReport();
    void squareWithoutSideSavesNothing_data();
    void squareWithoutSideSavesNothing();
};

void TestTavWatermarkPreview::initTestCase()
{
    initAppGlobals();
}

void TestTavWatermarkPreview::squareAndRectangleFollowTheRecord()
{
    // The height is the shorter side here: 200 - 10 = 190, set in by 5. The default fractions
    // (0.5, 0.01, 0.5, 0.2) then give 0.5 * 190 = 95, 0.01 * 190 = 1.9 and 0.2 * 190 = 38.
    TavWatermarkPreview preview;
    preview.resize(220, 200);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QCOMPARE(WidgetFrame::frame(preview.hostPanelDesign()), QRectF(5, 5, 190, 190));
    QCOMPARE(preview.viewPanelDesign()->frame(), QRectF(0, 0, 190, 190));
    QVERIFY(preview.bEditMode());
    QVERIFY(nearlyEqual(preview.tavViewDragEdgeToScaleView()->frame(), QRectF(95, 1.9, 95, 38)));
    QCOMPARE(preview.tavWatermarkTextProperty()->rectPositionInDesignerCanvas(), QRectF(0.5, 0.01, 0.5, 0.2));
    // The tips fill the middle half of the square, under the rectangle.
    QCOMPARE(preview.textFieldTips()->pos(), QPointF(10, 190.0 / 4));
    QCOMPARE(preview.textFieldTips()->textWidth(), 170.0);
    // childItems() lists the children in stacking order, so the one with the lower index is
    // painted first and lies beneath.
    const QList<QGraphicsItem *> inSquare = preview.viewPanelDesign()->childItems();
    QVERIFY(inSquare.indexOf(preview.textFieldTips()) < inSquare.indexOf(preview.tavViewDragEdgeToScaleView()));
}

void TestTavWatermarkPreview::rectangleIsAnEdgeDragViewWithThinHandles()
{
    TavWatermarkPreview preview;
    const TavViewDragEdgeToScale *rectangle = preview.tavViewDragEdgeToScaleView();
    QCOMPARE(rectangle->parentItem(), preview.viewPanelDesign());
    QCOMPARE(rectangle->layerBackgroundColor(), RgbaColor(0, 1, 0, 1));
    QCOMPARE(rectangle->widthEdge(), 2.0);
    QVERIFY(rectangle->bUnlockWidthHeightWhenDragEdge());
    QVERIFY(!rectangle->allowDrop());
    QVERIFY(!rectangle->allowDrag());
    // The rectangle reports to the preview, not straight to the preview's own delegate; this link
    // is what turns a drag into saved fractions.
    QCOMPARE(rectangle->delegate(), &preview);
    QCOMPARE(rectangle->handle(EdgeDragGeometry::EdgeTop)->colorMouseIn(), colorAccentPink());
    QCOMPARE(rectangle->handle(EdgeDragGeometry::EdgeTop)->colorMouseOut(), RgbaColor::clear());
}

void TestTavWatermarkPreview::dragMovesTheRectangle_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("rectangle");
    // 20 points to the right are 20 / 200 = 0.1, so x goes from 0.2 to 0.3; 10 points down are
    // 0.05, so y goes from 0.2 to 0.15.
    QTest::newRow("right and down") << QPointF(80, 60) << QPointF(100, 50) << QRectF(0.3, 0.15, 0.4, 0.2);
    QTest::newRow("out over the left edge") << QPointF(80, 60) << QPointF(-20, 60) << QRectF(-0.3, 0.2, 0.4, 0.2);
    // Up is towards larger y: 200 points are one whole side, so y goes from 0.2 to 1.2.
    QTest::newRow("out over the top") << QPointF(80, 60) << QPointF(80, 260) << QRectF(0.2, 1.2, 0.4, 0.2);
}

// Every step of the move writes the fractions and reports the shared record; nothing keeps
// the rectangle inside the square.
void TestTavWatermarkPreview::dragMovesTheRectangle()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRectF, rectangle);
    PreviewFixture fixture;
    fixture.drag(from, to);
    QVERIFY(nearlyEqual(fixture.record->rectPositionInDesignerCanvas(), rectangle));
    QCOMPARE(fixture.recorder.records.size(), 2);
    // Compares addresses: the delegate gets the very record that was handed to the preview, not a
    // copy.
    QCOMPARE(fixture.recorder.records.constLast(), fixture.record.get());
    QVERIFY(nearlyEqual(fixture.recorder.rectangles.constLast(), rectangle));
    // The first report belongs to the halfway point. In the first row that is (90, 55), so the
    // rectangle must have stood at 0.2 + 10 / 200 = 0.25 and 0.2 - 5 / 200 = 0.175.
    const QPointF half = (from + to) / 2;
    QVERIFY(nearlyEqual(fixture.recorder.rectangles.constFirst(),
                        QRectF(0.2 + (half.x() - from.x()) / 200, 0.2 + (half.y() - from.y()) / 200, 0.4, 0.2)));
}

void TestTavWatermarkPreview::handlesResize_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("rectangle");
    // The rectangle is (40, 40, 80, 40) in the square; its handles are 2 points thick.
    QTest::newRow("right edge: only the width") << QPointF(119, 60) << QPointF(139, 70) << QRectF(0.2, 0.2, 0.5, 0.2);
    // The handles lie inside the frame, so 79 hits the top one of a rectangle that ends at 80.
    // Moving up by 20 makes the height 60, and 60 / 200 = 0.3; the 10 points sideways are ignored.
    QTest::newRow("top edge: only the height") << QPointF(80, 79) << QPointF(70, 99) << QRectF(0.2, 0.2, 0.4, 0.3);
    QTest::newRow("left edge keeps the right side") << QPointF(41, 60) << QPointF(21, 60)
                                                    << QRectF(0.1, 0.2, 0.5, 0.2);
    // The pointer moves only sideways, yet the height follows the width by the same factor: 80
    // becomes 100, 40 becomes 50, and 50 / 200 = 0.25.
    QTest::newRow("top-right corner in proportion") << QPointF(119, 79) << QPointF(139, 79)
                                                    << QRectF(0.2, 0.2, 0.5, 0.25);
    // This row and the next bracket the smallest width: going from 119 to 44 takes 75 from 80 and
    // leaves 5, which is accepted, while one point more leaves 4 and the old width stays.
    QTest::newRow("right edge to 5 points") << QPointF(119, 60) << QPointF(44, 60) << QRectF(0.2, 0.2, 0.025, 0.2);
    QTest::newRow("right edge to 4 points: refused") << QPointF(119, 60) << QPointF(43, 60)
                                                     << QRectF(0.2, 0.2, 0.4, 0.2);
    // Going from 79 to 20 would make the height 40 - 59 = -19.
    QTest::newRow("top edge past the bottom: refused") << QPointF(80, 79) << QPointF(80, 20)
                                                       << QRectF(0.2, 0.2, 0.4, 0.2);
}

// A drag on a handle resizes: one step each, so a refused step leaves the rectangle as it was.
void TestTavWatermarkPreview::handlesResize()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRectF, rectangle);
    PreviewFixture fixture;
    fixture.dragInOneStep(from, to);
    QVERIFY2(nearlyEqual(fixture.record->rectPositionInDesignerCanvas(), rectangle),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(fixture.record->rectPositionInDesignerCanvas().x())
                            .arg(fixture.record->rectPositionInDesignerCanvas().y())
                            .arg(fixture.record->rectPositionInDesignerCanvas().width())
                            .arg(fixture.record->rectPositionInDesignerCanvas().height())));
    // One report comes even when the step was refused; it then carries the unchanged fractions.
    QCOMPARE(fixture.recorder.records.size(), 1);
    QCOMPARE(fixture.recorder.records.constFirst(), fixture.record.get());
    QVERIFY(nearlyEqual(fixture.preview.tavViewDragEdgeToScaleView()->frame(),
                        fixture.preview.convertRectFromPercentOfviewPanelDesignToPixel(rectangle)));
}

void TestTavWatermarkPreview::resizingThePreviewKeepsTheFractions()
{
    PreviewFixture fixture;
    // The shorter side is now 110, so the square's side is 100, half of what it was; the frame
    // halves with it.
    fixture.preview.resize(110, 160);
    QCOMPARE(WidgetFrame::frame(fixture.host()), QRectF(5, 5, 100, 100));
    QVERIFY(nearlyEqual(fixture.preview.tavViewDragEdgeToScaleView()->frame(), QRectF(20, 20, 40, 20)));
    QCOMPARE(fixture.record->rectPositionInDesignerCanvas(), QRectF(0.2, 0.2, 0.4, 0.2));
    // The handles are found where the new frame has them.
    fixture.dragInOneStep(QPointF(59, 30), QPointF(69, 30));
    // The right edge now lies at 60, and 10 points are 0.1 of the new side, so the width goes from
    // 0.4 to 0.5. Measured against the old side it would have grown by just 0.05.
    QVERIFY(nearlyEqual(fixture.record->rectPositionInDesignerCanvas(), QRectF(0.2, 0.2, 0.5, 0.2)));
    QCOMPARE(fixture.recorder.rectangles.size(), 1);
}

void TestTavWatermarkPreview::newRecordMovesTheRectangleWithoutReport()
{
    PreviewFixture fixture;
    fixture.record->setRectPositionInDesignerCanvas(QRectF(0.125, 0.5, 0.25, 0.1));
    // Handing over the same record again must place the rectangle from its changed fractions:
    // 0.125 * 200 = 25 and 0.5 * 200 = 100.
    fixture.preview.setTavWatermarkTextProperty(fixture.record);
    QCOMPARE(fixture.preview.tavViewDragEdgeToScaleView()->frame(), QRectF(25, 100, 50, 20));
    auto other = std::make_shared<TavWatermarkTextProperty>();
    fixture.preview.setTavWatermarkTextProperty(other);
    QVERIFY(nearlyEqual(fixture.preview.tavViewDragEdgeToScaleView()->frame(), QRectF(100, 2, 100, 40)));
    QVERIFY(fixture.recorder.records.isEmpty());
    // The next move edits the record handed over, not the one before.
    fixture.drag(QPointF(150, 20), QPointF(130, 20));
    // The drag starts inside the new frame (100, 2, 100, 40) and goes 20 points to the left: 0.5 -
    // 20 / 200 = 0.4.
    QVERIFY(nearlyEqual(other->rectPositionInDesignerCanvas(), QRectF(0.4, 0.01, 0.5, 0.2)));
    QCOMPARE(fixture.record->rectPositionInDesignerCanvas(), QRectF(0.125, 0.5, 0.25, 0.1));
    QCOMPARE(fixture.recorder.records.constLast(), other.get());
}

void TestTavWatermarkPreview::squareWithoutSideSavesNothing_data()
{
    QTest::addColumn<QSize>("size");
    // The insets use up the whole width of 10 and leave 0. The next row would leave 6 - 10 = -4
    // and has to end as 0 too.
    QTest::newRow("no side") << QSize(10, 300);
    QTest::newRow("less than the insets") << QSize(6, 6);
    QTest::newRow("empty") << QSize(0, 0);
}

// Fractions of a square without a side would be infinite or not numbers at all.
void TestTavWatermarkPreview::squareWithoutSideSavesNothing()
{
    QFETCH(QSize, size);
    auto record = std::make_shared<TavWatermarkTextProperty>();
    TavWatermarkPreview preview;
    ChangeRecorder recorder;
    preview.setDelegate(&recorder);
    preview.resize(size);
    // The preview is not shown in this test, and Qt puts off the resize event of a hidden widget.
    // The layout cannot count on that event, so the record is handed over after each resize.
    preview.setTavWatermarkTextProperty(record);
    QCOMPARE(preview.viewPanelDesign()->frame(), QRectF(0, 0, 0, 0));
    QVERIFY(!preview.saveAllImageViewsPosition());
    // Calls the delegate method that a drag would reach, since a square without a side offers the
    // pointer nothing to hit.
    preview.tavViewDragEdgeToScaleMouseScaling(preview.tavViewDragEdgeToScaleView());
    QCOMPARE(record->rectPositionInDesignerCanvas(), QRectF(0.5, 0.01, 0.5, 0.2));
    QVERIFY(recorder.records.isEmpty());
    // Given a side again, it saves as before.
    preview.resize(210, 210);
    preview.setTavWatermarkTextProperty(record);
    QVERIFY(preview.saveAllImageViewsPosition());
    QVERIFY(nearlyEqual(record->rectPositionInDesignerCanvas(), QRectF(0.5, 0.01, 0.5, 0.2)));
}

QTEST_MAIN(TestTavWatermarkPreview)
#include "tst_tavwatermarkpreview.moc"
