#pragma once
// What cindral-cli refuses before it reads a key or touches a file: requests
// that would harm the user's files without a word, and names that lead
// nowhere.
#include "cli/CommandLine.h"

#include <string>

// Raises UsageError (exit status 2, no usage text) when a file is named twice
// (under any name: a link, ./name), when an output (-o OUT, or a FILE in
// place) is the key file, the password file, the set file or the settings
// file, or when standard input is named twice (as -, /dev/stdin, ...).
void RefuseHarmfulRequest(const CommandLine& line, const std::string& settingsPath);

// Raises CliFailure when the settings file was named (--settings or
// CINDRAL_SETTINGS) and does not exist: a typo must not silently run on the
// defaults. Only the default location may be missing.
void CheckNamedSettingsFile(const CommandLine& line);

// Raises CliFailure when the folder of -o OUT does not exist or takes no new
// files, in the window's words.
void CheckOutputFolder(const CommandLine& line);
