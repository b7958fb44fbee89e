/*
 * Checks a record for one file: its defaults, what reset and copy carry over or leave behind, the
 * test of a previewed file name, and the texts for rename result codes. Qt Test runs the private
 * slots one after another; they share no record, so their order does not matter. checkFileName and
 * messages run once per row of the slot with the same name ending in _data. The name test has two
 * outputs, the returned flag and the code it stores in the record, and they are compared together
 * because one can change without the other.
 */
#include "records/HnFileInfo.h"

#include <QtTest>

class TestHnFileInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newRecordHasTheDefaults();
    void resetKeepsTheScratchFields();
    void copyLeavesOutMovieAudioAndScratch();
    void checkFileName_data();
    void checkFileName();
    void messages_data();
    void messages();
};

void TestHnFileInfo::newRecordHasTheDefaults()
{
    const HnFileInfo info;
    QCOMPARE(info.resultCode(), RenameResultCodeUnchecked);
    QCOMPARE(info.bSelected(), true);
    QCOMPARE(info.tag(), qint64(0));
    // isEmpty is also true for a null string, so both halves are needed: these strings start empty
    // but not null, while tmpString starts null.
    QVERIFY(!info.fileFullPath().isNull() && info.fileFullPath().isEmpty());
    QVERIFY(!info.fileFullPathPreview().isNull() && info.fileFullPathPreview().isEmpty());
    QVERIFY(!info.tips().isNull() && info.tips().isEmpty());
    QVERIFY(!info.dictAttr() && !info.metadata() && !info.metadataMovie());
    QVERIFY(info.assetMusic().isEmpty());
    QVERIFY(info.tmpString().isNull());
}

void TestHnFileInfo::resetKeepsTheScratchFields()
{
    HnFileInfo info{QVariantMap{{QStringLiteral("tag"), qint64(5)}}};
    // The constructor is handed a tag of 5 and the record still reports 0, so this key of the
    // dictionary is not taken over.
    QCOMPARE(info.tag(), qint64(0));
    // The movie metadata, music address and temporary string must outlive reset; the metadata, tag
    // and selection set after them must return to the state of a new record.
    info.setMetadataMovie(QVariantMap{{QStringLiteral("duration"), 3.5}});
    info.setAssetMusic(QUrl::fromLocalFile(QStringLiteral("/music/song.m4a")));
    info.setTmpString(QStringLiteral("scratch"));
    info.setMetadata(QVariantMap{{QStringLiteral("PixelWidth"), qint64(10)}});
    info.setTag(9);
    info.setBSelected(false);
    info.reset();
    QVERIFY(!info.metadata());
    QCOMPARE(info.tag(), qint64(0));
    QCOMPARE(info.bSelected(), true);
    QVERIFY(info.metadataMovie());
    QVERIFY(!info.assetMusic().isEmpty());
    QCOMPARE(info.tmpString(), QStringLiteral("scratch"));
}

void TestHnFileInfo::copyLeavesOutMovieAudioAndScratch()
{
    HnFileInfo source;
    source.setFileFullPath(QStringLiteral("/photos/a.jpg"));
    source.setFileFullPathPreview(QStringLiteral("/photos/b.jpg"));
    source.setTips(QStringLiteral("tip"));
    source.setDictAttr(QVariantMap{{QStringLiteral("NSFileSize"), qint64(10)}});
    source.setMetadata(QVariantMap{{QStringLiteral("{Exif}"), QVariantMap{{QStringLiteral("ISO"), qint64(100)}}}});
    source.setMetadataMovie(QVariantMap{{QStringLiteral("duration"), 3.5}});
    source.setAssetMusic(QUrl::fromLocalFile(QStringLiteral("/music/song.m4a")));
    source.setTmpString(QStringLiteral("scratch"));
    // Code, tag and selection differ from those of a new record (Unchecked, 0, true), so a field
    // that copy forgot would show below.
    source.setResultCode(RenameResultCodeNoExtension);
    source.setTag(-4);
    source.setBSelected(false);

    HnFileInfo copy = source.copy();
    QVERIFY(!copy.metadataMovie());
    QVERIFY(copy.assetMusic().isEmpty());
    QVERIFY(copy.tmpString().isNull());
    QCOMPARE(copy.fileFullPath(), source.fileFullPath());
    QCOMPARE(copy.fileFullPathPreview(), source.fileFullPathPreview());
    QCOMPARE(copy.tips(), source.tips());
    QCOMPARE(copy.dictAttr(), source.dictAttr());
    QCOMPARE(copy.metadata(), source.metadata());
    QCOMPARE(copy.resultCode(), RenameResultCodeNoExtension);
    QCOMPARE(copy.tag(), qint64(-4));
    QCOMPARE(copy.bSelected(), false);

    // Emptying the metadata of the copy must leave the source its single entry, {Exif}.
    copy.setMetadata(QVariantMap());
    QCOMPARE(source.metadata()->size(), 1);
}

