/*
 * Drives a VoViewCropImage, a holder that fits, blurs, turns and renders a picture, and checks its
 * frames, pixels and delegate calls. Settings are edited on a copy and take effect once handed
 * back through setImageSetting, after which the picture view, border and render follow them. A
 * recording delegate collects what the holder reports. Some tests use a bare holder, while those
 * that need scene coordinates or pointer input place it in a SceneDriver. View coordinates have y
 * growing upwards; scene and image coordinates have it growing downwards.
 */
#include "canvas/EdgeDragGeometry.h"
#include "canvas/TavViewMouseLighted.h"
#include "canvas/VoViewCropImage.h"
#include "canvas/VoViewCropImageDelegate.h"
#include "support/SceneDriver.h"

#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Keeps reports as plain values so that a test can compare their order and number. Tests create
// the recorder after the holder or the driver, so it is destroyed first; a holder that called its
// delegate from its destructor would reach a dead object.
class HolderRecorder : public VoViewCropImageDelegate
{
public:
    void VoViewCropImageDelegateDragEdgeToScaleBegin(ViewItem *) override { events.append("begin"); }
    // Changes go to a list of their own, which leaves events with just the begin and end marks
    // around a drag.
    void VoViewCropImageDelegateDragEdgeToScaleChange(VoViewCropImage *, const QRectF &scaleRatio) override
    {
        ratios.append(scaleRatio);
    }
    void VoViewCropImageDelegateDragEdgeToScaleEnd(VoViewCropImage *, bool left, bool right, bool top,
                                                   bool bottom) override
    {
        // The four flags are written as digits in the order left, right, top, bottom, so a drag of
        // the left bottom corner reads "end 1001".
        events.append(QStringLiteral("end %1%2%3%4").arg(left).arg(right).arg(top).arg(bottom));
    }
    void VoViewCropImageDelegateDelete(VoViewCropImage *) override { events.append("delete"); }
    void VoViewCropImageDelegateDuplicate(VoViewCropImage *) override { events.append("duplicate"); }
    void VoViewCropImageDelegateLayerTop(VoViewCropImage *) override { events.append("top"); }
    void VoViewCropImageDelegateLayerUp(VoViewCropImage *) override { events.append("up"); }
    void VoViewCropImageDelegateLayerDown(VoViewCropImage *) override { events.append("down"); }
    void VoViewCropImageDelegateLayerBottom(VoViewCropImage *) override { events.append("bottom"); }
    void VoViewCropImageDelegateProportion(VoViewCropImage *) override { events.append("proportion"); }
    void VoViewCropImageDelegateCrop(VoViewCropImage *) override { events.append("crop"); }
    void VoViewCropImageDelegateFullfill(VoViewCropImage *) override { events.append("fullfill"); }
    void VoViewCropImageDelegateSelected(VoViewCropImage *) override { events.append("selected"); }
    void VoViewCropImageDelegateDropComplete(VoViewCropImage *, const QString &filePath) override
    {
        drops.append(filePath);
    }
    QStringList events;
    QList<QRectF> ratios;
    QStringList drops;
};

QImage solid(const QSize &size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Red left quarter, green middle half, blue right quarter.
QImage bands(const QSize &size)
{
    QImage image = solid(size, Qt::green);
    const int quarter = size.width() / 4;
    for (int y = 0; y < size.height(); ++y) {
        // Both outer bands are painted in one pass by mirroring x. At 400 wide, quarter is 100: x
        // = 0 paints columns 0 and 399, x = 99 paints 99 and 300, and columns 100 to 299 stay
        // green.
        for (int x = 0; x < quarter; ++x) {
            image.setPixelColor(x, y, Qt::red);
            image.setPixelColor(size.width() - 1 - x, y, Qt::blue);
        }
    }
    return image;
}

// Starts from the holder's current setting so that its other values survive. The type is set
// before the picture arrives, so the first fit already uses it.
void showIn(VoViewCropImage &holder, ImageDisplayType type, const QImage &picture)
{
    ImageSetting setting = holder.imageSetting();
    setting.setImageDisplayType(type);
    holder.setImageSetting(setting);
    holder.setImageCurrent(picture);
}

// The offset is in the holder's coordinates, with y upwards. Handle frames are relative to the
// holder, so the point is converted through the holder and not through the handle.
QPointF sceneAt(const VoViewCropImage *holder, EdgeDragGeometry::Handle which, const QPointF &offset)
{
    return holder->convertPointToScene(holder->handle(which)->frame().center() + offset);
}

} // namespace

class TestVoViewCropImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row it added.
    void fitsByDisplayType_data();
    void fitsByDisplayType();
    void resizingFitsAgain();
    void blurKeepsTheSharpOriginal();
    void largePictureBlursOnReducedCopy();
    void newPictureClearsCaches();
    void settingChangesRefit();
    void pictureTurnsByGestureTotal_data();
    void pictureTurnsByGestureTotal();
    void pictureRotationIsSetNotAdded();
    void holderTakesPointerEventsOfItsChildren();
    void droppedFileBecomesPicture();
    void handleDragFollowsThePointer_data();
    void handleDragFollowsThePointer();
    void handleDragStopsAtTwiceTheHandleWidth();
    void operationMenuReportsToDelegate();
    void croppedRenderHasOutputPixelSize();
    void cornerThumbnailSitsBottomLeft();
    void croppedRenderFollowsTheTurn();
    void holderBorderLightsUpForItself();

private:
    // One test object serves all slots, so the directory lasts for the whole run; QTemporaryDir
    // removes it with its contents when the object is destroyed.
    QTemporaryDir m_dir;
};

void TestVoViewCropImage::fitsByDisplayType_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSizeF>("panel");
    // The display type travels as an int and is cast back when the row is used, so the enum needs
    // no meta type for the table.
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("frame");
    // Proportion takes the smaller scale: min(100 / 400, 100 / 200) = 0.25 gives 100 by 50,
    // centred at y = (100 - 50) / 2 = 25.
    QTest::newRow("wide, proportion") << QSize(400, 200) << QSizeF(100, 100) << int(ImageDisplayTypeProportion)
                                      << QRectF(0, 25, 100, 50);
    // Crop takes the larger scale, 0.5, which gives 200 by 100; the surplus is shared by both
    // sides, so x = (100 - 200) / 2 = -50.
    QTest::newRow("wide, crop") << QSize(400, 200) << QSizeF(100, 100) << int(ImageDisplayTypeCrop)
                                << QRectF(-50, 0, 200, 100);
    QTest::newRow("wide, stretch") << QSize(400, 200) << QSizeF(100, 100) << int(ImageDisplayTypeFullfill)
                                   << QRectF(0, 0, 100, 100);
    QTest::newRow("tall, proportion") << QSize(100, 400) << QSizeF(200, 100) << int(ImageDisplayTypeProportion)
                                      << QRectF(87.5, 0, 25, 100);
    // The scale is max(200 / 100, 100 / 400) = 2, giving 200 by 800, with y = (100 - 800) / 2 =
    // -350.
    QTest::newRow("tall, crop") << QSize(100, 400) << QSizeF(200, 100) << int(ImageDisplayTypeCrop)
                                << QRectF(0, -350, 200, 800);
}

void TestVoViewCropImage::fitsByDisplayType()
{
    QFETCH(QSize, picture);
    QFETCH(QSizeF, panel);
    QFETCH(int, type);
    QFETCH(QRectF, frame);
    VoViewCropImage holder(QRectF(QPointF(0, 0), panel));
    showIn(holder, ImageDisplayType(type), solid(picture, Qt::gray));
    QCOMPARE(holder.imageViewToCrop()->frame(), frame);
    // The crop frame is the panel as seen from the picture view, hence the negated origin. A
    // picture at (-50, 0) gives a crop frame starting at (50, 0); one at (0, 25) gives (0, -25),
    // which reaches beyond the picture.
    QCOMPARE(holder.getCropFrame(), QRectF(-frame.topLeft(), panel));
    QCOMPARE(holder.zoomRatio(), QSizeF(1.0, 1.0));
}

