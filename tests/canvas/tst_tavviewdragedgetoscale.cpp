/*
 * Drives an edge-draggable view with simulated pointer, wheel, touchpad and drop input and checks
 * the frame it ends up with. A table-driven test fetches a row, builds a fresh SceneDriver and
 * view, aims at a handle through handleCentre and compares the frame, cursor or colour afterwards.
 * Frames are y-up: y is the bottom edge, so moving the bottom changes both y and height. Pinch
 * tests must call attachPinch before sending gestures, because it routes the view's gesture signal
 * into its own scaling handler.
 */
#include "canvas/DragDropImageViewDelegate.h"
#include "canvas/EdgeDragGeometry.h"
#include "canvas/TavViewDragEdgeToScale.h"
#include "canvas/TavViewDragEdgeToScaleDelegate.h"
#include "canvas/TavViewMouseLighted.h"
#include "support/SceneDriver.h"

#include <QMimeData>
#include <QtTest>

namespace {

// Implements both delegate interfaces, so one object can receive scaling reports and drops. It
// copies the frame at the moment of each scaling call, which lets a test check that the view had
// already resized when it reported.
class ScaleRecorder : public TavViewDragEdgeToScaleDelegate, public DragDropImageViewDelegate
{
public:
    void tavViewDragEdgeToScaleMouseEntered(TavViewDragEdgeToScale *) override {}
    void tavViewDragEdgeToScaleMouseExited(TavViewDragEdgeToScale *) override {}
    void tavViewDragEdgeToScaleMouseScaling(TavViewDragEdgeToScale *view) override
    {
        frames.append(view->frame());
    }
    void dropComplete(DragDropImageView *, const QString &filePath) override { drops.append(filePath); }
    void dropImageComplete(DragDropImageView *, const QImage &) override {}
    QList<QRectF> frames;
    QStringList drops;
};

// Implements the scaling interface but not the drop one, for the case where the view finds no drop
// receiver in its delegate.
class ScaleOnlyRecorder : public TavViewDragEdgeToScaleDelegate
{
public:
    void tavViewDragEdgeToScaleMouseEntered(TavViewDragEdgeToScale *) override {}
    void tavViewDragEdgeToScaleMouseExited(TavViewDragEdgeToScale *) override {}
    void tavViewDragEdgeToScaleMouseScaling(TavViewDragEdgeToScale *) override {}
};

// The handles are children of the view, so their frames, and the point returned, are in the view's
// own coordinates and not the scene's. The point goes stale as soon as the view is resized.
QPointF handleCentre(const TavViewDragEdgeToScale *view, EdgeDragGeometry::Handle which)
{
    return view->handle(which)->frame().center();
}

// Connects the view's pinch signal to the view's own handler, as an owner would. The view is also
// the context object, so Qt drops the connection when the view is destroyed and the captured
// pointer is not used after that.
void attachPinch(TavViewDragEdgeToScale *view)
{
    QObject::connect(view, &ViewItem::magnificationGesture, view,
                     [view](ViewItem *sender, GestureState state, double magnification, QPointF scenePos) {
                         view->handleMagnificationGesture(sender, state, magnification, scenePos);
                     });
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, so the two names must be kept in step.
class TestTavViewDragEdgeToScale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handlesLineTheEdges();
    void handleDragFollowsThePointer_data();
    void handleDragFollowsThePointer();
    void dragStopsAtTwiceTheHandleWidth();
    void forbiddenDragChangesNothing();
    void handleShowsResizeCursor_data();
    void handleShowsResizeCursor();
    void handleColoursFollowTheView();
    void pinchScalesAboutThePinchPoint();
    void controlWheelPinches();
    void smallViewOnlyGrows_data();
    void smallViewOnlyGrows();
    void dropsReachADelegateThatTakesThem();
};

// Checks the layout in the view's coordinates, with y = 0 at the bottom. In a 100 by 50 view with
// a width of 10, the corners take 10 by 10 each and the edges fill what lies between: the top runs
// from x = 10 for 100 - 2 * 10 = 80 and starts at y = 50 - 10 = 40.
void TestTavViewDragEdgeToScale::handlesLineTheEdges()
{
    TavViewDragEdgeToScale view(QRectF(0, 0, 100, 50));
    QCOMPARE(view.widthEdge(), 10.0);
    QCOMPARE(view.handles().viewEdgeBottom()->frame(), QRectF(10, 0, 80, 10));
    QCOMPARE(view.handles().viewEdgeRight()->frame(), QRectF(90, 10, 10, 30));
    QCOMPARE(view.handles().viewEdgeTop()->frame(), QRectF(10, 40, 80, 10));
    QCOMPARE(view.handles().viewEdgeLeft()->frame(), QRectF(0, 10, 10, 30));
    QCOMPARE(view.handles().viewCornerRightTop()->frame(), QRectF(90, 40, 10, 10));
    QCOMPARE(view.handles().viewCornerLeftBottom()->parentItem(), &view);
    // A new width must lay the handles out again at once: the top edge now starts at 50 - 2 = 48
    // and is 100 - 2 * 2 = 96 long.
    view.setWidthEdge(2);
    QCOMPARE(view.handles().viewEdgeTop()->frame(), QRectF(2, 48, 96, 2));
    // A new frame does the same. The corner lands at x = 60 - 2 = 58, and the view's own origin
    // (5, 5) plays no part because handles are placed inside the view.
    view.setFrame(QRectF(5, 5, 60, 30));
    QCOMPARE(view.handles().viewCornerRightBottom()->frame(), QRectF(58, 0, 2, 2));
}

void TestTavViewDragEdgeToScale::handleDragFollowsThePointer_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<QPointF>("movement");
    QTest::addColumn<QRectF>("frame");
    using G = EdgeDragGeometry;
    // The view starts at (100, 100), 200 by 100.
    QTest::newRow("bottom") << int(G::EdgeBottom) << true << QPointF(0, -10) << QRectF(100, 90, 200, 110);
    // The edge opposite the dragged one stays put. The top is at 100 + 100 = 200, so raising the
    // bottom by 20 gives y = 120 and height 200 - 120 = 80.
    QTest::newRow("bottom up") << int(G::EdgeBottom) << true << QPointF(0, 20) << QRectF(100, 120, 200, 80);
    QTest::newRow("top") << int(G::EdgeTop) << true << QPointF(0, 10) << QRectF(100, 100, 200, 110);
    QTest::newRow("left") << int(G::EdgeLeft) << true << QPointF(-20, 0) << QRectF(80, 100, 220, 100);
    QTest::newRow("left inwards") << int(G::EdgeLeft) << true << QPointF(30, 0) << QRectF(130, 100, 170, 100);
    QTest::newRow("right") << int(G::EdgeRight) << true << QPointF(20, 0) << QRectF(100, 100, 220, 100);
    // When locked, the other side follows the ratio: 200 + 20 is a factor of 1.1, so the height
    // goes from 100 to 110, growing upwards from a fixed y.
    QTest::newRow("right locked") << int(G::EdgeRight) << false << QPointF(20, 0) << QRectF(100, 100, 220, 110);
    QTest::newRow("bottom locked") << int(G::EdgeBottom) << false << QPointF(0, -10) << QRectF(100, 90, 220, 110);
    // Corners keep the ratio even when unlocked, and the axis asking for more growth decides. Here
    // x asks for 206 / 200 = 1.03 and y for 110 / 100 = 1.1, so the width becomes 220 and the left
    // edge 300 - 220 = 80.
    QTest::newRow("left-bottom") << int(G::CornerLeftBottom) << true << QPointF(-6, -10) << QRectF(80, 90, 220, 110);
    QTest::newRow("left-top") << int(G::CornerLeftTop) << true << QPointF(-6, 10) << QRectF(80, 100, 220, 110);
    QTest::newRow("right-bottom") << int(G::CornerRightBottom) << true << QPointF(4, -10) << QRectF(100, 90, 220, 110);
    // Here x wins: 220 / 200 = 1.1 against 108 / 100 = 1.08, so the height becomes 110 and not
    // 108.
    QTest::newRow("right-top") << int(G::CornerRightTop) << false << QPointF(20, 8) << QRectF(100, 100, 220, 110);
}

