/*
 * Checks text measuring: the search for a font size that reaches a target height, the font made
 * for a given size, and the height of wrapped text. Expected heights are not written down as
 * numbers but measured with the same pinned font family at run time. The search has two results,
 * the returned number and the rectangle it fills in, and the tests follow both through the normal
 * case and the ways to end early.
 */
#include "records/TextMeasure.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class TestTextMeasure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nonPositiveTargetMeasuresNothing_data();
    void nonPositiveTargetMeasuresNothing();
    void emptyTextEndsAtOnce();
    void unreachableTargetStopsAtLargestSize();
    void searchReturnsOneMoreThanFirstFittingSize_data();
    void searchReturnsOneMoreThanFirstFittingSize();
    void sizeRoundsToAWholePixelEm_data();
    void sizeRoundsToAWholePixelEm();
    void heightGrowsWithWrappedLines();
    void emptyTextHasOneLine();

private:
    static QString family() { return TestEnvironment::pinnedFontFamily(); }
    // Used for targets as well as for expected results, so the tests depend on how heights relate
    // and not on the metrics of one font.
    static double lineHeight(int size) { return textLineBoundingRect(QStringLiteral("Wm"), fontWithPointSize(family(), size)).height(); }
};

void TestTextMeasure::nonPositiveTargetMeasuresNothing_data()
{
    QTest::addColumn<double>("target");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -12.5;
}

void TestTextMeasure::nonPositiveTargetMeasuresNothing()
{
    QFETCH(double, target);
    const QRectF untouched(1, 2, 3, 4);
    // Starts with recognisable numbers, since an empty rectangle could not show whether the search
    // wrote to it.
    QRectF rect = untouched;
    QCOMPARE(fontSizeFittingHeight(family(), QStringLiteral("Wm"), &rect, target), 1.0);
    QCOMPARE(rect, untouched);
}

void TestTextMeasure::emptyTextEndsAtOnce()
{
    QRectF rect(1, 2, 3, 4);
    QCOMPARE(fontSizeFittingHeight(family(), QString(), &rect, 40.0), 1.0);
    // Unlike with a target of zero or less, the rectangle is overwritten here, with an empty one,
    // although the return value is 1 in both cases.
    QCOMPARE(rect, QRectF());
}

void TestTextMeasure::unreachableTargetStopsAtLargestSize()
{
    QRectF rect;
    // No size reaches this height, so the search ends at its upper bound. It still returns one
    // more than the last size tried, and the rectangle belongs to that last size.
    QCOMPARE(fontSizeFittingHeight(family(), QStringLiteral("W"), &rect, 1.0e12),
             double(kLargestFittingFontSize + 1));
    QCOMPARE(rect.height(), lineHeight(kLargestFittingFontSize));
}

void TestTextMeasure::searchReturnsOneMoreThanFirstFittingSize_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("fittingSize");
    QTest::newRow("exactly size 40") << lineHeight(40) << 40;
    // Just over the height of size 39, so 39 no longer fits and 40 is the first that does. With
    // the row above, this shows that reaching the target exactly is enough.
    QTest::newRow("just above size 39") << lineHeight(39) + 0.001 << 40;
    QTest::newRow("tiny") << 0.001 << 1;
    QTest::newRow("size 12") << lineHeight(12) << 12;
}

void TestTextMeasure::searchReturnsOneMoreThanFirstFittingSize()
{
    QFETCH(double, target);
    QFETCH(int, fittingSize);
    QRectF rect;
    // The return value is one past the size that was measured: for a target met first by size 40
    // it is 41, while the rectangle is that of 40.
    QCOMPARE(fontSizeFittingHeight(family(), QStringLiteral("Wm"), &rect, target), fittingSize + 1.0);
    QCOMPARE(rect.height(), lineHeight(fittingSize));
    QVERIFY(rect.height() >= target);
    QVERIFY(rect.width() > 0.0);
}

void TestTextMeasure::sizeRoundsToAWholePixelEm_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("pixels");
    QTest::newRow("whole") << 12.0 << 12;
    QTest::newRow("fraction below a half") << 12.4 << 12;
    QTest::newRow("fraction above a half") << 12.6 << 13;
    // Rounding 0.2 would give 0, which is no valid pixel size, so 1 is the lower bound;
    // not-a-number ends there too.
    QTest::newRow("below one") << 0.2 << 1;
    QTest::newRow("not a number") << std::nan("") << 1;
}

// Qt draws whole pixel sizes; the real size stays with whoever keeps the text.
void TestTextMeasure::sizeRoundsToAWholePixelEm()
{
    QFETCH(double, size);
    QFETCH(int, pixels);
    const QFont font = fontWithPointSize(family(), size);
    QCOMPARE(font.pixelSize(), pixels);
    // QFont holds the size asked for, QFontInfo the size of the font really found, so this catches
    // a font that cannot be had at that size.
    QCOMPARE(QFontInfo(font).pixelSize(), pixels);
}

void TestTextMeasure::heightGrowsWithWrappedLines()
{
    const QFont font = fontWithPointSize(family(), 20);
    const QString text = QStringLiteral("one two three four five six seven eight");
    // Wide enough that nothing wraps, which gives the height of a single line as the unit for the
    // checks below.
    const float oneLine = textHeightForWidth(text, font, 100000.0f);
    const float wrapped = textHeightForWidth(text, font, 80.0f);
    QVERIFY(oneLine > 0.0f);
    QVERIFY(wrapped >= 3.0f * oneLine);
    // A line break in the text counts even without wrapping, and two lines are exactly twice as
    // high, with no extra space between them.
    QCOMPARE(textHeightForWidth(QStringLiteral("one\ntwo"), font, 100000.0f), 2.0f * oneLine);
}

void TestTextMeasure::emptyTextHasOneLine()
{
    const QFont font = fontWithPointSize(family(), 20);
    QCOMPARE(textHeightForWidth(QString(), font, 100.0f), textHeightForWidth(QStringLiteral("x"), font, 100.0f));
}

// Fonts need a GUI application, so the variant without one would not do here.
QTEST_MAIN(TestTextMeasure)
#include "tst_textmeasure.moc"
