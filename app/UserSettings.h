#pragma once

#include <QSettings>
#include <QString>

// The user's settings file, where a Linux user looks for it:
// $XDG_CONFIG_HOME/Quorvelin/Quorvelin.conf (~/.config/Quorvelin/ by default).
// The location is looked up on each use, so XDG_CONFIG_HOME set later counts.
QString UserSettingsFile();

// The user's settings, in UserSettingsFile().
class UserSettings : public QSettings {
public:
    UserSettings();
};

// Earlier versions kept the settings under the Windows original's company
// name. While the new file does not exist yet, the old file's keys are copied
// into it; the old file is left as it is, for a build that still reads it.
void MoveOldUserSettings();
