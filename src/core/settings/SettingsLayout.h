#pragma once
// The one description of what the program remembers: every value name below
// the five subkeys and the default a read returns when the value is missing.
// Readers pass these defaults to TSettingsStore; where two readers use
// different defaults for the same value, both are given.
#include <string>

namespace SettingsLayout {

// The default of a stored string that is missing ("..."): a missing name
// shows as "...", and a missing set text cannot be converted.
inline constexpr const char* MissingText = "...";

// Numbered families of values: the prefix and the index in decimal, counted
// from 0, without leading zeros ("NickName_0", "Text_3").
inline std::string IndexedName(const std::string& prefix, int index)
{
    return prefix + std::to_string(index);
}

// Subkey Position: the main window and file browsing.
inline constexpr const char* mainTop = "mainTop";
inline constexpr int mainTopDefault = 50;
inline constexpr const char* mainLeft = "mainLeft";
inline constexpr int mainLeftDefault = 100;
// Where the client area lay inside the window's frame at the last Quit, so
// that the next start can place the frame before the window manager draws it.
inline constexpr const char* frameLeft = "frameLeft";
inline constexpr const char* frameTop = "frameTop";
inline constexpr int frameOffsetDefault = -1;   // not known yet
inline constexpr const char* Path = "Path";
// The default of Path: the process's current working directory at the
// moment of the read.
std::string PathDefault();

// Subkey Permutation.
inline constexpr const char* TextPercentage = "TextPercentage";
inline constexpr int TextPercentageDefault = 25;
inline constexpr const char* FilePercentage = "FilePercentage";
inline constexpr int FilePercentageDefault = 10;
inline constexpr const char* TextDynamic = "TextDynamic";
inline constexpr bool TextDynamicDefault = true;
inline constexpr const char* FileDynamic = "FileDynamic";
inline constexpr bool FileDynamicDefault = false;

// Subkey Shift: diffusion, 0 "None", 1 "Some", 2 "Full".
inline constexpr const char* TextShift = "TextShift";
inline constexpr int TextShiftDefault = 0;
inline constexpr const char* FileShift = "FileShift";
inline constexpr int FileShiftDefault = 1;

// Subkey Ascii: the character-set families.
inline constexpr const char* NrTextIndex = "NrTextIndex";
inline constexpr const char* NrFileIndex = "NrFileIndex";
inline constexpr const char* TextIndex = "TextIndex";
inline constexpr const char* FileIndex = "FileIndex";
inline constexpr int SetCountDefault = 0;
inline constexpr int SetIndexDefault = 0;
inline constexpr const char* TextSetPrefix = "Text_";
inline constexpr const char* FileSetPrefix = "File_";
inline constexpr const char* TextNamePrefix = "TextName_";
inline constexpr const char* FileNamePrefix = "FileName_";
// The key generator reads Text_<n> with "" as its default; all other readers
// of set texts and names use MissingText.
inline constexpr const char* KeyGenSetTextDefault = "";

// Subkey Keys: the nickname/key pairs.
inline constexpr const char* nrKeys = "nrKeys";
inline constexpr int nrKeysDefault = 0;
inline constexpr const char* KeyIndex = "KeyIndex";
inline constexpr int KeyIndexDefaultMainWindow = 1;
inline constexpr int KeyIndexDefaultKeysDialog = 0;
inline constexpr const char* Password = "Password";
inline constexpr bool PasswordDefault = false;
inline constexpr const char* NickNamePrefix = "NickName_";
inline constexpr const char* RealKeyPrefix = "RealKey_";
// While Password is true: the random salt of the password (32 hexadecimal
// digits) and what deriving the master key from it costs (Argon2id's passes
// and memory in KiB). A protected store without a salt is of the form earlier
// versions wrote, in which every value is encrypted with the password itself;
// it is converted the next time a pair is stored.
inline constexpr const char* PasswordSalt = "PasswordSalt";
inline constexpr const char* PasswordPasses = "PasswordPasses";
inline constexpr const char* PasswordMemoryKiB = "PasswordMemoryKiB";
// While Password is true: the fresh random value (32 hexadecimal digits) that
// pair i got when it was last stored, part of its values' keys.
inline constexpr const char* PairNoncePrefix = "PairNonce_";
// A generated key handed from the key generator to the keys dialog; reading
// MissingText means that no key was handed over.
inline constexpr const char* TempKey = "TempKey";
// The scratch value of the key-length test, written and deleted at once.
inline constexpr const char* KeyLengthProbe = "RealKey_?";

}  // namespace SettingsLayout
