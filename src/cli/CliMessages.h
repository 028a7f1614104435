#pragma once
// Every text cindral-cli shows of its own (the engine's and the stores' messages
// are shown as they come). Nothing here ever holds a key or a password.
#include "ProgramVersion.h"

#include <cstddef>
#include <string>

namespace CliMessages {

// What --version prints: the product's name and the build's one version number.
inline std::string VersionLine()
{
    return std::string("Cindral ") + kProgramVersion + "\n";
}

inline constexpr const char* kUnknownError = "An unknown error occurred in Cindral!";

// Key and password sources.
inline constexpr const char* kKeyPrompt = "Key: ";
inline constexpr const char* kKeyRepeatPrompt = "Repeat the key: ";
inline constexpr const char* kPasswordPrompt = "Password of the stored keys: ";
inline constexpr const char* kKeysDiffer = "The two keys differ; nothing was done.";
inline constexpr const char* kEmptyKey = "The key is empty; nothing was done.";
inline constexpr const char* kNoTerminal =
    "No terminal to ask for the key: give --key-file or --nickname.";
inline constexpr const char* kNoTerminalForPassword =
    "The stored keys are protected by a password and there is no terminal to ask for it: give --password-file.";
inline constexpr const char* kSecretOnCommandLine =
    "Keys and passwords are never taken from the command line (they would show in the process list); "
    "use --key-file, --nickname or the prompt.";

inline std::string CannotReadSecretFile(const std::string& path, const std::string& reason)
{
    return "Couldn't read the file " + path + "! " + reason + ".";
}
// what: "key" or "password".
inline std::string SecretFileTooLong(const std::string& what, const std::string& path, std::size_t longest)
{
    return "The " + what + " file " + path + " holds more than " + std::to_string(longest) + " bytes, but a " + what
        + " may be at most " + std::to_string(longest) + " bytes long; nothing was done.";
}
inline std::string TypedSecretTooLong(const std::string& what, std::size_t length, std::size_t longest)
{
    return "The " + what + " typed is " + std::to_string(length) + " bytes long, but a " + what + " may be at most "
        + std::to_string(longest) + " bytes long; nothing was done.";
}
inline std::string CharacterWithoutByte(const std::string& what, const std::string& character)
{
    return "The " + what + " holds the character \"" + character
        + "\", which has no byte in the Windows-1252 code page; nothing was done.";
}
inline std::string NotUtf8(const std::string& what)
{
    return "The " + what + " is not valid UTF-8 text; nothing was done.";
}

// Text mode.
inline constexpr const char* kCannotReadInput = "Couldn't read the standard input!";
inline constexpr const char* kCannotWriteOutput = "Couldn't write the standard output!";
inline constexpr const char* kTextWithNul =
    "The text holds a NUL character, which a text cannot carry; encrypt it as a file instead.";

// Stored keys.
inline constexpr const char* kNoStoredKeys =
    "No keys are stored yet; start Cindral once or add keys in its Keys dialog.";
inline std::string UnknownNickname(const std::string& nickname)
{
    return "No stored key has the nickname \"" + nickname + "\".";
}

// Character sets.
inline std::string UnknownSet(const std::string& name)
{
    return "\"" + name + "\" is neither default, all, a set file nor the name of a stored set.";
}
inline std::string MalformedSetFile(const std::string& path)
{
    return "The file " + path + " does not hold a set text of 256 characters '0' and '1'.";
}
// position counts from 1.
inline std::string SetFileBadCharacter(const std::string& path, std::size_t position)
{
    return MalformedSetFile(path) + " Character " + std::to_string(position) + " is neither '0' nor '1'.";
}
inline std::string SetFileTooShort(const std::string& path, std::size_t length)
{
    return MalformedSetFile(path) + " It holds only " + std::to_string(length) + " characters.";
}
inline std::string SetFileTooLong(const std::string& path)
{
    return MalformedSetFile(path) + " Character 257 is one too many.";
}
inline constexpr const char* kTextSetRule =
    "A text set must hold the bytes 165, 208, 222 and 254 and none of 0, 9, 10, 13 and 32.";

// File runs.
inline std::string FilesFailed(int failed, int total)
{
    return std::to_string(failed) + " of " + std::to_string(total) + " files failed and were left as they were:";
}
// The progress line of files run at once: ended counts the files that
// succeeded or failed.
inline std::string BatchProgress(int ended, int total, int running)
{
    return std::to_string(ended) + " of " + std::to_string(total) + " files done, " + std::to_string(running) +
        " running";
}
inline std::string Warning(const std::string& text) { return "Warning: " + text; }
inline std::string Interrupted(const std::string& file) { return "Interrupted; " + file + " was left as it was."; }
// The signal came when the run could no longer be stopped: that file is done.
inline std::string InterruptedAfter(const std::string& file, bool moreFiles)
{
    return "Interrupted after " + file + " was done" +
        (moreFiles ? "; the files after it were left as they were." : ".");
}

} // namespace CliMessages