// A new holder size fits the picture from scratch and drops the zoom of 3. For 200 by 200 the crop
// scale is max(200 / 400, 200 / 200) = 1, so the picture is 400 by 200 at x = -100. Setting the
// same setting again must not shift that result.
void TestVoViewCropImage::resizingFitsAgain()
{
    VoViewCropImage holder(QRectF(0, 0, 100, 100));
    showIn(holder, ImageDisplayTypeCrop, solid(QSize(400, 200), Qt::gray));
    holder.setZoomRatio(QSizeF(3, 3));
    holder.setFrame(QRectF(0, 0, 200, 200));
    QCOMPARE(holder.imageViewToCrop()->frame(), QRectF(-100, 0, 400, 200));
    QCOMPARE(holder.zoomRatio(), QSizeF(1.0, 1.0));
    holder.setImageSetting(holder.imageSetting());
    QCOMPARE(holder.imageViewToCrop()->frame(), QRectF(-100, 0, 400, 200));
}

// The holder keeps the sharp picture next to the shown one and blurs from the sharp one. That is
// why a blur of 0 can bring back the exact original; blurring the shown picture in place would
// lose it.
void TestVoViewCropImage::blurKeepsTheSharpOriginal()
{
    VoViewCropImage holder(QRectF(0, 0, 100, 100));
    ImageSetting setting;
    setting.setImageBlur(0.05);
    holder.setImageSetting(setting);
    QImage picture = solid(QSize(100, 100), Qt::black);
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 100; ++x)
            picture.setPixelColor(x, y, Qt::white);
    holder.setImageCurrent(picture);
    QCOMPARE(holder.imageOrigin(), picture);
    // Column 48 is black in the original, two columns from the white half that starts at 50. A
    // value well between black and white shows that the blur mixed both sides.
    const QColor nearEdge = holder.imageCurrent().pixelColor(48, 50);
    QVERIFY(nearEdge.red() > 20 && nearEdge.red() < 235);
    QCOMPARE(holder.imageViewToCrop()->image(), holder.imageCurrent());
    setting.setImageBlur(0);
    holder.setImageSetting(setting);
    QCOMPARE(holder.imageCurrent(), picture);
}

// A picture much larger than the holder is blurred on a reduced copy, while the original keeps its
// 3000 by 1500 pixels. The copy must keep the 2 to 1 shape, and the fit must equal that of the
// full picture: 100 by 50 at y = 25.
void TestVoViewCropImage::largePictureBlursOnReducedCopy()
{
    VoViewCropImage holder(QRectF(0, 0, 100, 100));
    ImageSetting setting;
    setting.setImageDisplayType(ImageDisplayTypeProportion);
    setting.setImageBlur(0.2);
    holder.setImageSetting(setting);
    holder.setImageCurrent(solid(QSize(3000, 1500), Qt::darkRed));
    QVERIFY(holder.imageCurrent().width() <= 100);
    QCOMPARE(holder.imageCurrent().width(), 2 * holder.imageCurrent().height());
    QCOMPARE(holder.imageOrigin().size(), QSize(3000, 1500));
    QCOMPARE(holder.imageViewToCrop()->frame(), QRectF(0, 25, 100, 50));
}

// Metadata and file attributes belong to the picture they were read from, so a new picture must
// empty both. The setting has to be applied before the picture here, or there would be nothing to
// clear.
void TestVoViewCropImage::newPictureClearsCaches()
{
    VoViewCropImage holder(QRectF(0, 0, 50, 50));
    ImageSetting setting;
    setting.setDictMetadata(QVariantMap{{"PixelWidth", 10}});
    setting.setDictFileAttr(QVariantMap{{"NSFileSize", 10}});
    holder.setImageSetting(setting);
    holder.setImageCurrent(solid(QSize(10, 10), Qt::gray));
    QVERIFY(!holder.imageSetting().dictMetadata().has_value());
    QVERIFY(!holder.imageSetting().dictFileAttr().has_value());
}

