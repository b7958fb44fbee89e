/*
 * Checks the conversion between frames with y counted up from the parent's bottom edge and Qt's
 * whole-number rectangles with y counted down, in both directions, and the same flip for a pointer
 * position.
 */
#include "controls/WidgetFrame.h"

#include <QWidget>
#include <QtTest>

class TestWidgetFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framesBecomeWidgetRects_data();
    void framesBecomeWidgetRects();
    void pointerPositionsAreYUp();
};

void TestWidgetFrame::framesBecomeWidgetRects_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRectF>("frameBack");
    // A parent 60 high: y up from its bottom edge, rounded edge by edge.
    QTest::newRow("bottom row") << QRectF(0, 0, 100, 60) << QRect(0, 0, 100, 60) << QRectF(0, 0, 100, 60);
    // The edges 66.67 and 133.33 round to 67 and 133, which leaves a width of 66. Rounding the
    // width by itself would give 67 and overlap a neighbour starting at 133.
    QTest::newRow("third of 200") << QRectF(200.0 / 3, 0, 200.0 / 3, 60) << QRect(67, 0, 66, 60)
                                  << QRectF(67, 0, 66, 60);
    // The top is 60 - 30 - 60 = -30: a frame may reach above its parent and is not cut.
    QTest::newRow("raised above") << QRectF(10, 30, 100, 60) << QRect(10, -30, 100, 60) << QRectF(10, 30, 100, 60);
    // The edges 42.5 and 57.5 round up to 43 and 58, so the width stays 15; the top is 60 - 42 -
    // 15 = 3. The fraction is lost on the way back, hence 43.
    QTest::newRow("badge") << QRectF(42.5, 42, 15, 15) << QRect(43, 3, 15, 15) << QRectF(43, 42, 15, 15);
}

void TestWidgetFrame::framesBecomeWidgetRects()
{
    QFETCH(QRectF, frame);
    QFETCH(QRect, rect);
    QFETCH(QRectF, frameBack);
    QWidget parent;
    parent.resize(400, 60);
    auto *child = new QWidget(&parent);
    QCOMPARE(WidgetFrame::widgetRect(frame, 60), rect);
    WidgetFrame::setFrame(child, frame);
    QCOMPARE(child->geometry(), rect);
    QCOMPARE(WidgetFrame::frame(child), frameBack);
}

void TestWidgetFrame::pointerPositionsAreYUp()
{
    QWidget widget;
    widget.resize(400, 60);
    const QPointF global = widget.mapToGlobal(QPointF(25, 10));
    // Ten down from the top of a widget 60 high is 60 - 10 = 50 up from its bottom.
    QCOMPARE(WidgetFrame::pointFromGlobal(&widget, global), QPointF(25, 50));
}

QTEST_MAIN(TestWidgetFrame)
#include "tst_widgetframe.moc"
