#pragma once
// The character set of a run.
#include "charsets/TCharacterSet.h"
#include "settings/TSettingsStore.h"

#include <optional>
#include <string>

// Without a choice: the chosen set of the family in the store (the built-in
// default on a fresh store). Otherwise "default" (the family's built-in set),
// "all" (every byte), a file holding a set text, or the name of a stored set
// of the family, tried in this order. A text set given as a keyword or a file
// must obey the rule of text sets (reserved bytes in, white space and byte 0
// out), since the text preparation relies on it. Reads the store only.
TCharacterSet ChooseCharacterSet(const std::optional<std::string>& choice, TSetFamily family,
                                 const TSettingsStore& settings);
