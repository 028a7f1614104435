#pragma once
// The cipher options of a run: what the window would use (the stored diffusion
// level and permutation values of the mode, and the chosen set of the mode's
// family), overridden by what the command line gives.
#include "charsets/TCharacterSet.h"
#include "cli/CommandLine.h"
#include "engine/CipherParameters.h"
#include "settings/TSettingsStore.h"

struct CipherChoice
{
    CipherParameters parameters;   // shift, percentages and dynamic flags; no key, input or output
    TCharacterSet set{};           // the set of the mode's family
};

// Reads the store (never writes it). Throws SettingsStoreError, the set
// families' error for a malformed stored set, CliFailure for an unreadable set
// file and UsageError for a --set that names nothing.
CipherChoice ChooseCipherOptions(const CommandLine& line, const TSettingsStore& settings);
