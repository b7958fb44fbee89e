/*
 * Types, pastes and commits text in fields that PanelFieldInput is attached to, then checks which
 * characters survive, where the cursor ends and which signals come out. The filter and cursor
 * tests work on a lone field that is never shown, since QTest hands keys straight to the widget.
 * The commit and locale tests use a FieldWindow and call activate() first, because a field is left
 * through a real loss of focus. The locale test also changes process-wide settings, and sets them
 * again before it compares.
 */
#include "controls/WqTextFieldRoundCorner.h"
#include "panels/FieldNumber.h"
#include "panels/PanelFieldInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <clocale>

namespace {

// Two fields in an active window: the first is edited, the second takes the focus away.
class FieldWindow : public QWidget
{
public:
    // Both fields start without a parent. Adding them to the layout makes the window their parent,
    // so they are destroyed with it.
    FieldWindow() : field(new WqTextFieldRoundCorner), other(new WqTextFieldRoundCorner)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(other);
    }
    // Returns false if the window does not become active or the first field does not get the focus
    // in time. Qt delivers focus changes within the active window, so without this step moving to
    // the other field would send no focus-out event to the first.
    bool activate()
    {
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            return false;
        field->setFocus();
        return QTest::qWaitFor([this] { return field->hasFocus(); });
    }
    WqTextFieldRoundCorner *field;
    WqTextFieldRoundCorner *other;
};

} // namespace

class TestPanelFieldInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filterKeepsAllowedCharacters_data();
    void filterKeepsAllowedCharacters();
    void cursorStaysAfterTheCharacterItFollowed();
    void commitFollowsTheFieldsRule_data();
    void commitFollowsTheFieldsRule();
    void commaLocaleStillReadsAndWritesPoints();
};

void TestPanelFieldInput::filterKeepsAllowedCharacters_data()
{
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("rounding: digits") << "0123456789" << "1a2.3" << "123";
    QTest::newRow("rotation: digits and minus") << "0123456789-" << "-4.5" << "-45";
    // The filter judges single characters and not whether the result is a number, so both points
    // stay.
    QTest::newRow("frame width keeps two points") << "0123456789." << "12..5" << "12..5";
    QTest::newRow("origin: minus anywhere") << "0123456789.-" << "-12.5x" << "-12.5";
    QTest::newRow("width: no minus") << "0123456789." << "-12.5x" << "12.5";
    QTest::newRow("scale: digits only") << "0123456789" << "-12.5x" << "125";
    // A comma is removed, not turned into a point, so the value read from the field becomes ten
    // times larger.
    QTest::newRow("comma dropped") << "0123456789." << "12,5" << "125";
}

void TestPanelFieldInput::filterKeepsAllowedCharacters()
{
    QFETCH(QString, allowed);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    WqTextFieldRoundCorner field;
    PanelFieldInput::attachFiltered(&field, allowed);
    // Keys arrive one by one, so the filter sees a short text after each, while the paste below
    // brings the whole string in one change.
    QTest::keyClicks(&field, typed);
    QCOMPARE(field.text(), kept);

    // A paste goes through the same filter.
    field.clear();
    QGuiApplication::clipboard()->setText(typed);
    field.paste();
    QCOMPARE(field.text(), kept);
}

void TestPanelFieldInput::cursorStaysAfterTheCharacterItFollowed()
{
    WqTextFieldRoundCorner field;
    PanelFieldInput::attachFiltered(&field, QStringLiteral("0123456789"));
    field.setText(QStringLiteral("1234"));
    field.setCursorPosition(2);
    // The letter lands at position 3 and is filtered out again, so the cursor must return to 2 and
    // not jump to the end.
    QTest::keyClick(&field, Qt::Key_A);
    QCOMPARE(field.text(), QStringLiteral("1234"));
    QCOMPARE(field.cursorPosition(), 2);

    // The raw text would be 12x5y34 with the cursor at 5. Two of the three inserted characters go,
    // so the cursor ends at 2 + 1 = 3, right after the 5.
    field.insert(QStringLiteral("x5y"));
    QCOMPARE(field.text(), QStringLiteral("12534"));
    QCOMPARE(field.cursorPosition(), 3);
}

