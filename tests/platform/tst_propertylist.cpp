/*
 * Values are turned into XML property lists and back, in memory and through files. Most tests go
 * through roundTrip(), which chains toXml() and fromXml(); the malformed cases build their XML by
 * hand with document() and nestedArrays(). The reader returns a fixed set of types, so the
 * expected value often differs in type from the one written. Failures show as an empty byte array,
 * an invalid QVariant or false, together with an error text whose beginning tells reading, parsing
 * and writing apart.
 */
#include "platform/PropertyList.h"

#include <QDateTime>
#include <QFile>
#include <QPointF>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A failure is only logged here. The caller gets an invalid QVariant, and its own comparison then
// fails. After a failed write the reader is handed empty input, which it refuses as well.
QVariant roundTrip(const QVariant &value)
{
    QString error;
    const QByteArray xml = PropertyList::toXml(value, &error);
    if (xml.isEmpty())
        qWarning() << error;
    const QVariant back = PropertyList::fromXml(xml, &error);
    if (!back.isValid())
        qWarning() << error;
    return back;
}

// Adds the declaration and the plist root, so that a test row states just the body that matters.
QByteArray document(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

// A depth of 2 gives <array><array></array></array>; the innermost array is empty.
QByteArray nestedArrays(int depth)
{
    return document(QByteArray("<array>").repeated(depth) + QByteArray("</array>").repeated(depth));
}

// Copying the bytes gives exactly the float with this bit pattern, without a decimal literal that
// could round.
float floatFromBits(quint32 bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QVariantMap sampleTree()
{
    QVariantMap inner;
    inner.insert(QStringLiteral("ключ"), QStringLiteral("значение"));
    // The integer is a qint64 because that is the type the reader gives back for a signed value.
    inner.insert(QStringLiteral("日本語 🌸"), QVariantList{qint64(1), 2.5, true});
    inner.insert(QString(), QStringLiteral("empty key"));
    QVariantMap root;
    root.insert(QStringLiteral("inner"), inner);
    root.insert(QStringLiteral("list"), QVariantList{QVariantMap(), QVariantList(), QStringLiteral("")});
    // The length is passed explicitly, since the leading zero byte would otherwise end the string
    // at once.
    root.insert(QStringLiteral("bytes"), QByteArray("\x00\x01\xff", 3));
    return root;
}

} // namespace

class TestPropertyList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void floatsReadBackAsTheirDoubleValue_data();
    void floatsReadBackAsTheirDoubleValue();
    void floatsAreWrittenAsTheirDoubleValue();
    void designWithFloatsReadsBackEqual();
    void doublesReadBackExactly_data();
    void doublesReadBackExactly();
    void nestedContainersAndUnicodeKeysRoundTrip();
    void readsOtherWritersLayout();
    void refusesMalformedInput_data();
    void refusesMalformedInput();
    void refusesEveryTruncation();
    void nestingUpToTheLimitReads();
    void refusesValuesWithoutForm_data();
    void refusesValuesWithoutForm();
    void filesRoundTrip();
    void writeFailsOnUnwritablePath_data();
    void writeFailsOnUnwritablePath();
    void failedWriteKeepsTheOldFile();
    void readingMissingFileFails();
    void oversizedFileIsNotRead();
};

