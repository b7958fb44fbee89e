/*
 * Checks the window that takes a number of rows and columns and tiles the selected objects of a
 * canvas with them. The first tests set the text fields and read the parsed numbers back, directly
 * or through a recording delegate that Apply notifies. The last one hands the window a real canvas
 * and counts the objects and undo steps that result.
 */
#include "app/WindowMatrixDuplicateSetting.h"
#include "app/WindowMatrixDuplicateSettingDelegate.h"
#include "canvas/HnTextView.h"
#include "canvas/WqWatermarkView.h"
#include "support/CanvasFixtures.h"
#include "undo/HnUndoManager.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

class GridRecorder : public WindowMatrixDuplicateSettingDelegate
{
public:
    void WindowMatrixDuplicateSettingDelegateApply(WindowMatrixDuplicateSetting *window) override
    {
        // Reads the numbers from the window during the call, so each entry holds what the fields
        // parsed to at that click.
        grids.append({window->rows(), window->cols()});
    }
    QList<std::pair<qint64, qint64>> grids;
};

} // namespace

class TestWindowMatrixDuplicateSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldsReadAsAStringsIntegerValueUpToTheCap_data();
    void fieldsReadAsAStringsIntegerValueUpToTheCap();
    void onlyApplyReachesTheDelegate();
    void theCapIsShown();
    void applyTilesTheSelectedObjects_data();
    void applyTilesTheSelectedObjects();
};

void TestWindowMatrixDuplicateSetting::fieldsReadAsAStringsIntegerValueUpToTheCap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("count");
    QTest::newRow("a number") << "3" << qint64(3);
    QTest::newRow("leading blank") << " 2" << qint64(2);
    QTest::newRow("leading tab") << "\t7" << qint64(7);
    QTest::newRow("digit then letter") << "3a" << qint64(3);
    // Parsing stops at the first character that does not fit, so "3a" gives 3, while a leading
    // letter leaves nothing to read and gives 0.
    QTest::newRow("letter then digit") << "a3" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("plus sign") << "+5" << qint64(5);
    // The cap works only upwards; a negative number comes through unchanged.
    QTest::newRow("negative stays for the canvas to refuse") << "-4" << qint64(-4);
    QTest::newRow("fraction cut") << "2.9" << qint64(2);
    QTest::newRow("the cap") << "100" << qint64(100);
    QTest::newRow("above the cap") << "101" << qint64(100);
    // A number too large for 64 bits ends at the cap instead of wrapping round, and the next row
    // ends at the smallest 64-bit value.
    QTest::newRow("beyond any integer") << "99999999999999999999999" << qint64(100);
    QTest::newRow("far below") << "-99999999999999999999999" << std::numeric_limits<qint64>::min();
}

void TestWindowMatrixDuplicateSetting::fieldsReadAsAStringsIntegerValueUpToTheCap()
{
    QFETCH(QString, text);
    QFETCH(qint64, count);
    WindowMatrixDuplicateSetting window;
    window.textFieldRows()->setText(text);
    // The other field holds a different number, so a getter that read the wrong field would show.
    window.textFieldCols()->setText(QStringLiteral("4"));
    QCOMPARE(window.rows(), count);
    QCOMPARE(window.cols(), qint64(4));
    window.textFieldCols()->setText(text);
    QCOMPARE(window.cols(), count);
}

void TestWindowMatrixDuplicateSetting::onlyApplyReachesTheDelegate()
{
    WindowMatrixDuplicateSetting window;
    GridRecorder recorder;
    window.setDelegateSetting(&recorder);
    window.textFieldRows()->setText(QStringLiteral(" 2"));
    window.textFieldCols()->setText(QStringLiteral("3"));
    // A change in a field must not notify the delegate; only the click further down does.
    window.controlValueChanged(window.textFieldRows());
    QVERIFY(recorder.grids.isEmpty());
    window.buttonApply()->click();
    window.textFieldCols()->setText(QStringLiteral("250"));
    window.buttonApply()->click();
    // The second click reports 250 columns as 100, while the field keeps the text as typed.
    const QList<std::pair<qint64, qint64>> expected{{2, 3}, {2, 100}};
    QCOMPARE(recorder.grids, expected);
    // The numbers typed stay for the next Apply.
    QCOMPARE(window.textFieldCols()->text(), QStringLiteral("250"));
}

void TestWindowMatrixDuplicateSetting::theCapIsShown()
{
    WindowMatrixDuplicateSetting window;
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    // Looks only for the digits of the cap in some label, so the wording around them is free to
    // change.
    const bool shown = std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->text().contains(QString::number(WqWatermarkView::kMatrixDuplicateMaximum));
    });
    QVERIFY(shown);
}

void TestWindowMatrixDuplicateSetting::applyTilesTheSelectedObjects_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("cols");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("copies");
    // Copies are rows times columns for each selected object: 2 by 3 gives 6 for one object and 12
    // for two.
    QTest::newRow("two by three") << "2" << "3" << 1 << 6;
    QTest::newRow("two by three of two objects") << "2" << "3" << 2 << 12;
    QTest::newRow("no rows") << "0" << "3" << 1 << 0;
    QTest::newRow("blank then two") << " 2" << "2" << 1 << 4;
    QTest::newRow("letter first") << "a3" << "2" << 1 << 0;
    QTest::newRow("held to the cap") << "250" << "1" << 1 << WqWatermarkView::kMatrixDuplicateMaximum;
    QTest::newRow("nothing selected") << "2" << "3" << 0 << 0;
}

void TestWindowMatrixDuplicateSetting::applyTilesTheSelectedObjects()
{
    QFETCH(QString, rows);
    QFETCH(QString, cols);
    QFETCH(int, selected);
    QFETCH(int, copies);
    WqWatermarkView canvas(QRectF(0, 0, 600, 400));
    auto text = canvas.addText(QStringLiteral("Tile"), QPointF(60, 80), ObjectTypeText);
    auto picture = CanvasFixtures::image(canvas, QPointF(300, 200), QSizeF(120, 80));
    auto unselected = CanvasFixtures::image(canvas, QPointF(500, 300), QSizeF(40, 40));
    // Clears any selection left from adding the objects, so that the loop below alone decides what
    // is selected.
    canvas.selectAll(false);
    // One selected object means the picture, two add the text. The third object is never selected
    // and must not be copied.
    const std::shared_ptr<HnTextView> candidates[] = {picture, text};
    for (int i = 0; i < selected; ++i)
        candidates[i]->setBSelected(true);
    const qsizetype steps = canvas.undoManager().arrayUndoNode().size();
    WindowMatrixDuplicateSetting window;
    window.textFieldRows()->setText(rows);
    window.textFieldCols()->setText(cols);
    window.duplicateSelectedObjects(canvas);
    // The three objects already there remain, and the copies are added to them.
    QCOMPARE(canvas.arrayTextContent().size(), 3 + copies);
    // Each selected object adds one undo step however many copies it gets: 2 by 3 of two objects
    // adds 12 objects but 2 steps. Without copies no step is added.
    QCOMPARE(canvas.undoManager().arrayUndoNode().size(), steps + (copies > 0 ? selected : 0));
}

QTEST_MAIN(TestWindowMatrixDuplicateSetting)
#include "tst_windowmatrixduplicatesetting.moc"
