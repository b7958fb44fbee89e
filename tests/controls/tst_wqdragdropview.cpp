/*
 * Sends hand-made drag, drop and mouse events to the view and checks which paths it takes, what it
 * tells its delegate, what it paints and when it reports a click. A drag test builds its data with
 * dataWith or by hand, sends the entry, then the drop, and looks at the recorder. The files it
 * names lie in one temporary folder that initTestCase fills before the tests run. Painting is
 * checked on rendered images, without showing a window.
 */
#include "controls/WqDragDropView.h"
#include "controls/WqDragDropViewDelegate.h"
#include "records/AppGlobals.h"
#include "support/WidgetImage.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Keeps one list per call, so comparing drops checks the number of calls as well as the paths and
// their order.
class DropRecorder : public WqDragDropViewDelegate
{
public:
    void draggedFilesWqDragDropView(const QStringList &paths) override { drops.append(paths); }
    QList<QStringList> drops;
};

QImage solid(const QSize &size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Qt hands a drag's leaving to a widget only while a real drag runs; the test calls the
// handler itself.
class LeavableView : public WqDragDropView
{
public:
    using WqDragDropView::dragLeaveEvent;
};

// The event is delivered before sendEvent returns, so its accepted flag can be read at once. The
// event only points to the data, which stays the caller's and must outlive the call.
bool sendDragEnter(QWidget *view, QMimeData *data)
{
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &enter);
    return enter.isAccepted();
}

// QApplication passes a drop on to the widget that accepted the last drag entry, so an accepted
// sendDragEnter has to come first.
bool sendDrop(QWidget *view, QMimeData *data)
{
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &drop);
    return drop.isAccepted();
}

} // namespace

class TestWqDragDropView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void takesImageFilesAndFolders_data();
    void takesImageFilesAndFolders();
    void entryRefusedWithoutAcceptedPath_data();
    void entryRefusedWithoutAcceptedPath();
    void dropWithoutAcceptedPathDoesNothing_data();
    void dropWithoutAcceptedPathDoesNothing();
    void highlightFrameIsSixPointsAlongTheBounds();
    void backgroundPictureStaysOnShow();
    void clickIsPressAndReleaseInPlace_data();
    void clickIsPressAndReleaseInPlace();

private:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    QMimeData *dataWith(const QStringList &names) const;

    // The folder and the files in it are removed when the test object goes.
    QTemporaryDir m_dir;
};

void TestWqDragDropView::initTestCase()
{
    initAppGlobals();
    QVERIFY(m_dir.isValid());
    // The files are empty, so taking or refusing them can depend on their names alone.
    // "noextension" stands against the folder made below, which has no extension either but is
    // taken.
    for (const char *name : {"photo.jpg", "notes.txt", "IMG_1.Jpeg", "scan.tif", "raw.CR2", "noextension"}) {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("holiday")));
}

// The caller owns the result. A name with "://" in it becomes a URL as it is; any other name is
// taken as a file in the temporary folder, whether or not it exists.
QMimeData *TestWqDragDropView::dataWith(const QStringList &names) const
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &name : names)
        urls.append(name.contains(QLatin1String("://")) ? QUrl(name) : QUrl::fromLocalFile(m_dir.filePath(name)));
    data->setUrls(urls);
    return data;
}

void TestWqDragDropView::takesImageFilesAndFolders_data()
{
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<QStringList>("reported");
    // One usable path is enough for the entry to be taken; the text file is then left out of the
    // report.
    QTest::newRow("image, text, folder") << QStringList{"photo.jpg", "notes.txt", "holiday"}
                                         << QStringList{"photo.jpg", "holiday"};
    QTest::newRow("extensions in any case") << QStringList{"IMG_1.Jpeg", "scan.tif", "raw.CR2", "noextension"}
                                            << QStringList{"IMG_1.Jpeg", "scan.tif", "raw.CR2"};
    // The order is neither alphabetical nor by kind, so sorting the paths, or putting files before
    // folders, would fail here.
    QTest::newRow("drag order kept") << QStringList{"holiday", "raw.CR2", "photo.jpg"}
                                     << QStringList{"holiday", "raw.CR2", "photo.jpg"};
}