void TestPropertyList::valuesRoundTrip_data()
{
    // The two columns differ where the reader has one type for several inputs: int becomes qint64,
    // float becomes double, a QStringList becomes a QVariantList, and a date comes back in UTC
    // with whole seconds.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    const QTimeZone utc = QTimeZone::utc();
    const QDateTime noon(QDate(2024, 3, 3), QTime(12, 5, 7), utc);
    QTest::newRow("string") << QVariant(QStringLiteral("Text")) << QVariant(QStringLiteral("Text"));
    // Besides the usual markup characters this holds "]]>", a sequence that XML does not allow
    // unescaped in text.
    QTest::newRow("markup characters") << QVariant(QStringLiteral("a<b>&c]]>\"'")) << QVariant(QStringLiteral("a<b>&c]]>\"'"));
    // An XML parser turns \r\n and a lone \r into \n, so a carriage return written raw would not
    // survive.
    QTest::newRow("line ends and tabs") << QVariant(QStringLiteral("a\r\nb\rc\n\td ")) << QVariant(QStringLiteral("a\r\nb\rc\n\td "));
    QTest::newRow("surrounding blanks") << QVariant(QStringLiteral("  x  ")) << QVariant(QStringLiteral("  x  "));
    QTest::newRow("unicode") << QVariant(QStringLiteral("Grüße 日本 🌸")) << QVariant(QStringLiteral("Grüße 日本 🌸"));
    QTest::newRow("int") << QVariant(int(-42)) << QVariant(qint64(-42));
    // 4000000000 is above the int maximum of 2147483647, so narrowing to int on the way would
    // show.
    QTest::newRow("uint") << QVariant(uint(4000000000u)) << QVariant(qint64(4000000000));
    QTest::newRow("int64 max") << QVariant(std::numeric_limits<qint64>::max()) << QVariant(std::numeric_limits<qint64>::max());
    // The magnitude of this value does not fit in a qint64, so reading the digits first and
    // negating afterwards would overflow.
    QTest::newRow("int64 min") << QVariant(std::numeric_limits<qint64>::min()) << QVariant(std::numeric_limits<qint64>::min());
    // Too large for qint64, so this one is expected back as quint64.
    QTest::newRow("uint64 max") << QVariant(std::numeric_limits<quint64>::max()) << QVariant(std::numeric_limits<quint64>::max());
    QTest::newRow("true") << QVariant(true) << QVariant(true);
    QTest::newRow("false") << QVariant(false) << QVariant(false);
    QTest::newRow("double") << QVariant(0.1) << QVariant(0.1);
    QTest::newRow("float widens") << QVariant(0.5f) << QVariant(0.5);
    QTest::newRow("date") << QVariant(noon) << QVariant(noon);
    // 14:05:07.900 at two hours east of UTC is 12:05:07.900 UTC. The fraction is cut off, not
    // rounded up to second 8.
    QTest::newRow("date from another zone, milliseconds dropped")
        << QVariant(QDateTime(QDate(2024, 3, 3), QTime(14, 5, 7, 900), QTimeZone(7200))) << QVariant(noon);
    QTest::newRow("data") << QVariant(QByteArray("\x00\x01\x02\xfe\xff", 5)) << QVariant(QByteArray("\x00\x01\x02\xfe\xff", 5));
    QTest::newRow("empty data") << QVariant(QByteArray()) << QVariant(QByteArray());
    QTest::newRow("empty dict") << QVariant(QVariantMap()) << QVariant(QVariantMap());
    QTest::newRow("empty array") << QVariant(QVariantList()) << QVariant(QVariantList());
    QTest::newRow("string list")
        << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")})
        << QVariant(QVariantList{QStringLiteral("a"), QStringLiteral("b")});
}

void TestPropertyList::valuesRoundTrip()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    const QVariant back = roundTrip(value);
    // QVariant compares numbers of different types by value, so the type has to be checked
    // separately.
    QCOMPARE(back.typeId(), expected.typeId());
    QCOMPARE(back, expected);
}

void TestPropertyList::floatsReadBackAsTheirDoubleValue_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("0.8") << 0.8f;
    QTest::newRow("1e-7") << 1e-7f;
    QTest::newRow("FLT_MAX") << FLT_MAX;
    QTest::newRow("-FLT_MAX") << -FLT_MAX;
    QTest::newRow("FLT_MIN") << FLT_MIN;
    QTest::newRow("smallest denormal") << std::numeric_limits<float>::denorm_min();
    // Exponent bits all zero and mantissa bits all one: the last value before FLT_MIN.
    QTest::newRow("largest denormal") << floatFromBits(0x007fffff);
    QTest::newRow("denormal 1e-40") << 1e-40f;
    // Its shortest float text, read as a double and narrowed, gives the neighbouring float.
    QTest::newRow("double rounding trap") << floatFromBits(0x15ae43fd);
    QTest::newRow("negative zero") << -0.0f;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    QTest::newRow("-infinity") << -std::numeric_limits<float>::infinity();
}

void TestPropertyList::floatsReadBackAsTheirDoubleValue()
{
    QFETCH(float, value);
    const QVariant back = roundTrip(QVariant(value));
    QCOMPARE(back.typeId(), QMetaType::Double);
    const double widened = value;
    const double read = back.toDouble();
    // Comparing the bytes also tells -0.0 from 0.0, which == treats as equal.
    QCOMPARE(std::memcmp(&read, &widened, sizeof read), 0);
}