void TestTavViewDragEdgeToScale::handleDragFollowsThePointer()
{
    QFETCH(int, handle);
    QFETCH(bool, unlocked);
    QFETCH(QPointF, movement);
    QFETCH(QRectF, frame);
    SceneDriver driver;
    auto *view = new TavViewDragEdgeToScale(QRectF(100, 100, 200, 100));
    view->setBUnlockWidthHeightWhenDragEdge(unlocked);
    ScaleRecorder recorder;
    view->setDelegate(&recorder);
    driver.addView(view);
    const auto which = EdgeDragGeometry::Handle(handle);
    // Both end points are worked out before the drag, while the handle is still in its starting
    // place; the handle moves along with the edge it belongs to.
    const QPointF start = handleCentre(view, which);
    driver.drag(view, start, start + movement);
    QCOMPARE(view->frame(), frame);
    // One simulated drag makes two scaling reports. The last one must already carry the final
    // frame, so the view has to set its frame before it calls the delegate.
    QCOMPARE(recorder.frames.size(), 2);
    QCOMPARE(recorder.frames.constLast(), frame);
}

// Pulling the right edge in by 20 would leave 40 - 20 = 20, which is twice the usual handle width
// of 10. The view must not get that narrow: it ends at 30, with its origin and height untouched.
void TestTavViewDragEdgeToScale::dragStopsAtTwiceTheHandleWidth()
{
    SceneDriver driver;
    auto *view = new TavViewDragEdgeToScale(QRectF(100, 100, 40, 100));
    view->setBUnlockWidthHeightWhenDragEdge(true);
    driver.addView(view);
    const QPointF start = handleCentre(view, EdgeDragGeometry::EdgeRight);
    driver.drag(view, start, start + QPointF(-20, 0));
    QCOMPARE(view->frame(), QRectF(100, 100, 30, 100));
}

