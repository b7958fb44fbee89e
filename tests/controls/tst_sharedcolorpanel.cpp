/*
 * Checks who hears the shared colour panel. Opening it hands it to one target with a receiver, and
 * a colour then set in the dialog goes to that receiver alone until another target opens it, the
 * target closes or releases it or is destroyed, or the dialog is closed. The last test sends real
 * mouse events to see which event a pick is reported with. The panel is the same object
 * throughout, so cleanup hides its dialog to leave nothing open for the next test.
 */
#include "controls/SharedColorPanel.h"

#include <QColorDialog>
#include <QtTest>

#include <memory>

namespace {

// What one target heard from the panel.
struct Heard
{
    QList<RgbaColor> colors;
    QList<CurrentMouseEvent> events;

    SharedColorPanel::Receiver receiver()
    {
        // The lambda holds a pointer to this Heard, so the object must stay in place for as long
        // as the panel may call it.
        return [this](const RgbaColor &color, CurrentMouseEvent event) {
            colors.append(color);
            events.append(event);
        };
    }
};

const RgbaColor kRed(1.0, 0.0, 0.0, 1.0);
const RgbaColor kGreen(0.0, 1.0, 0.0, 1.0);
const QColor kBlue(0, 0, 255);

QWidget *colorPicker(QColorDialog *dialog)
{
    const QList<QWidget *> parts = dialog->findChildren<QWidget *>();
    for (QWidget *part : parts) {
        // The colour field's class is private to Qt and can only be found by name. Comparing the
        // end of the name still matches when Qt is built inside a namespace.
        if (QByteArray(part->metaObject()->className()).endsWith("QColorPicker"))
            return part;
    }
    return nullptr;
}

} // namespace

class TestSharedColorPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void servesOneTargetAtATime();
    void closesOnlyForTheTargetItServes_data();
    void closesOnlyForTheTargetItServes();
    void destroyedTargetIsLetGo();
    void closedByTheUserServesNoOne();
    void picksCarryTheirMouseEvent();
};

void TestSharedColorPanel::cleanup()
{
    SharedColorPanel::shared().dialog()->hide();
}

void TestSharedColorPanel::servesOneTargetAtATime()
{
    SharedColorPanel &panel = SharedColorPanel::shared();
    QObject first;
    QObject second;
    Heard heardFirst;
    Heard heardSecond;
    panel.open(&first, kRed, heardFirst.receiver());
    QVERIFY(panel.isOpen());
    QCOMPARE(panel.dialog()->currentColor(), kRed.toQColor());
    panel.open(&second, kGreen, heardSecond.receiver());
    QVERIFY(panel.serves(&second));
    QVERIFY(!panel.serves(&first));
    QCOMPARE(panel.dialog()->currentColor(), kGreen.toQColor());
    // Neither target hears the colour the panel was set to when it changed hands.
    QVERIFY(heardFirst.colors.isEmpty());
    QVERIFY(heardSecond.colors.isEmpty());

    panel.dialog()->setCurrentColor(kBlue);
    QVERIFY(heardFirst.colors.isEmpty());
    // The whole list is compared, so a pick that was reported twice would fail as well.
    QCOMPARE(heardSecond.colors, QList<RgbaColor>{RgbaColor::fromQColor(kBlue)});
    QCOMPARE(heardSecond.events, QList<CurrentMouseEvent>{CurrentMouseEvent::Other});
}

void TestSharedColorPanel::closesOnlyForTheTargetItServes_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("servesCurrent");
    // The close column picks the call: true for close, false for release. Only the current target
    // has any effect. Its close hides the panel, while its release leaves the panel open and
    // serving no one.
    QTest::newRow("current closes") << "current" << true << false << false;
    QTest::newRow("previous closes") << "previous" << true << true << true;
    QTest::newRow("stranger closes") << "stranger" << true << true << true;
    QTest::newRow("current lets go") << "current" << false << true << false;
    QTest::newRow("previous lets go") << "previous" << false << true << true;
}