void TestPropertyList::floatsAreWrittenAsTheirDoubleValue()
{
    // 0.8f is not 0.8: widened to double it is about 0.80000001192092896, and those digits must be
    // in the file. The double 0.8 in the same list keeps its short form.
    const QByteArray xml = PropertyList::toXml(QVariantList{0.8f, 0.5f, 1000.0f, 0.8});
    QVERIFY2(xml.contains("<real>0.80000001192092896</real>"), xml.constData());
    QVERIFY2(xml.contains("<real>0.5</real>"), xml.constData());
    QVERIFY2(xml.contains("<real>1000</real>"), xml.constData());
    QVERIFY2(xml.contains("<real>0.8</real>"), xml.constData());
    const QVariant nan = roundTrip(QVariant(std::numeric_limits<float>::quiet_NaN()));
    // NaN is unequal even to itself, so a comparison with the written value could not pass.
    QVERIFY(std::isnan(nan.toDouble()));
}

// The records store their reals as floats; a design read back must equal the one saved.
void TestPropertyList::designWithFloatsReadsBackEqual()
{
    const QVariantMap design{{QStringLiteral("imageAlpha"), 0.8f},
                             {QStringLiteral("sizeOutput.width"), 750.7f},
                             {QStringLiteral("colorFont.redComponent"), 0.1f}};
    // The reals come back as doubles, and QVariant compares a float with a double after widening.
    // Had 0.8f been written as "0.8", the value read would differ from the widened 0.8f and the
    // designs would be unequal.
    QCOMPARE(roundTrip(design), QVariant(design));
}

void TestPropertyList::doublesReadBackExactly_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("0.1") << 0.1;
    QTest::newRow("one third") << 1.0 / 3.0;
    QTest::newRow("DBL_MAX") << DBL_MAX;
    QTest::newRow("smallest denormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("float value of 0.8") << double(0.8f);
    // No double holds this integer exactly; the literal itself already becomes 9007199254740992.
    QTest::newRow("large integer") << 9007199254740993.0;
}

void TestPropertyList::doublesReadBackExactly()
{
    QFETCH(double, value);
    QCOMPARE(roundTrip(QVariant(value)).toDouble(), value);
}

void TestPropertyList::nestedContainersAndUnicodeKeysRoundTrip()
{
    const QVariantMap tree = sampleTree();
    const QVariant back = roundTrip(tree);
    QCOMPARE(back, QVariant(tree));
    const QVariantList list = back.toMap().value(QStringLiteral("list")).toList();
    // QString's == treats null and empty as equal, so the comparison of the trees cannot see this.
    // Entry 2 of the list is the empty string.
    QVERIFY(!list.at(2).toString().isNull());
    QVERIFY(list.at(2).toString().isEmpty());
}

void TestPropertyList::readsOtherWritersLayout()
{
    // The layout differs from a compact one in several ways: a DOCTYPE, a comment, tabs between
    // elements, base64 split over indented lines, blanks and a plus sign around an integer, an
    // upper-case exponent, and a character reference beyond 16 bits that becomes a surrogate pair.
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<!-- a comment -->\n<dict>\n"
        "\t<key>empty</key>\n\t<string></string>\n"
        "\t<key>blob</key>\n\t<data>\n\tAAEC\n\t/v8=\n\t</data>\n"
        "\t<key>count</key>\n\t<integer> +12 </integer>\n"
        "\t<key>scale</key>\n\t<real>1E3</real>\n"
        "\t<key>entity</key>\n\t<string>&lt;&#x1F338;&gt;</string>\n"
        "</dict>\n</plist>\n";
    QString error;
    const QVariantMap dict = PropertyList::fromXml(xml, &error).toMap();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(dict.size(), 5);
    QVERIFY(!dict.value(QStringLiteral("empty")).toString().isNull());
    // AAEC holds the bytes 00 01 02 and /v8= holds fe ff; the line break and tabs between them
    // must be skipped.
    QCOMPARE(dict.value(QStringLiteral("blob")).toByteArray(), QByteArray("\x00\x01\x02\xfe\xff", 5));
    QCOMPARE(dict.value(QStringLiteral("count")), QVariant(qint64(12)));
    QCOMPARE(dict.value(QStringLiteral("scale")), QVariant(1000.0));
    QCOMPARE(dict.value(QStringLiteral("entity")).toString(), QStringLiteral("<🌸>"));
}

