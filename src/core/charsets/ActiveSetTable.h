#pragma once
// The one process-wide table of the active text set and the active file set.
// The engine reads it at the start of every run; the start-up load and the
// set editor's choose operation fill it; the key store and the key generator
// replace the text flags for the duration of their own runs.
#include "charsets/TCharacterSet.h"

// The built-in default set of a family: "All normal characters (default)" for
// texts (180 members), "Every single byte (default)" for files (all 256).
TCharacterSet BuiltInDefault(TSetFamily family);

// The family's flags of the active-set table.
TCharacterSet GetActiveFlags(TSetFamily family);

// Replaces the family's flags of the active-set table; the other family is untouched.
void SetActiveFlags(TSetFamily family, const TCharacterSet& flags);

// Installs the given text flags and returns the previous ones.
TCharacterSet ReplaceTextFlags(const TCharacterSet& flags);

// Installs a text set for the lifetime of the object and puts the previous text
// flags back when it goes out of scope, also when the run inside fails.
class ScopedTextFlags
{
public:
    explicit ScopedTextFlags(const TCharacterSet& flags) : saved_(ReplaceTextFlags(flags)) {}
    ~ScopedTextFlags() { SetActiveFlags(sfText, saved_); }
    ScopedTextFlags(const ScopedTextFlags&) = delete;
    ScopedTextFlags& operator=(const ScopedTextFlags&) = delete;

private:
    TCharacterSet saved_;
};
