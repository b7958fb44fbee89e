/*
 * Sends one long session of mouse, wheel and key events to the viewport and checks the canvas
 * after each stage. The stages depend on each other: the centres noted after typing and after
 * dragging are what the later redo checks compare with. Undo is walked back to an empty canvas
 * before redo rebuilds the same object step by step.
 */
#include "canvas/HnTextEditItem.h"
#include "canvas/HnTextView.h"
#include "canvas/WqWatermarkView.h"
#include "support/SceneDriver.h"
#include "undo/HnUndoManager.h"

#include <QtTest>

#include <QTextDocument>

// A user's way through the canvas, with the input a desktop sends: a click in text mode
// adds a text object, a double click opens it for typing, a drag moves it, the wheel
// with Shift turns it, and the keys undo every step and redo them.
class TestCanvasUserPath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addTypeDragTurnUndoRedo();
};

void TestCanvasUserPath::addTypeDragTurnUndoRedo()
{
    auto *canvas = new WqWatermarkView;
    SceneDriver driver(QSize(500, 400), canvas);
    canvas->setModeOperation(WatermarkViewModeAddText);
    driver.click(driver.viewportPoint(canvas, QPointF(100, 200)));
    QCOMPARE(canvas->arrayTextContent().size(), 1);
    // This shared pointer keeps the object alive while undo has taken it off the canvas, so the
    // checks after redo look at the same object.
    const std::shared_ptr<HnTextView> text = canvas->arrayTextContent().constFirst();
    QCOMPARE(text->frame().topLeft(), QPointF(100, 200));
    QCOMPARE(canvas->modeOperation(), WatermarkViewModeMove);

    driver.click(driver.viewportPoint(text.get(), text->bounds().center()), 2);
    QCOMPARE(text->modeOperation(), TextViewModeEdit);
    QVERIFY(text->textEditor()->hasFocus());
    QTest::keyClicks(driver.viewport(), QStringLiteral("ed"));
    QCOMPARE(text->textStorage()->toPlainText(), QStringLiteral("Texted"));
    // A click on an empty place of the canvas ends the typing.
    driver.click(driver.viewportPoint(canvas, QPointF(400, 50)));
    QCOMPARE(text->modeOperation(), TextViewModeMove);
    const QPointF typedCenter = text->imageSetting().pointCenter();

    const QPointF grip = text->frame().center();
    driver.drag(canvas, grip, grip + QPointF(60, -40));
    const QPointF movedCenter = text->imageSetting().pointCenter();
    QCOMPARE(movedCenter, typedCenter + QPointF(60, -40));

    // A wheel notch is 120 units, so 240 are two notches for the 10 degrees expected.
    driver.wheel(driver.viewportPoint(canvas, movedCenter), 240, Qt::ShiftModifier);
    QCOMPARE(text->imageSetting().rotateDegreeFrame(), 10.0);

    // The newest step comes first. The two scaling steps hold the typing of "ed": once both are
    // redone, "Text" is "Texted" again.
    const QStringList steps{"Rotating 1 Objects", "Moving 1 Objects", "Scaling 1 Objects", "Scaling 1 Objects",
                            "Adding 1 Objects"};
    for (const QString &step : steps) {
        // The name is read before the key is sent, because the undo moves on to the step before
        // it.
        QCOMPARE(canvas->undoManager().getPrevNodeName(), step);
        driver.key(Qt::Key_Z, Qt::ControlModifier);
    }
    QVERIFY(!canvas->undoManager().canUndo());
    QVERIFY(canvas->arrayTextContent().isEmpty());

    driver.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(canvas->arrayTextContent().size(), 1);
    QCOMPARE(text->textStorage()->toPlainText(), QStringLiteral("Text"));
    driver.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    driver.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(text->textStorage()->toPlainText(), QStringLiteral("Texted"));
    driver.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(text->imageSetting().pointCenter(), movedCenter);
    driver.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(text->imageSetting().rotateDegreeFrame(), 10.0);
    QCOMPARE(text->frameCenterRotation(), 10.0);
    QVERIFY(!canvas->undoManager().canRedo());
}

QTEST_MAIN(TestCanvasUserPath)
#include "tst_canvasuserpath.moc"
