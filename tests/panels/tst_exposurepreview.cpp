/*
 * Checks the live preview of the exposure mask on the selected cells. setTargets hands over the
 * cells, showExposure starts the work, and the results arrive later through the event loop, so the
 * cases wait with QTRY_COMPARE. TestOutputTarget stands in for a cell and collects the pictures it
 * is shown. Changing a picture, the setting or the selection before the loop runs shows which
 * results must be dropped.
 */
#include "panels/ExposurePreview.h"
#include "records/ScreenScale.h"
#include "support/TestOutputTarget.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// RGB32 has no alpha of its own, so alpha in a shown picture comes from the mask.
QImage solidPicture(const QSize &size, const QColor &color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

ExposureSetting exposure(ExposureMode mode, double value)
{
    ExposureSetting setting;
    setting.setExposureMode(mode);
    setting.setExposureValue(value);
    return setting;
}

// Every pixel of a masked solid picture has the same alpha.
bool everyAlphaIs(const QImage &image, int alpha)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != alpha)
                return false;
    return true;
}

// View sizes in points for a wanted pixel size, whatever the screens' scale.
QSizeF points(double width, double height)
{
    // The preview size is counted in pixels. Dividing here makes the expected sizes hold on any
    // screen: at scale 2, 300 pixels are 150 points.
    const double scale = maxScreenBackingScaleFactor();
    return QSizeF(width / scale, height / scale);
}

// Grey 90, 120, 150: the mean is 120.
const QColor kGrey(90, 120, 150);
const QColor kWhite(255, 255, 255);

} // namespace

class TestExposurePreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void previewPixelSize_data();
    void previewPixelSize();
    void showsTheMaskOnADisplaySizedCopyLater();
    void onlyTheLatestChangeIsShown();
    void aCellGivenAnotherPictureKeepsIt();
    void aDeselectedCellIsNeverTouched();
};

void TestExposurePreview::previewPixelSize_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSizeF>("view");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("fitted view") << QSize(6000, 4000) << points(300, 200) << QSize(300, 200);
    // The larger of the two ratios wins: 300 / 6000 is 0.05 and 100 / 4000 is 0.025, so 0.05 gives
    // 300 x 200 and the view is covered in both directions.
    QTest::newRow("stretched view is covered") << QSize(6000, 4000) << points(300, 100) << QSize(300, 200);
    // 299.5 / 6000 is the larger ratio and gives 299.5 x 199.67, rounded up to 300 x 200.
    QTest::newRow("fractional view rounds up") << QSize(6000, 4000) << points(299.5, 199.5) << QSize(300, 200);
    QTest::newRow("never larger than the picture") << QSize(100, 50) << points(400, 400) << QSize(100, 50);
    // 1e300 does not fit in an int, so the cap at the picture's size must come before the
    // conversion.
    QTest::newRow("huge view") << QSize(6000, 4000) << QSizeF(1e300, 1e300) << QSize(6000, 4000);
    // An unusable view or picture gives an invalid QSize, which means there is nothing to show.
    QTest::newRow("view without size") << QSize(6000, 4000) << QSizeF(0, 0) << QSize();
    QTest::newRow("view not a number") << QSize(6000, 4000) << QSizeF(nan, 100) << QSize();
    QTest::newRow("no picture") << QSize() << points(300, 200) << QSize();
}

void TestExposurePreview::previewPixelSize()
{
    QFETCH(QSize, picture);
    QFETCH(QSizeF, view);
    QFETCH(QSize, expected);
    QCOMPARE(ExposurePreview::previewPixelSize(picture, view), expected);
}

