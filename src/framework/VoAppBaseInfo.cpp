/*
 * Keeps the registered names and a global settings map in memory. The constructor fills the map
 * from QSettings, and later edits reach the store only through saveGlobalSetting, which uses the
 * same organisation, application and group.
 */
#include "framework/VoAppBaseInfo.h"

#include "platform/Log.h"
#include "records/AppGlobals.h"

#include <QSettings>

namespace {

const QString organisation = QStringLiteral("Orvalen");
const QString application = QStringLiteral("Orvalen");
const QString group = QStringLiteral("GlobalSettings");

} // namespace

VoAppBaseInfo::VoAppBaseInfo()
{
    QSettings settings(organisation, application);
    settings.beginGroup(group);
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        m_dictSettingGlobal.insert(key, settings.value(key));
}

void VoAppBaseInfo::addAppNameByType(int type, const QString &name)
{
    m_appNames.insert(type, name);
}

QString VoAppBaseInfo::appName() const
{
    // QMap keeps its keys sorted, so the first value belongs to the lowest type, whatever the
    // order of registration.
    return m_appNames.isEmpty() ? QString() : m_appNames.first();
}

bool VoAppBaseInfo::saveGlobalSetting() const
{
    QSettings settings(organisation, application);
    settings.beginGroup(group);
    // An empty key removes everything in the current group; without this, entries deleted from the
    // map would return at the next start.
    settings.remove(QString());
    for (auto it = m_dictSettingGlobal.cbegin(); it != m_dictSettingGlobal.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
    // QSettings may delay writing, so sync forces it now and lets the status below show a failure.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcOrvalen) << "Cannot save the global settings to" << settings.fileName();
        return false;
    }
    return true;
}

QStringList VoAppBaseInfo::arrayVoGlobleAllowImageFileType() const
{
    return arrayImportFileTypes();
}
