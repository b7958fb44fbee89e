/*
 * Checks that resignFirstResponderInWindow ends text editing in the window of the view it is
 * given, and that a null view changes nothing. Both tests wait for the window to become active
 * first, because a widget has keyboard focus only in an active window.
 */
#include "controls/FirstResponder.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

class TestFirstResponder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsTextEditingInTheViewsWindow();
    void noViewDoesNothing();
};

void TestFirstResponder::endsTextEditingInTheViewsWindow()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    auto *other = new QWidget(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("typed"));
    QSignalSpy finished(field, &QLineEdit::editingFinished);

    // A sibling is passed, not the field, so the focused widget must be found through the window
    // they share.
    resignFirstResponderInWindow(other);

    QVERIFY(!field->hasFocus());
    QCOMPARE(finished.count(), 1);
}

void TestFirstResponder::noViewDoesNothing()
{
    QWidget window;
    auto *field = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());

    resignFirstResponderInWindow(nullptr);

    QVERIFY(field->hasFocus());
}

QTEST_MAIN(TestFirstResponder)
#include "tst_firstresponder.moc"
