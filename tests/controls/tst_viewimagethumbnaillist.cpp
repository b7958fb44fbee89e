/*
 * Checks how the thumbnail list divides its height between the design panel and the table, how
 * tall its rows become and that a double click opens no editor. Expected frames have y counted up
 * from the bottom edge, as WidgetFrame gives them, so a table at y 0 sits at the bottom. Every
 * test shows its window and waits for exposure before it measures, because sizes of scrolled
 * contents are settled only once the widgets are laid out.
 */
#include "controls/ViewImageThumbnailList.h"
#include "controls/WidgetFrame.h"

#include <QHeaderView>
#include <QTableView>
#include <QtTest>

namespace {

// Gives pictures of one size that differ in hue by 60 degrees. Hues run to 359, so up to six
// pictures, with hues 0 to 300, have colours of their own.
QList<QImage> pictures(int count)
{
    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        QImage image(QSize(40, 30), QImage::Format_ARGB32);
        image.fill(QColor::fromHsv(i * 60, 200, 200));
        images.append(image);
    }
    return images;
}

} // namespace

class TestViewImageThumbnailList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableBelowTheDesignPanel_data();
    void tableBelowTheDesignPanel();
    void rowsAreSquareOrHalfInCompareMode_data();
    void rowsAreSquareOrHalfInCompareMode();
    void doubleClickEditsNothing();
};

void TestViewImageThumbnailList::tableBelowTheDesignPanel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("compare");
    QTest::addColumn<QRectF>("design");
    QTest::addColumn<QRectF>("table");
    // The table is as high as the list is wide, here 200, and the panel gets the remaining 400. In
    // compare mode the table takes twice the width, 400, and leaves 200.
    QTest::newRow("200 x 600") << QSize(200, 600) << false << QRectF(0, 200, 200, 400) << QRectF(0, 0, 200, 200);
    QTest::newRow("200 x 600 compare") << QSize(200, 600) << true << QRectF(0, 400, 200, 200)
                                       << QRectF(0, 0, 200, 400);
    // A height of 150 is less than the 200 the table would take, so the table gets all of it and
    // the panel shrinks to height 0 instead of going negative.
    QTest::newRow("lower than wide") << QSize(200, 150) << false << QRectF(0, 150, 200, 0)
                                     << QRectF(0, 0, 200, 150);
}

void TestViewImageThumbnailList::tableBelowTheDesignPanel()
{
    QFETCH(QSize, size);
    QFETCH(bool, compare);
    QFETCH(QRectF, design);
    QFETCH(QRectF, table);
    QWidget holder;
    auto *list = new ViewImageThumbnailList(&holder);
    holder.resize(size);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    // The holder has no layout, so resizing it does not size the list, which needs its own call.
    list->resize(size);
    // The mode is set after the size, so switching it has to move the two parts without another
    // resize.
    list->setBCompareMode(compare);

    QCOMPARE(WidgetFrame::frame(list->viewPanelDesign()), design);
    QCOMPARE(WidgetFrame::frame(list->tableViewImageThumbnails()), table);
    QVERIFY(!list->viewPanelDesign()->geometry().intersects(list->tableViewImageThumbnails()->geometry()));
}

void TestViewImageThumbnailList::rowsAreSquareOrHalfInCompareMode_data()
{
    QTest::addColumn<bool>("compare");
    QTest::addColumn<int>("rowsPerSide");
    QTest::newRow("square rows") << false << 1;
    QTest::newRow("compare mode") << true << 2;
}

void TestViewImageThumbnailList::rowsAreSquareOrHalfInCompareMode()
{
    QFETCH(bool, compare);
    QFETCH(int, rowsPerSide);
    ViewImageThumbnailList list;
    list.resize(200, 600);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The mode is set before the pictures arrive, so rows added later must take the compare height
    // too.
    list.setBCompareMode(compare);
    list.setArrayImages(pictures(5));

    QTableView *table = list.tableViewImageThumbnails();
    QCOMPARE(table->model()->rowCount(), 5);
    QCOMPARE(list.arrayImages().size(), 5);
    // The width is read from the viewport and not taken as 200, since a frame or a scroll bar can
    // make the visible part narrower.
    const int tableWidth = table->viewport()->width();
    QCOMPARE(table->columnWidth(0), tableWidth);
    // The division is in whole numbers: a viewport 185 wide would expect rows of 92 in compare
    // mode.
    for (int row = 0; row < 5; ++row)
        QCOMPARE(table->rowHeight(row), tableWidth / rowsPerSide);
    QVERIFY(!table->model()->index(0, 0).data(Qt::DecorationRole).isNull());
}

void TestViewImageThumbnailList::doubleClickEditsNothing()
{
    ViewImageThumbnailList list;
    list.resize(200, 600);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setArrayImages(pictures(3));
    QTableView *table = list.tableViewImageThumbnails();
    // visualRect answers in viewport coordinates, which is why the double click goes to the
    // viewport and not to the table.
    const QPoint firstRow = table->visualRect(table->model()->index(0, 0)).center();
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, firstRow);
    // An item view puts an open editor into its viewport as a direct child, so no children means
    // that no editing began.
    QVERIFY(table->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty());
    QCOMPARE(table->model()->rowCount(), 3);
    QCOMPARE(list.arrayImages().size(), 3);
}

QTEST_MAIN(TestViewImageThumbnailList)
#include "tst_viewimagethumbnaillist.moc"
