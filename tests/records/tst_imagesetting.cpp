/*
 * Checks the settings record for image output, above all its conversion to a flat dictionary and
 * back. The helpers build one setting with unusual values, the same setting as the dictionary
 * returns it, and the keys and value kinds a dictionary must have. Reals pass through single
 * precision on the way, so a setting read back equals the narrowed sample and not the original.
 * The tests also tell two starting points apart: a new setting has useful defaults, while one read
 * from an empty dictionary has zeros and null strings.
 */
#include "records/ImageSetting.h"
#include "support/PropertyListFile.h"

#include <QDateTime>
#include <QTimeZone>
#include <QtTest>

namespace {

// A map within a map and a list within that, so that copying and the file round trip are tried on
// nested values and not just on flat ones.
QVariantMap sampleMetadata()
{
    QVariantMap exif;
    exif.insert(QStringLiteral("DateTimeOriginal"), QStringLiteral("2024:03:03 09:05:07"));
    exif.insert(QStringLiteral("ISOSpeedRatings"), QVariantList{qint64(200)});
    QVariantMap metadata;
    metadata.insert(QStringLiteral("{Exif}"), exif);
    metadata.insert(QStringLiteral("PixelWidth"), qint64(4000));
    // 72.5 is exact in single precision too, so this entry compares equal whichever width it is
    // kept in.
    metadata.insert(QStringLiteral("DPIWidth"), 72.5);
    return metadata;
}

QVariantMap sampleAttributes()
{
    QVariantMap attributes;
    attributes.insert(QStringLiteral("NSFileSize"), qint64(123456));
    // A UTC time on a whole second has no fraction and no local offset that could get lost on the
    // way through a file.
    attributes.insert(QStringLiteral("NSFileCreationDate"),
                      QDateTime(QDate(2024, 3, 3), QTime(9, 5, 7), QTimeZone::utc()));
    return attributes;
}

// Every field away from its default, the reals chosen so that single precision changes them.
ImageSetting sampleSetting()
{
    ImageSetting setting;
    setting.setDictFileAttr(sampleAttributes());
    setting.setDictMetadata(sampleMetadata());
    setting.setFileFullPath(QStringLiteral("/photos/Grüße 日本.jpg"));
    setting.setImageType(7);
    setting.setImageDisplayType(ImageDisplayTypeFullfill);
    setting.setWidthImageFrame(2.3);
    // Four different components, so that two of them swapped under the wrong key would be noticed.
    setting.setColorImageFrame(RgbaColor(0.8, 0.1, 0.3, 0.7));
    setting.setColorBackground(RgbaColor(0.2, 0.4, 0.6, 0.9));
    setting.setRotateDegreeFrame(33.3);
    setting.setRotateDegreeImage(-90.1);
    // Float holds 1000 exactly, so the width comes back unchanged and just the height narrows.
    setting.setSizeOutput(QSizeF(1000, 750.7));
    setting.setRadiusPercentX(0.15);
    setting.setRadiusPercentY(0.35);
    setting.setFileExtension(QStringLiteral("JP2"));
    setting.setImageQuality(0.85);
    setting.setBPrintThumbnailAtCorner(true);
    // This flag and the next are true by default and therefore set to false, while the one before
    // is false by default and set to true.
    setting.setBSaveExif(false);
    setting.setBKeepCreateAndModifyTime(false);
    // A negative level shows that the sign survives the dictionary.
    setting.setKeepSouceFolderLevel(-3);
    setting.setDpi(300.3);
    setting.setCopyright(QStringLiteral("© Someone"));
    setting.setImageAlpha(0.45);
    setting.setImageBlur(0.07);
    setting.setPointCenter(QPointF(12.34, -5.6));
    return setting;
}

// The sample as its dictionary form gives it back: every real narrowed to single precision.
ImageSetting narrowedSample()
{
    // Strings, integers, flags and both cached maps are kept as they are, so they can stay as the
    // sample has them; just the reals are replaced.
    ImageSetting setting = sampleSetting();
    // The f suffix matters: the literal is rounded to float first and then widened. Plain 2.3
    // would be the original value again.
    setting.setWidthImageFrame(double(2.3f));
    setting.setColorImageFrame(RgbaColor(double(0.8f), double(0.1f), double(0.3f), double(0.7f)));
    setting.setColorBackground(RgbaColor(double(0.2f), double(0.4f), double(0.6f), double(0.9f)));
    setting.setRotateDegreeFrame(double(33.3f));
    setting.setRotateDegreeImage(double(-90.1f));
    setting.setSizeOutput(QSizeF(1000, double(750.7f)));
    setting.setRadiusPercentX(double(0.15f));
    setting.setRadiusPercentY(double(0.35f));
    setting.setImageQuality(double(0.85f));
    setting.setDpi(double(300.3f));
    setting.setImageAlpha(double(0.45f));
    setting.setImageBlur(double(0.07f));
    setting.setPointCenter(QPointF(double(12.34f), double(-5.6f)));
    return setting;
}

// The 30 keys of a setting without cached maps. Colours, size and point have no key of their own
// but one per component, named with a point, such as sizeOutput.width. The list is in field order,
// so a caller must sort it before comparing it with the keys of a map.
QStringList keysOfNewSetting()
{
    return {QStringLiteral("fileFullPath"),
            QStringLiteral("imageType"),
            QStringLiteral("imageDisplayType"),
            QStringLiteral("widthImageFrame"),
            QStringLiteral("colorImageFrame.redComponent"),
            QStringLiteral("colorImageFrame.greenComponent"),
            QStringLiteral("colorImageFrame.blueComponent"),
            QStringLiteral("colorImageFrame.alphaComponent"),
            QStringLiteral("colorBackground.redComponent"),
            QStringLiteral("colorBackground.greenComponent"),
            QStringLiteral("colorBackground.blueComponent"),
            QStringLiteral("colorBackground.alphaComponent"),
            QStringLiteral("rotateDegreeFrame"),
            QStringLiteral("rotateDegreeImage"),
            QStringLiteral("sizeOutput.width"),
            QStringLiteral("sizeOutput.height"),
            QStringLiteral("radiusPercentX"),
            QStringLiteral("radiusPercentY"),
            QStringLiteral("fileExtension"),
            QStringLiteral("imageQuality"),
            QStringLiteral("bPrintThumbnailAtCorner"),
            QStringLiteral("bSaveExif"),
            QStringLiteral("bKeepCreateAndModifyTime"),
            QStringLiteral("keepSouceFolderLevel"),
            QStringLiteral("dpi"),
            QStringLiteral("copyright"),
            QStringLiteral("imageAlpha"),
            QStringLiteral("imageBlur"),
            QStringLiteral("pointCenter.x"),
            QStringLiteral("pointCenter.y")};
}

// Names the kind of value stored under a key of keysOfNewSetting. The tests run from the special
// cases to the rest, so a new key that is neither named here nor starts with b is expected to be a
// float.
QMetaType::Type kindOfKey(const QString &key)
{
    if (key == u"fileFullPath" || key == u"fileExtension" || key == u"copyright")
        return QMetaType::QString;
    // imageType is unsigned in the record but stored as a signed 64-bit integer, like the other
    // two.
    if (key == u"imageType" || key == u"imageDisplayType" || key == u"keepSouceFolderLevel")
        return QMetaType::LongLong;
    // The three flags are the keys that begin with a small b; a key of another kind with that
    // first letter would have to be caught above.
    if (key.startsWith(u'b'))
        return QMetaType::Bool;
    // Float and not double: this is where the narrowing of the reals becomes visible.
    return QMetaType::Float;
}

} // namespace