// Repeats a top-edge drag with the forbid flag set; the frame must stay exactly as it was built.
void TestTavViewDragEdgeToScale::forbiddenDragChangesNothing()
{
    SceneDriver driver;
    auto *view = new TavViewDragEdgeToScale(QRectF(100, 100, 200, 100));
    view->setBForbidDragEdgeToScaleGesture(true);
    driver.addView(view);
    const QPointF start = handleCentre(view, EdgeDragGeometry::EdgeTop);
    driver.drag(view, start, start + QPointF(0, 30));
    QCOMPARE(view->frame(), QRectF(100, 100, 200, 100));
}

// The diagonal shapes go by the line a corner moves along: left-top and right-bottom share the one
// falling to the right, the other two the one rising to the right. Both enums are stored as int,
// and the handle is cast back when it is used.
void TestTavViewDragEdgeToScale::handleShowsResizeCursor_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("shape");
    using G = EdgeDragGeometry;
    QTest::newRow("bottom") << int(G::EdgeBottom) << int(Qt::SizeVerCursor);
    QTest::newRow("top") << int(G::EdgeTop) << int(Qt::SizeVerCursor);
    QTest::newRow("left") << int(G::EdgeLeft) << int(Qt::SizeHorCursor);
    QTest::newRow("right") << int(G::EdgeRight) << int(Qt::SizeHorCursor);
    QTest::newRow("left-top") << int(G::CornerLeftTop) << int(Qt::SizeFDiagCursor);
    QTest::newRow("right-bottom") << int(G::CornerRightBottom) << int(Qt::SizeFDiagCursor);
    QTest::newRow("right-top") << int(G::CornerRightTop) << int(Qt::SizeBDiagCursor);
    QTest::newRow("left-bottom") << int(G::CornerLeftBottom) << int(Qt::SizeBDiagCursor);
}

