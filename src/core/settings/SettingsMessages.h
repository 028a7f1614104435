#pragma once
// Every message of the settings store, in one place. A failure's message is
// its first line as the program has always given it ("Failed to get data for
// 'mainTop'") followed by the cause: which file, what is wrong with it, and
// what the user can do.
#include <cstddef>
#include <cstdio>
#include <string>

namespace SettingsMessages {

inline std::string FailedToSetData(const std::string& name) { return "Failed to set data for '" + name + "'"; }
inline std::string FailedToGetData(const std::string& name) { return "Failed to get data for '" + name + "'"; }
inline std::string InvalidDataType(const std::string& name) { return "Invalid data type for '" + name + "'"; }

// A first line and its cause, as one message; line breaks are CR LF, as in
// every program text.
inline std::string WithCause(const std::string& firstLine, const std::string& cause)
{
    return firstLine + "\r\n" + cause;
}

// Causes: the settings file itself.
inline std::string Locked(const std::string& path)
{
    return "The settings file " + path +
           " is locked by another program for more than 5 seconds. Close the other program (another Cindral, "
           "perhaps) and try again.";
}

inline std::string NotASettingsFile(const std::string& path)
{
    return "The file " + path +
           " is not a Cindral settings file. Move it away, or point CINDRAL_SETTINGS at the right file; Cindral "
           "then starts with new settings.";
}

inline std::string WrittenByNewerVersion(const std::string& path)
{
    return "The settings file " + path +
           " was written by a newer version of Cindral. Use that version, or move the file away so that Cindral "
           "starts with new settings.";
}

inline std::string Damaged(const std::string& path, const std::string& detail)
{
    return "The settings file " + path + " is damaged: " + detail +
           ". Restore it from a backup, or move it away so that Cindral starts with new settings (the stored keys "
           "are then lost).";
}

inline std::string IsAFolder(const std::string& path)
{
    return "The settings file " + path + " is a folder, not a file. Move the folder away and try again.";
}

inline std::string CannotCreate(const std::string& path, const std::string& reason)
{
    return "The settings file " + path + " cannot be created: " + reason +
           ". Check that its folder exists or may be made, and that you may write in it.";
}

inline std::string CannotOpen(const std::string& path, const std::string& reason)
{
    return "The settings file " + path + " cannot be opened: " + reason +
           ". Check that it is a file you may read and write.";
}

inline std::string CannotWrite(const std::string& path, const std::string& reason)
{
    return "The settings file " + path + " cannot be written: " + reason +
           ". Free some space on its disk or make it writable, then try again.";
}

inline std::string CannotUse(const std::string& path, const std::string& reason)
{
    return "The settings file " + path + " could not be used: " + reason + ". Check its disk and try again.";
}

// Details of damage found in the stored values.
inline std::string TextWhereNumberBelongs(const std::string& name)
{
    return "'" + name + "' holds a text where a number belongs";
}

inline std::string NumberWhereTextBelongs(const std::string& name)
{
    return "'" + name + "' holds a number where a text belongs";
}

inline std::string WrongNumberSize(const std::string& name, std::size_t bytes)
{
    return "'" + name + "' holds " + std::to_string(bytes) + " bytes where a number of 4 bytes belongs";
}

inline std::string TextTooLong(const std::string& name, std::size_t bytes, std::size_t largest)
{
    return "'" + name + "' holds " + std::to_string(bytes) + " bytes, more than the " + std::to_string(largest) +
           " a stored text may hold";
}

inline std::string CountBeyondValues(const std::string& name, long long count, long long values,
                                     const std::string& subkey)
{
    return "'" + name + "' counts " + std::to_string(count) + " entries, but only " + std::to_string(values) +
           " values are stored under " + subkey;
}

// Notices (no failure) about who may use the settings file. Modes in octal.
inline std::string OctalMode(unsigned mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode & 07777u);
    return text;
}

inline std::string FileMadePrivate(const std::string& path, unsigned before, unsigned after)
{
    return "The settings file " + path + " could be read or written by other users (permissions " +
           OctalMode(before) + "); it is now yours alone (" + OctalMode(after) + ").";
}

inline std::string FileNotMadePrivate(const std::string& path, unsigned before, const std::string& reason)
{
    return "The settings file " + path + " can be read or written by other users (permissions " + OctalMode(before) +
           "), and Cindral could not change that: " + reason + ". Make it yours alone with chmod 600.";
}

inline std::string FolderMadePrivate(const std::string& folder, unsigned before, unsigned after)
{
    return "The folder " + folder + " of the settings file was open to other users (permissions " +
           OctalMode(before) + "); it is now yours alone (" + OctalMode(after) + ").";
}

inline std::string FolderNotMadePrivate(const std::string& folder, unsigned before, const std::string& reason)
{
    return "The folder " + folder + " of the settings file is open to other users (permissions " + OctalMode(before) +
           "), and Cindral could not change that: " + reason + ". Make it yours alone with chmod 700.";
}

// The cause of a write the store refuses whatever the file.
inline std::string ValueTooLong(std::size_t bytes, std::size_t largest)
{
    return "A stored text holds at most " + std::to_string(largest) + " bytes; this one has " +
           std::to_string(bytes) + ".";
}

}  // namespace SettingsMessages
