/*
 * Writes a dictionary to a temporary property-list file and returns what is read back from it.
 */
#include "support/PropertyListFile.h"

#include "platform/PropertyList.h"

#include <QTemporaryDir>
#include <QTest>

QVariantMap PropertyListFile::roundTrip(const QVariantMap &dict)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        // qFail records the failure but does not leave the function, so the return has to follow.
        QTest::qFail("no temporary folder", __FILE__, __LINE__);
        return QVariantMap();
    }
    const QString path = dir.filePath(QStringLiteral("record.plist"));
    QString error;
    if (!PropertyList::writeFile(path, dict, &error)) {
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return QVariantMap();
    }
    const QVariant back = PropertyList::readFile(path, &error);
    if (back.typeId() != QMetaType::QVariantMap)
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return back.toMap();
}
