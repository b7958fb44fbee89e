/*
 * Checks the base view that puts y-up frames and counter-clockwise angles on top of Qt's y-down
 * graphics items. The first tests cover geometry, going from frame to item position and from view
 * to scene to parent and back. Rendering tests then paint a scene into an image and read single
 * pixels, and input tests send simulated events through SceneDriver and record the signals that
 * come out. Several input tests depend on routing: a gesture goes to a view whose signal is
 * connected, passing over an inner view that has no handler.
 */
#include "design/YUpGeometry.h"
#include "canvas/ViewItem.h"
#include "support/SceneDriver.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QtTest>

class TestViewItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frameGivesItemPosition_data();
    void frameGivesItemPosition();
    void childrenKeepTheirDistanceFromTheBottom();
    void pointsConvertBothWays_data();
    void pointsConvertBothWays();
    void rotationIsSetNotAdded();
    void hitTestFindsTopmostChild();
    void borderIsDrawnOverChildren();
    void masksToBoundsClipsChildren();
    void clickSurvivesASmallSlip_data();
    void clickSurvivesASmallSlip();
    void wheelWithShiftTurnsOnlyWhereAHandlerIsConnected();
    void touchpadTurnIsCounterClockwisePositive();
    void quickClicksCountUp_data();
    void quickClicksCountUp();
    void dragOnAClickableChildPansTheViewAroundIt();
    void lostPointerCancelsThePan();
    void contextMenuGoesWhereAHandlerIsConnected();
    void keysGoToTheFocusedViewAndOnToItsParents();
    void ownerPaintedViewsDrawNothing();
};

namespace {

// Takes the keys it is told to and logs every key it sees.
class KeyView : public ViewItem
{
public:
    // The log is shared by several views and is not owned, so it has to outlive them. The view
    // opts in to being first responder because the key test expects a click to give it the focus.
    KeyView(const QRectF &frame, int handled, QStringList *log, const QString &name)
        : ViewItem(frame), m_handled(handled), m_log(log), m_name(name)
    {
        setAcceptsFirstResponder(true);
    }

protected:
    // The name is logged before the decision, so a refused key leaves a trace too. Returning false
    // is what lets the key travel on to the parent.
    bool keyDown(QKeyEvent *event) override
    {
        m_log->append(m_name);
        return event->key() == m_handled;
    }

private:
    int m_handled;
    QStringList *m_log;
    QString m_name;
};

} // namespace

// A frame measures y up from the parent's bottom, while an item position is its top-left corner
// measured down from the top, so y = parentHeight - (frame.y + height). For "inside" that is 100 -
// (20 + 40) = 40. A frame below the parent works the same way: 50 - (-10 + 10) = 50.
void TestViewItem::frameGivesItemPosition_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<qreal>("parentHeight");
    QTest::addColumn<QPointF>("position");
    QTest::newRow("bottom-left") << QRectF(0, 0, 30, 40) << qreal(100) << QPointF(0, 60);
    QTest::newRow("inside") << QRectF(10, 20, 30, 40) << qreal(100) << QPointF(10, 40);
    QTest::newRow("top edge") << QRectF(5, 60, 30, 40) << qreal(100) << QPointF(5, 0);
    QTest::newRow("below the parent") << QRectF(0, -10, 10, 10) << qreal(50) << QPointF(0, 50);
}

void TestViewItem::frameGivesItemPosition()
{
    QFETCH(QRectF, frame);
    QFETCH(qreal, parentHeight);
    QFETCH(QPointF, position);
    // The formula is checked by itself first, then through addSubview, then backwards, so a
    // failure shows which of the three is off.
    QCOMPARE(YUpGeometry::itemPosition(frame, parentHeight), position);
    ViewItem parent(QRectF(0, 0, 200, parentHeight));
    auto *child = new ViewItem(frame);
    parent.addSubview(child);
    QCOMPARE(child->pos(), position);
    QCOMPARE(YUpGeometry::fromItemRect(QRectF(child->pos(), frame.size()), parentHeight), frame);
}

// The frame is the fixed quantity and the item position is derived from it. When the parent grows
// from 100 to 150, the child has to be moved to y = 150 - (20 + 40) = 90, or it would drift up
// from the bottom.
void TestViewItem::childrenKeepTheirDistanceFromTheBottom()
{
    ViewItem parent(QRectF(0, 0, 200, 100));
    auto *child = new ViewItem(QRectF(10, 20, 30, 40));
    parent.addSubview(child);
    parent.setFrame(QRectF(0, 0, 200, 150));
    QCOMPARE(child->pos(), QPointF(10, 90));
    QCOMPARE(child->frame(), QRectF(10, 20, 30, 40));
}