class TestImageSetting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newSettingHasTheDefaults();
    void resetRestoresTheDefaults();
    void copySharesNothing();
    void copyWithoutCachesHasNone();
    void dictionaryOfNewSettingHasItsKeysAndKinds();
    void dictionaryCarriesBothCaches();
    void noneStringsLeaveTheirKeysOut();
    void dictionaryReadsBackNarrowed_data();
    void dictionaryReadsBackNarrowed();
    void emptyDictionaryReadsZeros();
    void nameLists();
};

void TestImageSetting::newSettingHasTheDefaults()
{
    const ImageSetting setting;
    QVERIFY(!setting.dictFileAttr());
    QVERIFY(!setting.dictMetadata());
    QVERIFY(!setting.fileFullPath().isNull());
    QVERIFY(setting.fileFullPath().isEmpty());
    QCOMPARE(setting.imageType(), quint64(0));
    QCOMPARE(setting.imageDisplayType(), ImageDisplayTypeCrop);
    QCOMPARE(setting.widthImageFrame(), 0.0);
    QVERIFY(setting.colorImageFrame() == RgbaColor(0.8, 0.8, 0.8, 1.0));
    // White with alpha 0, so the background is fully transparent until a caller changes it.
    QVERIFY(setting.colorBackground() == RgbaColor(1.0, 1.0, 1.0, 0.0));
    QCOMPARE(setting.rotateDegreeFrame(), 0.0);
    QCOMPARE(setting.rotateDegreeImage(), 0.0);
    QCOMPARE(setting.sizeOutput(), QSizeF(1000, 1000));
    QCOMPARE(setting.radiusPercentX(), 0.0);
    QCOMPARE(setting.radiusPercentY(), 0.0);
    // This is also the first entry of the extension list checked in nameLists.
    QCOMPARE(setting.fileExtension(), QStringLiteral("ORIGIN"));
    QCOMPARE(setting.imageQuality(), 1.0);
    QCOMPARE(setting.bPrintThumbnailAtCorner(), false);
    QCOMPARE(setting.bSaveExif(), true);
    QCOMPARE(setting.bKeepCreateAndModifyTime(), true);
    QCOMPARE(setting.keepSouceFolderLevel(), qint64(1));
    QCOMPARE(setting.dpi(), 0.0);
    QVERIFY(!setting.copyright().isNull());
    QVERIFY(setting.copyright().isEmpty());
    QCOMPARE(setting.imageAlpha(), 1.0);
    QCOMPARE(setting.imageBlur(), 0.0);
    QCOMPARE(setting.pointCenter(), QPointF(0, 0));
}

