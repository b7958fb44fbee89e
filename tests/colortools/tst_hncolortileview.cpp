/*
 * Drives one colour tile through synthetic enter, leave and click events and checks its badge, its
 * colour and what its delegate hears. A recorder acts as the delegate and keeps the tile pointers
 * it is given. A click takes one of two paths: on the badge of a hovered tile it asks the delegate
 * for deletion, elsewhere it opens the one shared colour panel, whose picks then recolour the tile
 * and are reported.
 */
#include "colortools/HnColorTileView.h"
#include "colortools/HnColorTileViewDelegate.h"
#include "controls/SharedColorPanel.h"

#include <QColorDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QtTest>

namespace {

class TileRecorder : public HnColorTileViewDelegate
{
public:
    void HnColorTileViewDelegateDelete(HnColorTileView *tile) override { deleted.append(tile); }
    void HnColorTileViewDelegateColorChanged(HnColorTileView *tile) override { changed.append(tile); }
    QList<HnColorTileView *> deleted;
    QList<HnColorTileView *> changed;
};

const RgbaColor kRed(1.0, 0.0, 0.0, 1.0);
const QColor kBlue(0, 0, 255);

// Sends the enter event straight to the widget, so the test does not depend on where the real
// pointer is. sendEvent() returns after the widget has handled it, so the badge can be checked on
// the next line.
void hover(QWidget *widget)
{
    QEnterEvent enter(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), widget->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(widget, &enter);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class TestHnColorTileView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void badgeSitsAtTheTop_data();
    void badgeSitsAtTheTop();
    void hoverShowsTheBadge();
    void clickOpensThePanelAndPicksRecolour();
    void badgeClickAsksForDeletion();
    void removeColorPanelClosesOnlyItsOwn();
};

void TestHnColorTileView::cleanup()
{
    // The panel is shared across tests: left open, it would make the isOpen() check in the badge
    // test fail.
    SharedColorPanel::shared().dialog()->hide();
}

void TestHnColorTileView::badgeSitsAtTheTop_data()
{
    QTest::addColumn<QSizeF>("tileSize");
    // For the 100 wide tile the badge's left edge is (100 - 15) / 2 = 42.5, expected as 43; at 10
    // wide the badge shrinks to the full width and starts at 0.
    QTest::addColumn<QRect>("badge");
    // s = min(width, 15), centred, its top edge 3 points below the tile's.
    QTest::newRow("wide") << QSizeF(100, 60) << QRect(43, 3, 15, 15);
    QTest::newRow("narrow") << QSizeF(10, 60) << QRect(0, 3, 10, 10);
    QTest::newRow("fifteen") << QSizeF(15, 30) << QRect(0, 3, 15, 15);
}

void TestHnColorTileView::badgeSitsAtTheTop()
{
    QFETCH(QSizeF, tileSize);
    QFETCH(QRect, badge);
    QWidget strip;
    strip.resize(400, int(tileSize.height()));
    HnColorTileView tile(QRectF(QPointF(0, 0), tileSize), &strip);
    QCOMPARE(tile.imageViewDel()->geometry(), badge);
    QVERIFY(tile.imageViewDel()->isHidden());
    // The badge's geometry is relative to the tile, so moving the tile by 50 must leave it
    // unchanged.
    tile.setFrame(QRectF(QPointF(50, 0), tileSize));
    QCOMPARE(tile.imageViewDel()->geometry(), badge);
    QCOMPARE(tile.geometry().topLeft(), QPoint(50, 0));
}

void TestHnColorTileView::hoverShowsTheBadge()
{
    QWidget strip;
    strip.resize(100, 60);
    HnColorTileView tile(QRectF(0, 0, 100, 60), &strip);
    hover(&tile);
    QVERIFY(!tile.imageViewDel()->isHidden());
    leave(&tile);
    QVERIFY(tile.imageViewDel()->isHidden());
}

void TestHnColorTileView::clickOpensThePanelAndPicksRecolour()
{
    QWidget strip;
    strip.resize(100, 60);
    HnColorTileView tile(QRectF(0, 0, 100, 60), &strip);
    TileRecorder recorder;
    tile.setDelegate(&recorder);
    tile.setLayerBackgroundColor(kRed);
    // At y 45 the click is below the badge, which covers y 3 to 17.
    QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(50, 45));
    SharedColorPanel &panel = SharedColorPanel::shared();
    QVERIFY(panel.serves(&tile));
    QCOMPARE(panel.dialog()->currentColor(), kRed.toQColor());
    // Loading the tile's colour into the dialog must not come back as a change by the user.
    QVERIFY(recorder.changed.isEmpty());

    panel.dialog()->setCurrentColor(kBlue);
    QCOMPARE(tile.layerBackgroundColor(), RgbaColor::fromQColor(kBlue));
    QCOMPARE(recorder.changed, QList<HnColorTileView *>{&tile});
    QCOMPARE(tile.grab().toImage().pixelColor(50, 45), kBlue);
    QVERIFY(recorder.deleted.isEmpty());
}

void TestHnColorTileView::badgeClickAsksForDeletion()
{
    QWidget strip;
    strip.resize(100, 60);
    HnColorTileView tile(QRectF(0, 0, 100, 60), &strip);
    TileRecorder recorder;
    tile.setDelegate(&recorder);
    const QPoint onBadge = tile.imageViewDel()->geometry().center();
    hover(&tile);
    QTest::mouseClick(&tile, Qt::LeftButton, {}, onBadge);
    QCOMPARE(recorder.deleted, QList<HnColorTileView *>{&tile});
    QVERIFY(!SharedColorPanel::shared().isOpen());

    // Without the pointer over the tile there is no badge: the click opens the panel.
    leave(&tile);
    QTest::mouseClick(&tile, Qt::LeftButton, {}, onBadge);
    QCOMPARE(recorder.deleted.size(), 1);
    QVERIFY(SharedColorPanel::shared().serves(&tile));
}

void TestHnColorTileView::removeColorPanelClosesOnlyItsOwn()
{
    QWidget strip;
    strip.resize(200, 60);
    HnColorTileView first(QRectF(0, 0, 100, 60), &strip);
    HnColorTileView second(QRectF(100, 0, 100, 60), &strip);
    SharedColorPanel &panel = SharedColorPanel::shared();
    QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(50, 45));
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(50, 45));
    // The second click took the panel over, so the first tile no longer holds it and its call must
    // do nothing.
    first.removeColorPanel();
    QVERIFY(panel.isOpen());
    QVERIFY(panel.serves(&second));
    second.removeColorPanel();
    QVERIFY(!panel.isOpen());
}

QTEST_MAIN(TestHnColorTileView)
#include "tst_hncolortileview.moc"
