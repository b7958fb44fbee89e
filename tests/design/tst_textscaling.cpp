/*
 * Checks how TextScaling enlarges and shrinks text, in two ways: attributedStringWithScale returns
 * a scaled RichText, and scaleFontSize changes the font sizes of a document in place, over a range
 * if one is given. twoRuns builds the sample "Watermark" with a size for each half, and sizes
 * reads the result back run by run. The tests cover exact factors, cut ranges, bounds, factors
 * that are no usable number, and drift over repeated scaling.
 */
#include "design/RichText.h"
#include "design/RichTextDocument.h"
#include "design/TextScaling.h"
#include "platform/ParagraphMetrics.h"
#include "platform/TextFontSize.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

class TestTextScaling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaleOfOneGivesTheTextAsItIs();
    void fontsAndParagraphMetricsScaleOnce();
    void paragraphWithoutMetricsStaysWithout();
    void scaleFontSizeActsOnTheRange_data();
    void scaleFontSizeActsOnTheRange();
    void sizesStayWithinBounds_data();
    void sizesStayWithinBounds();
    void alternatingRescalesLeaveSizesAsTheyWere();
    void runWithoutSizeKeepsNone();

private:
    static std::unique_ptr<QTextDocument> twoRuns(double first, double second);
    static QList<double> sizes(const QTextDocument &document);
};

// "Water" takes positions 0 to 5 and "mark" 5 to 9, which the range rows rely on. If both sizes
// are equal the formats match and the text reads back as a single run.
std::unique_ptr<QTextDocument> TestTextScaling::twoRuns(double first, double second)
{
    auto document = std::make_unique<QTextDocument>();
    RichTextDocument::prepare(*document);
    QTextCursor cursor(document.get());
    QTextCharFormat format;
    format.setFontFamilies({TestEnvironment::pinnedFontFamily()});
    TextFontSize::set(format, first);
    cursor.insertText(QStringLiteral("Water"), format);
    TextFontSize::set(format, second);
    cursor.insertText(QStringLiteral("mark"), format);
    return document;
}

// Gives one size for each run of the first paragraph, in text order. The list grows when scaling a
// range splits a run, so comparing lists also checks where the cuts fall.
QList<double> TestTextScaling::sizes(const QTextDocument &document)
{
    QList<double> found;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it)
        found.append(TextFontSize::of(it.fragment().charFormat()));
    return found;
}

void TestTextScaling::scaleOfOneGivesTheTextAsItIs()
{
    const RichText text = RichText::fromDocument(*twoRuns(12.0, 30.0));
    QCOMPARE(TextScaling::attributedStringWithScale(text, 1.0), text);
    // An empty text has no run to scale and must pass through a factor other than 1 without
    // gaining characters.
    const RichText empty;
    QCOMPARE(TextScaling::attributedStringWithScale(empty, 2.0).plainText(), QString());
}

void TestTextScaling::fontsAndParagraphMetricsScaleOnce()
{
    auto document = twoRuns(12.0, 30.0);
    QTextCursor cursor(document.get());
    QTextBlockFormat block;
    block.setBottomMargin(10.0);
    block.setLeftMargin(4.0);
    block.setTextIndent(3.0);
    // A negative indent has to keep its sign: -8 becomes -12.
    block.setProperty(ParagraphMetrics::TailIndent, -8.0);
    block.setProperty(ParagraphMetrics::MinimumLineHeight, 14.0);
    cursor.setBlockFormat(block);
    // The factor 1.5 shows up double scaling: a bottom margin of 10 must become 15, whereas a
    // second pass would make it 22.5.
    const RichText scaled = TextScaling::attributedStringWithScale(RichText::fromDocument(*document), 1.5);
    QTextDocument result;
    RichTextDocument::prepare(result);
    scaled.writeTo(result);
    QCOMPARE(sizes(result), (QList<double>{18.0, 45.0}));
    const QTextBlockFormat metrics = result.begin().blockFormat();
    QCOMPARE(metrics.bottomMargin(), 15.0);
    // Only the sum is fixed here, (4 + 3) * 1.5 = 10.5, not how it is shared between margin and
    // indent.
    QCOMPARE(metrics.leftMargin() + metrics.textIndent(), 10.5);
    QCOMPARE(metrics.doubleProperty(ParagraphMetrics::TailIndent), -12.0);
    QCOMPARE(metrics.doubleProperty(ParagraphMetrics::MinimumLineHeight), 21.0);
    QCOMPARE(result.toPlainText(), QStringLiteral("Watermark"));
}

