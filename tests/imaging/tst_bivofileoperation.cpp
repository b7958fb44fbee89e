/*
 * Checks the attribute, extension, image counting and EXIF functions of BivoFileOperation against
 * real files in one temporary folder. initTestCase fills that folder before the first test, and
 * the later slots build their paths from it and depend on its exact contents. Rows made by a _data
 * slot are fetched by the slot of the same name without the suffix. Two tests change the shared
 * folder: one sets the permissions of b.txt, and the last adds exif.jpg at the top level, outside
 * the subfolder whose images are counted.
 */
#include "imaging/BivoFileOperation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <exiv2/exiv2.hpp>

namespace {

// Writes exactly one byte, the size attributesOfAFile expects. A failed QVERIFY returns from this
// helper alone, so the caller carries on although the test is already marked as failed.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// A small JPEG carrying a capture date and two ISO speeds in its EXIF block.
QString jpegWithExif(const QDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("exif.jpg"));
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path, "JPEG");
    // Exiv2 opens an existing file, so the JPEG has to be saved first. Its metadata is read before
    // the change because writeMetadata stores the set held in memory.
    auto file = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    file->readMetadata();
    // This has to be a reference: tags added to a copy would not reach writeMetadata.
    Exiv2::ExifData &exif = file->exifData();
    exif["Exif.Photo.DateTimeOriginal"] = std::string("2023:07:14 10:20:30");
    Exiv2::UShortValue speeds;
    // The text parses into two 16-bit values, so the tag has a count of 2 and is expected back as
    // a list, not as a single number.
    speeds.read("100 200");
    exif["Exif.Photo.ISOSpeedRatings"] = speeds;
    file->writeMetadata();
    return path;
}

} // namespace

class TestBivoFileOperation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void attributesOfAFile();
    void attributesOfFoldersAndLinks_data();
    void attributesOfFoldersAndLinks();
    void unreadableAttributesAreNone();
    void fileTypeTest_data();
    void fileTypeTest();
    void countsImagesInListsAndFolders();
    void noImageGivesNoProperties_data();
    void noImageGivesNoProperties();
    void editableCopyOfProperties();

private:
    QTemporaryDir m_dir;
};

void TestBivoFileOperation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());
    // The files hold one byte and no image data, so the tests that accept them show that the
    // extension decides, not the contents.
    touch(dir.filePath(QStringLiteral("a.png")));
    touch(dir.filePath(QStringLiteral("b.txt")));
    QVERIFY(dir.mkpath(QStringLiteral("folder/sub")));
    // Four names below folder have an image extension: x.jpg, y.JPG, sub/z.png and .hidden.png.
    // Adding or removing one changes the totals in countsImagesInListsAndFolders.
    touch(dir.filePath(QStringLiteral("folder/x.jpg")));
    touch(dir.filePath(QStringLiteral("folder/y.JPG")));
    touch(dir.filePath(QStringLiteral("folder/sub/z.png")));
    touch(dir.filePath(QStringLiteral("folder/.hidden.png")));
    touch(dir.filePath(QStringLiteral("folder/notes.txt")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("a.png")), dir.filePath(QStringLiteral("link.png"))));
}

void TestBivoFileOperation::attributesOfAFile()
{
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("b.txt"));
    // Owner read and write make 6, group read makes 4 and others get 0, hence the octal 0640
    // below. The mode must be set before the attributes are fetched.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const std::optional<QVariantMap> attributes = BivoFileOperation::getFileAttr(path);
    // Ends the test on failure, because the optional is dereferenced from here on.
    QVERIFY(attributes.has_value());
    QCOMPARE(attributes->value(BivoFileOperation::NSFileSize).toLongLong(), 1);
    QCOMPARE(attributes->value(BivoFileOperation::NSFileType).toString(), QStringLiteral("NSFileTypeRegular"));
    QCOMPARE(attributes->value(BivoFileOperation::NSFilePosixPermissions).toLongLong(), 0640);
    const QDateTime modified = attributes->value(BivoFileOperation::NSFileModificationDate).toDateTime();
    QCOMPARE(modified, QFileInfo(path).lastModified());
    const QDateTime created = attributes->value(BivoFileOperation::NSFileCreationDate).toDateTime();
    QVERIFY(created.isValid());
    // Creation and last write lie moments apart in initTestCase but need not be equal, so a gap of
    // less than a minute passes in either direction.
    QVERIFY(qAbs(created.secsTo(modified)) < 60);
}

void TestBivoFileOperation::attributesOfFoldersAndLinks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("NSFileTypeDirectory");
    // The link points to a.png, so following it would report a regular file instead.
    QTest::newRow("link, not followed") << QStringLiteral("link.png") << QStringLiteral("NSFileTypeSymbolicLink");
}

void TestBivoFileOperation::attributesOfFoldersAndLinks()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    const auto attributes = BivoFileOperation::getFileAttr(QDir(m_dir.path()).filePath(name));
    QVERIFY(attributes.has_value());
    QCOMPARE(attributes->value(BivoFileOperation::NSFileType).toString(), type);
}