void TestVoViewCropImage::settingChangesRefit()
{
    VoViewCropImage holder(QRectF(0, 0, 100, 100));
    showIn(holder, ImageDisplayTypeCrop, solid(QSize(400, 200), Qt::gray));
    // Several values change in one copy and are applied by a single call, which has to refit the
    // picture as well as restyle the holder. The fit goes from crop, (-50, 0, 200, 100), to
    // proportion, (0, 25, 100, 50).
    ImageSetting setting = holder.imageSetting();
    setting.setImageDisplayType(ImageDisplayTypeProportion);
    setting.setWidthImageFrame(10);
    setting.setColorImageFrame(RgbaColor(0, 0, 1, 1));
    setting.setColorBackground(RgbaColor(1, 0, 0, 1));
    setting.setImageAlpha(0.5);
    setting.setRadiusPercentX(0.2);
    holder.setImageSetting(setting);
    QCOMPARE(holder.imageViewToCrop()->frame(), QRectF(0, 25, 100, 50));
    // The border and radius are values scaled for the holder, not the raw settings: a frame width
    // of 10 shows as 5, and a radius of 0.2 as 10 in this 100 by 100 holder.
    QCOMPARE(holder.layerBorderWidth(), 5.0);
    QCOMPARE(holder.layerBorderColor(), RgbaColor(0, 0, 1, 1));
    QCOMPARE(holder.viewPanelDesign()->layerBackgroundColor(), RgbaColor(1, 0, 0, 1));
    QCOMPARE(holder.layerCornerRadius(), 10.0);
    QCOMPARE(holder.imageViewToCrop()->opacity(), 0.5);
    // Selection overrides the frame border with one of width 2 and stops the picture from being
    // dragged out, while the setting itself is left alone.
    holder.setBSelected(true);
    QCOMPARE(holder.layerBorderWidth(), 2.0);
    QVERIFY(!holder.imageViewToCrop()->allowDrag());
}

void TestVoViewCropImage::pictureTurnsByGestureTotal_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QList<double>>("totals");
    QTest::addColumn<double>("degrees");
    // A gesture reports its total since it began. The result is the starting angle plus the latest
    // total, brought within one turn and cut to whole degrees: 350 + 20.7 = 370.7, then 10.7, then
    // 10.
    QTest::newRow("past a full turn") << 350.0 << QList<double>{20.7} << 10.0;
    // Cutting goes toward zero, so -5.5 becomes -5; rounding down would give -6.
    QTest::newRow("negative, toward zero") << 0.0 << QList<double>{-5.5} << -5.0;
    QTest::newRow("same total twice") << 0.0 << QList<double>{30.0, 30.0} << 30.0;
    // Totals replace each other: 10 + 20 = 30. Adding them all up would give 10 + 5 + 12 + 20 =
    // 47.
    QTest::newRow("growing total") << 10.0 << QList<double>{5.0, 12.0, 20.0} << 30.0;
    // Wrapping keeps the sign: -360 - 10.5 = -370.5 becomes -10.5 and is cut to -10, not turned
    // into 350.
    QTest::newRow("below minus a turn") << -360.0 << QList<double>{-10.5} << -10.0;
}

void TestVoViewCropImage::pictureTurnsByGestureTotal()
{
    QFETCH(double, start);
    QFETCH(QList<double>, totals);
    QFETCH(double, degrees);
    VoViewCropImage holder(QRectF(0, 0, 100, 100));
    HolderRecorder recorder;
    holder.setDelegateVoViewCropImage(&recorder);
    holder.setBSelected(true);
    holder.imageViewToCrop()->setFrameCenterRotation(start);
    holder.handleRotationGestureMapView(GestureState::Began, 0.0);
    for (double total : totals)
        holder.handleRotationGestureMapView(GestureState::Changed, total);
    holder.handleRotationGestureMapView(GestureState::Ended, totals.constLast());
    // The angle is checked in the view and in the setting, because a later setImageSetting with
    // the holder's own setting would otherwise turn the picture back.
    QCOMPARE(holder.imageViewToCrop()->frameCenterRotation(), degrees);
    QCOMPARE(holder.imageSetting().rotateDegreeImage(), degrees);
    // One selected report is expected for each Changed call, even when the total did not change.
    QCOMPARE(recorder.events.count(QStringLiteral("selected")), totals.size());
}