void TestPropertyList::refusesMalformedInput_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("empty input") << QByteArray();
    QTest::newRow("not xml") << QByteArray("hello");
    // Well formed as far as it goes, but the input ends before any root element.
    QTest::newRow("only a declaration") << QByteArray("<?xml version=\"1.0\"?>");
    QTest::newRow("wrong root") << QByteArray("<dict><key>a</key><string>b</string></dict>");
    QTest::newRow("empty plist") << document("");
    QTest::newRow("two values") << document("<string>a</string><string>b</string>");
    QTest::newRow("unknown element") << document("<number>1</number>");
    QTest::newRow("text beside a value") << document("stray<string>a</string>");
    QTest::newRow("text in a dict") << document("<dict>stray</dict>");
    QTest::newRow("value without key") << document("<dict><string>a</string></dict>");
    QTest::newRow("key without value") << document("<dict><key>a</key></dict>");
    // A repeated key is an error; neither the first nor the last value wins.
    QTest::newRow("duplicate key") << document("<dict><key>a</key><true/><key>a</key><false/></dict>");
    QTest::newRow("element in a key") << document("<dict><key><string>a</string></key><true/></dict>");
    QTest::newRow("element in a string") << document("<string>a<b/></string>");
    QTest::newRow("text in true") << document("<true>yes</true>");
    QTest::newRow("bad integer") << document("<integer>12a</integer>");
    QTest::newRow("empty integer") << document("<integer/>");
    // Twenty digits, while the qint64 minimum is about -9.2e18. The value must be refused, not
    // clamped or wrapped.
    QTest::newRow("integer out of range") << document("<integer>-99999999999999999999</integer>");
    QTest::newRow("bad real") << document("<real>1.5.2</real>");
    QTest::newRow("empty real") << document("<real></real>");
    QTest::newRow("bad date") << document("<date>2024-13-01T00:00:00Z</date>");
    // Only the trailing Z is absent. Without it the moment would depend on the local time zone.
    QTest::newRow("date without zone") << document("<date>2024-03-01T00:00:00</date>");
    QTest::newRow("bad base64") << document("<data>%%%%</data>");
    QTest::newRow("mismatched tags") << document("<array></dict>");
    // The first document is complete, so the error lies solely in the second root after it.
    QTest::newRow("content after the document") << document("<true/>") + "<plist><true/></plist>";
    QTest::newRow("one level too deep") << nestedArrays(PropertyList::maximumDepth + 1);
    // The reader has to return its ordinary error here and not run out of stack.
    QTest::newRow("far too deep") << nestedArrays(100000);
}

void TestPropertyList::refusesMalformedInput()
{
    QFETCH(QByteArray, xml);
    QString error;
    const QVariant result = PropertyList::fromXml(xml, &error);
    QVERIFY(!result.isValid());
    // The prefix with a line number is expected for empty input too.
    QVERIFY(error.startsWith(QStringLiteral("Malformed property list at line ")));
}

void TestPropertyList::refusesEveryTruncation()
{
    const QByteArray xml = PropertyList::toXml(sampleTree());
    // After </plist> only a line end follows, and cutting that off leaves a valid document. The
    // loop therefore stops with the prefix that lacks just the final ">".
    const qsizetype complete = xml.lastIndexOf("</plist>") + qsizetype(strlen("</plist>"));
    for (qsizetype length = 0; length < complete; ++length) {
        QString error;
        const QVariant result = PropertyList::fromXml(xml.left(length), &error);
        QVERIFY2(!result.isValid(), qPrintable(QString::number(length)));
        QVERIFY(!error.isEmpty());
    }
}

void TestPropertyList::nestingUpToTheLimitReads()
{
    QVariant value = QVariantList();
    // One array exists before the loop and it adds maximumDepth - 1 more, so the value has exactly
    // maximumDepth levels.
    for (int level = 1; level < PropertyList::maximumDepth; ++level)
        value = QVariantList{value};
    QString error;
    const QByteArray xml = PropertyList::toXml(value, &error);
    QVERIFY2(!xml.isEmpty(), qPrintable(error));
    QCOMPARE(PropertyList::fromXml(xml), value);
    QVERIFY(PropertyList::fromXml(nestedArrays(PropertyList::maximumDepth)).isValid());
    // One more level must be refused by the writer too; otherwise it could produce a file that the
    // reader rejects.
    QVERIFY(PropertyList::toXml(QVariantList{value}, &error).isEmpty());
    QVERIFY(error.contains(QStringLiteral("deeper")));
}

