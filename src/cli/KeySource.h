#pragma once
// Where the key of a run comes from: a key file, a stored key chosen by its
// nickname or index, or the terminal. Never the command line or the
// environment.
#include "cli/CommandLine.h"
#include "secrets/SecretString.h"
#include "settings/TSettingsStore.h"

#include <string>

class KeyStore;

// The key for the run. A prompted key is asked twice when encrypting, so a typo
// is caught. Throws CliFailure for an empty key, keys that differ, a missing
// terminal, an unknown nickname or index; the message never holds a key.
SecretString ObtainKey(const CommandLine& line, const TSettingsStore& settings, bool encrypt);

// Loads the stored pairs into keys, asking for their password first when they
// are protected (from --password-file, else the terminal). Returns the chosen
// pair's index. Reads only; writes nothing to the store.
int LoadStoredPairs(const CommandLine& line, KeyStore& keys);
