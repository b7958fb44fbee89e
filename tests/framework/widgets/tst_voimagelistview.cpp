/*
 * Drives the thumbnail list as a real widget: entries are added, removed, clicked and measured.
 * Entries are compared as shared pointers and not by path, which is what tells two entries for the
 * same file apart. The click and cell tests show the window and wait until it is exposed before
 * they ask for item rectangles or send mouse events; the other two read the model of a list that
 * is never shown.
 */
#include "framework/widgets/VoImageListView.h"
#include "framework/widgets/VoImageListViewDelegate.h"

#include <QtTest>

namespace {

class RecordingDelegate : public VoImageListViewDelegate
{
public:
    void VoImageListViewDelegateSelectedFiles(VoImageListView *list) override
    {
        // The list is asked from inside its own callback, so its selection must already be up to
        // date when it notifies. Each report is kept as a snapshot.
        selections.append(list->getSelectedFiles());
    }
    void VoImageListViewDelegateClicked(const std::shared_ptr<VoDataFileInfo> &item) override
    {
        clicked.append(item);
    }

    QList<VoDataFileInfoList> selections;
    VoDataFileInfoList clicked;
};

std::shared_ptr<VoDataFileInfo> item(const QString &path, const QSize &thumbnail = QSize(40, 20))
{
    auto info = std::make_shared<VoDataFileInfo>();
    info->setFileFullPath(path);
    // An invalid size leaves the thumbnail unset, which stands for a picture that could not be
    // read.
    if (thumbnail.isValid()) {
        QImage image(thumbnail, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        info->setImageThumbnail(image);
    }
    return info;
}

} // namespace

class TestVoImageListView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsKeepOrderAndIdentity();
    void clicksSelectSeveralAndReportInListOrder();
    void thumbnailsShowAsIcons();
    void everyThumbnailHasAFullSizeCell();
};

void TestVoImageListView::itemsKeepOrderAndIdentity()
{
    VoImageListView list;
    const auto a = item(QStringLiteral("/photos/a.jpg"));
    const auto b = item(QStringLiteral("/photos/b.jpg"));
    const auto againA = item(QStringLiteral("/photos/a.jpg"));
    const auto c = item(QStringLiteral("/photos/c.jpg"));
    const auto d = item(QStringLiteral("/photos/d.jpg"));
    list.addFiles({a, b});
    list.addFiles({againA, c, d});
    QCOMPARE(list.arrayImageFileInfo(), (VoDataFileInfoList{a, b, againA, c, d}));
    // Removal goes by identity: a goes while againA, with the same path, stays, and a new entry
    // with the path of b does not remove b. The order given here differs from the list's order on
    // purpose.
    list.clearFiles({d, a, c, item(QStringLiteral("/photos/b.jpg"))});
    QCOMPARE(list.arrayImageFileInfo(), (VoDataFileInfoList{b, againA}));
    QCOMPARE(list.model()->rowCount(), 2);
    QCOMPARE(list.model()->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("/photos/a.jpg"));
    QCOMPARE(list.model()->index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("b.jpg"));
}

void TestVoImageListView::clicksSelectSeveralAndReportInListOrder()
{
    VoImageListView list;
    RecordingDelegate delegate;
    list.setDelegate(&delegate);
    // The clicks use viewport coordinates, so all four rows must lie within this height.
    list.resize(200, 900);
    const VoDataFileInfoList items{item(QStringLiteral("/p/0.jpg")), item(QStringLiteral("/p/1.jpg")),
                                   item(QStringLiteral("/p/2.jpg")), item(QStringLiteral("/p/3.jpg"))};
    list.addFiles(items);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const auto centre = [&list](int row) { return list.visualRect(list.model()->index(row, 0)).center(); };
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, centre(3));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, centre(1));
    // Clicks are reported in the order they were made, 3 then 1, whereas the selection comes in
    // list order, 1 then 3.
    QCOMPARE(delegate.clicked, (VoDataFileInfoList{items[3], items[1]}));
    QCOMPARE(list.getSelectedFiles(), (VoDataFileInfoList{items[1], items[3]}));
    QCOMPARE(delegate.selections.last(), (VoDataFileInfoList{items[1], items[3]}));
    // A second click with Control takes row 3 out of the selection, and that change must be
    // reported too.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, centre(3));
    QCOMPARE(delegate.selections.last(), (VoDataFileInfoList{items[1]}));
}

void TestVoImageListView::thumbnailsShowAsIcons()
{
    VoImageListView list;
    list.addFiles({item(QStringLiteral("/p/shown.jpg")), item(QStringLiteral("/p/unreadable.jpg"), QSize())});
    const QIcon icon = qvariant_cast<QIcon>(list.model()->index(0, 0).data(Qt::DecorationRole));
    QVERIFY(!icon.isNull());
    // The icon holds the thumbnail at its own size only, neither padded nor scaled in advance.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(40, 20)});
    QVERIFY(qvariant_cast<QIcon>(list.model()->index(1, 0).data(Qt::DecorationRole)).isNull());
}

void TestVoImageListView::everyThumbnailHasAFullSizeCell()
{
    VoImageListView list;
    list.resize(200, 800);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // A wide, a small and a tall thumbnail, the tall one last: each shows whole, the
    // larger ones 160 points along their longer side, one to a row.
    list.addFiles({item(QStringLiteral("/p/wide.jpg"), QSize(200, 50)), item(QStringLiteral("/p/small.jpg"), QSize(40, 20)),
                   item(QStringLiteral("/p/tall.jpg"), QSize(133, 200))});
    // 200 by 50 shrinks to 160 by 40, and 133 by 200 to 106 by 160, since 133 * 160 / 200 = 106.4
    // loses its fraction. The small one is not enlarged.
    const QList<QSize> shown{QSize(160, 40), QSize(40, 20), QSize(106, 160)};
    QRect previous;
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = list.model()->index(row, 0);
        const QSize icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole)).actualSize(list.iconSize());
        QCOMPARE(icon, shown.at(row));
        const QRect cell = list.visualRect(index);
        // The height must be strictly greater, as the cell also has to hold the file name.
        QVERIFY(cell.width() >= icon.width() && cell.height() > icon.height());
        // An empty QRect has its bottom at -1, so the first row passes even at top 0; later rows
        // must start below the one before.
        QVERIFY(cell.top() > previous.bottom());
        previous = cell;
    }
}

QTEST_MAIN(TestVoImageListView)
#include "tst_voimagelistview.moc"