void TestSharedColorPanel::closesOnlyForTheTargetItServes()
{
    QFETCH(QString, who);
    QFETCH(bool, close);
    QFETCH(bool, open);
    QFETCH(bool, servesCurrent);
    SharedColorPanel &panel = SharedColorPanel::shared();
    QObject previous;
    QObject current;
    QObject stranger;
    Heard heard;
    panel.open(&previous, kRed, Heard().receiver());
    panel.open(&current, kGreen, heard.receiver());
    // A name other than the two tested here falls through to the stranger, which never opened the
    // panel.
    const QObject *caller = who == "current" ? &current : who == "previous" ? &previous : &stranger;
    if (close)
        panel.close(caller);
    else
        panel.release(caller);
    QCOMPARE(panel.isOpen(), open);
    QCOMPARE(panel.serves(&current), servesCurrent);
    panel.dialog()->setCurrentColor(kBlue);
    // A target that is still served hears the new colour exactly once, so this proves the link
    // itself and not just the answer from serves.
    QCOMPARE(heard.colors.size(), servesCurrent ? 1 : 0);
}

void TestSharedColorPanel::destroyedTargetIsLetGo()
{
    SharedColorPanel &panel = SharedColorPanel::shared();
    QSignalSpy targets(&panel, &SharedColorPanel::targetChanged);
    auto target = std::make_unique<QObject>();
    Heard heard;
    panel.open(target.get(), kRed, heard.receiver());
    target.reset();
    QCOMPARE(panel.target(), nullptr);
    // One change comes from open and one from the destruction, and the second must carry a null
    // target. The panel itself stays open.
    QCOMPARE(targets.size(), 2);
    QCOMPARE(targets.last().first().value<QObject *>(), nullptr);
    panel.dialog()->setCurrentColor(kBlue);
    QVERIFY(heard.colors.isEmpty());
    QVERIFY(panel.isOpen());
}

void TestSharedColorPanel::closedByTheUserServesNoOne()
{
    SharedColorPanel &panel = SharedColorPanel::shared();
    QObject target;
    Heard heard;
    panel.open(&target, kRed, heard.receiver());
    // This goes to the dialog directly, past the panel's own close, so the panel has to notice by
    // itself that it was shut.
    panel.dialog()->close();
    QVERIFY(!panel.isOpen());
    QVERIFY(!panel.serves(&target));
    panel.dialog()->setCurrentColor(kBlue);
    QVERIFY(heard.colors.isEmpty());
}

// A press on the colour field picks a colour and counts as the press; the drag's picks
// are plain values; the release sends the final colour once more. A press and release
// that pick nothing report nothing.
void TestSharedColorPanel::picksCarryTheirMouseEvent()
{
    SharedColorPanel &panel = SharedColorPanel::shared();
    QObject target;
    Heard heard;
    panel.open(&target, RgbaColor(0.5, 0.5, 0.5, 1.0), heard.receiver());
    QWidget *picker = colorPicker(panel.dialog());
    QVERIFY(picker != nullptr);
    // The points used below reach (30, 30) and must fall inside the field.
    QVERIFY(picker->width() > 40 && picker->height() > 40);

    QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(picker, QPoint(20, 20));
    QTest::mouseMove(picker, QPoint(30, 30));
    QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(30, 30));
    const QList<CurrentMouseEvent> expected{CurrentMouseEvent::LeftMouseDown, CurrentMouseEvent::Other,
                                            CurrentMouseEvent::Other, CurrentMouseEvent::LeftMouseUp};
    QCOMPARE(heard.events, expected);
    // The release happens where the last move ended, so the fourth report repeats the third, at
    // index 2. The first differs from it, which shows that the drag really moved the colour.
    QCOMPARE(heard.colors.last(), heard.colors.at(2));
    QCOMPARE(heard.colors.last(), panel.color());
    QVERIFY(heard.colors.at(0) != heard.colors.at(2));

    // Assigning empties the lists but keeps the object at its address, so the receivers made from
    // it still write here.
    heard = Heard();
    panel.open(&target, std::nullopt, heard.receiver());
    // The point (1, 1) is in the dialog's corner, outside the colour field, so neither event picks
    // a colour.
    QTest::mousePress(panel.dialog(), Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseRelease(panel.dialog(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(heard.events.isEmpty());
}

QTEST_MAIN(TestSharedColorPanel)
#include "tst_sharedcolorpanel.moc"
