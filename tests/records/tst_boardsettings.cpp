/*
 * Pins the default values, copying and display names of three settings classes. The default tests
 * read a freshly built object field by field; the dictionary and reset tests then use such an
 * object as the reference and compare whole objects with ==. A changed default therefore has to be
 * updated only in the field-by-field tests.
 */
#include "records/CollageBoardSetting.h"
#include "records/ExposureSetting.h"
#include "records/OutputSetting.h"

#include <QtTest>

namespace {

// Keys spelled like the settings' own fields, with values that mostly differ from the defaults,
// such as a width of 10 against 2000 or "GIF" against "PNG". A constructor that took them over
// would no longer equal a default object.
QVariantMap unrelatedDictionary()
{
    return {{QStringLiteral("sizeCanvas.width"), 10.0f},
            {QStringLiteral("exposureMode"), qint64(1)},
            {QStringLiteral("fileExtension"), QStringLiteral("GIF")},
            {QStringLiteral("bPrintThumbnailAtCorner"), false}};
}

} // namespace

class TestBoardSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void collageBoardSettingDefaults();
    void collageBoardSettingCopySharesNothing();
    void exposureSettingDefaults();
    void outputSettingDefaults();
    void dictionaryConstructorsGiveTheDefaults();
    void nameLists();
};

void TestBoardSettings::collageBoardSettingDefaults()
{
    const CollageBoardSetting setting;
    QCOMPARE(setting.nameCollage(), QStringLiteral("Collage"));
    QCOMPARE(setting.imageDisplayType(), ImageDisplayTypeCrop);
    QCOMPARE(setting.sizeSmallImageWH(), QSizeF(1, 1));
    QCOMPARE(setting.sizeCanvas(), QSizeF(2000, 2000));
    QCOMPARE(setting.widthImageFrame(), 1.0);
    QCOMPARE(setting.widthCanvasFrame(), 0.0);
    QVERIFY(setting.colorImageFrame() == RgbaColor(0.8, 0.8, 0.8, 1.0));
    QVERIFY(setting.colorCanvasFrame() == RgbaColor(0.8, 0.8, 0.8, 1.0));
    // White with alpha 0, so the default canvas background is fully transparent.
    QVERIFY(setting.colorCanvasBackground() == RgbaColor(1.0, 1.0, 1.0, 0.0));
    QCOMPARE(setting.outputType(), OutputTypeIndependentImage);
    QCOMPARE(setting.bPrintThumbnailAtCorner(), false);
    QCOMPARE(setting.fileExtension(), QStringLiteral("PNG"));
    QCOMPARE(setting.imageQuality(), 1.0);
    QCOMPARE(setting.dpi(), 72.0);
    // QString's == treats null and empty as equal, so comparing with an empty string couldn't tell
    // them apart; the default must be empty but not null.
    QVERIFY(!setting.copyright().isNull());
    QVERIFY(setting.copyright().isEmpty());
}

void TestBoardSettings::collageBoardSettingCopySharesNothing()
{
    CollageBoardSetting source;
    // Values other than the defaults, so a copy() that returned a fresh object would fail the
    // comparison below.
    source.setSizeCanvas(QSizeF(4000, 3000));
    source.setColorCanvasFrame(RgbaColor(0.1, 0.2, 0.3, 0.4));
    source.setCopyright(QStringLiteral("© Someone"));
    CollageBoardSetting copy = source.copy();
    QVERIFY(copy == source);
    // Changes the copy after it was found equal, then reads the source: its colour and text must
    // still be the ones set above.
    copy.setColorCanvasFrame(RgbaColor::black());
    copy.setCopyright(QStringLiteral("other"));
    QVERIFY(source.colorCanvasFrame() == RgbaColor(0.1, 0.2, 0.3, 0.4));
    QCOMPARE(source.copyright(), QStringLiteral("© Someone"));
    // Reset comes last because it wipes the values that the checks above rely on.
    source.reset();
    QVERIFY(source == CollageBoardSetting());
}

void TestBoardSettings::exposureSettingDefaults()
{
    ExposureSetting setting;
    QCOMPARE(setting.exposureMode(), ExposureModeNegative);
    QCOMPARE(setting.exposureValue(), 1.0);
    QCOMPARE(setting.lightValue(), 1.0);
    // 0.25 differs from the default 1.0, which shows that copy() carries the current value over.
    setting.setLightValue(0.25);
    QCOMPARE(setting.copy().lightValue(), 0.25);
}

void TestBoardSettings::outputSettingDefaults()
{
    const OutputSetting setting;
    QVERIFY(!setting.fileExtension().isNull());
    QVERIFY(setting.fileExtension().isEmpty());
    QCOMPARE(setting.imageQuality(), 1.0);
    // The default here is true, whereas CollageBoardSetting starts with false for the field of the
    // same name.
    QCOMPARE(setting.bPrintThumbnailAtCorner(), true);
}

void TestBoardSettings::dictionaryConstructorsGiveTheDefaults()
{
    QVERIFY(CollageBoardSetting(unrelatedDictionary()) == CollageBoardSetting());
    QVERIFY(ExposureSetting(unrelatedDictionary()) == ExposureSetting());
    QVERIFY(OutputSetting(unrelatedDictionary()) == OutputSetting());
    // An empty map is accepted too and gives the same defaults as a filled one.
    QVERIFY(CollageBoardSetting(QVariantMap()) == CollageBoardSetting());
}

void TestBoardSettings::nameLists()
{
    QCOMPARE(CollageBoardSetting::getOutputTypeNameList(),
             QStringList({QStringLiteral("Collage"), QStringLiteral("Group Images"),
                          QStringLiteral("Independent Image")}));
    const QStringList comments = CollageBoardSetting::getOutputTypeNameCommentList();
    // QCOMPARE leaves the function on failure, so the at() calls below never run past the end of a
    // shorter list.
    QCOMPARE(comments.size(), 3);
    QCOMPARE(comments.at(0), QStringLiteral("Output images in a fixed dimension canvas user preseted"));
    QCOMPARE(comments.at(1), QStringLiteral("Output a group of images user selected with a dynamical dimension canvas"));
    // The match is exact, down to the two spaces before the last word.
    QCOMPARE(comments.at(2), QStringLiteral("Output a group of images one by one  independently"));
    QCOMPARE(ExposureSetting::getExposureModeNameList(),
             QStringList({QStringLiteral("Negative"), QStringLiteral("Positive")}));
}

QTEST_GUILESS_MAIN(TestBoardSettings)
#include "tst_boardsettings.moc"
