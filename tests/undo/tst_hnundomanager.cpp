/*
 * Checks the undo history with targets that log each undo and redo instead of changing anything. A
 * step is built together with its targets' records and handed to the history, whose cursor, step
 * list and names are then compared. The history starts with a base step, so a list of size one
 * means nothing was recorded and the first real step sits at index 1. Cases that read the shared
 * log clear it first. The last cases leave the history aside and check type names and a move
 * record's link to its step.
 */
#include "undo/HnUndoManager.h"
#include "undo/HnUndoNode.h"
#include "undo/HnUndoObject.h"
#include "undo/HnUndoTarget.h"
#include "undo/UndoMoveObject.h"

#include <QtTest>

#include <map>

namespace {

// Keeps one record kind per step and logs what the history asks of it.
class RecordingTarget : public HnUndoTarget
{
public:
    // The log is borrowed and has to outlive the target; here it is a member of the test class.
    explicit RecordingTarget(QStringList *log, const QString &name) : m_log(log), m_name(name) {}

    void keep(const HnUndoNode *step, UndoObjectType type) { m_records[step] = type; }
    bool keeps(const HnUndoNode *step) const { return m_records.count(step) > 0; }

    void undo(const HnUndoNode *step) override { m_log->append(m_name + QStringLiteral(" undo ") + nameOf(step)); }
    void redo(const HnUndoNode *step) override { m_log->append(m_name + QStringLiteral(" redo ") + nameOf(step)); }
    // An empty result tells a missing record apart from a record of whatever type.
    std::optional<UndoObjectType> undoObjectTypeFor(const HnUndoNode *step) const override
    {
        const auto found = m_records.find(step);
        return found == m_records.end() ? std::nullopt : std::optional<UndoObjectType>(found->second);
    }
    // Erasing an unknown step does nothing. Its entry in stepNames stays, keyed by an address that
    // is only compared.
    void forgetUndoNode(const HnUndoNode *step) override { m_records.erase(step); }

    QMap<const HnUndoNode *, QString> stepNames;

private:
    QString nameOf(const HnUndoNode *step) const { return stepNames.value(step); }

    QStringList *m_log;
    QString m_name;
    std::map<const HnUndoNode *, UndoObjectType> m_records;
};

} // namespace

class TestHnUndoManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshHistoryHasNothingToUndoOrRedo();
    void undoAndRedoWalkTheSteps();
    void recordingAfterUndoDropsTheStepsAfterTheCursor();
    void stepIsNamedAfterItsFirstObjectsRecord();
    void stepWithoutObjectsIsNotRecorded();
    void undoingEverythingStopsAtTheBaseStep();
    void typeNamesAreIndexedByValue_data();
    void typeNamesAreIndexedByValue();
    void recordNamesItsStepOnlyWhileTheStepLives();

private:
    std::shared_ptr<HnUndoNode> step(const QString &name, const QList<std::shared_ptr<RecordingTarget>> &targets,
                                     UndoObjectType type = UndoObjectTypeMoving);

    QStringList m_log;
};

// One target can serve several steps, because its records and names are keyed by the step's
// address.
std::shared_ptr<HnUndoNode> TestHnUndoManager::step(const QString &name,
                                                    const QList<std::shared_ptr<RecordingTarget>> &targets,
                                                    UndoObjectType type)
{
    auto node = std::make_shared<HnUndoNode>();
    for (const auto &target : targets) {
        target->keep(node.get(), type);
        target->stepNames.insert(node.get(), name);
        node->addUndoObject(target);
    }
    return node;
}

void TestHnUndoManager::freshHistoryHasNothingToUndoOrRedo()
{
    HnUndoManager history;
    QVERIFY(!history.canUndo());
    QVERIFY(!history.canRedo());
    QCOMPARE(history.getNextNodeName(), QStringLiteral(""));
    // The leading space belongs to the expected text: an empty type name, a space, then the count
    // of 0.
    QCOMPARE(history.getPrevNodeName(), QStringLiteral(" 0 Objects"));
    QCOMPARE(history.arrayUndoNode().size(), 1);
    QCOMPARE(history.nodeCurrent()->undoNodeType(), UndoNodeTypeBase);
}

void TestHnUndoManager::undoAndRedoWalkTheSteps()
{
    m_log.clear();
    HnUndoManager history;
    auto target = std::make_shared<RecordingTarget>(&m_log, QStringLiteral("t"));
    const auto a = step(QStringLiteral("A"), {target});
    const auto b = step(QStringLiteral("B"), {target});
    history.addUndoNode(a);
    history.addUndoNode(b);
    QVERIFY(history.canUndo());
    QVERIFY(!history.canRedo());
    history.undo();
    QCOMPARE(history.nodeCurrent(), a);
    history.redo();
    QCOMPARE(history.nodeCurrent(), b);
    // The cursor is already on the newest step, so this redo must leave the log at two entries.
    history.redo();
    QCOMPARE(m_log, (QStringList{QStringLiteral("t undo B"), QStringLiteral("t redo B")}));
}