void TestBivoFileOperation::unreadableAttributesAreNone()
{
    QVERIFY(!BivoFileOperation::getFileAttr(QDir(m_dir.path()).filePath(QStringLiteral("missing"))).has_value());
    QVERIFY(!BivoFileOperation::getFileAttr(QString()).has_value());
}

void TestBivoFileOperation::fileTypeTest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("allowed");
    QTest::addColumn<bool>("passes");
    // The mixed case is deliberate: "PNG" has to match a.png and "jpg" has to match y.JPG, so case
    // is ignored on both sides.
    const QStringList images{QStringLiteral("PNG"), QStringLiteral("jpg")};
    QTest::newRow("listed extension") << QStringLiteral("a.png") << images << true;
    QTest::newRow("case does not matter") << QStringLiteral("folder/y.JPG") << images << true;
    QTest::newRow("unlisted extension") << QStringLiteral("b.txt") << images << false;
    // A folder has no extension to match, yet passes as long as the list holds something; with an
    // empty list it is refused like a file.
    QTest::newRow("folder") << QStringLiteral("folder") << images << true;
    QTest::newRow("empty list refuses files") << QStringLiteral("a.png") << QStringList() << false;
    QTest::newRow("empty list refuses folders") << QStringLiteral("folder") << QStringList() << false;
}

void TestBivoFileOperation::fileTypeTest()
{
    QFETCH(QString, name);
    QFETCH(QStringList, allowed);
    QFETCH(bool, passes);
    QCOMPARE(BivoFileOperation::isCorrectFileType(QDir(m_dir.path()).filePath(name), allowed), passes);
}

void TestBivoFileOperation::countsImagesInListsAndFolders()
{
    const QDir dir(m_dir.path());
    const QStringList allowed{QStringLiteral("PNG"), QStringLiteral("JPG")};
    const QStringList paths{dir.filePath(QStringLiteral("a.png")), dir.filePath(QStringLiteral("b.txt")),
                            dir.filePath(QStringLiteral("missing.png")), dir.filePath(QStringLiteral("folder"))};
    // The count descends into sub and includes the hidden file; notes.txt is left out.
    QCOMPARE(BivoFileOperation::getDirectoryImagesCount(dir.filePath(QStringLiteral("folder")), allowed), 4);
    // a.png adds 1, b.txt adds 0, missing.png adds 0 despite its allowed extension because it does
    // not exist, and folder adds 4.
    QCOMPARE(BivoFileOperation::getImagesFromFileArray(paths, allowed), 5);
    QCOMPARE(BivoFileOperation::getImagesFromFileArray(paths, QStringList()), 0);
}

void TestBivoFileOperation::noImageGivesNoProperties_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("text file") << QDir(m_dir.path()).filePath(QStringLiteral("b.txt"));
    QTest::newRow("missing file") << QDir(m_dir.path()).filePath(QStringLiteral("missing.jpg"));
    QTest::newRow("empty path") << QString();
}

void TestBivoFileOperation::noImageGivesNoProperties()
{
    QFETCH(QString, path);
    QVERIFY(!BivoFileOperation::getImageExif(path).has_value());
}

void TestBivoFileOperation::editableCopyOfProperties()
{
    const std::optional<QVariantMap> properties = BivoFileOperation::getImageExif(jpegWithExif(QDir(m_dir.path())));
    QVERIFY(properties.has_value());
    const QString exifKey = QStringLiteral("{Exif}");
    QCOMPARE(properties->value(exifKey).typeId(), QMetaType::QVariantMap);
    QVariantMap copy = BivoFileOperation::convertDictionaryToMutableDictionary(*properties);
    QCOMPARE(copy, *properties);
    // value() and toMap() return copies, so each changed level has to be inserted back: speeds
    // into exif, then exif into copy.
    QVariantMap exif = copy.value(exifKey).toMap();
    exif.insert(QStringLiteral("UserComment"), QStringLiteral("added"));
    QVariantList speeds = exif.value(QStringLiteral("ISOSpeedRatings")).toList();
    QCOMPARE(speeds.size(), 2);
    speeds.append(400);
    exif.insert(QStringLiteral("ISOSpeedRatings"), speeds);
    copy.insert(exifKey, exif);
    QCOMPARE(copy.value(exifKey).toMap().value(QStringLiteral("ISOSpeedRatings")).toList().size(), 3);
    // The edits must stay in the copy: its speed list grew from 2 to 3 entries, while the source
    // map keeps 2 and gains no comment.
    QVERIFY(!properties->value(exifKey).toMap().contains(QStringLiteral("UserComment")));
    QCOMPARE(properties->value(exifKey).toMap().value(QStringLiteral("ISOSpeedRatings")).toList().size(), 2);
}

QTEST_GUILESS_MAIN(TestBivoFileOperation)
#include "tst_bivofileoperation.moc"