void TestWqDragDropView::takesImageFilesAndFolders()
{
    QFETCH(QStringList, dragged);
    QFETCH(QStringList, reported);
    WqDragDropView view;
    view.resize(30, 30);
    view.setAllowDrop(true);
    DropRecorder recorder;
    view.setDelegate(&recorder);
    const std::unique_ptr<QMimeData> data(dataWith(dragged));

    QVERIFY(sendDragEnter(&view, data.get()));
    QVERIFY(sendDrop(&view, data.get()));

    QStringList expected;
    for (const QString &name : reported)
        expected.append(m_dir.filePath(name));
    // The recorder must hold exactly one list: one drop gives one call with all accepted paths,
    // not a call for each path.
    QCOMPARE(recorder.drops, QList<QStringList>{expected});
}

void TestWqDragDropView::entryRefusedWithoutAcceptedPath_data()
{
    QTest::addColumn<bool>("allowDrop");
    QTest::addColumn<QStringList>("dragged");
    QTest::newRow("drops not allowed") << false << QStringList{"photo.jpg"};
    QTest::newRow("only text files") << true << QStringList{"notes.txt", "noextension"};
    // The name ends in .jpg, so it is refused for not being a local file and not for its
    // extension.
    QTest::newRow("remote picture") << true << QStringList{"https://example.org/photo.jpg"};
    QTest::newRow("a string, no files") << true << QStringList{};
}

void TestWqDragDropView::entryRefusedWithoutAcceptedPath()
{
    QFETCH(bool, allowDrop);
    QFETCH(QStringList, dragged);
    WqDragDropView view;
    view.setAllowDrop(allowDrop);
    const std::unique_ptr<QMimeData> data(dataWith(dragged));
    // The row without files carries a picture's path as plain text, which must not pass for a
    // dragged file.
    if (dragged.isEmpty())
        data->setText(QStringLiteral("/some/where/photo.jpg"));
    QVERIFY(!sendDragEnter(&view, data.get()));
}

void TestWqDragDropView::dropWithoutAcceptedPathDoesNothing_data()
{
    QTest::addColumn<QString>("change");
    // The text names what changes between the entry and the drop; the test compares it with the
    // first two values and treats anything else as the third.
    QTest::newRow("drops switched off during the drag") << "allowDrop";
    QTest::newRow("folder gone before the drop") << "folderGone";
    QTest::newRow("drop carries other files") << "otherFiles";
}

// The entry was taken; whatever happened until the drop, a drop without an accepted path
// reaches no one.
void TestWqDragDropView::dropWithoutAcceptedPathDoesNothing()
{
    QFETCH(QString, change);
    // This test has a folder of its own because one row deletes it; the shared one has to stay
    // whole for the other tests.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("shoot"));
    QVERIFY(QDir().mkdir(folder));
    WqDragDropView view;
    view.setAllowDrop(true);
    DropRecorder recorder;
    view.setDelegate(&recorder);
    const std::unique_ptr<QMimeData> entering(new QMimeData);
    entering->setUrls({QUrl::fromLocalFile(folder)});
    QVERIFY(sendDragEnter(&view, entering.get()));

    std::unique_ptr<QMimeData> dropped(new QMimeData);
    // The drop starts out with the URLs of the entry, so in each row the one change below is the
    // only difference.
    dropped->setUrls(entering->urls());
    // Exactly one of the three changes is made. The folder can be removed with rmdir because
    // nothing was put into it.
    if (change == QLatin1String("allowDrop"))
        view.setAllowDrop(false);
    else if (change == QLatin1String("folderGone"))
        QVERIFY(QDir().rmdir(folder));
    else
        dropped.reset(dataWith({QStringLiteral("notes.txt")}));

    // The accepted entry does not bind the drop: the paths and the permission have to be judged
    // again when it comes.
    QVERIFY(!sendDrop(&view, dropped.get()));
    QVERIFY(recorder.drops.isEmpty());
}