void TestExposurePreview::showsTheMaskOnADisplaySizedCopyLater()
{
    TestOutputTarget cell(solidPicture(QSize(3000, 2000), kGrey), points(150, 100));
    // The key of a QImage changes when its pixels are modified or it is replaced, so an equal key
    // later means the original was left alone.
    const qint64 pictureKey = cell.picture.cacheKey();
    // Declared after the cell and therefore destroyed before it, so the preview does not outlive
    // the pointer it was given.
    ExposurePreview preview;
    preview.setTargets({&cell});
    preview.showExposure(exposure(ExposureModeNegative, 1.0));
    // The GUI thread only handed the picture over.
    QVERIFY(cell.shownPictures.isEmpty());
    QTRY_COMPARE(cell.shownPictures.size(), 1);
    const QImage shown = cell.shownPictures.first();
    QCOMPARE(shown.size(), QSize(150, 100));
    // Negative mode at full strength gives 255 - 120 = 135 everywhere.
    QVERIFY(everyAlphaIs(shown, 255 - 120));
    QCOMPARE(QColor(shown.pixel(75, 50)).rgb(), kGrey.rgb());
    QCOMPARE(cell.picture.cacheKey(), pictureKey);
    // Previewing must not write to the cell's record.
    QCOMPARE(cell.recordsSet, 0);
}

void TestExposurePreview::onlyTheLatestChangeIsShown()
{
    TestOutputTarget cell(solidPicture(QSize(2000, 2000), kGrey), points(100, 100));
    ExposurePreview preview;
    preview.setTargets({&cell});
    // No event loop runs between the two calls, so the first result cannot be shown before the
    // second request replaces it.
    preview.showExposure(exposure(ExposureModeNegative, 0.2));
    preview.showExposure(exposure(ExposureModePositive, 0.5));
    QTRY_COMPARE(cell.shownPictures.size(), 1);
    // 120 x 0.5 is 60; the replaced request would have given (255 - 120) x 0.2 = 27.
    QVERIFY(everyAlphaIs(cell.shownPictures.first(), 60));
}

// The result of the old picture is dropped; the next change starts from the new one.
void TestExposurePreview::aCellGivenAnotherPictureKeepsIt()
{
    TestOutputTarget changed(solidPicture(QSize(2000, 1000), kGrey), points(200, 100));
    TestOutputTarget steady(solidPicture(QSize(2000, 1000), kGrey), points(200, 100));
    ExposurePreview preview;
    preview.setTargets({&changed, &steady});
    preview.showExposure(exposure(ExposureModePositive, 1.0));
    // Swapped after the work was requested but before any result could be delivered.
    changed.picture = solidPicture(QSize(1000, 500), kWhite);
    // One cannot wait for something not to happen, so the steady cell's picture serves as the sign
    // that results have come in.
    QTRY_COMPARE(steady.shownPictures.size(), 1);
    QVERIFY(changed.shownPictures.isEmpty());

    preview.showExposure(exposure(ExposureModePositive, 1.0));
    QTRY_COMPARE(changed.shownPictures.size(), 1);
    // White gives 255, whereas a preview still based on the old grey picture would give 120.
    QVERIFY(everyAlphaIs(changed.shownPictures.first(), 255));
}

// The window may delete a cell once it has handed over a selection without it.
void TestExposurePreview::aDeselectedCellIsNeverTouched()
{
    auto leaving = std::make_unique<TestOutputTarget>(solidPicture(QSize(2000, 1000), kGrey), points(200, 100));
    TestOutputTarget staying(solidPicture(QSize(2000, 1000), kGrey), points(200, 100));
    // An invalid view size has no preview size, so this cell must be passed over without holding
    // up the others.
    TestOutputTarget withoutView(solidPicture(QSize(2000, 1000), kGrey), QSizeF());
    ExposurePreview preview;
    preview.setTargets({leaving.get(), &staying, &withoutView});
    preview.showExposure(exposure(ExposureModePositive, 1.0));
    // This must come before the deletion: the preview holds plain pointers, and a result delivered
    // to the deleted cell would use freed memory.
    preview.setTargets({&staying, &withoutView});
    leaving.reset();
    // The cell that stays selected still gets its picture, although showExposure is not called
    // again.
    QTRY_COMPARE(staying.shownPictures.size(), 1);
    QVERIFY(withoutView.shownPictures.isEmpty());
}

QTEST_MAIN(TestExposurePreview)
#include "tst_exposurepreview.moc"