void TestPanelFieldInput::commitFollowsTheFieldsRule_data()
{
    using Commit = PanelFieldInput::Commit;
    QTest::addColumn<int>("commit");
    // "t" types a digit, "r" presses Return, "x" moves the focus to the other field.
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("commits");
    QTest::addColumn<int>("begins");
    QTest::newRow("Return applies") << int(Commit::OnReturn) << "ttr" << 1 << 1;
    QTest::newRow("leaving drops") << int(Commit::OnReturn) << "ttx" << 0 << 1;
    // Return commits even when nothing was typed, but editing counts as begun only with a change,
    // hence one commit and no begin.
    QTest::newRow("Return on an untouched field") << int(Commit::OnReturn) << "r" << 1 << 0;
    QTest::newRow("each Return begins anew") << int(Commit::OnReturn) << "trtr" << 2 << 2;
    QTest::newRow("leaving after Return") << int(Commit::OnReturn) << "trx" << 1 << 1;
    // Two digits give two commits and Return adds a third, while the editing began just once.
    QTest::newRow("every change") << int(Commit::OnReturnAndEveryChange) << "ttr" << 3 << 1;
    QTest::newRow("every change, then leaving") << int(Commit::OnReturnAndEveryChange) << "ttx" << 2 << 1;
    QTest::newRow("any end: leaving") << int(Commit::OnAnyEnd) << "ttx" << 1 << 1;
    // Return must not be counted a second time as the end of the same edit.
    QTest::newRow("any end: Return once") << int(Commit::OnAnyEnd) << "ttr" << 1 << 1;
}

void TestPanelFieldInput::commitFollowsTheFieldsRule()
{
    QFETCH(int, commit);
    QFETCH(QString, actions);
    QFETCH(int, commits);
    QFETCH(int, begins);
    FieldWindow window;
    PanelFieldInput *input =
        PanelFieldInput::attachFiltered(window.field, QStringLiteral("0123456789"), PanelFieldInput::Commit(commit));
    QVERIFY(window.activate());
    // The spies start after activation, so signals from showing and focusing the window are not
    // counted.
    QSignalSpy committed(input, &PanelFieldInput::committed);
    QSignalSpy began(input, &PanelFieldInput::editingBegan);

    for (const QChar action : actions) {
        if (action == QLatin1Char('t'))
            QTest::keyClick(window.field, Qt::Key_7);
        else if (action == QLatin1Char('r'))
            QTest::keyClick(window.field, Qt::Key_Return);
        else
            window.other->setFocus();
    }
    QCOMPARE(committed.count(), commits);
    QCOMPARE(began.count(), begins);
    // Leaving without a commit does not restore the old text: the typed digits stay in the field
    // under every rule tested here.
    QCOMPARE(window.field->text(), QString(actions.count(QLatin1Char('t')), QLatin1Char('7')));
}

// A German desktop: Qt's default locale and, where installed, the C library's.
void TestPanelFieldInput::commaLocaleStillReadsAndWritesPoints()
{
    // The QByteArray takes a copy, because the next setlocale call may overwrite the string this
    // pointer refers to.
    const QByteArray previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FieldWindow window;
    PanelFieldInput *input = PanelFieldInput::attachFiltered(window.field, QStringLiteral("0123456789."));
    QVERIFY(window.activate());
    double applied = 0.0;
    connect(input, &PanelFieldInput::committed, this,
            [&] { applied = FieldNumber::leadingDouble(window.field->text()); });

    QTest::keyClicks(window.field, QStringLiteral("12.5"));
    QTest::keyClick(window.field, Qt::Key_Return);
    window.other->setText(FieldNumber::text(applied, 1));

    // Set the locales again before comparing, because a failing QCOMPARE returns from the function
    // at once and would leave the comma locale to later code.
    std::setlocale(LC_ALL, previous.constData());
    QLocale::setDefault(QLocale::c());
    QCOMPARE(applied, 12.5);
    QCOMPARE(window.other->text(), QStringLiteral("12.5"));
}

QTEST_MAIN(TestPanelFieldInput)
#include "tst_panelfieldinput.moc"
