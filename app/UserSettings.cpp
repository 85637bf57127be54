#include "UserSettings.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "Application.h"

namespace {

// The company name the Windows original's wizard left in its settings path.
constexpr char kOldCompanyKey[] =
    "アプリケーション ウィザードで生成されたローカル アプリケーション";

QString SettingsFileUnder(const QString& folder) {
    return QStringLiteral("%1/%2/%3.conf")
        .arg(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), folder,
             QString::fromUtf8(kApplicationName));
}

}  // namespace

QString UserSettingsFile() {
    return SettingsFileUnder(QString::fromUtf8(kApplicationName));
}

UserSettings::UserSettings() : QSettings(UserSettingsFile(), QSettings::IniFormat) {}

void MoveOldUserSettings() {
    const QString oldFile = SettingsFileUnder(QString::fromUtf8(kOldCompanyKey));
    if (QFileInfo::exists(UserSettingsFile()) || !QFileInfo::exists(oldFile))
        return;
    const QSettings old(oldFile, QSettings::IniFormat);
    UserSettings settings;
    for (const QString& key : old.allKeys())
        settings.setValue(key, old.value(key));
}
