/*
 * Paints a pop-up button with a red and a green title and looks for those colours to learn which
 * title is shown and where it starts. Each title has its own pure colour, so a pixel of it proves
 * that its title was drawn, and its absence everywhere proves that it was not. The table varies
 * alignment and outline, with an invalid colour standing for no outline.
 */
#include "controls/WqPopUpButton.h"
#include "support/WidgetImage.h"

#include <QtTest>

namespace {

// The leftmost column holding a pixel of the colour, -1 when there is none.
int leftmostColumnOf(const QImage &image, const QColor &color, int fromX, int toX)
{
    // Columns are the outer loop, so the first match is the leftmost one. toX itself is not
    // searched, and only an exact match counts: the blended pixels at a glyph's edge are passed
    // over.
    for (int x = fromX; x < toX; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == color)
                return x;
    return -1;
}

} // namespace

class TestWqPopUpButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsChosenTitleWithoutBezel_data();
    void showsChosenTitleWithoutBezel();
};

void TestWqPopUpButton::showsChosenTitleWithoutBezel_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QColor>("border");
    QTest::newRow("centred, outlined") << int(Qt::AlignHCenter) << QColor(Qt::white);
    QTest::newRow("left, no outline") << int(Qt::AlignLeft) << QColor();
}

void TestWqPopUpButton::showsChosenTitleWithoutBezel()
{
    QFETCH(int, alignment);
    QFETCH(QColor, border);
    WqPopUpButton popUp;
    popUp.resize(140, 20);
    popUp.addItems({QStringLiteral("ORIGIN"), QStringLiteral("PNG")});
    // The items are added before this, since the titles are set by index.
    popUp.setItemTitle(0, QStringLiteral("ORIGIN"), Qt::red, Qt::Alignment(alignment));
    popUp.setItemTitle(1, QStringLiteral("PNG"), Qt::green, Qt::Alignment(alignment));
    popUp.setBorderColor(border);

    QImage drawn = WidgetImage::render(&popUp);
    // The search for the shown title leaves out a square as wide as the button is high at the
    // right end: 140 - 20 = 120.
    const int titleEnd = popUp.width() - popUp.height();
    const int left = leftmostColumnOf(drawn, Qt::red, 0, titleEnd);
    QVERIFY(left >= 0);
    // A left title starts within the first 10 columns. A centred one has free space before it and
    // starts after column 30.
    QVERIFY(alignment == Qt::AlignLeft ? left < 10 : left > 30);
    // The title not chosen is looked for across the full width, so it may not show at the right
    // end either.
    QCOMPARE(leftmostColumnOf(drawn, Qt::green, 0, popUp.width()), -1);
    QCOMPARE(drawn.pixelColor(0, 10), border.isValid() ? border : QColor(Qt::transparent));
    // One pixel below the top edge, inside a possible outline, nothing is painted: no bezel and no
    // background.
    QCOMPARE(drawn.pixelColor(titleEnd / 2, 1), QColor(Qt::transparent));

    // Choosing the other item must swap the titles completely: green appears and no red is left
    // over.
    popUp.setCurrentIndex(1);
    drawn = WidgetImage::render(&popUp);
    QVERIFY(leftmostColumnOf(drawn, Qt::green, 0, titleEnd) >= 0);
    QCOMPARE(leftmostColumnOf(drawn, Qt::red, 0, popUp.width()), -1);
}

QTEST_MAIN(TestWqPopUpButton)
#include "tst_wqpopupbutton.moc"