void TestTavViewDragEdgeToScale::handleShowsResizeCursor()
{
    QFETCH(int, handle);
    QFETCH(int, shape);
    SceneDriver driver;
    auto *view = new TavViewDragEdgeToScale(QRectF(100, 100, 200, 100));
    driver.addView(view);
    TavViewMouseLighted *lighted = view->handle(EdgeDragGeometry::Handle(handle));
    // Starts in the middle of the view, off the handles, so that the next hover crosses into the
    // handle and counts as entering it.
    driver.hover(driver.viewportPoint(view, QPointF(100, 50)));
    driver.hover(driver.viewportPoint(view, lighted->frame().center()));
    QVERIFY(lighted->hasCursor());
    QCOMPARE(int(lighted->cursor().shape()), shape);
    driver.hover(driver.viewportPoint(view, QPointF(100, 50)));
    QVERIFY(!lighted->hasCursor());

    // The pointer is back in the middle at this point, so the flag is tested on a fresh entry and
    // not on a cursor that is already showing.
    view->setBForbidMouseInOutCursor(true);
    driver.hover(driver.viewportPoint(view, lighted->frame().center()));
    QVERIFY(!lighted->hasCursor());
}

void TestTavViewDragEdgeToScale::handleColoursFollowTheView()
{
    SceneDriver driver;
    auto *view = new TavViewDragEdgeToScale(QRectF(100, 100, 200, 100));
    driver.addView(view);
    TavViewMouseLighted *top = view->handles().viewEdgeTop();
    // A TavViewMouseLighted on its own starts with systemYellow as its hover colour, so the clear
    // colour found here was given to the handle by the view.
    QCOMPARE(top->colorMouseIn(), RgbaColor::clear());
    const RgbaColor pink(1.0, 0.4, 1.0, 1.0);
    view->setColorMouseIn(pink);
    view->setColorMouseOut(RgbaColor(0, 0, 0, 0.5));
    // The two colours are checked on different handles, to show that the setters reach more than
    // one. The resting colour must show at once, before the pointer has moved.
    QCOMPARE(view->handles().viewCornerLeftBottom()->colorMouseIn(), pink);
    QCOMPARE(top->layerBackgroundColor(), RgbaColor(0, 0, 0, 0.5));
    driver.hover(driver.viewportPoint(view, QPointF(100, 50)));
    driver.hover(driver.viewportPoint(view, top->frame().center()));
    QCOMPARE(top->layerBackgroundColor(), pink);
}

void TestTavViewDragEdgeToScale::pinchScalesAboutThePinchPoint()
{
    SceneDriver driver;
    auto *view = new TavViewDragEdgeToScale(QRectF(100, 100, 100, 100));
    ScaleRecorder recorder;
    view->setDelegate(&recorder);
    attachPinch(view);
    driver.addView(view);
    const QPoint at = driver.viewportPoint(view, QPointF(50, 50));
    // A pinch needs its begin event first. The two zoom steps of 0.1 then grow the view once, from
    // 100 to 110, about the centre at 150, which puts the origin at 150 - 55 = 95.
    driver.nativeGesture(Qt::BeginNativeGesture, at, 0);
    driver.nativeGesture(Qt::ZoomNativeGesture, at, 0.1);
    // The step measured at one change is applied at the next.
    QCOMPARE(view->frame(), QRectF(100, 100, 100, 100));
    driver.nativeGesture(Qt::ZoomNativeGesture, at, 0.1);
    QCOMPARE(view->frame(), QRectF(95, 95, 110, 110));
    driver.nativeGesture(Qt::EndNativeGesture, at, 0);
    // Both zoom changes are reported, including the first, which left the frame as it was.
    QCOMPARE(recorder.frames.size(), 2);
    // The scene point under the fingers must stay the same spot of the picture: 50 of 100 has
    // become 55 of 110. As this runs after the end event, it also shows that the second step,
    // measured but not applied, is dropped.
    QCOMPARE(view->convertPointToScene(QPointF(55, 55)), driver.mapToScene(at));
}

