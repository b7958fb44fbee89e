/*
 * Exercises the view that takes pictures by drag and drop, both through a scene that delivers drag
 * events and by calling its paint function directly. For drops, a recorder set as the view's
 * delegate shows whether a path or a picture was reported, while the view itself is asked for the
 * picture it shows. The painting tests draw into an image filled with black and sample pixels, so
 * white marks what the view has drawn. The line width used for drawing is a default shared between
 * views, and one test depends on that.
 */
#include "canvas/DragDropImageView.h"
#include "canvas/DragDropImageViewDelegate.h"
#include "canvas/PathDrawing.h"
#include "records/AppGlobals.h"
#include "support/SceneDriver.h"

#include <QMimeData>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Keeps paths and pictures in separate lists, so that a test can tell which of the two reports a
// drop has caused. Of a picture only its size is kept.
class DropRecorder : public DragDropImageViewDelegate
{
public:
    void dropComplete(DragDropImageView *view, const QString &filePath) override
    {
        views.append(view);
        paths.append(filePath);
    }
    void dropImageComplete(DragDropImageView *view, const QImage &image) override
    {
        views.append(view);
        pictures.append(image.size());
    }
    QList<DragDropImageView *> views;
    QStringList paths;
    QList<QSize> pictures;
};

QImage picture(const QSize &size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

} // namespace

class TestDragDropImageView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dropReportsPathAndShowsPicture_data();
    void dropReportsPathAndShowsPicture();
    void refusedWhileDropsAreOff();
    void pictureDragLightsTheViewUntilItLeaves();
    void dragOutCarriesPictureAndPngFile();
    void highlightLeavesWiderOutlines();
    void emptyDropTargetShowsItsPicture();

private:
    // The folder is a member so that the files written in initTestCase() last for all slots; it is
    // removed together with the test object.
    QTemporaryDir m_dir;
    QString m_imagePath;
    QString m_textPath;
};

void TestDragDropImageView::initTestCase()
{
    // Qt Test runs initTestCase() once ahead of the other slots, so this setup is done before the
    // first view is made.
    initAppGlobals();
    QVERIFY(m_dir.isValid());
    m_imagePath = m_dir.filePath(QStringLiteral("photo.png"));
    QVERIFY(picture(QSize(40, 20), Qt::red).save(m_imagePath));
    m_textPath = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile text(m_textPath);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
}

void TestDragDropImageView::dropReportsPathAndShowsPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    // The column holds a path, or the key "image" or "text" for one of the two files made in
    // initTestCase(). An empty value means that no path is reported.
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<bool>("pictureReported");
    // With a file and a string in one drop the file wins: its path is reported and the caption is
    // ignored.
    QTest::newRow("image file and string") << "imageFileAndString" << true << "image" << QSize(40, 20) << false;
    QTest::newRow("other file") << "textFile" << true << "text" << QSize(0, 0) << false;
    QTest::newRow("image data only") << "imageData" << true << "" << QSize(8, 6) << true;
    QTest::newRow("image data and caption") << "imageDataAndString" << true << "" << QSize(8, 6) << true;
    // A string alone is taken as a path and reported as it stands, even though there is no picture
    // to show.
    QTest::newRow("string only") << "string" << true << "/some/where.jpg" << QSize(0, 0) << false;
    QTest::newRow("empty string") << "emptyString" << false << "" << QSize(0, 0) << false;
}

