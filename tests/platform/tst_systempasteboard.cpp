/*
 * Checks that a list of strings survives a trip through the system clipboard and that plain text
 * from elsewhere stays readable. Two tests write through a SystemPasteboard and use the real
 * clipboard, so running them overwrites whatever it held. The third hands a locally built
 * QMimeData to the static stringsOf(), which lets it try malformed lists without touching the
 * clipboard.
 */
#include "platform/SystemPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

#include <memory>

class TestSystemPasteboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listReadsBackFromTheClipboard_data();
    void listReadsBackFromTheClipboard();
    void otherProgramsSeeJoinedText();
    void clipboardDataGivesItsItems_data();
    void clipboardDataGivesItsItems();
};

void TestSystemPasteboard::listReadsBackFromTheClipboard_data()
{
    QTest::addColumn<QStringList>("strings");
    QTest::newRow("two") << QStringList{QStringLiteral("first"), QStringLiteral("second")};
    // Must stay one item, so the result can't come from splitting joined text at its line breaks.
    QTest::newRow("one with a line break") << QStringList{QStringLiteral("two\nlines")};
    // Joined, these two would be a lone line break, yet two items must come back.
    QTest::newRow("empty strings count") << QStringList{QString(), QString()};
}

void TestSystemPasteboard::listReadsBackFromTheClipboard()
{
    QFETCH(QStringList, strings);
    SystemPasteboard pasteboard;
    QVERIFY(pasteboard.writeStrings(strings));
    QCOMPARE(pasteboard.strings(), strings);
}

void TestSystemPasteboard::otherProgramsSeeJoinedText()
{
    SystemPasteboard pasteboard;
    QVERIFY(pasteboard.writeStrings({QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\nb"));
    // Replaces the clipboard's whole content, so the list written above is gone and the same text
    // now reads as one item instead of two.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\nb"));
    QCOMPARE(pasteboard.strings(), QStringList{QStringLiteral("a\nb")});
}

void TestSystemPasteboard::clipboardDataGivesItsItems_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("strings");
    QTest::newRow("the program's list") << QByteArray(R"(["x","y"])") << QStringLiteral("x\ny")
                                        << QStringList{QStringLiteral("x"), QStringLiteral("y")};
    QTest::newRow("text of another program") << QByteArray() << QStringLiteral("x\ny")
                                             << QStringList{QStringLiteral("x\ny")};
    QTest::newRow("nothing") << QByteArray() << QString() << QStringList();
    // A list that can't be read as an array of strings, here and in the next row, gives way to the
    // text as a single item.
    QTest::newRow("a list that is no list") << QByteArray("{") << QStringLiteral("t") << QStringList{QStringLiteral("t")};
    QTest::newRow("a list of numbers") << QByteArray("[1,2]") << QStringLiteral("t") << QStringList{QStringLiteral("t")};
    QTest::newRow("an empty list") << QByteArray("[]") << QString() << QStringList();
}

void TestSystemPasteboard::clipboardDataGivesItsItems()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, text);
    QFETCH(QStringList, strings);
    QMimeData data;
    // An empty column leaves its format out altogether, so the row "nothing" passes a QMimeData
    // with no formats.
    if (!list.isEmpty())
        data.setData(Pasteboard::stringListMimeType(), list);
    if (!text.isEmpty())
        data.setText(text);
    QCOMPARE(SystemPasteboard::stringsOf(&data), strings);
}

QTEST_MAIN(TestSystemPasteboard)
#include "tst_systempasteboard.moc"
