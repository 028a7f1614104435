#pragma once
// cindral-cli keys: the stored nicknames with their indices, the chosen one
// marked. Never shows a key.
#include "cli/CommandLine.h"
#include "settings/TSettingsStore.h"

// Returns the exit status; failures are printed on standard error.
int RunKeysCommand(const CommandLine& line, const TSettingsStore& settings);
