#include "design/ObjectIdentifier.h"

#include <QtTest>

#include <QRegularExpression>
#include <QSet>

class TestObjectIdentifier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void identifiersMadeAtOnceNeverRepeat();
};

// A grid of copies makes many objects within one microsecond; their files are named by
// their identifiers.
void TestObjectIdentifier::identifiersMadeAtOnceNeverRepeat()
{
    const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{6}$"));
    QSet<QString> seen;
    for (int i = 0; i < 5000; ++i) {
        const QString identifier = ObjectIdentifier::next();
        QVERIFY2(form.match(identifier).hasMatch(), qPrintable(identifier));
        QVERIFY(!seen.contains(identifier));
        seen.insert(identifier);
    }
}

QTEST_GUILESS_MAIN(TestObjectIdentifier)
#include "tst_objectidentifier.moc"