void TestTextScaling::paragraphWithoutMetricsStaysWithout()
{
    const RichText text = RichText::fromDocument(*twoRuns(12.0, 12.0));
    const RichText scaled = TextScaling::attributedStringWithScale(text, 2.0);
    // Block formats compare by the properties they hold, so even a metric written back as 0 would
    // make the two differ.
    QCOMPARE(scaled.paragraphs().constFirst().blockFormat, text.paragraphs().constFirst().blockFormat);
}

void TestTextScaling::scaleFontSizeActsOnTheRange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<double>>("expected");
    // An end of -1 stands for the end of the text.
    QTest::newRow("whole text") << 0 << -1 << QList<double>{24.0, 60.0};
    QTest::newRow("second run") << 5 << 9 << QList<double>{12.0, 60.0};
    // The range cuts both words: "Wat" stays at 12, "er" goes to 24, "ma" to 60 and "rk" stays at
    // 30, so two runs become four.
    QTest::newRow("across the runs") << 3 << 7 << QList<double>{12.0, 24.0, 60.0, 30.0};
}

void TestTextScaling::scaleFontSizeActsOnTheRange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<double>, expected);
    auto document = twoRuns(12.0, 30.0);
    TextScaling::scaleFontSize(*document, 2.0, from, to);
    QCOMPARE(sizes(*document), expected);
}

void TestTextScaling::sizesStayWithinBounds_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("size");
    QTest::newRow("zero") << 0.0 << TextFontSize::kMinimum;
    QTest::newRow("negative") << -3.0 << TextFontSize::kMinimum;
    // 12 * 1e12 is huge but finite, so it is held at the maximum. The NaN and infinite factors
    // below are ignored instead, and the size stays 12.
    QTest::newRow("huge") << 1e12 << TextFontSize::kMaximum;
    QTest::newRow("not a number") << std::nan("") << 12.0;
    QTest::newRow("infinite") << HUGE_VAL << 12.0;
}

void TestTextScaling::sizesStayWithinBounds()
{
    QFETCH(double, factor);
    QFETCH(double, size);
    auto document = twoRuns(12.0, 12.0);
    TextScaling::scaleFontSize(*document, factor);
    QCOMPARE(sizes(*document).constFirst(), size);
}

// A layout rescales the design at every size change and the export at every image size,
// so a size must come back exactly when the scales cancel.
void TestTextScaling::alternatingRescalesLeaveSizesAsTheyWere()
{
    auto document = twoRuns(20.0, 13.7);
    // 0.32 * 3.125 is 1, so each pair of passes cancels, and the even count ends on a completed
    // pair. 13.7 goes to 4.384 and back; rounding to quarter points on the way would give 4.5 and
    // then 14.0625.
    for (int i = 0; i < 20; ++i)
        TextScaling::scaleFontSize(*document, i % 2 == 0 ? 0.32 : 3.125);
    const QList<double> after = sizes(*document);
    // The tolerance covers only floating-point error gathered over twenty multiplications.
    QVERIFY(std::abs(after.at(0) - 20.0) < 1e-9);
    QVERIFY(std::abs(after.at(1) - 13.7) < 1e-9);
}

void TestTextScaling::runWithoutSizeKeepsNone()
{
    QTextDocument document;
    RichTextDocument::prepare(document);
    QTextCursor(&document).insertText(QStringLiteral("plain"));
    TextScaling::scaleFontSize(document, 2.0);
    // A size of 0 means that the run has none. Scaling must not give it one, not even the minimum.
    QCOMPARE(TextFontSize::of(document.begin().begin().fragment().charFormat()), 0.0);
}

QTEST_MAIN(TestTextScaling)
#include "tst_textscaling.moc"