void TestDragDropImageView::dropReportsPathAndShowsPicture()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    QFETCH(QString, reported);
    QFETCH(QSize, shown);
    QFETCH(bool, pictureReported);
    SceneDriver driver;
    auto *view = new DragDropImageView(QRectF(50, 50, 100, 100));
    DropRecorder recorder;
    view->setDelegate(&recorder);
    driver.addView(view);
    const auto data = std::make_unique<QMimeData>();
    if (kind == QLatin1String("imageFileAndString")) {
        data->setUrls({QUrl::fromLocalFile(m_imagePath)});
        data->setText(QStringLiteral("a caption"));
    } else if (kind == QLatin1String("textFile")) {
        data->setUrls({QUrl::fromLocalFile(m_textPath)});
    } else if (kind.startsWith(QLatin1String("imageData"))) {
        // This branch serves "imageData" and "imageDataAndString"; the ending decides whether a
        // caption goes along.
        data->setImageData(picture(QSize(8, 6), Qt::blue));
        if (kind.endsWith(QLatin1String("String")))
            data->setText(QStringLiteral("a caption"));
    } else if (kind == QLatin1String("string")) {
        data->setText(QStringLiteral("/some/where.jpg"));
    } else {
        data->setText(QString());
    }
    const QString expected = reported == QLatin1String("image") ? m_imagePath
                           : reported == QLatin1String("text")  ? m_textPath
                                                                : reported;
    QCOMPARE(driver.dropData(driver.viewportPoint(view, QPointF(50, 50)), data.get()), accepted);
    // An empty expectation means no call at all, which is an empty list and not a list holding an
    // empty string.
    QCOMPARE(recorder.paths, expected.isEmpty() ? QStringList() : QStringList{expected});
    QCOMPARE(recorder.pictures, pictureReported ? QList<QSize>{shown} : QList<QSize>());
    // A null QImage has the size 0 by 0, so that size in the table stands for no picture shown.
    QCOMPARE(view->image().size(), shown);
    QVERIFY(!view->highlight());
}

void TestDragDropImageView::refusedWhileDropsAreOff()
{
    SceneDriver driver;
    auto *view = new DragDropImageView(QRectF(50, 50, 100, 100));
    DropRecorder recorder;
    view->setDelegate(&recorder);
    view->setAllowDrop(false);
    driver.addView(view);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_imagePath)});
    QVERIFY(!driver.dragOver(driver.viewportPoint(view, QPointF(50, 50)), &data));
    QVERIFY(!view->highlight());
    // The drop is sent although the drag was refused, to show that it neither reports a path nor
    // sets a picture.
    driver.dropData(driver.viewportPoint(view, QPointF(50, 50)), &data);
    QVERIFY(recorder.paths.isEmpty());
    QVERIFY(view->image().isNull());
}

void TestDragDropImageView::pictureDragLightsTheViewUntilItLeaves()
{
    SceneDriver driver;
    auto *view = new DragDropImageView(QRectF(50, 50, 100, 100));
    driver.addView(view);
    QMimeData text;
    text.setText(QStringLiteral("words"));
    // A drag of plain text is accepted, as its string may be a path, but only the picture drag
    // further down lights the view.
    QVERIFY(driver.dragOver(driver.viewportPoint(view, QPointF(50, 50)), &text));
    QVERIFY(!view->highlight());
    // The first drag has to end before the next one enters, so that the highlight seen later
    // belongs to the picture alone.
    driver.dragLeave();
    QMimeData image;
    image.setImageData(picture(QSize(4, 4), Qt::green));
    QVERIFY(driver.dragOver(driver.viewportPoint(view, QPointF(50, 50)), &image));
    QVERIFY(view->highlight());
    driver.dragLeave();
    QVERIFY(!view->highlight());
}

void TestDragDropImageView::dragOutCarriesPictureAndPngFile()
{
    const QImage image = picture(QSize(30, 10), Qt::darkCyan);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The returned data belongs to the caller, so a unique pointer takes it over.
    std::unique_ptr<QMimeData> data(DragDropImageView::dragOutMimeData(image, folder.path()));
    QVERIFY(data->hasImage());
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), image.size());
    QCOMPARE(data->urls().size(), 1);
    const QUrl url = data->urls().constFirst();
    QVERIFY(url.isLocalFile());
    QVERIFY(data->formats().contains(QStringLiteral("text/uri-list")));
    // Reading the file back shows that a complete picture was written, not just that a URL was
    // set.
    const QImage written(url.toLocalFile());
    QCOMPARE(written.size(), image.size());
    QCOMPARE(written.pixelColor(5, 5), QColor(Qt::darkCyan));

    // The expected warning has to be announced before the call that causes it; Qt Test also fails
    // the slot if it never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Write picture for drag failed")));
    // The folder does not exist, so no file can be written. The picture itself must still be
    // carried, only without a URL.
    std::unique_ptr<QMimeData> unwritable(
        DragDropImageView::dragOutMimeData(image, folder.filePath(QStringLiteral("missing/deeper"))));
    QVERIFY(unwritable->hasImage());
    QVERIFY(!unwritable->hasUrls());
}

