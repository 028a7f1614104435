#pragma once
// The cipher options a run takes from the store: the diffusion level of its
// mode and the four permutation values. The window and the command line read
// them through this one function, so a run from either gives the same bytes.
#include "engine/CipherParameters.h"
#include "settings/TSettingsStore.h"

// Fills shift, both percentages and both dynamic flags of parameters; the key,
// input, output, isFile and display are left as they are.
void ReadStoredCipherOptions(const TSettingsStore& settings, bool onFiles, CipherParameters& parameters);