void TestViewItem::pointsConvertBothWays_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("inParent");
    // A 100 by 50 view at (100, 100) turning about its centre (150, 125).
    QTest::newRow("unturned origin") << 0.0 << QPointF(0, 0) << QPointF(100, 100);
    QTest::newRow("unturned top right") << 0.0 << QPointF(100, 50) << QPointF(200, 150);
    // The point is 50 to the right of the centre; a counter-clockwise quarter turn puts it 50
    // above, at 125 + 50 = 175.
    QTest::newRow("quarter turn: right edge goes up") << 90.0 << QPointF(100, 25) << QPointF(150, 175);
    // The offset from the centre is (-50, -25). A counter-clockwise quarter turn maps (x, y) to
    // (-y, x), which gives (25, -50) and so (175, 75).
    QTest::newRow("quarter turn: bottom-left corner") << 90.0 << QPointF(0, 0) << QPointF(175, 75);
    QTest::newRow("clockwise quarter: right edge goes down") << -90.0 << QPointF(100, 25) << QPointF(150, 75);
    QTest::newRow("half turn") << 180.0 << QPointF(0, 0) << QPointF(200, 150);
}

void TestViewItem::pointsConvertBothWays()
{
    QFETCH(double, rotation);
    QFETCH(QPointF, point);
    QFETCH(QPointF, inParent);
    SceneDriver driver;
    auto *view = new ViewItem(QRectF(100, 100, 100, 50));
    driver.addView(view);
    view->setFrameCenterRotation(rotation);
    // Goes out through the scene and into the parent's y-up coordinates, then returns from the
    // same scene point. The small tolerance allows for rounding in the rotated transforms.
    const QPointF scenePos = view->convertPointToScene(point);
    const QPointF parentPoint = view->convertPointFromSceneToParent(scenePos);
    QVERIFY(qAbs(parentPoint.x() - inParent.x()) < 1e-9);
    QVERIFY(qAbs(parentPoint.y() - inParent.y()) < 1e-9);
    const QPointF back = view->convertPointFromScene(scenePos);
    QVERIFY(qAbs(back.x() - point.x()) < 1e-9);
    QVERIFY(qAbs(back.y() - point.y()) < 1e-9);
}

// Setting 30 twice must give 30 and not 60. Qt counts clockwise as positive, so the item
// underneath holds -30. The turning point has to be the centre, (20, 10) for a 40 by 20 view, and
// not the item's default origin.
void TestViewItem::rotationIsSetNotAdded()
{
    ViewItem view(QRectF(0, 0, 40, 20));
    view.setFrameCenterRotation(30);
    view.setFrameCenterRotation(30);
    QCOMPARE(view.frameCenterRotation(), 30.0);
    QCOMPARE(view.rotation(), -30.0);
    QCOMPARE(YUpGeometry::rotationFromItem(view.rotation()), 30.0);
    QCOMPARE(view.transformOriginPoint(), QPointF(20, 10));
}

void TestViewItem::hitTestFindsTopmostChild()
{
    ViewItem parent(QRectF(0, 0, 100, 100));
    auto *lower = new ViewItem(QRectF(0, 0, 60, 60));
    auto *upper = new ViewItem(QRectF(40, 40, 60, 60));
    parent.addSubview(lower);
    parent.addSubview(upper);
    // The two children overlap between 40 and 60 on both axes, and there the one added last wins.
    // Where neither child lies the parent itself is returned, and outside the parent the result is
    // null.
    QCOMPARE(parent.hitTest(QPointF(50, 50)), upper);
    QCOMPARE(parent.hitTest(QPointF(10, 10)), lower);
    QCOMPARE(parent.hitTest(QPointF(90, 10)), &parent);
    QCOMPARE(parent.hitTest(QPointF(150, 10)), nullptr);
    // Adding a view that is already a child raises it to the top.
    parent.addSubview(lower);
    QCOMPARE(parent.hitTest(QPointF(50, 50)), lower);
    // A hidden view must not catch the pointer, although it is still the topmost child.
    lower->setVisible(false);
    QCOMPARE(parent.hitTest(QPointF(50, 50)), upper);
}