void TestPropertyList::refusesValuesWithoutForm_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("invalid value") << QVariant();
    QTest::newRow("point") << QVariant(QPointF(1, 2));
    // A single value without a form, however deep, must fail the whole tree instead of being left
    // out.
    QTest::newRow("point inside a dict")
        << QVariant(QVariantMap{{QStringLiteral("a"), QVariantList{qint64(1), QPointF(1, 2)}}});
    // XML 1.0 allows only tab, line feed and carriage return below U+0020, and escaping the others
    // does not make them legal.
    QTest::newRow("control character") << QVariant(QStringLiteral("a\x01"));
    QTest::newRow("control character in a key") << QVariant(QVariantMap{{QStringLiteral("\x02"), true}});
    // Half of a surrogate pair is no character and has no valid UTF-8 form.
    QTest::newRow("lone surrogate") << QVariant(QString(QChar(0xD800)));
    QTest::newRow("noncharacter") << QVariant(QString(QChar(0xFFFF)));
    QTest::newRow("invalid date") << QVariant(QDateTime());
    // The date form has four digits for the year, so 9999 is the last one that fits.
    QTest::newRow("year 10000") << QVariant(QDateTime(QDate(10000, 1, 1), QTime(0, 0), QTimeZone::utc()));
}

void TestPropertyList::refusesValuesWithoutForm()
{
    QFETCH(QVariant, value);
    QString error;
    QVERIFY(PropertyList::toXml(value, &error).isEmpty());
    QVERIFY(error.startsWith(QStringLiteral("Cannot write the property list: ")));
}

void TestPropertyList::filesRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tree.plist"));
    QString error;
    QVERIFY2(PropertyList::writeFile(path, sampleTree(), &error), qPrintable(error));
    QCOMPARE(PropertyList::readFile(path, &error), QVariant(sampleTree()));
}

void TestPropertyList::writeFailsOnUnwritablePath_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("missing folder") << QStringLiteral("missing/tree.plist");
    QTest::newRow("parent is a file") << QStringLiteral("file/tree.plist");
    QTest::newRow("path is a folder") << QStringLiteral("folder");
}

void TestPropertyList::writeFailsOnUnwritablePath()
{
    QFETCH(QString, relativePath);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The obstacles for all rows are set up each time; a row then picks the one it runs into.
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QString error;
    QVERIFY(!PropertyList::writeFile(dir.filePath(relativePath), sampleTree(), &error));
    QVERIFY(error.startsWith(QStringLiteral("Cannot write ")));
}

void TestPropertyList::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tree.plist"));
    QVERIFY(PropertyList::writeFile(path, sampleTree()));
    QString error;
    // A point has no property list form, so this write fails. The contents of the first write must
    // still be there.
    QVERIFY(!PropertyList::writeFile(path, QVariantList{QPointF(1, 2)}, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(PropertyList::readFile(path), QVariant(sampleTree()));
}

void TestPropertyList::readingMissingFileFails()
{
    QTemporaryDir dir;
    QString error;
    QVERIFY(!PropertyList::readFile(dir.filePath(QStringLiteral("none.plist")), &error).isValid());
    QVERIFY(error.startsWith(QStringLiteral("Cannot read ")));
    const QString broken = dir.filePath(QStringLiteral("broken.plist"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The inner dict stays open while </plist> closes the document, so the file opens normally and
    // fails in the parser.
    file.write(document("<dict><key>a</key>"));
    file.close();
    QVERIFY(!PropertyList::readFile(broken, &error).isValid());
    // An unreadable file gives "Cannot read ", whereas a parse error starts with the path of the
    // file.
    QVERIFY(error.startsWith(broken));
}

void TestPropertyList::oversizedFileIsNotRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.plist"));
    // One byte per character in UTF-8, so the text alone reaches the limit and the markup around
    // it takes the file over. The writer accepts this; the refusal comes from the reader.
    const QString filler(int(PropertyList::maximumFileSize), QLatin1Char('x'));
    QVERIFY(PropertyList::writeFile(path, QVariantMap{{QStringLiteral("text"), filler}}));
    QString error;
    QVERIFY(!PropertyList::readFile(path, &error).isValid());
    QVERIFY2(error.contains(QStringLiteral("larger than")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestPropertyList)
#include "tst_propertylist.moc"
