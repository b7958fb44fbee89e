/*
 * Checks which folders and which file name an export derives from a source path. Each table test
 * has a _data function that fills rows, and Qt Test runs the function of the same name once for
 * each row. Folder rows compare the list from ExportFolderLevels as one slash-joined string, while
 * name rows check the name, type identifier and single-component flag of one ExportFileName
 * together. The last test asks such an object for numbered variants of its name.
 */
#include "imaging/ExportFileName.h"
#include "imaging/ExportFolderLevels.h"

#include <QtTest>

#include <limits>

class TestExportFileName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folderLevels_data();
    void folderLevels();
    void fileName_data();
    void fileName();
    void collisionCandidates();
};

void TestExportFileName::folderLevels_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<qint64>("level");
    QTest::addColumn<QString>("folders");
    // Four folders stand above the file and levels count upwards from it, so 2 gives Trip/Day1 and
    // anything from 4 up gives all four.
    const QString trip = QStringLiteral("/Volumes/Photos/Trip/Day1/a.jpg");
    QTest::newRow("0") << trip << qint64(0) << "";
    QTest::newRow("1") << trip << qint64(1) << "Day1";
    QTest::newRow("2") << trip << qint64(2) << "Trip/Day1";
    QTest::newRow("3") << trip << qint64(3) << "Photos/Trip/Day1";
    QTest::newRow("excess") << trip << qint64(9) << "Volumes/Photos/Trip/Day1";
    QTest::newRow("largest") << trip << std::numeric_limits<qint64>::max() << "Volumes/Photos/Trip/Day1";
    QTest::newRow("negative") << trip << qint64(-1) << "";
    // The smallest qint64 has no positive counterpart, so a level must not be negated on the way
    // to the empty result.
    QTest::newRow("most negative") << trip << std::numeric_limits<qint64>::min() << "";
    QTest::newRow("file at the root") << "/a.jpg" << qint64(3) << "";
    QTest::newRow("dot") << "/A/./B/./a.jpg" << qint64(5) << "A/B";
    // The dot-dot removes B before levels are counted; neither of them may use up a level.
    QTest::newRow("dot dot") << "/A/B/../C/a.jpg" << qint64(5) << "A/C";
    QTest::newRow("dot dot above the root") << "/../../A/a.jpg" << qint64(5) << "A";
    QTest::newRow("only dot dot") << "/../a.jpg" << qint64(2) << "";
    // Empty parts between slashes are no levels. If they counted, level 2 would not reach A.
    QTest::newRow("doubled slashes") << "/A//B///a.jpg" << qint64(2) << "A/B";
}

void TestExportFileName::folderLevels()
{
    QFETCH(QString, source);
    QFETCH(qint64, level);
    QFETCH(QString, folders);
    QCOMPARE(ExportFolderLevels::components(source, level).join(QLatin1Char('/')), folders);
}

void TestExportFileName::fileName_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("fileExtension");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("single");
    QTest::newRow("origin keeps jpeg") << "/in/photo.jpeg" << "ORIGIN" << "photo.jpeg" << "public.jpeg" << true;
    QTest::newRow("origin keeps tiff") << "/in/scan.tiff" << "ORIGIN" << "scan.tiff" << "public.tiff" << true;
    // The setting is recognised in lower case too, and the source extension keeps its own
    // spelling.
    QTest::newRow("origin keeps the case") << "/in/IMG.JpG" << "origin" << "IMG.JpG" << "public.jpeg" << true;
    QTest::newRow("chosen extension as stored") << "/in/a.jpg" << "PNG" << "a.PNG" << "public.png" << true;
    QTest::newRow("jpeg 2000") << "/in/a.jpg" << "jp2" << "a.jp2" << "public.jpeg-2000" << true;
    QTest::newRow("raw is not writable") << "/in/DSC_0042.NEF" << "ORIGIN" << "DSC_0042_NEF_Not_Supported_For_Output.JPG"
                                         << "public.jpeg" << true;
    QTest::newRow("stored unknown extension") << "/in/a.png" << "WEBP" << "a_WEBP_Not_Supported_For_Output.JPG"
                                              << "public.jpeg" << true;
    // ORIGIN is special only as the setting. As the source's real extension it is one more
    // unsupported type.
    QTest::newRow("a file named origin") << "/in/x.origin" << "ORIGIN" << "x_origin_Not_Supported_For_Output.JPG"
                                         << "public.jpeg" << true;
    // The missing extension leaves an empty slot between two underscores, hence the double one.
    QTest::newRow("no extension") << "/in/README" << "ORIGIN" << "README__Not_Supported_For_Output.JPG"
                                  << "public.jpeg" << true;
    QTest::newRow("inner dots stay") << "/in/a.b.png" << "ORIGIN" << "a.b.png" << "public.png" << true;
    // The stored text enters the name unchanged, slashes included, so the flag must tell callers
    // that this is more than one path component.
    QTest::newRow("stored extension with a path") << "/in/a.jpg" << "../../evil" << "a_../../evil_Not_Supported_For_Output.JPG"
                                                  << "public.jpeg" << false;
}

void TestExportFileName::fileName()
{
    QFETCH(QString, source);
    QFETCH(QString, fileExtension);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(bool, single);
    const ExportFileName result = ExportFileName::forSource(source, fileExtension);
    QCOMPARE(result.name(), name);
    QCOMPARE(result.typeIdentifier(), type);
    QCOMPARE(result.isSingleComponent(), single);
}

void TestExportFileName::collisionCandidates()
{
    const ExportFileName plain = ExportFileName::forSource(QStringLiteral("/in/a.b.png"), QStringLiteral("ORIGIN"));
    QCOMPARE(plain.candidate(0), QStringLiteral("a.b.png"));
    // The number goes before the last extension only, and candidate 0 is the plain name.
    QCOMPARE(plain.candidate(1), QStringLiteral("a.b_1.png"));
    QCOMPARE(plain.candidate(2), QStringLiteral("a.b_2.png"));
    const ExportFileName unsupported = ExportFileName::forSource(QStringLiteral("/in/x.NEF"), QStringLiteral("ORIGIN"));
    QCOMPARE(unsupported.candidate(12), QStringLiteral("x_NEF_Not_Supported_For_Output_12.JPG"));
}

QTEST_GUILESS_MAIN(TestExportFileName)
#include "tst_exportfilename.moc"
