#include "canvas/DragDropImageView.h"
#include "canvas/TavViewDragEdgeToScale.h"
#include "canvas/TavViewMouseLighted.h"
#include "canvas/ViewItemHost.h"

#include <QMimeData>
#include <QtTest>

class TestViewItemHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemFillsTheWidgetAndFollowsIt();
    void hostedImageViewTakesDrops();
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
    QCOMPARE(view->handles().viewCornerRightTop()->frame(), QRectF(110, 70, 10, 10));
    host.resize(200, 50);
    QCOMPARE(view->frame(), QRectF(0, 0, 200, 50));
    QCOMPARE(view->handles().viewEdgeTop()->frame(), QRectF(10, 40, 180, 10));
    QCOMPARE(host.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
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
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.viewport(), &enter);
    QDragMoveEvent move(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.viewport(), &move);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(host.viewport(), &drop);
    QCOMPARE(view->image().size(), QSize(12, 12));
}

QTEST_MAIN(TestViewItemHost)
#include "tst_viewitemhost.moc"
