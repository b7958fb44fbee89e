/*
 * Shows the two text field widgets or paints them into an image, then checks single pixels, button
 * frames and button texts. Qt Test runs initTestCase first, so the application globals are set up
 * before a table is built or a field is made. After that, a method ending in _data fills a table,
 * and the method with the same name without that ending runs once per row and reads its values
 * through QFETCH. Column names and types must therefore agree between the two.
 */
#include "controls/WidgetFrame.h"
#include "controls/WqTextFieldRoundCorner.h"
#include "controls/WqTextFieldWithPlusMinus.h"
#include "records/AppGlobals.h"
#include "support/WidgetImage.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class TestTextFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void squareBorderTwoPointsWide_data();
    void squareBorderTwoPointsWide();
    void focusRingWhileEdited();
    void plusMinusButtonsSitAtTheEnds_data();
    void plusMinusButtonsSitAtTheEnds();
};

void TestTextFields::initTestCase()
{
    initAppGlobals();
}

void TestTextFields::squareBorderTwoPointsWide_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("bordered");
    QTest::addColumn<QColor>("border");
    QTest::newRow("enabled") << true << true << colorWhite().toQColor();
    QTest::newRow("disabled") << false << true << colorLightGray().toQColor();
    // Without a border, the eight edge points are expected to be as clear as the inside.
    QTest::newRow("not bordered") << true << false << QColor(Qt::transparent);
}

void TestTextFields::squareBorderTwoPointsWide()
{
    QFETCH(bool, enabled);
    QFETCH(bool, bordered);
    QFETCH(QColor, border);
    WqTextFieldRoundCorner field;
    QPalette palette = field.palette();
    // The clear base colour lets the test tell border from inside: with an opaque base, the third
    // pixel in from an edge could not be checked for transparency.
    palette.setColor(QPalette::Base, Qt::transparent);
    field.setPalette(palette);
    field.resize(75, 17);
    field.setEnabled(enabled);
    field.setBordered(bordered);

    const QImage drawn = WidgetImage::render(&field);
    const int midY = field.height() / 2;
    // The field is 75 by 17, so its last column is 74, its last row is 16, and midY is 17 / 2 = 8.
    // The points are the outer two pixels in the middle of each side.
    for (const QPoint &p : {QPoint(0, midY), QPoint(1, midY), QPoint(74, midY), QPoint(73, midY), QPoint(37, 0),
                            QPoint(37, 1), QPoint(37, 16), QPoint(37, 15)})
        QCOMPARE(drawn.pixelColor(p), border);
    // The third pixel from the left, and below from the top, is already clear, so the border is
    // two pixels wide and no more.
    QCOMPARE(drawn.pixelColor(2, midY), QColor(Qt::transparent));
    QCOMPARE(drawn.pixelColor(37, 2), QColor(Qt::transparent));
}

void TestTextFields::focusRingWhileEdited()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new WqTextFieldRoundCorner;
    // The second field is there to take the focus away from the first later on.
    auto *other = new WqTextFieldRoundCorner;
    layout->addWidget(field);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    // Keyboard focus reaches a widget only in the active window, so without this wait the check
    // for editing could time out.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_VERIFY(field->isBeingEdited());
    const QColor ring = field->palette().color(QPalette::Highlight);
    QCOMPARE(WidgetImage::render(field).pixelColor(0, field->height() / 2), ring);

    other->setFocus();
    QTRY_VERIFY(!field->isBeingEdited());
    QCOMPARE(WidgetImage::render(field).pixelColor(0, field->height() / 2), colorWhite().toQColor());
}

void TestTextFields::plusMinusButtonsSitAtTheEnds_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("minus");
    QTest::addColumn<QRectF>("plus");
    // The buttons are squares two points in from the edges: 24 - 2 - 2 = 20 for the side, and 100
    // - 2 - 20 = 78 for the left of the plus. The next row gives 26 and 150 - 2 - 26 = 122 the
    // same way.
    QTest::newRow("100 x 24") << QSize(100, 24) << QRectF(2, 2, 20, 20) << QRectF(78, 2, 20, 20);
    QTest::newRow("resized to 150 x 30") << QSize(150, 30) << QRectF(2, 2, 26, 26) << QRectF(122, 2, 26, 26);
}

void TestTextFields::plusMinusButtonsSitAtTheEnds()
{
    QFETCH(QSize, size);
    QFETCH(QRectF, minus);
    QFETCH(QRectF, plus);
    QWidget holder;
    holder.resize(200, 40);
    auto *field = new WqTextFieldWithPlusMinus(&holder);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    // Sizing twice makes the 150 x 30 row check that the buttons move on a later resize, not just
    // on the first one.
    field->resize(100, 24);
    field->resize(size);
    QCOMPARE(WidgetFrame::frame(field->btnMinus()), minus);
    QCOMPARE(WidgetFrame::frame(field->btnPlus()), plus);
    QCOMPARE(field->btnPlus()->text(), QStringLiteral("+"));
    QCOMPARE(field->btnMinus()->text(), QStringLiteral("-"));

    // White faces right into each button's corners.
    const QImage drawn = WidgetImage::render(field);
    for (const QPushButton *button : {field->btnMinus(), field->btnPlus()}) {
        const QRect face = button->geometry();
        // QRect's bottomRight is the last pixel inside the rectangle, so one step inwards from
        // either corner still lies on the face.
        QCOMPARE(drawn.pixelColor(face.topLeft() + QPoint(1, 1)), QColor(Qt::white));
        QCOMPARE(drawn.pixelColor(face.bottomRight() - QPoint(1, 1)), QColor(Qt::white));
    }
}

QTEST_MAIN(TestTextFields)
#include "tst_textfields.moc"
