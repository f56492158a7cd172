#include "platform/Settings.h"
#include "platform/RegularFile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

QString SettingsFile(const QString& app) {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return dir + "/" + app + "/" + app + ".ini";
}

namespace {
// A settings file that is no plain file (a pipe would hold the reading) is left alone.
bool SettingsUsable(const QString& file) {
    return !QFileInfo::exists(file) || RegularFile_IsPlain(file);
}
} // namespace

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& def) {
    if (!SettingsUsable(SettingsFile(app))) return def;
    QSettings s(SettingsFile(app), QSettings::IniFormat);
    return s.value(section + "/" + key, def).toString();
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    if (!SettingsUsable(SettingsFile(app))) return;
    QSettings s(SettingsFile(app), QSettings::IniFormat);
    s.setValue(section + "/" + key, value);
    s.sync();
}

void DeleteSetting(const QString& app, const QString& section, const QString& key) {
    if (!SettingsUsable(SettingsFile(app))) return;
    QSettings s(SettingsFile(app), QSettings::IniFormat);
    s.remove(section + "/" + key);
    s.sync();
}

QString UserDataRoot() {
    // Without a home Qt falls back to the root folder, which is no place for a player's files.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.startsWith('/') && qEnvironmentVariable("HOME").isEmpty()) return QString();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace platform
