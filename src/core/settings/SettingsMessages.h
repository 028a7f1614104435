/*
 * Builds the settings store's user-facing messages as CoreMessage values. Each function pairs the
 * shared context with a template from CINDRAL_MESSAGE and the arguments that fill %1, %2 and %3 in
 * order. First lines name the value an operation was about, while causes name the file and what
 * the user can do. Damage details are nested inside Damaged as its %2, and WithCause joins a first
 * line and a cause into the one message that TSettingsStore throws.
 */
#pragma once
// Every message of the settings store, in one place. A failure's message is
// its first line as the program has always given it ("Failed to get data for
// 'mainTop'") followed by the cause: which file, what is wrong with it, and
// what the user can do.
#include "messages/CoreMessage.h"

#include <cstddef>
#include <cstdio>
#include <string>

namespace SettingsMessages {

// The same context string goes into every message in this namespace, the joined WithCause message
// included.
inline constexpr const char* kContext = "SettingsMessages";

inline CoreMessage FailedToSetData(const std::string& name)
{
    // These three first lines reach the user only through WithCause, which TSettingsStore.cpp uses
    // to put a cause below each of them.
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "Failed to set data for '%1'"),
            {name}};
}
inline CoreMessage FailedToGetData(const std::string& name)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "Failed to get data for '%1'"),
            {name}};
}
inline CoreMessage InvalidDataType(const std::string& name)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "Invalid data type for '%1'"),
            {name}};
}

// A first line and its cause, as one message; line breaks are CR LF, as in
// every program text.
inline CoreMessage WithCause(const CoreMessage& firstLine, const CoreMessage& cause)
{
    // The template has no words to translate, so it is not passed through CINDRAL_MESSAGE; both
    // arguments are whole messages, e.g. "Failed to get data for 'mainTop'" above a Locked cause.
    return {kContext, "%1\r\n%2",
            {firstLine, cause}};
}

// Causes: the settings file itself.
inline CoreMessage Locked(const std::string& path)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The settings file %1 is locked by another program for more than 5 seconds. Close the other program (another Cindral, perhaps) and try again."),
            {path}};
}

inline CoreMessage NotASettingsFile(const std::string& path)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The file %1 is not a Cindral settings file. Move it away, or point CINDRAL_SETTINGS at the right file; Cindral then starts with new settings."),
            {path}};
}

inline CoreMessage WrittenByNewerVersion(const std::string& path)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The settings file %1 was written by a newer version of Cindral. Use that version, or move the file away so that Cindral starts with new settings."),
            {path}};
}

inline CoreMessage Damaged(const std::string& path, const CoreMessage& detail)
{
    // detail is one of the damage details further down, e.g. TextWhereNumberBelongs; it lands
    // after the colon, which is why those templates have no capital or full stop of their own.
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The settings file %1 is damaged: %2. Restore it from a backup, or move it away so that Cindral starts with new settings (the stored keys are then lost)."),
            {path, detail}};
}

inline CoreMessage IsAFolder(const std::string& path)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The settings file %1 is a folder, not a file. Move the folder away and try again."),
            {path}};
}

inline CoreMessage CannotCreate(const std::string& path, const CoreMessage& reason)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The settings file %1 cannot be created: %2. Check that its folder exists or may be made, and that you may write in it."),
            {path, reason}};
}

inline CoreMessage CannotOpen(const std::string& path, const CoreMessage& reason)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The settings file %1 cannot be opened: %2. Check that it is a file you may read and write."),
            {path, reason}};
}

inline CoreMessage CannotWrite(const std::string& path, const CoreMessage& reason)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The settings file %1 cannot be written: %2. Free some space on its disk or make it writable, then try again."),
            {path, reason}};
}

inline CoreMessage CannotUse(const std::string& path, const CoreMessage& reason)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The settings file %1 could not be used: %2. Check its disk and try again."),
            {path, reason}};
}

// Details of damage found in the stored values.
inline CoreMessage TextWhereNumberBelongs(const std::string& name)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "'%1' holds a text where a number belongs"),
            {name}};
}

inline CoreMessage NumberWhereTextBelongs(const std::string& name)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "'%1' holds a number where a text belongs"),
            {name}};
}

inline CoreMessage WrongNumberSize(const std::string& name, std::size_t bytes)
{
    // The fixed 4 matches the integer size TSettingsStore requires; bytes is the stored length,
    // e.g. 2 for a two-byte value.
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "'%1' holds %2 bytes where a number of 4 bytes belongs"),
            {name, std::to_string(bytes)}};
}

inline CoreMessage TextTooLong(const std::string& name, std::size_t bytes, std::size_t largest)
{
    // bytes is the length after the value was cut at its first zero byte, and largest is the
    // store's string limit.
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "'%1' holds %2 bytes, more than the %3 a stored text may hold"),
            {name, std::to_string(bytes), std::to_string(largest)}};
}

inline CoreMessage CountBeyondValues(const std::string& name, long long count, long long values,
                                     const std::string& subkey)
{
    // count comes from an int and values from the database's count under the subkey; both are
    // printed as decimal text.
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "'%1' counts %2 entries, but only %3 values are stored under %4"),
            {name, std::to_string(count), std::to_string(values), subkey}};
}

// Notices (no failure) about who may use the settings file. Modes in octal.
inline std::string OctalMode(unsigned mode)
{
    // Eight bytes suffice because the mask leaves at most four octal digits plus the terminator;
    // it drops the file-type bits, so 0100644 prints as "0644".
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode & 07777u);
    return text;
}

inline CoreMessage FileMadePrivate(const std::string& path, unsigned before, unsigned after)
{
    // before and after are raw modes, shown through OctalMode with only their permission bits.
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The settings file %1 could be read or written by other users (permissions %2); it is now yours alone (%3)."),
            {path, OctalMode(before), OctalMode(after)}};
}

inline CoreMessage FileNotMadePrivate(const std::string& path, unsigned before, const CoreMessage& reason)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The settings file %1 can be read or written by other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 600."),
            {path, OctalMode(before), reason}};
}

inline CoreMessage FolderMadePrivate(const std::string& folder, unsigned before, unsigned after)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The folder %1 of the settings file was open to other users (permissions %2); it is now yours alone (%3)."),
            {folder, OctalMode(before), OctalMode(after)}};
}

inline CoreMessage FolderNotMadePrivate(const std::string& folder, unsigned before, const CoreMessage& reason)
{
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "The folder %1 of the settings file is open to other users (permissions %2), and Cindral could not change that: %3. Make it yours alone with chmod 700."),
            {folder, OctalMode(before), reason}};
}

// The cause of a write the store refuses whatever the file.
inline CoreMessage ValueTooLong(std::size_t bytes, std::size_t largest)
{
    // The limit fills %1 and the actual length %2, the reverse of the parameter order.
    return {kContext, CINDRAL_MESSAGE("SettingsMessages", "A stored text holds at most %1 bytes; this one has %2."),
            {std::to_string(largest), std::to_string(bytes)}};
}

}  // namespace SettingsMessages