// Rows give a path, the expected return value and the expected code. The name is what follows the
// last slash, and its length is taken without the extension. The texts in messages_data explain
// the codes: 6 is a missing extension, 10 too long, 11 too short, 12 a disabled character.
void TestHnFileInfo::checkFileName_data()
{
    QTest::addColumn<QString>("preview");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("code");
    const QString longName = QString(256, QLatin1Char('a'));
    const QString limitName = QString(255, QLatin1Char('a'));
    QTest::newRow("plain") << QStringLiteral("/tmp/photo.jpg") << true << 2;
    QTest::newRow("no extension") << QStringLiteral("/tmp/photo") << true << 6;
    // A point with nothing after it gives the same code as no point at all, and the name is still
    // accepted.
    QTest::newRow("empty extension") << QStringLiteral("/tmp/photo.") << true << 6;
    // Nothing stands before the leading point, so the name counts as empty although more text and
    // a second point follow.
    QTest::newRow("hidden") << QStringLiteral("/tmp/.hidden.jpg") << false << 11;
    QTest::newRow("only a point name") << QStringLiteral("/tmp/.jpg") << false << 11;
    // A colon by itself does not refuse the name; just the code tells of it. In the next two rows
    // it replaces code 6 and code 11, but the refusal of the hidden name stays.
    QTest::newRow("colon") << QStringLiteral("/tmp/a:b.jpg") << true << 12;
    QTest::newRow("colon without extension") << QStringLiteral("/tmp/a:b") << true << 12;
    QTest::newRow("colon in a hidden name") << QStringLiteral("/tmp/.a:b.jpg") << false << 12;
    // The limit of 255 is inclusive: 256 letters are refused, 255 pass.
    QTest::newRow("256 before the extension") << QStringLiteral("/tmp/") + longName + QStringLiteral(".jpg") << false << 10;
    QTest::newRow("255 before the extension") << QStringLiteral("/tmp/") + limitName + QStringLiteral(".jpg") << true << 2;
    // Being too long outranks having no extension, so the code is 10 and not 6.
    QTest::newRow("256 without extension") << QStringLiteral("/tmp/") + longName << false << 10;
    QTest::newRow("empty") << QString() << false << 11;
    // The text after the last slash is empty here, as it is for the root below.
    QTest::newRow("trailing slash") << QStringLiteral("/tmp/photo.jpg/") << false << 11;
    QTest::newRow("root") << QStringLiteral("/") << false << 11;
    QTest::newRow("name only") << QStringLiteral("photo.jpg") << true << 2;
    // The 256 letters after the point do not count; the measured name is just "a".
    QTest::newRow("extension counts not") << QStringLiteral("/tmp/a.") + longName << true << 2;
    // Length is counted in UTF-16 units: 128 characters outside the basic plane are 256.
    QTest::newRow("astral characters") << QStringLiteral("/tmp/") + QStringLiteral("🌸").repeated(128) + QStringLiteral(".png")
                                       << false << 10;
}

void TestHnFileInfo::checkFileName()
{
    QFETCH(QString, preview);
    QFETCH(bool, accepted);
    QFETCH(int, code);
    HnFileInfo info;
    // Starting from Success forces the check to write a code even for an accepted name: the plain
    // row must end at 2.
    info.setResultCode(RenameResultCodeSuccess);
    info.setFileFullPathPreview(preview);
    QCOMPARE(info.bCheckFileNameIsCorrect(), accepted);
    QCOMPARE(int(info.resultCode()), code);
}

void TestHnFileInfo::messages_data()
{
    QTest::addColumn<quint64>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("0") << quint64(0) << QStringLiteral("");
    QTest::newRow("1") << quint64(1) << QStringLiteral("Success");
    QTest::newRow("2") << quint64(2) << QStringLiteral("");
    QTest::newRow("3") << quint64(3) << QStringLiteral("");
    QTest::newRow("4") << quint64(4) << QStringLiteral("");
    QTest::newRow("5") << quint64(5) << QStringLiteral("Index would be added automatically for multi files that with the same name");
    QTest::newRow("6") << quint64(6) << QStringLiteral("File name has no extension");
    QTest::newRow("7") << quint64(7) << QStringLiteral("");
    QTest::newRow("8") << quint64(8) << QStringLiteral("");
    QTest::newRow("9") << quint64(9) << QStringLiteral("File system error");
    QTest::newRow("10") << quint64(10) << QStringLiteral("Lenth of file name is out of limit (255)");
    QTest::newRow("11") << quint64(11) << QStringLiteral("Lenth of file name is less than 1");
    QTest::newRow("12") << quint64(12) << QStringLiteral("File name contains disabled characters ");
    QTest::newRow("13") << quint64(13) << QStringLiteral("");
}

// The list and the lookup by code must agree for 0 to 13. A code without a text gives an empty
// string, a code outside the list a null one.
void TestHnFileInfo::messages()
{
    QFETCH(quint64, code);
    QFETCH(QString, message);
    QCOMPARE(HnFileInfo::getRenameErrorMsgList().size(), 14);
    QCOMPARE(HnFileInfo::getRenameErrorMsgList().at(qsizetype(code)), message);
    const QString byType = HnFileInfo::getRenameErrorMsgByType(code);
    // QCOMPARE takes a null and an empty string as equal, so the difference needs its own check.
    QVERIFY(!byType.isNull());
    QCOMPARE(byType, message);
    QVERIFY(HnFileInfo::getRenameErrorMsgByType(14).isNull());
    // Cast to a signed index before a range test, this value would become -1 and slip under an
    // upper bound; 14 above is the first code past the end.
    QVERIFY(HnFileInfo::getRenameErrorMsgByType(std::numeric_limits<quint64>::max()).isNull());
}

// No window or font is used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestHnFileInfo)
#include "tst_hnfileinfo.moc"
