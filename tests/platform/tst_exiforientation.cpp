/*
 * Builds small EXIF payloads in memory and checks the orientation read from them. A value from 1
 * to 8 is expected back as it is, and 0 stands for anything unusable.
 */
#include "platform/ExifOrientation.h"

#include <QtEndian>
#include <QtTest>

class TestExifOrientation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromApp1_data();
    void fromApp1();
};

namespace {

// An APP1 payload whose first directory holds one entry.
QByteArray app1(bool bigEndian, quint16 tag, quint16 type, quint16 value, quint32 directory = 8, quint16 entries = 1)
{
    // The length is given because the literals contain zero bytes, at which a plain conversion
    // would stop.
    QByteArray tiff = bigEndian ? QByteArray("MM\0*", 4) : QByteArray("II*\0", 4);
    auto u16 = [bigEndian](quint16 v) {
        QByteArray b(2, '\0');
        bigEndian ? qToBigEndian(v, b.data()) : qToLittleEndian(v, b.data());
        return b;
    };
    auto u32 = [bigEndian](quint32 v) {
        QByteArray b(4, '\0');
        bigEndian ? qToBigEndian(v, b.data()) : qToLittleEndian(v, b.data());
        return b;
    };
    // Writes two directory entries whatever count is claimed: a filler, then the tag under test,
    // whose 16-bit value fills the first half of a four-byte field.
    tiff += u32(directory) + u16(entries) + u16(0x0100) + u16(4) + u32(1) + u32(640) + u16(tag) + u16(type) + u32(1)
        + u16(value) + u16(0) + u32(0);
    return QByteArray("Exif\0\0", 6) + tiff;
}

} // namespace

void TestExifOrientation::fromApp1_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("orientation");
    QTest::newRow("little endian") << app1(false, 0x0112, 3, 6, 8, 2) << 6;
    QTest::newRow("big endian") << app1(true, 0x0112, 3, 8, 8, 2) << 8;
    QTest::newRow("no orientation") << app1(false, 0x0131, 3, 6, 8, 2) << 0;
    QTest::newRow("out of range") << app1(false, 0x0112, 3, 9, 8, 2) << 0;
    // In little-endian order these four bytes read as 6 under either type, so only a check of the
    // type gives 0.
    QTest::newRow("wrong type") << app1(false, 0x0112, 4, 6, 8, 2) << 0;
    QTest::newRow("more entries than bytes") << app1(false, 0x0131, 3, 6, 8, 60000) << 0;
    QTest::newRow("found before the bytes end") << app1(false, 0x0112, 3, 3, 8, 60000) << 3;
    // In 32 bits, 0xFFFFFFF0 plus 26 bytes of directory wraps round to 10, which would pass a
    // careless bounds check.
    QTest::newRow("directory beyond the end") << app1(false, 0x0112, 3, 6, 0xFFFFFFF0u, 2) << 0;
    // Leaves 24 bytes after the Exif mark: the second entry starts at 22, so just its tag is
    // there.
    QTest::newRow("cut short") << app1(false, 0x0112, 3, 6, 8, 2).left(30) << 0;
    QTest::newRow("not exif") << QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

void TestExifOrientation::fromApp1()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, orientation);
    QCOMPARE(ExifOrientation::fromApp1(payload), orientation);
}

QTEST_GUILESS_MAIN(TestExifOrientation)
#include "tst_exiforientation.moc"