void TestHnUndoManager::recordingAfterUndoDropsTheStepsAfterTheCursor()
{
    m_log.clear();
    HnUndoManager history;
    auto target = std::make_shared<RecordingTarget>(&m_log, QStringLiteral("t"));
    const auto a = step(QStringLiteral("A"), {target});
    const auto b = step(QStringLiteral("B"), {target});
    const auto c = step(QStringLiteral("C"), {target});
    history.addUndoNode(a);
    history.addUndoNode(b);
    history.undo();
    history.addUndoNode(c);
    // Base, A and C remain: B went when C was recorded with the cursor on A.
    QCOMPARE(history.arrayUndoNode().size(), 3);
    QCOMPARE(history.arrayUndoNode().at(1), a);
    QCOMPARE(history.arrayUndoNode().at(2), c);
    QCOMPARE(history.nodeCurrent(), c);
    QVERIFY(!history.canRedo());
    // The target loses a record only through forgetUndoNode, so this shows that the history told
    // it about the dropped step.
    QVERIFY(!target->keeps(b.get()));
    // Removes the entry of the earlier undo, so an empty log proves that the redo reached no
    // target.
    m_log.clear();
    history.redo();
    QVERIFY(m_log.isEmpty());
}

void TestHnUndoManager::stepIsNamedAfterItsFirstObjectsRecord()
{
    m_log.clear();
    HnUndoManager history;
    QList<std::shared_ptr<RecordingTarget>> targets;
    for (int i = 0; i < 3; ++i)
        targets.append(std::make_shared<RecordingTarget>(&m_log, QString::number(i)));
    history.addUndoNode(step(QStringLiteral("move"), targets, UndoObjectTypeMoving));
    QCOMPARE(history.nodeCurrent()->undoNodeName(), QStringLiteral("Moving"));
    // The type text comes from the records and the 3 from the number of targets; the step's own
    // name, move, shows up only in the log.
    QCOMPARE(history.getPrevNodeName(), QStringLiteral("Moving 3 Objects"));
    history.undo();
    QCOMPARE(history.getNextNodeName(), QStringLiteral("Moving 3 Objects"));
    // Targets are undone in the order they were added, not in reverse.
    QCOMPARE(m_log, (QStringList{QStringLiteral("0 undo move"), QStringLiteral("1 undo move"),
                                 QStringLiteral("2 undo move")}));
}

void TestHnUndoManager::stepWithoutObjectsIsNotRecorded()
{
    HnUndoManager history;
    history.addUndoNode(std::make_shared<HnUndoNode>());
    QCOMPARE(history.arrayUndoNode().size(), 1);
    QVERIFY(!history.canUndo());
}

void TestHnUndoManager::undoingEverythingStopsAtTheBaseStep()
{
    m_log.clear();
    HnUndoManager history;
    auto target = std::make_shared<RecordingTarget>(&m_log, QStringLiteral("t"));
    history.addUndoNode(step(QStringLiteral("A"), {target}, UndoObjectTypeAdding));
    history.addUndoNode(step(QStringLiteral("B"), {target}, UndoObjectTypeRemoving));
    history.undo();
    history.undo();
    // The third undo finds the cursor on the base step and must do nothing, which keeps the log at
    // two entries.
    history.undo();
    QCOMPARE(history.nodeCurrent(), history.arrayUndoNode().constFirst());
    QCOMPARE(m_log.size(), 2);
    QCOMPARE(history.getPrevNodeName(), QStringLiteral(" 0 Objects"));
    // The next step is now A, the first one recorded, not B, which was undone first.
    QCOMPARE(history.getNextNodeName(), QStringLiteral("Adding 1 Objects"));
}

void TestHnUndoManager::typeNamesAreIndexedByValue_data()
{
    QTest::addColumn<quint64>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("undefined") << quint64(0) << QStringLiteral("Undefined");
    QTest::newRow("selecting") << quint64(6) << QStringLiteral("Selecting");
    QTest::newRow("changing props") << quint64(7) << QStringLiteral("Changing Props");
    // The last name belongs to 7, so 8 tests the bound and expects a null string.
    QTest::newRow("past the list") << quint64(8) << QString();
}

void TestHnUndoManager::typeNamesAreIndexedByValue()
{
    QFETCH(quint64, type);
    QFETCH(QString, name);
    QCOMPARE(HnUndoObject::getUndoObjectTypeNameByType(type), name);
    // A null and an empty QString compare equal, so the line above cannot tell them apart.
    QCOMPARE(HnUndoObject::getUndoObjectTypeNameByType(type).isNull(), name.isNull());
}

void TestHnUndoManager::recordNamesItsStepOnlyWhileTheStepLives()
{
    UndoMoveObject record;
    QCOMPARE(record.undoOperationType(), UndoObjectTypeMoving);
    auto node = std::make_shared<HnUndoNode>();
    record.setUndoNodeOwned(node);
    QVERIFY(record.belongsTo(node.get()));
    // The address is kept for comparison only and must not be dereferenced after the reset.
    const HnUndoNode *gone = node.get();
    // This drops the test's only reference; if the record shared ownership, the step would live on
    // and the checks below would fail.
    node.reset();
    QVERIFY(!record.belongsTo(gone));
    QCOMPARE(record.undoNodeOwned(), nullptr);
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestHnUndoManager)
#include "tst_hnundomanager.moc"