// Applying the same setting twice and then resizing must leave the angle at 30; an implementation
// that added to the current angle would reach 60. Qt's rotation counts clockwise and
// frameCenterRotation counter-clockwise, hence the -30. The holder's own angle of 15 is kept apart
// from the picture's.
void TestVoViewCropImage::pictureRotationIsSetNotAdded()
{
    VoViewCropImage holder(QRectF(0, 0, 100, 100));
    ImageSetting setting;
    setting.setRotateDegreeImage(30);
    setting.setRotateDegreeFrame(15);
    holder.setImageSetting(setting);
    holder.setImageSetting(setting);
    holder.setFrame(QRectF(0, 0, 120, 100));
    QCOMPARE(holder.imageViewToCrop()->frameCenterRotation(), 30.0);
    QCOMPARE(holder.imageViewToCrop()->rotation(), -30.0);
    QCOMPARE(holder.frameCenterRotation(), 15.0);
}

void TestVoViewCropImage::holderTakesPointerEventsOfItsChildren()
{
    SceneDriver driver;
    auto *around = new ViewItem(QRectF(50, 50, 200, 200));
    auto *holder = new VoViewCropImage(QRectF(0, 0, 100, 100));
    driver.addView(around);
    around->addSubview(holder);
    // The holder answers with itself even for a point far outside its 100 by 100 frame.
    QCOMPARE(holder->hitTest(QPointF(500, 500)), holder);
    QCOMPARE(around->hitTest(QPointF(60, 60)), holder);
    int clicks = 0;
    connect(around, &ViewItem::clickGesture, around, [&clicks] { ++clicks; });
    // The press lands on a corner handle, yet it has to count as a click for the surrounding view
    // and leave the holder's frame as it was.
    const QPoint onHandle = driver.viewportPoint(holder, holder->handles().viewCornerRightTop()->frame().center());
    driver.press(onHandle);
    driver.release(onHandle);
    QCOMPARE(clicks, 1);
    QCOMPARE(holder->frame(), QRectF(0, 0, 100, 100));
    // The pointer enters the middle of the holder first and then goes to the handle, so the cursor
    // check covers a move within the holder.
    driver.hover(driver.viewportPoint(holder, QPointF(50, 50)));
    driver.hover(onHandle);
    QCOMPARE(holder->handles().viewCornerRightTop()->cursor().shape(), Qt::SizeBDiagCursor);
    QCOMPARE(holder->handles().viewCornerRightTop()->layerBackgroundColor(), RgbaColor::clear());
    QVERIFY(holder->handles().viewEdgeLeft()->parentItem() == nullptr);
    // With gestures forbidden the holder drops out of hit testing, and the same point now falls
    // through to the view around it.
    holder->setBForbidAllGesture(true);
    QCOMPARE(holder->hitTest(QPointF(10, 10)), nullptr);
    QCOMPARE(around->hitTest(QPointF(60, 60)), around);
}

