#include "controls/ImageResources.h"

#include <QtTest>

class TestImageResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namedPicturesAreSymbols_data();
    void namedPicturesAreSymbols();
};

void TestImageResources::namedPicturesAreSymbols_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("inked");
    QTest::addColumn<bool>("exists");
    QTest::newRow("delete") << "delete.png" << QPoint(25, 25) << true;
    QTest::newRow("plus") << "plus-50.png" << QPoint(25, 25) << true;
    QTest::newRow("drop") << "WaterDrop.png" << QPoint(25, 31) << true;
    QTest::newRow("check") << "Correct.png" << QPoint(20, 37) << true;
    QTest::newRow("unknown") << "Nothing.png" << QPoint() << false;
}

// A symbol is inked in its shape and clear around it, so that a tint colours only the shape.
void TestImageResources::namedPicturesAreSymbols()
{
    QFETCH(QString, name);
    QFETCH(QPoint, inked);
    QFETCH(bool, exists);
    if (!exists)
        QTest::ignoreMessage(QtWarningMsg, "No picture named Nothing.png");
    const QImage image = ImageResources::imageNamed(name);
    QCOMPARE(image.isNull(), !exists);
    if (!exists)
        return;
    QCOMPARE(image.size(), QSize(ImageResources::kSide, ImageResources::kSide));
    QCOMPARE(image.pixelColor(inked).alpha(), 255);
    QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
}

QTEST_MAIN(TestImageResources)
#include "tst_imageresources.moc"
