#pragma once
// Every text cindral-cli shows of its own (the engine's and the stores' messages
// are shown as they come). Nothing here ever holds a key or a password.
#include "ProgramVersion.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace CliMessages {

// What --version prints: the program, the product and the build's one version
// number, then the copyright and the licence.
inline std::string VersionText()
{
    return std::string("cindral-cli (Cindral) ") + kProgramVersion + "\n"
           "Copyright (C) 2026 Quorvane\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Every message on standard error starts with the program's name.
inline std::string Prefixed(const std::string& message) { return "cindral-cli: " + message; }

inline constexpr const char* kUnknownError = "An unknown error occurred in Cindral!";

// The command line.
inline std::string UnknownCommand(const std::string& word, const std::optional<std::string>& closest)
{
    return "unknown command '" + word + "'" +
           (closest ? "; did you mean '" + *closest + "'?" : "; the commands are encrypt, decrypt, keys and help");
}
inline std::string OptionBeforeCommand(const std::string& option)
{
    return "the command (encrypt, decrypt, keys or help) comes first, before '" + option + "'";
}
inline std::string UnknownOption(const std::string& option, const std::optional<std::string>& closest)
{
    return "unknown option '" + option + "'" + (closest ? "; did you mean '" + *closest + "'?" : std::string());
}
inline std::string AmbiguousOption(const std::string& option, const std::vector<std::string>& matches)
{
    std::string text = "option '" + option + "' is ambiguous; it may be ";
    for (std::size_t i = 0; i < matches.size(); ++i)
        text += (i == 0 ? "" : i + 1 == matches.size() ? " or " : ", ") + matches[i];
    return text;
}
inline constexpr const char* kStandardInputTwice =
    "standard input can give only one of a text (--text), a FILE, the key file and the password file";
// encrypt: whether the run would encrypt (else decrypt) the file twice.
inline std::string SameFileTwice(const std::string& first, const std::string& second, bool encrypt)
{
    return (first == second ? first + " is named twice" : first + " and " + second + " are the same file") +
           ", which would be " + (encrypt ? "encrypted" : "decrypted") + " twice; name each file once. Nothing was done.";
}
// what: "the key file", "the password file", "the set file" or "the settings file".
inline std::string OutputIsKept(const std::string& output, const std::string& what)
{
    return "the output " + output + " is " + what + ", which the result would write over. Nothing was done.";
}
inline std::string SettingsFileMissing(const std::string& path) { return "settings file " + path + " does not exist"; }

// The output's folder, in the window's words.
inline std::string OutputFolderMissing(const std::string& folder)
{
    return "The output folder " + folder + " does not exist!";
}
inline std::string OutputFolderReadOnly(const std::string& folder)
{
    return "You have not write permission to the output folder " + folder + "!";
}

// Key and password sources.
inline constexpr const char* kKeyPrompt = "Key: ";
inline constexpr const char* kKeyRepeatPrompt = "Repeat the key: ";
inline constexpr const char* kPasswordPrompt = "Password of the stored keys: ";
inline constexpr const char* kKeysDiffer = "The two keys differ; nothing was done.";
inline constexpr const char* kEmptyKey = "The key is empty; nothing was done.";
inline constexpr const char* kNoTerminal =
    "No terminal to ask for the key: give --key-file, --nickname or --key-index.";
inline constexpr const char* kNoTerminalForPassword =
    "The stored keys are protected by a password and there is no terminal to ask for it: give --password-file.";
inline constexpr const char* kSecretOnCommandLine =
    "Keys and passwords are never taken from the command line (they would show in the process list); "
    "use --key-file, --nickname, --key-index or the prompt.";

// what: "key" or "password".
inline std::string CannotReadSecretFile(const std::string& what, const std::string& path, const std::string& reason)
{
    return "Couldn't read the " + what + " file " + path + "! " + reason + ".";
}
inline std::string CannotReadSecretInput(const std::string& what, const std::string& reason)
{
    return "Couldn't read the " + what + " from the standard input! " + reason + ".";
}
// what: "key" or "password".
// path: the file, or "-" for the standard input.
inline std::string SecretFileTooLong(const std::string& what, const std::string& path, std::size_t longest)
{
    return (path == "-" ? std::string("The standard input") : "The " + what + " file " + path) + " holds more than " + std::to_string(longest) + " bytes, but a " + what
        + " may be at most " + std::to_string(longest) + " bytes long; nothing was done.";
}
inline std::string TypedSecretTooLong(const std::string& what, std::size_t length, std::size_t longest)
{
    return "The " + what + " typed is " + std::to_string(length) + " bytes long, but a " + what + " may be at most "
        + std::to_string(longest) + " bytes long; nothing was done.";
}
// A character of a text or a nickname, named by its code point (U+FEFF) and
// its place, counted in characters from 1.
inline std::string CharacterWithoutByte(const std::string& what, const std::string& codePoint, std::size_t position)
{
    return "The " + what + " holds the character " + codePoint + " at character " + std::to_string(position) +
           ", which has no byte in the Windows-1252 code page; nothing was done.";
}
// The same in a key or a password: its place only, since the message may
// reveal no part of a secret.
inline std::string SecretCharacterWithoutByte(const std::string& what, std::size_t position)
{
    return "Character " + std::to_string(position) + " of the " + what +
           " has no byte in the Windows-1252 code page; nothing was done.";
}
inline std::string NotUtf8(const std::string& what, std::size_t bytePosition)
{
    return "The " + what + " is not valid UTF-8 text (at byte " + std::to_string(bytePosition) +
           "); nothing was done.";
}

// Standard input and output, and streams as FILE or OUT.
inline std::string CannotReadStandardInput(const std::string& reason)
{
    return "Couldn't read the standard input! " + reason + ".";
}
inline std::string CannotWriteStandardOutput(const std::string& reason)
{
    return "Couldn't write the standard output! " + reason + ".";
}
inline std::string CannotWriteStream(const std::string& path, const std::string& reason)
{
    return "Couldn't write the output file " + path + "! " + reason + ".";
}
// name: "standard output" or the stream's path.
inline std::string CannotHoldResult(const std::string& name, const std::string& folder, const std::string& reason)
{
    return "Couldn't make a temporary file in " + folder + " for the result to " + name + "! " + reason + ".";
}
// name: "standard input" or the stream's path.
inline std::string CannotHoldStream(const std::string& name, const std::string& folder, const std::string& reason)
{
    return "Couldn't keep " + name + " in a temporary file in " + folder + "! " + reason + ".";
}
inline constexpr const char* kTextWithNul =
    "The text holds a NUL character, which a text cannot carry; encrypt it as a file instead.";

// Stored keys.
inline constexpr const char* kNoStoredKeys =
    "No keys are stored yet; start Cindral once or add keys in its Keys dialog.";
inline std::string UnknownNickname(const std::string& nickname)
{
    return "No stored key has the nickname \"" + nickname + "\".";
}
inline std::string UnknownKeyIndex(int index, int count)
{
    return "No stored key has the index " + std::to_string(index) + "; the " + std::to_string(count) +
           (count == 1 ? " stored key has index 0" : " stored keys have indices 0 to " + std::to_string(count - 1)) +
           " ('cindral-cli keys' lists them).";
}
// Said whenever nicknames were read under a password: a wrong one is not
// detected, it gives nonsense nicknames.
inline constexpr const char* kPasswordMayBeWrong =
    "The stored keys are protected by a password; nicknames that look like nonsense mean that the password was "
    "wrong.";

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
inline std::string Warning(const std::string& text) { return "warning: " + text; }
inline std::string Interrupted(const std::string& file) { return "Interrupted; " + file + " was left as it was."; }
// The signal came when the run could no longer be stopped: that file is done.
inline std::string InterruptedAfter(const std::string& file, bool moreFiles)
{
    return "Interrupted after " + file + " was done" +
        (moreFiles ? "; the files after it were left as they were." : ".");
}

} // namespace CliMessages
