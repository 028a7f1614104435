#pragma once
// The persisted families of character sets: a numbered, named list of text
// sets and one of file sets in the settings subkey Ascii, with the index of
// the chosen set of each family. Entry 0 of a family always means the
// family's built-in default set, whatever the store holds for it.
#include "charsets/TCharacterSet.h"

#include <stdexcept>
#include <string>
#include <vector>

class TSettingsStore;

// A set text that cannot be converted: shorter than 256 characters, or a
// character that is not a decimal digit (such as the read default "...").
// When raised for a stored set, the message names that set.
class MalformedSetError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    std::string Message() const { return what(); }
};

// The display names of the sets written on the first start, entry 0 first.
inline constexpr const char* DefaultTextSetName = "All normal characters (default)";
inline constexpr const char* DefaultFileSetName = "Every single byte (default)";

// Set text: 256 characters, the one at position b "1" when byte b is a member
// and "0" when not. Any non-zero digit means member; characters after the
// 256th are ignored. Throws MalformedSetError for a malformed text.
TCharacterSet SetTextToFlags(const std::string& setText);
std::string FlagsToSetText(const TCharacterSet& flags);
// The file set that goes with a text set: the same text with the four bytes
// reserved for white space (222, 165, 254 and 208) made non-members.
std::string DeriveFileSet(const std::string& textSetText);

// On the first start (both counts read 0) writes the six text sets and the
// six file sets, their names and both counts, all in one transaction: a first
// start cut short leaves the store as empty as it found it.
void EnsureDefaultSets(const TSettingsStore& store);

// Installs the chosen set of each family in the active-set table. A family
// whose chosen set is malformed falls back to its built-in default set; the
// messages of those failures are returned for the caller to show (empty when
// both sets loaded).
std::vector<std::string> LoadActiveSets(const TSettingsStore& store);

int SetCount(const TSettingsStore& store, TSetFamily family);
std::string SetName(const TSettingsStore& store, TSetFamily family, int n);
// Entry 0: the built-in default. Otherwise the stored set n; throws
// MalformedSetError naming the set when it cannot be converted.
TCharacterSet SetMembership(const TSettingsStore& store, TSetFamily family, int n);
// Writes the set text of set n (n of at least 1); name, chosen index and
// active sets stay as they are.
void StoreSet(const TSettingsStore& store, TSetFamily family, int n, const TCharacterSet& flags);
// Appends a copy of the family's built-in default set under the given
// (non-empty) name and returns its index. All or nothing is stored.
int AddSet(const TSettingsStore& store, TSetFamily family, const std::string& name);
// Deletes set n (1 <= n < count) and moves the sets after it down by one.
// The chosen index becomes 0 when it is no longer below the new count and is
// otherwise kept. The active-set table is not changed. Returns the deleted
// set's name. All or nothing is stored.
std::string DeleteSet(const TSettingsStore& store, TSetFamily family, int n);
int ChosenIndex(const TSettingsStore& store, TSetFamily family);
// Installs the flags as the family's active set and records n as its chosen index.
void ChooseSet(const TSettingsStore& store, TSetFamily family, int n, const TCharacterSet& flags);
