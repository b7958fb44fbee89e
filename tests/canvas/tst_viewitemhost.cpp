/*
 * Hosts a single view item in a ViewItemHost widget and checks that geometry, drops, drags and
 * clicks pass between the two. Views measure y upwards from the bottom left, while the widget
 * measures it downwards, so expected frames have their top at large y. Input goes as Qt events to
 * the host's viewport, and the results are read back from the view. Each test waits until the
 * window is exposed before it compares geometry or sends input.
 */
#include "canvas/DragDropImageView.h"
#include "canvas/TavViewDragEdgeToScale.h"
#include "canvas/TavViewMouseLighted.h"
#include "canvas/ViewItemHost.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QtTest>

// Qt Test runs each private slot as a test of its own. Every slot builds its own view and host, so
// no state carries over from one to the next.
class TestViewItemHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemFillsTheWidgetAndFollowsIt();
    void hostedImageViewTakesDrops();
    void rectangleInAHostedPanelMovesAndResizes();
    void hostedIconIsClicked();
};

void TestViewItemHost::itemFillsTheWidgetAndFollowsIt()
{
    auto *view = new TavViewDragEdgeToScale;
    ViewItemHost host(view);
    host.resize(120, 80);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(host.item(), view);
    QCOMPARE(view->frame(), QRectF(0, 0, 120, 80));
    QCOMPARE(view->pos(), QPointF(0, 0));
    // Handles are 10 wide and the top lies at large y, so the right top corner of a 120 by 80 view
    // starts at (120 - 10, 80 - 10) = (110, 70).
    QCOMPARE(view->handles().viewCornerRightTop()->frame(), QRectF(110, 70, 10, 10));
    // The host is visible by now, so the resize event arrives during this call and the view's
    // frame can be compared without another wait.
    host.resize(200, 50);
    QCOMPARE(view->frame(), QRectF(0, 0, 200, 50));
    // The top edge lies between the two corner handles: 200 - 2 * 10 = 180 wide, starting at y =
    // 50 - 10 = 40.
    QCOMPARE(view->handles().viewEdgeTop()->frame(), QRectF(10, 40, 180, 10));
    QCOMPARE(host.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The view's top left is (0, 50) because y grows upwards; it has to land on the widget's own
    // top left, (0, 0).
    QCOMPARE(host.mapFromScene(view->convertPointToScene(QPointF(0, 50))), QPoint(0, 0));
}

void TestViewItemHost::hostedImageViewTakesDrops()
{
    auto *view = new DragDropImageView;
    ViewItemHost host(view);
    host.resize(30, 30);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QMimeData data;
    QImage picture(12, 12, QImage::Format_ARGB32);
    picture.fill(Qt::yellow);
    data.setImageData(picture);
    const QPoint centre(15, 15);
    // The order enter, move, drop matters: the graphics scene picks the item that receives the
    // drop while it handles the move.
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.viewport(), &enter);
    QDragMoveEvent move(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.viewport(), &move);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.viewport(), &drop);
    QCOMPARE(view->image().size(), QSize(12, 12));
}

namespace {

// In a QMouseEvent, button is what caused the event and buttons is what is held afterwards. A move
// therefore has no causing button but still holds the left one, and a release is caused by the
// left button and holds none.
void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &pos)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

// Both points are in the item's coordinates before the drag. They are converted before the press,
// since the item may move or grow during the drag and would then give another end point.
void dragOn(ViewItemHost &host, const ViewItem *item, const QPointF &from, const QPointF &to)
{
    const QPoint start = host.mapFromScene(item->convertPointToScene(from));
    const QPoint end = host.mapFromScene(item->convertPointToScene(to));
    sendMouse(host.viewport(), QEvent::MouseButtonPress, start);
    sendMouse(host.viewport(), QEvent::MouseMove, end);
    sendMouse(host.viewport(), QEvent::MouseButtonRelease, end);
}

} // namespace

// A panel of its own with a movable, resizable rectangle, as a position preview has.
void TestViewItemHost::rectangleInAHostedPanelMovesAndResizes()
{
    auto *panel = new ViewItem;
    ViewItemHost host(panel);
    host.resize(200, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    auto *rectangle = new TavViewDragEdgeToScale(QRectF(50, 20, 100, 40));
    rectangle->setWidthEdge(2);
    rectangle->setBUnlockWidthHeightWhenDragEdge(true);
    panel->addSubview(rectangle);
    QPointF grabbed;
    // The pointer is followed in the parent's coordinates, because the rectangle's own shift along
    // with it. Grabbed at (50, 20), the parent point is (100, 40) and grabbed becomes (50, 20); a
    // pointer at (110, 30) then gives the origin (60, 10).
    connect(rectangle, &ViewItem::panGesture, rectangle,
            [rectangle, &grabbed](ViewItem *, GestureState state, QPointF scenePos) {
                const QPointF point = rectangle->convertPointFromSceneToParent(scenePos);
                if (state == GestureState::Began)
                    grabbed = point - rectangle->frame().topLeft();
                else if (state == GestureState::Changed)
                    rectangle->setFrame(QRectF(point - grabbed, rectangle->frame().size()));
            });
    // With 2 wide edges, x = 99 of 100 lies on the right edge. The drag moves by (20, 10), but
    // that edge uses only the 20: the width becomes 120, and origin and height stay.
    dragOn(host, rectangle, QPointF(99, 20), QPointF(119, 30));
    QCOMPARE(rectangle->frame(), QRectF(50, 20, 120, 40));
    // The point (50, 20) is well inside the edges, so this drag reaches the pan handler above and
    // moves the rectangle without resizing it.
    dragOn(host, rectangle, QPointF(50, 20), QPointF(60, 10));
    QCOMPARE(rectangle->frame(), QRectF(60, 10, 120, 40));
}

void TestViewItemHost::hostedIconIsClicked()
{
    auto *icon = new DragDropImageView;
    icon->setAllowDrop(false);
    QImage arrow(30, 30, QImage::Format_ARGB32);
    arrow.fill(Qt::white);
    icon->setImage(arrow);
    ViewItemHost host(icon);
    host.resize(30, 30);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    int clicks = 0;
    connect(icon, &ViewItem::clickGesture, icon, [&clicks] { ++clicks; });
    QTest::mouseClick(host.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
    QCOMPARE(clicks, 1);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestViewItemHost)
#include "tst_viewitemhost.moc"