void TestDragDropImageView::highlightLeavesWiderOutlines()
{
    SceneDriver driver;
    auto *view = new DragDropImageView(QRectF(50, 50, 100, 100));
    driver.addView(view);
    // The default width outlives a single view, so it is set to a known value before the
    // highlighted view is painted.
    PathDrawing::setDefaultLineWidth(1.0);
    QMimeData image;
    image.setImageData(picture(QSize(4, 4), Qt::green));
    driver.dragOver(driver.viewportPoint(view, QPointF(50, 50)), &image);
    QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    QStyleOptionGraphicsItem option;
    // The drag has not left, so the view paints its highlight, and that raises the shared default
    // width from 1 to 4.
    view->paint(&painter, &option, nullptr);
    QCOMPARE(PathDrawing::defaultLineWidth(), 4.0);

    // An empty view drawn afterwards: its outline over the 2-point inset reaches 4 points in.
    DragDropImageView later(QRectF(0, 0, 100, 100));
    later.setAllowDrop(false);
    QImage placeholder(100, 100, QImage::Format_ARGB32_Premultiplied);
    placeholder.fill(Qt::black);
    QPainter laterPainter(&placeholder);
    later.paint(&laterPainter, &option, nullptr);
    laterPainter.end();
    QCOMPARE(placeholder.pixelColor(3, 50), QColor(Qt::white));
    QCOMPARE(placeholder.pixelColor(6, 50), QColor(Qt::black));
}

void TestDragDropImageView::emptyDropTargetShowsItsPicture()
{
    // The picture's arrow runs down the middle of the centred square of 80 points.
    const auto paintEmpty = [](bool allowDrop, double scale) {
        DragDropImageView view(QRectF(0, 0, 100, 100));
        view.setAllowDrop(allowDrop);
        // The image grows with the scale, so a scale of 4 gives 400 by 400 pixels for the same 100
        // points.
        QImage canvas(QSize(100, 100) * scale, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        painter.scale(scale, scale);
        QStyleOptionGraphicsItem option;
        view.paint(&painter, &option, nullptr);
        return canvas;
    };

    // The same pixel is white with drops allowed and black without, so the arrow is drawn only for
    // a view that takes drops.
    QCOMPARE(paintEmpty(true, 1).pixelColor(50, 45), QColor(Qt::white));
    QCOMPARE(paintEmpty(false, 1).pixelColor(50, 45), QColor(Qt::black));
    // On a zoomed canvas the picture is drawn at the zoomed size: its stroke keeps a
    // hard edge instead of a smeared one.
    const QImage zoomed = paintEmpty(true, 4);
    int grey = 0;
    // At four times the size, columns 180 to 219 cover the points 45 to 55, and row 180 is the
    // point 45 sampled above. The stroke around column 200 is thus crossed from side to side.
    for (int x = 180; x < 220; ++x) {
        const int value = qGray(zoomed.pixel(x, 180));
        grey += (value > 40 && value < 215) ? 1 : 0;
    }
    // One grey pixel is allowed for each side of the stroke. A small picture enlarged four times
    // would smear each side over several.
    QVERIFY2(grey <= 2, qPrintable(QString::number(grey)));
}

QTEST_MAIN(TestDragDropImageView)
#include "tst_dragdropimageview.moc"