namespace {

// Source and target rectangles are equal, so one scene unit is one pixel and a scene position can
// be read straight from the image. The white fill marks places where nothing was painted.
QImage renderScene(QGraphicsScene &scene, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace

void TestViewItem::borderIsDrawnOverChildren()
{
    QGraphicsScene scene(0, 0, 100, 100);
    auto *parent = new ViewItem(QRectF(0, 0, 100, 100));
    scene.addItem(parent);
    parent->setLayerBackgroundColor(RgbaColor(0, 1, 0, 1));
    parent->setLayerBorderColor(RgbaColor(1, 0, 0, 1));
    parent->setLayerBorderWidth(6);
    // A y-up frame starting at 0 covers the lower half, which is rows 50 to 99 of the image,
    // because image rows count downwards.
    auto *child = new ViewItem(QRectF(0, 0, 100, 50));
    child->setLayerBackgroundColor(RgbaColor(0, 0, 1, 1));
    parent->addSubview(child);
    const QImage image = renderScene(scene, QSize(100, 100));
    // This pixel is inside both the child and the 6-wide border. Red shows that the border is
    // painted after the children; if it were painted along with the background, the child would
    // hide it.
    QCOMPARE(image.pixelColor(2, 98), QColor(Qt::red));
    QCOMPARE(image.pixelColor(50, 75), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(50, 25), QColor(Qt::green));
}

void TestViewItem::masksToBoundsClipsChildren()
{
    QGraphicsScene scene(0, 0, 100, 100);
    auto *parent = new ViewItem(QRectF(25, 25, 50, 50));
    scene.addItem(parent);
    // Starting at -25 inside a parent at 25, the child covers the whole scene and sticks out of
    // the parent on each side.
    auto *child = new ViewItem(QRectF(-25, -25, 100, 100));
    child->setLayerBackgroundColor(RgbaColor(0, 0, 1, 1));
    parent->addSubview(child);
    // Without masking the child shows outside its parent. This also proves that the white pixel
    // found later comes from the clipping and not from a misplaced child.
    QCOMPARE(renderScene(scene, QSize(100, 100)).pixelColor(10, 10), QColor(Qt::blue));
    parent->setMasksToBounds(true);
    const QImage clipped = renderScene(scene, QSize(100, 100));
    QCOMPARE(clipped.pixelColor(10, 10), QColor(Qt::white));
    QCOMPARE(clipped.pixelColor(50, 50), QColor(Qt::blue));
}

// The slips are derived from the platform's drag distance, because that is the line between a
// click and a drag. With a distance of 10 they would be 5 and 30 pixels.
void TestViewItem::clickSurvivesASmallSlip_data()
{
    QTest::addColumn<int>("slip");
    QTest::addColumn<int>("clicks");
    QTest::newRow("still") << 0 << 1;
    QTest::newRow("a small slip") << QApplication::startDragDistance() / 2 << 1;
    QTest::newRow("a drag") << 3 * QApplication::startDragDistance() << 0;
}

void TestViewItem::clickSurvivesASmallSlip()
{
    QFETCH(int, slip);
    QFETCH(int, clicks);
    SceneDriver driver;
    auto *view = new ViewItem(QRectF(50, 50, 200, 200));
    driver.addView(view);
    int clicked = 0;
    connect(view, &ViewItem::clickGesture, view, [&clicked] { ++clicked; });
    const QPoint at = driver.viewportPoint(view, QPointF(50, 100));
    driver.press(at);
    // The release happens where the move ended, so in the drag row the pointer really is away from
    // the press point when the button goes up.
    driver.move(at + QPoint(slip, 0));
    driver.release(at + QPoint(slip, 0));
    QCOMPARE(clicked, clicks);
}

// The pointer is over the inner view, which has no rotation handler, so the turn has to reach the
// outer one. One notch of 120 with Shift ends at 5 degrees, and a wheel without the modifier must
// not turn anything.
void TestViewItem::wheelWithShiftTurnsOnlyWhereAHandlerIsConnected()
{
    SceneDriver driver;
    auto *outer = new ViewItem(QRectF(0, 0, 200, 200));
    auto *inner = new ViewItem(QRectF(50, 50, 100, 100));
    driver.addView(outer);
    outer->addSubview(inner);
    QList<double> outerTurns;
    connect(outer, &ViewItem::rotationGesture, outer,
            [&outerTurns](ViewItem *, GestureState state, double rotation, QPointF) {
                if (state == GestureState::Changed)
                    outerTurns.append(rotation);
            });
    driver.wheel(driver.viewportPoint(inner, QPointF(50, 50)), 120, Qt::ShiftModifier);
    QVERIFY(!outerTurns.isEmpty());
    QCOMPARE(outerTurns.constLast(), 5.0);
    outerTurns.clear();
    driver.wheel(driver.viewportPoint(inner, QPointF(50, 50)), 120, Qt::NoModifier);
    QVERIFY(outerTurns.isEmpty());
}

void TestViewItem::touchpadTurnIsCounterClockwisePositive()
{
    SceneDriver driver;
    auto *view = new ViewItem(QRectF(50, 50, 100, 100));
    driver.addView(view);
    QList<GestureState> states;
    QList<double> totals;
    connect(view, &ViewItem::rotationGesture, view,
            [&](ViewItem *sender, GestureState state, double rotation, QPointF) {
                // A failing QCOMPARE returns from the lambda and not from the test, so the test
                // would carry on with this event missing from both lists.
                QCOMPARE(sender, view);
                states.append(state);
                totals.append(rotation);
            });
    const QPoint at = driver.viewportPoint(view, QPointF(50, 50));
    driver.nativeGesture(Qt::BeginNativeGesture, at, 0);
    // Qt reports a clockwise turn as positive.
    driver.nativeGesture(Qt::RotateNativeGesture, at, 10);
    driver.nativeGesture(Qt::RotateNativeGesture, at, 5);
    driver.nativeGesture(Qt::EndNativeGesture, at, 0);
    QCOMPARE(states, (QList<GestureState>{GestureState::Began, GestureState::Changed, GestureState::Changed,
                                          GestureState::Ended}));
    // The signal carries the total since the gesture began, with Qt's sign reversed: 10 and then 5
    // clockwise become -10 and -15. The end repeats the last total and does not go back to zero.
    QCOMPARE(totals, (QList<double>{0.0, -10.0, -15.0, -15.0}));
}

void TestViewItem::quickClicksCountUp_data()
{
    QTest::addColumn<int>("clicks");
    QTest::newRow("single") << 1;
    QTest::newRow("double") << 2;
    QTest::newRow("triple") << 3;
}

void TestViewItem::quickClicksCountUp()
{
    QFETCH(int, clicks);
    SceneDriver driver;
    auto *view = new ViewItem(QRectF(50, 50, 200, 200));
    driver.addView(view);
    QList<int> counts;
    QList<Qt::KeyboardModifiers> modifiers;
    connect(view, &ViewItem::clickGesture, view, [&](ViewItem *, const PointerClick &click) {
        counts.append(click.clickCount);
        modifiers.append(click.modifiers);
    });
    const QPoint at = driver.viewportPoint(view, QPointF(100, 100));
    // Each click of a quick series is reported as it happens, so a triple click arrives as 1, 2, 3
    // and not as a single report of 3. The separate click that follows starts a new series at 1,
    // giving 1, 2, 3, 1.
    driver.click(at, clicks, Qt::ShiftModifier);
    driver.click(at);
    QList<int> expected;
    for (int i = 1; i <= clicks; ++i)
        expected.append(i);
    expected.append(1);
    QCOMPARE(counts, expected);
    QCOMPARE(modifiers.constFirst(), Qt::KeyboardModifiers(Qt::ShiftModifier));
}

// The inner view handles clicks and the outer one handles pans, so the same press can end up with
// either. It must stay undecided until the pointer has gone further than the drag distance.
void TestViewItem::dragOnAClickableChildPansTheViewAroundIt()
{
    SceneDriver driver;
    auto *outer = new ViewItem(QRectF(0, 0, 300, 300));
    auto *inner = new ViewItem(QRectF(50, 50, 100, 100));
    driver.addView(outer);
    outer->addSubview(inner);
    int clicks = 0;
    QList<GestureState> states;
    connect(inner, &ViewItem::clickGesture, inner, [&clicks] { ++clicks; });
    connect(outer, &ViewItem::panGesture, outer,
            [&states](ViewItem *, GestureState state, QPointF) { states.append(state); });
    const QPoint at = driver.viewportPoint(inner, QPointF(50, 50));
    // Half the drag distance still counts as a click, and the outer view must not have begun a pan
    // by then.
    const int slip = QApplication::startDragDistance() / 2;
    driver.press(at);
    driver.move(at + QPoint(slip, 0));
    driver.release(at + QPoint(slip, 0));
    QCOMPARE(clicks, 1);
    QVERIFY(states.isEmpty());
    // A drag of 40 goes to the outer view as a complete pan from Began to Ended, and the click
    // count stays at 1 because the inner view must give up its click.
    driver.drag(inner, QPointF(50, 50), QPointF(90, 50));
    QCOMPARE(clicks, 1);
    QCOMPARE(states.constFirst(), GestureState::Began);
    QCOMPARE(states.constLast(), GestureState::Ended);
}

void TestViewItem::lostPointerCancelsThePan()
{
    SceneDriver driver;
    auto *view = new ViewItem(QRectF(50, 50, 200, 200));
    driver.addView(view);
    QList<GestureState> states;
    connect(view, &ViewItem::panGesture, view, [&states](ViewItem *, GestureState state, QPointF) { states.append(state); });
    const QPoint at = driver.viewportPoint(view, QPointF(100, 100));
    driver.press(at);
    driver.move(at + QPoint(30, 0));
    // The second view is small and away from the pointer, so it gets the mouse through the
    // explicit grab and not through its position.
    auto *other = new ViewItem(QRectF(0, 0, 10, 10));
    driver.addView(other);
    // Qt takes the mouse away from the first view here, so that view does not see the release. It
    // has to close its pan as Cancelled when it loses the grab, or whoever is listening would wait
    // for an end that never comes.
    other->grabMouse();
    driver.release(at + QPoint(30, 0));
    QCOMPARE(states.constLast(), GestureState::Cancelled);
    QVERIFY(!states.contains(GestureState::Ended));
}

void TestViewItem::contextMenuGoesWhereAHandlerIsConnected()
{
    SceneDriver driver;
    auto *outer = new ViewItem(QRectF(0, 0, 300, 300));
    auto *inner = new ViewItem(QRectF(50, 50, 100, 100));
    driver.addView(outer);
    outer->addSubview(inner);
    QList<ViewItem *> asked;
    connect(outer, &ViewItem::contextMenuGesture, outer, [&asked](ViewItem *view) { asked.append(view); });
    driver.contextMenu(driver.viewportPoint(inner, QPointF(50, 50)));
    // The inner view has no handler yet, so the request passes to the outer one, which is also the
    // view named in the signal.
    QCOMPARE(asked, (QList<ViewItem *>{outer}));
    connect(inner, &ViewItem::contextMenuGesture, inner, [&asked](ViewItem *view) { asked.append(view); });
    driver.contextMenu(driver.viewportPoint(inner, QPointF(50, 50)));
    // Once the inner view has a handler it takes the request and the outer one is not asked again;
    // otherwise the list would hold a third entry.
    QCOMPARE(asked, (QList<ViewItem *>{outer, inner}));
}

void TestViewItem::keysGoToTheFocusedViewAndOnToItsParents()
{
    SceneDriver driver;
    QStringList log;
    auto *outer = new KeyView(QRectF(0, 0, 300, 300), Qt::Key_B, &log, QStringLiteral("outer"));
    auto *inner = new KeyView(QRectF(50, 50, 100, 100), Qt::Key_A, &log, QStringLiteral("inner"));
    driver.addView(outer);
    outer->addSubview(inner);
    // The handler does nothing, but being connected makes the inner view the one that takes the
    // click, and the focus is expected to go with it.
    connect(inner, &ViewItem::clickGesture, inner, [] {});
    driver.click(driver.viewportPoint(inner, QPointF(50, 50)));
    QVERIFY(inner->hasFocus());
    driver.key(Qt::Key_A);
    driver.key(Qt::Key_B);
    // Key A is taken by the inner view and stops there, giving one entry. Key B is refused by the
    // inner view and then offered to the outer one, giving the other two.
    QCOMPARE(log, (QStringList{"inner", "inner", "outer"}));
}

void TestViewItem::ownerPaintedViewsDrawNothing()
{
    QGraphicsScene scene(0, 0, 100, 100);
    auto *outer = new ViewItem(QRectF(0, 0, 100, 100));
    scene.addItem(outer);
    auto *inner = new ViewItem(QRectF(10, 10, 80, 80));
    inner->setLayerBackgroundColor(RgbaColor(1, 0, 0, 1));
    inner->setLayerBorderWidth(4);
    outer->addSubview(inner);
    // Set on the outer view after the child was added, the flag has to carry over to the child,
    // which is the one with something to paint.
    outer->setPaintedByOwner(true);
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter);
    // Painting is finished before the pixels are read.
    painter.end();
    // The image started transparent, so any painting would leave some alpha behind. (50, 50) tests
    // the child's background and (11, 11) its border, which starts at 10 and is 4 wide.
    QCOMPARE(image.pixel(50, 50), qRgba(0, 0, 0, 0));
    QCOMPARE(image.pixel(11, 11), qRgba(0, 0, 0, 0));
    QVERIFY(inner->isPaintedByOwner());
}

QTEST_MAIN(TestViewItem)
#include "tst_viewitem.moc"