void TestVoViewCropImage::droppedFileBecomesPicture()
{
    QVERIFY(m_dir.isValid());
    const QString imagePath = m_dir.filePath(QStringLiteral("wide.png"));
    QVERIFY(solid(QSize(400, 200), Qt::magenta).save(imagePath));
    const QString textPath = m_dir.filePath(QStringLiteral("words.txt"));
    QFile text(textPath);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("words");
    // Closing the file flushes it, so the words are on disk before the drop refers to them.
    text.close();

    SceneDriver driver;
    auto *holder = new VoViewCropImage(QRectF(100, 100, 100, 100));
    HolderRecorder recorder;
    holder->setDelegateVoViewCropImage(&recorder);
    driver.addView(holder);
    QMimeData textDrop;
    textDrop.setUrls({QUrl::fromLocalFile(textPath)});
    // The text file goes first: the drop list and the picture are still empty then, so a wrongly
    // accepted file would show in either.
    driver.dropData(driver.viewportPoint(holder, QPointF(50, 50)), &textDrop);
    QVERIFY(recorder.drops.isEmpty());
    QVERIFY(holder->imageCurrent().isNull());
    QMimeData imageDrop;
    imageDrop.setUrls({QUrl::fromLocalFile(imagePath)});
    driver.dropData(driver.viewportPoint(holder, QPointF(50, 50)), &imageDrop);
    QCOMPARE(recorder.drops, QStringList{imagePath});
    QCOMPARE(holder->imageSetting().fileFullPath(), imagePath);
    QCOMPARE(holder->imageCurrent().size(), QSize(400, 200));
    // No display type was set on this holder, so the expected frame also pins the default fit,
    // which matches crop: 400 by 200 scaled by 0.5 and centred.
    QCOMPARE(holder->imageViewToCrop()->frame(), QRectF(-50, 0, 200, 100));
}

void TestVoViewCropImage::handleDragFollowsThePointer_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("movement");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<QString>("sides");
    using G = EdgeDragGeometry;
    // The holder starts at (100, 100), 100 by 50, aspect unlocked.
    QTest::newRow("left") << int(G::EdgeLeft) << QPointF(-20, 0) << QRectF(80, 100, 120, 50) << "end 1000";
    // Movements are in view coordinates, so -10 is downwards. Pulling the bottom down lowers the
    // origin from 100 to 90 and raises the height from 50 to 60, while the top stays at 150.
    QTest::newRow("bottom") << int(G::EdgeBottom) << QPointF(0, -10) << QRectF(100, 90, 100, 60) << "end 0001";
    QTest::newRow("right") << int(G::EdgeRight) << QPointF(20, 0) << QRectF(100, 100, 120, 50) << "end 0100";
    // A corner scales both sides by one factor even though the aspect is unlocked. The height goes
    // from 50 to 60, a factor of 1.2, so the width becomes 120 although the pointer moved just 5
    // sideways. The opposite corner stays at (200, 150).
    QTest::newRow("left-bottom") << int(G::CornerLeftBottom) << QPointF(-5, -10) << QRectF(80, 90, 120, 60)
                                 << "end 1001";
}

void TestVoViewCropImage::handleDragFollowsThePointer()
{
    QFETCH(int, handle);
    QFETCH(QPointF, movement);
    QFETCH(QRectF, frame);
    QFETCH(QString, sides);
    SceneDriver driver;
    auto *holder = new VoViewCropImage(QRectF(100, 100, 100, 50));
    holder->setBUnlockWidthHeightWhenDragEdge(true);
    HolderRecorder recorder;
    holder->setDelegateVoViewCropImage(&recorder);
    holder->setBSelected(true);
    driver.addView(holder);
    const auto which = EdgeDragGeometry::Handle(handle);
    ViewItem *dragged = holder->handle(which);
    // The pointer's path in the scene, where y grows downwards.
    const QPointF start = sceneAt(holder, which, QPointF());
    // Half the movement, so that the drag takes two steps; y is negated because the table counts
    // it upwards and the scene downwards.
    const QPointF step(movement.x() / 2, -movement.y() / 2);
    holder->handlePanGestureImageViewEdge(dragged, GestureState::Began, start);
    holder->handlePanGestureImageViewEdge(dragged, GestureState::Changed, start + step);
    holder->handlePanGestureImageViewEdge(dragged, GestureState::Ended, start + 2 * step);
    QCOMPARE(holder->frame(), frame);
    QCOMPARE(recorder.events.constFirst(), QStringLiteral("begin"));
    QCOMPARE(recorder.events.constLast(), sides);
    // Two ratios are expected from one Changed and one Ended, so the final position counts as a
    // change too.
    QCOMPARE(recorder.ratios.size(), 2);
    // Each ratio is relative to the frame before that step, so their product is the whole change.
    // For the left edge the width goes 100, 110, 120: 1.1 times 1.0909 is 1.2.
    QCOMPARE(recorder.ratios.at(0).width() * recorder.ratios.at(1).width(), frame.width() / 100);
    QCOMPARE(recorder.ratios.at(0).height() * recorder.ratios.at(1).height(), frame.height() / 50);
}