void TestWqDragDropView::highlightFrameIsSixPointsAlongTheBounds()
{
    LeavableView view;
    view.resize(30, 30);
    view.setHighlighted(true);
    QCOMPARE(view.cursor().shape(), Qt::PointingHandCursor);
    const QColor focus = view.palette().color(QPalette::Highlight);
    QImage drawn = WidgetImage::render(&view);
    // A line six wide centred on the edge has three pixels inside the view: columns 0 to 2 on the
    // left and 29 down to 27 on the right. Column 3 must be clear again.
    for (int inside = 0; inside < 3; ++inside) {
        QCOMPARE(drawn.pixelColor(inside, 15), focus);
        QCOMPARE(drawn.pixelColor(29 - inside, 15), focus);
        QCOMPARE(drawn.pixelColor(15, inside), focus);
    }
    QCOMPARE(drawn.pixelColor(3, 15), QColor(Qt::transparent));

    QDragLeaveEvent leave;
    // Leaving has to undo all of it: the flag, the pointing hand and the painted frame.
    view.dragLeaveEvent(&leave);
    QVERIFY(!view.isHighlighted());
    QCOMPARE(view.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(WidgetImage::render(&view).pixelColor(1, 15), QColor(Qt::transparent));

    view.setAllowDrop(true);
    const std::unique_ptr<QMimeData> data(dataWith({QStringLiteral("photo.jpg")}));
    QVERIFY(sendDragEnter(&view, data.get()));
    // Set again after the entry, so the view is surely highlighted before the drop, whatever the
    // entry did to it. The drop then has to end the highlight as leaving did.
    view.setHighlighted(true);
    QVERIFY(sendDrop(&view, data.get()));
    QVERIFY(!view.isHighlighted());
}

void TestWqDragDropView::backgroundPictureStaysOnShow()
{
    WqDragDropView view;
    view.resize(30, 30);
    view.setImageBackground(solid(QSize(30, 30), Qt::red));
    // A picture set after the background must not replace it, neither in what image() returns nor
    // in what is painted.
    view.setImage(solid(QSize(30, 30), Qt::blue));
    QCOMPARE(view.image().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(WidgetImage::render(&view).pixelColor(15, 15), QColor(Qt::red));

    // Larger pictures are scaled down into the view and centred.
    WqDragDropView plain;
    plain.resize(30, 30);
    // 60 x 30 is halved to 30 x 15 and lies between y 7.5 and 22.5, so row 15 is blue and row 5
    // stays clear.
    plain.setImage(solid(QSize(60, 30), Qt::blue));
    const QImage drawn = WidgetImage::render(&plain);
    QCOMPARE(drawn.pixelColor(15, 15), QColor(Qt::blue));
    QCOMPARE(drawn.pixelColor(15, 5), QColor(Qt::transparent));
}

void TestWqDragDropView::clickIsPressAndReleaseInPlace_data()
{
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    QTest::newRow("in place") << QPoint(15, 15) << 1;
    QTest::newRow("slipped a little") << QPoint(16, 15) << 1;
    // The distance comes from Qt's own setting, so the row stays beyond the limit on platforms
    // with another value.
    QTest::newRow("dragged away") << QPoint(15 + QApplication::startDragDistance() + 5, 15) << 0;
}

void TestWqDragDropView::clickIsPressAndReleaseInPlace()
{
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    WqDragDropView view;
    // With the usual drag distance of 10 the release is at x 30, still inside a view 60 wide, so
    // the missing click is due to the movement and not to leaving the view.
    view.resize(60, 30);
    QSignalSpy clicked(&view, &WqDragDropView::clicked);
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, releaseAt);
    QCOMPARE(clicked.count(), clicks);
}

QTEST_MAIN(TestWqDragDropView)
#include "tst_wqdragdropview.moc"