void TestTavViewDragEdgeToScale::controlWheelPinches()
{
    SceneDriver driver;
    auto *view = new TavViewDragEdgeToScale(QRectF(100, 100, 100, 100));
    attachPinch(view);
    driver.addView(view);
    // The pointer is on the top-left corner, at (100, 200) in the scene, and that corner has to
    // stay fixed. One notch of 120 scales by 1.1, so y becomes 200 - 110 = 90 while x stays at
    // 100.
    driver.wheel(driver.viewportPoint(view, QPointF(0, 100)), 120, Qt::ControlModifier);
    QCOMPARE(view->frame(), QRectF(100, 90, 110, 110));
    view->setBForbidGesture(true);
    driver.wheel(driver.viewportPoint(view, QPointF(0, 100)), 120, Qt::ControlModifier);
    QCOMPARE(view->frame(), QRectF(100, 90, 110, 110));
}

// At 30 by 30 a pinch may enlarge the view but not reduce it: -0.1 leaves 30, while 0.1 gives 30 *
// 1.1 = 33.
void TestTavViewDragEdgeToScale::smallViewOnlyGrows_data()
{
    QTest::addColumn<double>("magnification");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("shrinking") << -0.1 << QSizeF(30, 30);
    QTest::newRow("growing") << 0.1 << QSizeF(33, 33);
}

void TestTavViewDragEdgeToScale::smallViewOnlyGrows()
{
    QFETCH(double, magnification);
    QFETCH(QSizeF, size);
    SceneDriver driver;
    auto *view = new TavViewDragEdgeToScale(QRectF(100, 100, 30, 30));
    attachPinch(view);
    driver.addView(view);
    const QPoint at = driver.viewportPoint(view, QPointF(15, 15));
    driver.nativeGesture(Qt::BeginNativeGesture, at, 0);
    driver.nativeGesture(Qt::ZoomNativeGesture, at, magnification);
    // A change of zero adds nothing itself but makes the view apply the step measured just before
    // it. Without it neither row would get as far as resizing, and the shrinking row would prove
    // nothing.
    driver.nativeGesture(Qt::ZoomNativeGesture, at, 0.0);
    driver.nativeGesture(Qt::EndNativeGesture, at, 0);
    QVERIFY(qAbs(view->frame().width() - size.width()) < 1e-9);
    QVERIFY(qAbs(view->frame().height() - size.height()) < 1e-9);
}

// The delegate is set once, through the scaling interface, and the view must find out for itself
// whether the object also takes drops. A dropped plain-text path arrives as the file path.
void TestTavViewDragEdgeToScale::dropsReachADelegateThatTakesThem()
{
    SceneDriver driver;
    auto *view = new TavViewDragEdgeToScale(QRectF(100, 100, 100, 100));
    driver.addView(view);
    ScaleRecorder both;
    view->setDelegate(&both);
    QMimeData data;
    data.setText(QStringLiteral("/a/picture.png"));
    driver.dropData(driver.viewportPoint(view, QPointF(50, 50)), &data);
    QCOMPARE(both.drops, QStringList{QStringLiteral("/a/picture.png")});
    ScaleOnlyRecorder scaleOnly;
    view->setDelegate(&scaleOnly);
    // The qualified call asks the base class for its drop delegate. It must have been cleared and
    // not left pointing at the previous recorder, so the second drop leaves the count at 1.
    QCOMPARE(view->DragDropImageView::delegate(), nullptr);
    driver.dropData(driver.viewportPoint(view, QPointF(50, 50)), &data);
    QCOMPARE(both.drops.size(), 1);
}

// The test class is declared in a .cpp file, so the moc output has to be included after it for the
// Q_OBJECT code to be built.
QTEST_MAIN(TestTavViewDragEdgeToScale)
#include "tst_tavviewdragedgetoscale.moc"
