#include "app/WindowMatrixDuplicateSetting.h"
#include "app/WindowMatrixDuplicateSettingDelegate.h"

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
};

void TestWindowMatrixDuplicateSetting::fieldsReadAsAStringsIntegerValueUpToTheCap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("count");
    QTest::newRow("a number") << "3" << qint64(3);
    QTest::newRow("leading blank") << " 2" << qint64(2);
    QTest::newRow("leading tab") << "\t7" << qint64(7);
    QTest::newRow("digit then letter") << "3a" << qint64(3);
    QTest::newRow("letter then digit") << "a3" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
    QTest::newRow("plus sign") << "+5" << qint64(5);
    QTest::newRow("negative stays for the canvas to refuse") << "-4" << qint64(-4);
    QTest::newRow("fraction cut") << "2.9" << qint64(2);
    QTest::newRow("the cap") << "100" << qint64(100);
    QTest::newRow("above the cap") << "101" << qint64(100);
    QTest::newRow("beyond any integer") << "99999999999999999999999" << qint64(100);
    QTest::newRow("far below") << "-99999999999999999999999" << std::numeric_limits<qint64>::min();
}

void TestWindowMatrixDuplicateSetting::fieldsReadAsAStringsIntegerValueUpToTheCap()
{
    QFETCH(QString, text);
    QFETCH(qint64, count);
    WindowMatrixDuplicateSetting window;
    window.textFieldRows()->setText(text);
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
    window.controlValueChanged(window.textFieldRows());
    QVERIFY(recorder.grids.isEmpty());
    window.buttonApply()->click();
    window.textFieldCols()->setText(QStringLiteral("250"));
    window.buttonApply()->click();
    const QList<std::pair<qint64, qint64>> expected{{2, 3}, {2, 100}};
    QCOMPARE(recorder.grids, expected);
    // The numbers typed stay for the next Apply.
    QCOMPARE(window.textFieldCols()->text(), QStringLiteral("250"));
}

void TestWindowMatrixDuplicateSetting::theCapIsShown()
{
    WindowMatrixDuplicateSetting window;
    const QList<QLabel *> labels = window.findChildren<QLabel *>();
    const bool shown = std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->text().contains(QString::number(WindowMatrixDuplicateSetting::kMaximumRowsOrColumns));
    });
    QVERIFY(shown);
}

QTEST_MAIN(TestWindowMatrixDuplicateSetting)
#include "tst_windowmatrixduplicatesetting.moc"