void TestImageSetting::resetRestoresTheDefaults()
{
    ImageSetting setting = sampleSetting();
    // Without this check the test could pass for a sample that equals the defaults anyway, or for
    // a comparison that is true for any pair.
    QVERIFY(setting != ImageSetting());
    setting.reset();
    QVERIFY(setting == ImageSetting());
}

// Changes the copy in its nested map, its attributes, a colour and its path, then compares the
// source with freshly built sample values, not with values taken from the source earlier.
void TestImageSetting::copySharesNothing()
{
    const ImageSetting source = sampleSetting();
    ImageSetting copy = source.copy();
    QVERIFY(copy == source);

    QVariantMap metadata = *copy.dictMetadata();
    // toMap returns a value, so the changed inner map has to be inserted into the outer one again,
    // and the outer one set on the copy, before the change takes effect.
    QVariantMap exif = metadata.value(QStringLiteral("{Exif}")).toMap();
    exif.insert(QStringLiteral("DateTimeOriginal"), QStringLiteral("changed"));
    metadata.insert(QStringLiteral("{Exif}"), exif);
    metadata.insert(QStringLiteral("PixelWidth"), qint64(1));
    copy.setDictMetadata(metadata);
    copy.setDictFileAttr(QVariantMap());
    copy.setColorImageFrame(RgbaColor::black());
    copy.setFileFullPath(QStringLiteral("/elsewhere.png"));

    QCOMPARE(*source.dictMetadata(), sampleMetadata());
    QCOMPARE(*source.dictFileAttr(), sampleAttributes());
    QVERIFY(source.colorImageFrame() == RgbaColor(0.8, 0.1, 0.3, 0.7));
    QCOMPARE(source.fileFullPath(), QStringLiteral("/photos/Grüße 日本.jpg"));
}

// Missing maps must stay missing in a copy. The source is a temporary that is gone after this
// statement, so the copy has to stand by itself.
void TestImageSetting::copyWithoutCachesHasNone()
{
    const ImageSetting copy = ImageSetting().copy();
    QVERIFY(!copy.dictFileAttr());
    QVERIFY(!copy.dictMetadata());
}

void TestImageSetting::dictionaryOfNewSettingHasItsKeysAndKinds()
{
    const QVariantMap dict = ImageSetting().convertSelfToDictionary();
    QCOMPARE(dict.size(), 30);
    QStringList expected = keysOfNewSetting();
    // A QVariantMap hands out its keys in ascending order, so the expected list needs the same
    // order.
    expected.sort();
    QCOMPARE(dict.keys(), expected);
    // Runs after the keys are known to match, so kindOfKey is asked about expected names alone.
    // The key is the failure message, as the comparison itself would not tell which entry was
    // wrong.
    for (auto it = dict.cbegin(); it != dict.cend(); ++it)
        QVERIFY2(it.value().typeId() == kindOfKey(it.key()), qPrintable(it.key()));
    QCOMPARE(dict.value(QStringLiteral("colorImageFrame.redComponent")), QVariant(0.8f));
    // The default display type, Crop, is stored as its number 1, which is also its index in the
    // list of display type names.
    QCOMPARE(dict.value(QStringLiteral("imageDisplayType")), QVariant(qint64(1)));
    QCOMPARE(dict.value(QStringLiteral("bSaveExif")), QVariant(true));
}

void TestImageSetting::dictionaryCarriesBothCaches()
{
    const QVariantMap dict = sampleSetting().convertSelfToDictionary();
    // The 30 keys of a new setting and one for each cached map.
    QCOMPARE(dict.size(), 32);
    QCOMPARE(dict.value(QStringLiteral("dictMetadata")), QVariant(sampleMetadata()));
    QCOMPARE(dict.value(QStringLiteral("dictFileAttr")), QVariant(sampleAttributes()));
}