// The holder is 20 wide and the right edge is pulled left. A total of -10 reaches the smallest
// width, 10; a total of -12 would give 8 and is held at 10. Both positions are measured from the
// same start point.
void TestVoViewCropImage::handleDragStopsAtTwiceTheHandleWidth()
{
    SceneDriver driver;
    auto *holder = new VoViewCropImage(QRectF(100, 100, 20, 50));
    holder->setBUnlockWidthHeightWhenDragEdge(true);
    driver.addView(holder);
    ViewItem *right = holder->handles().viewEdgeRight();
    const QPointF start = holder->convertPointToScene(QPointF(18, 25));
    holder->handlePanGestureImageViewEdge(right, GestureState::Began, start);
    holder->handlePanGestureImageViewEdge(right, GestureState::Changed, start + QPointF(-10, 0));
    QCOMPARE(holder->frame(), QRectF(100, 100, 10, 50));
    holder->handlePanGestureImageViewEdge(right, GestureState::Changed, start + QPointF(-12, 0));
    QCOMPARE(holder->frame(), QRectF(100, 100, 10, 50));
}

void TestVoViewCropImage::operationMenuReportsToDelegate()
{
    VoViewCropImage holder(QRectF(0, 0, 50, 50));
    HolderRecorder recorder;
    holder.setDelegateVoViewCropImage(&recorder);
    // The caller owns the returned menu. It is declared last, so it is destroyed before the
    // recorder and the holder that its actions report to.
    std::unique_ptr<QMenu> menu(holder.operationMenu());
    QCOMPARE(menu->title(), QStringLiteral("Operation"));
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 11);
    QVERIFY(!actions.at(2)->isEnabled());
    QVERIFY(!actions.at(6)->isEnabled());
    QCOMPARE(actions.at(1)->shortcut(), actions.at(9)->shortcut());
    QCOMPARE(actions.at(9)->text(), QStringLiteral("Layer Down"));
    // Triggering a disabled action does nothing, so the entries at 2 and 6 add no event: 11
    // actions give 9 reports, in menu order.
    for (QAction *action : actions)
        action->trigger();
    QCOMPARE(recorder.events, (QStringList{"delete", "duplicate", "proportion", "crop", "fullfill", "top", "up",
                                           "down", "bottom"}));
}

void TestVoViewCropImage::croppedRenderHasOutputPixelSize()
{
    VoViewCropImage holder(QRectF(0, 0, 100, 100));
    showIn(holder, ImageDisplayTypeCrop, bands(QSize(400, 200)));
    ImageSetting setting = holder.imageSetting();
    setting.setSizeOutput(QSizeF(1000, 1000));
    holder.setImageSetting(setting);
    // At the crop scale of 0.5 the holder shows picture columns 100 to 299, exactly the green
    // band. Output pixel 10 of 1000 falls on column 100 + 10 * 0.2 = 102 and pixel 990 on 298, so
    // red or blue there would mean a shifted crop.
    const QImage output = holder.getCroppedImage(bands(QSize(400, 200)));
    QCOMPARE(output.size(), QSize(1000, 1000));
    QCOMPARE(output.pixelColor(10, 500), QColor(Qt::green));
    QCOMPARE(output.pixelColor(990, 10), QColor(Qt::green));

    // This output shape differs from the square holder, and the render must still have exactly the
    // requested size.
    setting.setSizeOutput(QSizeF(640, 480));
    holder.setImageSetting(setting);
    QCOMPARE(holder.getCroppedImage(bands(QSize(400, 200))).size(), QSize(640, 480));
}

