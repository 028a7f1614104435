#pragma once
// Where the per-user settings file lives, and how it comes into being: its
// folder private to the user (0700) and the file itself readable by the user
// alone (0600), because it holds the stored keys.
#include <string>

// $CINDRAL_SETTINGS if set and not empty, else
// $XDG_CONFIG_HOME/Quorvane/Cindral/settings.db, with ~/.config standing in
// for an unset or relative XDG_CONFIG_HOME.
std::string DefaultSettingsPath();

// False only when nothing is at the path; anything else (a file, or a path
// that cannot be examined) is left for the open to judge.
bool SettingsFileExists(const std::string& path);

// Creates the missing folders above the file with mode 0700 and the file
// itself, empty, with mode 0600. An existing file is left exactly as it is.
// Returns 0, or the system's error number when a folder or the file cannot be
// created (ENOTDIR when something other than a folder is in a folder's place).
int CreateSettingsFile(const std::string& path);

// The settings file of the standard location, whatever CINDRAL_SETTINGS says:
// $XDG_CONFIG_HOME/Quorvane/Cindral/settings.db (~/.config when unset).
std::string StandardSettingsPath();

// Called whenever the program opens its settings file for writing: a file
// that other users may read or write is made the user's alone (its group and
// other permission bits cleared: 0600), and so is the folder of the standard
// location (0700), which is the program's own; a folder the user chose keeps
// its mode. Each change, or a change the system refuses, is told through
// SecurityNotices; nothing here fails the write.
void KeepSettingsPrivate(const std::string& path);