// A null string has no entry at all, while an empty one is stored. A reader can thus tell the two
// apart again, because a missing key reads as null.
void TestImageSetting::noneStringsLeaveTheirKeysOut()
{
    ImageSetting setting;
    setting.setFileFullPath(QString());
    setting.setFileExtension(QString());
    setting.setCopyright(QString());
    const QVariantMap dict = setting.convertSelfToDictionary();
    // 30 keys less the three null strings.
    QCOMPARE(dict.size(), 27);
    QVERIFY(!dict.contains(QStringLiteral("fileFullPath")));
    QVERIFY(!dict.contains(QStringLiteral("fileExtension")));
    QVERIFY(!dict.contains(QStringLiteral("copyright")));
    setting.setCopyright(QStringLiteral(""));
    QVERIFY(setting.convertSelfToDictionary().contains(QStringLiteral("copyright")));
}

void TestImageSetting::dictionaryReadsBackNarrowed_data()
{
    QTest::addColumn<bool>("throughFile");
    QTest::newRow("in memory") << false;
    QTest::newRow("through a property-list file") << true;
}

// Runs once on the dictionary itself and once on what a property-list file returns for it, with
// the same expectations for both.
void TestImageSetting::dictionaryReadsBackNarrowed()
{
    QFETCH(bool, throughFile);
    const ImageSetting source = sampleSetting();
    const QVariantMap dict = source.convertSelfToDictionary();
    const ImageSetting back(throughFile ? PropertyListFile::roundTrip(dict) : dict);

    QVERIFY(back == narrowedSample());
    QCOMPARE(back.colorImageFrame().redComponent(), double(0.8f));
    // 0.8f widened is about 0.800000012. The check makes sure that the value was narrowed and that
    // the comparison above did not pass by being lenient.
    QVERIFY(back.colorImageFrame().redComponent() != 0.8);
    QCOMPARE(back.sizeOutput().width(), 1000.0);
    QCOMPARE(back.keepSouceFolderLevel(), qint64(-3));
    QCOMPARE(back.imageDisplayType(), ImageDisplayTypeFullfill);
    QCOMPARE(back.bSaveExif(), false);
    QCOMPARE(back.bPrintThumbnailAtCorner(), true);
    // Narrowing a second time changes nothing, since a widened float converts back to the same
    // float. Saving and loading again therefore causes no further drift.
    QCOMPARE(back.convertSelfToDictionary(), dict);
}

// Missing keys do not fall back to the defaults of a new setting: opacity becomes 0 instead of 1,
// the size 0 by 0 instead of 1000 by 1000, and the flags that start true become false.
void TestImageSetting::emptyDictionaryReadsZeros()
{
    const ImageSetting setting{QVariantMap()};
    QCOMPARE(setting.imageAlpha(), 0.0);
    QCOMPARE(setting.sizeOutput(), QSizeF(0, 0));
    // A missing number reads as 0, which is Proportion, whereas a new setting has Crop.
    QCOMPARE(setting.imageDisplayType(), ImageDisplayTypeProportion);
    QVERIFY(setting.colorImageFrame() == RgbaColor(0, 0, 0, 0));
    QVERIFY(setting.colorBackground() == RgbaColor(0, 0, 0, 0));
    QVERIFY(setting.fileExtension().isNull());
    QVERIFY(setting.fileFullPath().isNull());
    QVERIFY(setting.copyright().isNull());
    QCOMPARE(setting.bPrintThumbnailAtCorner(), false);
    QCOMPARE(setting.bSaveExif(), false);
    QCOMPARE(setting.bKeepCreateAndModifyTime(), false);
    QCOMPARE(setting.keepSouceFolderLevel(), qint64(0));
    QCOMPARE(setting.imageQuality(), 0.0);
    QVERIFY(!setting.dictFileAttr());
    QVERIFY(!setting.dictMetadata());
    // The three strings were read as null, so writing the setting out again leaves their keys
    // away: 30 - 3 = 27.
    QCOMPARE(setting.convertSelfToDictionary().size(), 27);
}

// List comparison depends on order, so moving an entry fails here just as removing one does.
void TestImageSetting::nameLists()
{
    const QStringList extensions = ImageSetting::getFileExtentionNameList();
    QCOMPARE(extensions,
             QStringList({QStringLiteral("ORIGIN"), QStringLiteral("PNG"), QStringLiteral("JPG"),
                          QStringLiteral("JPEG"), QStringLiteral("TIFF"), QStringLiteral("TIF"),
                          QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("JP2"),
                          QStringLiteral("J2K"), QStringLiteral("JPF"), QStringLiteral("JPX"),
                          QStringLiteral("JPM"), QStringLiteral("MJ2")}));
    // Positions matter: Crop stands at index 1, the number stored for it in a dictionary.
    QCOMPARE(ImageSetting::getImageDisplayTypeNameList(),
             QStringList({QStringLiteral("Proportion"), QStringLiteral("Crop"), QStringLiteral("Fullfill")}));
}

QTEST_GUILESS_MAIN(TestImageSetting)
#include "tst_imagesetting.moc"