void TestVoViewCropImage::cornerThumbnailSitsBottomLeft()
{
    VoViewCropImage holder(QRectF(0, 0, 500, 400));
    showIn(holder, ImageDisplayTypeCrop, bands(QSize(300, 200)));
    ImageSetting setting = holder.imageSetting();
    setting.setSizeOutput(QSizeF(500, 400));
    holder.setImageSetting(setting);
    // Rendered with the thumbnail off, as the reference for the pixel by pixel comparison below.
    const QImage plain = holder.getCroppedImage(bands(QSize(300, 200)));
    setting.setBPrintThumbnailAtCorner(true);
    holder.setImageSetting(setting);
    const QImage marked = holder.getCroppedImage(bands(QSize(300, 200)));
    // 100 by 66.67 points, 5 points in from the left and the bottom.
    const QRect corner(5, 400 - 5 - 67, 101, 68);
    // Pixels outside the corner must be identical, and at least one inside must differ. The plain
    // render is red up to x = 100, whereas the thumbnail's red quarter is 25 wide and ends at x =
    // 30, so its green and blue parts make the difference.
    bool changedInside = false;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 500; ++x) {
            // Rows count downwards in an image, unlike in the views, so the bottom left corner
            // lies at large y: rows 328 to 395, columns 5 to 105.
            const bool differs = plain.pixel(x, y) != marked.pixel(x, y);
            if (!corner.contains(x, y))
                QVERIFY2(!differs, qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));
            changedInside = changedInside || differs;
        }
    }
    QVERIFY(changedInside);
    QCOMPARE(marked.pixelColor(6, 400 - 40), QColor(Qt::red));
}

void TestVoViewCropImage::croppedRenderFollowsTheTurn()
{
    QImage picture = solid(QSize(100, 100), Qt::blue);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixelColor(x, y, Qt::red);
    VoViewCropImage holder(QRectF(0, 0, 100, 100));
    ImageSetting setting;
    setting.setImageDisplayType(ImageDisplayTypeFullfill);
    setting.setSizeOutput(QSizeF(100, 100));
    // The angle comes from the setting and is applied while rendering; getCroppedImage is handed
    // the picture unturned.
    setting.setRotateDegreeImage(90);
    holder.setImageSetting(setting);
    holder.setImageCurrent(picture);
    // A quarter turn counter-clockwise brings the top to the left.
    const QImage output = holder.getCroppedImage(picture);
    // Both samples lie well away from the colour border at x = 50, so smoothing along it cannot
    // affect them.
    QCOMPARE(output.pixelColor(20, 50), QColor(Qt::red));
    QCOMPARE(output.pixelColor(80, 50), QColor(Qt::blue));
}

void TestVoViewCropImage::holderBorderLightsUpForItself()
{
    VoViewCropImage holder(QRectF(0, 0, 100, 100));
    ImageSetting setting;
    setting.setColorImageFrame(RgbaColor(0.2, 0.4, 1.0, 0.5));
    holder.setImageSetting(setting);
    VoViewCropImage other(QRectF(0, 0, 10, 10));
    // The callback names the view that was entered. Any view other than the holder itself must
    // leave the border alone.
    holder.tavViewDragEdgeToScaleMouseEntered(&other);
    QCOMPARE(holder.layerBorderWidth(), 0.0);
    holder.tavViewDragEdgeToScaleMouseEntered(&holder);
    // While hovered, the border takes the inverse of the frame colour at full opacity: 1 - 0.2 =
    // 0.8, 1 - 0.4 = 0.6, 1 - 1.0 = 0. It is 1 wide even though the frame width is 0.
    QCOMPARE(holder.layerBorderColor(), RgbaColor(0.8, 0.6, 0.0, 1.0));
    QCOMPARE(holder.layerBorderWidth(), 1.0);
    // Leaving must restore both colour and width from the setting, including the original alpha of
    // 0.5.
    holder.tavViewDragEdgeToScaleMouseExited(&holder);
    QCOMPARE(holder.layerBorderColor(), RgbaColor(0.2, 0.4, 1.0, 0.5));
    QCOMPARE(holder.layerBorderWidth(), 0.0);
}

QTEST_MAIN(TestVoViewCropImage)
#include "tst_voviewcropimage.moc"
