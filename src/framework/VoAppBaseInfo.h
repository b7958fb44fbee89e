#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The program's identity and its global settings dictionary, which survives restarts
// in QSettings (organisation and application "Orvalen", group "GlobalSettings"; on
// Linux ~/.config/Orvalen/Orvalen.conf). Made and used on the GUI thread.
class VoAppBaseInfo
{
public:
    // Reads the stored global settings.
    VoAppBaseInfo();

    // Registers the display name for a name type (the program uses 1, 2 and 3).
    void addAppNameByType(int type, const QString &name);
    // The name of the lowest registered type; empty before any is registered.
    QString appName() const;

    // Edited in place and stored by saveGlobalSetting. A missing key reads as false.
    // Values come back from the file as text where the format keeps no type ("true"),
    // so read them with QVariant::toBool, toInt and the like.
    QVariantMap &dictSettingGlobal() { return m_dictSettingGlobal; }
    const QVariantMap &dictSettingGlobal() const { return m_dictSettingGlobal; }
    // Replaces the stored dictionary with this one; false, and a log line, when the
    // settings file cannot be written.
    bool saveGlobalSetting() const;

    // The importable file types, upper case, as the import filter takes them.
    QStringList arrayVoGlobleAllowImageFileType() const;

private:
    QMap<int, QString> m_appNames;
    QVariantMap m_dictSettingGlobal;
};
