/*
 * Gathers the cipher engine's texts for the user: constant status strings, and functions that each
 * build a CoreMessage from a template with %1, %2 placeholders and its arguments. Each builder
 * returns the shared context, the template and the arguments. An argument may be a plain string or
 * another CoreMessage, so a reason such as KeptMoving or FileEndedEarly can sit inside a larger
 * message. Reasons carry no final period because the templates that take them add one. Some
 * reasons start in lower case because they follow a colon or stand inside a sentence. The last
 * line defines Viginere_Cancelled's constructor, which needs kCancelled from here.
 */
#pragma once
// Every status text and error message of the cipher engine, in one place. The
// status texts are shown as they are; the window looks each up in its
// translation under "EngineMessages".
#include "engine/EngineErrors.h"
#include "engine/LongestKey.h"
#include "messages/CoreMessage.h"

#include <cstdint>
#include <string>

namespace EngineMessages {

// The context that every CoreMessage built here carries. The CINDRAL_MESSAGE calls spell the same
// context as a literal, so a change to one needs the same change to all of them.
inline constexpr const char* kContext = "EngineMessages";

// These are plain C strings rather than CoreMessages because none of them has a placeholder to
// fill.
inline const char* const kInitializing = CINDRAL_MESSAGE("EngineMessages", "Initializing Cindral with your key...");
inline const char* const kEncrypting = CINDRAL_MESSAGE("EngineMessages", "Encrypting...");
inline const char* const kDecrypting = CINDRAL_MESSAGE("EngineMessages", "Decrypting...");
inline const char* const kCleaningUp = CINDRAL_MESSAGE("EngineMessages", "Cleaning up...");
inline const char* const kPreparingPlain = CINDRAL_MESSAGE("EngineMessages", "Preparing the plain text for encryption...");
inline const char* const kPreparingEncrypted = CINDRAL_MESSAGE("EngineMessages", "Preparing the encrypted text for decryption...");
inline const char* const kPreparingDisplay = CINDRAL_MESSAGE("EngineMessages", "Preparing the plain text for display...");

// Wrapped, with no arguments, by Viginere_Cancelled's constructor at the end of this file.
inline const char* const kCancelled = CINDRAL_MESSAGE("EngineMessages", "The run was cancelled.");

inline CoreMessage ReservedCharacter(char reserved)
{
    // The template breaks its lines with \r\n and has one placeholder, which gets the reserved
    // character as a one-character string.
    return {kContext,
            CINDRAL_MESSAGE("EngineMessages",
                            "The text cannot be encrypted because it contains a reserved character: %1\r\n"
                            "Perhaps this text is already encrypted? If not, save the text in a file first\r\n"
                            "and then encrypt the file instead. Files have no such limitations."),
            {std::string(1, reserved)}};
}

inline CoreMessage InputMissing(const std::string& path)
{
    // Path placeholders get the path exactly as the caller passed it, unresolved; the same holds
    // for the input and output builders that follow.
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "The input file %1 doesn't exist!"), {path}};
}

inline CoreMessage InputIsFolder(const std::string& path)
{
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "The input file %1 is a folder, not a file!"), {path}};
}

inline CoreMessage InputNotReadable(const std::string& path)
{
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "You have not permission to read the input file %1!"), {path}};
}

inline CoreMessage OutputIsFolder(const std::string& path)
{
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "The output file %1 is a folder, not a file!"), {path}};
}

inline CoreMessage OutputNotRegular(const std::string& path)
{
    return {kContext,
            CINDRAL_MESSAGE("EngineMessages", "The output file %1 is not a regular file (a device or a pipe, perhaps)!"),
            {path}};
}

inline CoreMessage OutputNotWritable(const std::string& path)
{
    return {kContext,
            CINDRAL_MESSAGE("EngineMessages", "You have not permission to write over the output file %1!"), {path}};
}

// An output that exists, or may, but cannot be looked at or opened; reason:
// the system's, or the one below.
inline CoreMessage OutputNotOpened(const std::string& path, const CoreMessage& reason)
{
    // The template puts its own period after %2, so every reason handed in here ends without one.
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "The output file %1 could not be opened! %2."), {path, reason}};
}

inline CoreMessage KeptMoving()
{
    // A reason for OutputNotOpened's %2, with no arguments and no closing period.
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "Another program kept moving or replacing it")};
}

inline CoreMessage OutputLinksToNothing(const std::string& path)
{
    return {kContext,
            CINDRAL_MESSAGE("EngineMessages", "The output file %1 is a symbolic link to a file that does not exist!"),
            {path}};
}

// reason: the system's, or one of the reasons below.
inline CoreMessage CannotReadInput(const std::string& path, const CoreMessage& reason)
{
    // As with OutputNotOpened, the template puts its own period after the reason in %2.
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "Couldn't read the input file %1! %2."), {path, reason}};
}

inline CoreMessage NotARegularFile()
{
    // A reason for CannotReadInput. With it the message reads "Couldn't read the input file F! It
    // is not a regular file."
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "It is not a regular file")};
}

// output: the user's name of the output, whose temporary file could not be made.
inline CoreMessage CannotWriteFile(const CoreMessage& output, const CoreMessage& reason)
{
    // %1 is a CoreMessage rather than a path, so the caller can name the output in words, such as
    // an IntermediateCopyOf message.
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "You have not permission to write to the file %1! %2."),
            {output, reason}};
}

// The file a pass reads back at level Full, as messages name it.
inline CoreMessage IntermediateCopyOf(const std::string& output)
{
    // Lower case because it fills a placeholder inside a sentence, such as %3 of the file forms of
    // ShortRead and ShortWrite.
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "the intermediate copy of %1"), {output}};
}

// The reason of a read that met the end of the file before the block's end.
inline CoreMessage FileEndedEarly()
{
    // No closing period, because ShortRead's %4 is followed by the template's own.
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "the file ended early (another program may have shortened it)")};
}

inline CoreMessage ShortRead(std::int64_t transferred, std::int64_t length)
{
    // The counts become decimal text through std::to_string. For example, ShortRead(904, 4096)
    // gives "Could only read 904 out of 4096 bytes!".
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "Could only read %1 out of %2 bytes!"),
            {std::to_string(transferred), std::to_string(length)}};
}

inline CoreMessage ShortWrite(std::int64_t transferred, std::int64_t length)
{
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "Could only write %1 out of %2 bytes!"),
            {std::to_string(transferred), std::to_string(length)}};
}

// The same for files, with the user's file and the reason.
inline CoreMessage ShortRead(std::int64_t transferred, std::int64_t length, const CoreMessage& file,
                             const CoreMessage& reason)
{
    // For example, ShortRead(904, 4096, IntermediateCopyOf("out.txt"), FileEndedEarly()) reads
    // "Could only read 904 out of 4096 bytes! Reading the intermediate copy of out.txt failed: the
    // file ended early (another program may have shortened it)."
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "Could only read %1 out of %2 bytes! Reading %3 failed: %4."),
            {std::to_string(transferred), std::to_string(length), file, reason}};
}

inline CoreMessage ShortWrite(std::int64_t transferred, std::int64_t length, const CoreMessage& file,
                              const CoreMessage& reason)
{
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "Could only write %1 out of %2 bytes! Writing %3 failed: %4."),
            {std::to_string(transferred), std::to_string(length), file, reason}};
}

inline CoreMessage OutputNotReplaced(const std::string& path, const CoreMessage& reason)
{
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "The output file %1 could not be replaced! %2."),
            {path, reason}};
}

inline CoreMessage BeingProcessed(const std::string& path)
{
    return {kContext, CINDRAL_MESSAGE("EngineMessages", "%1 is being processed by another Cindral run."), {path}};
}

inline CoreMessage InputChanged(const std::string& path)
{
    // Unlike the messages above that take a reason, this one and the two after it take only the
    // path and end in full sentences with their own period.
    return {kContext,
            CINDRAL_MESSAGE("EngineMessages",
                            "The input file %1 was changed by another program during the run! Nothing was written; "
                            "the file was left as that program left it."),
            {path}};
}

inline CoreMessage OutputChanged(const std::string& path)
{
    return {kContext,
            CINDRAL_MESSAGE("EngineMessages",
                            "The output file %1 was changed by another program during the run! It was left as that "
                            "program left it."),
            {path}};
}

// A file came under the name of a new output during the run.
inline CoreMessage OutputAppeared(const std::string& path)
{
    return {kContext,
            CINDRAL_MESSAGE("EngineMessages",
                            "The output file %1 was created by another program (or another Cindral run) during the "
                            "run! It was left as it is."),
            {path}};
}

inline CoreMessage KeyTooLong(std::size_t length)
{
    // %2 is kLongestKey, 16383. A 20000-byte key therefore gives "The key is 20000 bytes long;
    // Cindral takes keys of at most 16383 bytes."
    return {kContext,
            CINDRAL_MESSAGE("EngineMessages", "The key is %1 bytes long; Cindral takes keys of at most %2 bytes."),
            {std::to_string(length), std::to_string(kLongestKey)}};
}

// Warnings of a run that succeeded.

// Permission bits as chmod takes them ("0600").
inline std::string PermissionText(unsigned permissions)
{
    std::string text;
    // Builds four octal digits from the top down, taking three bits at a time with & 7; bits above
    // 07777 are dropped. For example, 0600 (decimal 384) gives 0 at shift 9, 6 at shift 6, and 0
    // at shifts 3 and 0, so the text is "0600".
    for (int shift = 9; shift >= 0; shift -= 3) text += static_cast<char>('0' + ((permissions >> shift) & 7));
    return text;
}

// ownerKept, groupKept: which of the two the new file has; permissions: the
// bits it was given instead of the former ones.
inline CoreMessage OwnerNotKept(const std::string& path, bool ownerKept, bool groupKept, const std::string& owner,
                                const std::string& group, const CoreMessage& reason, unsigned permissions)
{
    // The wording follows what was lost: both owner and group, only the owner, or otherwise the
    // group alone. With ownerKept true and groupKept false, lost reads "group (group G)".
    const CoreMessage lost =
        !ownerKept && !groupKept
            ? CoreMessage(kContext, CINDRAL_MESSAGE("EngineMessages", "owner and group (user %1, group %2)"),
                          {owner, group})
        : !ownerKept ? CoreMessage(kContext, CINDRAL_MESSAGE("EngineMessages", "owner (user %1)"), {owner})
                     : CoreMessage(kContext, CINDRAL_MESSAGE("EngineMessages", "group (group %1)"), {group});
    // This sentence depends only on ownerKept. If the owner was lost, the file now belongs to the
    // user who ran the program; otherwise only the group was lost, and that group has no access.
    const CoreMessage now =
        !ownerKept ? CoreMessage(kContext, CINDRAL_MESSAGE("EngineMessages",
                                                           "It now belongs to the user who ran Cindral, and only that "
                                                           "user has access to it"))
                   : CoreMessage(kContext, CINDRAL_MESSAGE("EngineMessages",
                                                           "It now belongs to a group of the user who ran Cindral, "
                                                           "which has no access to it"));
    // The five arguments are the path, the lost attributes, the reason, the new state and the
    // four-digit octal permissions, as in "(permissions 0600)".
    return {kContext,
            CINDRAL_MESSAGE("EngineMessages", "The new %1 could not be given its former %2: %3. %4 (permissions %5)."),
            {path, lost, reason, now, PermissionText(permissions)}};
}

inline CoreMessage AccessListNotKept(const std::string& path, const CoreMessage& reason, unsigned permissions)
{
    // The permissions appear as PermissionText's four octal digits. The text tells that the group
    // lost access.
    return {kContext,
            CINDRAL_MESSAGE("EngineMessages",
                            "The new %1 could not be given the access control list of the file it replaces: %2. Its "
                            "group has no access to it now (permissions %3)."),
            {path, reason, PermissionText(permissions)}};
}

inline CoreMessage AttributesNotKept(const std::string& path, const CoreMessage& reason)
{
    return {kContext,
            CINDRAL_MESSAGE("EngineMessages",
                            "The new %1 could not be given the user attributes (user.*) of the file it replaces: %2."),
            {path, reason}};
}

inline CoreMessage FolderNotFlushed(const std::string& path, const CoreMessage& reason)
{
    return {kContext,
            CINDRAL_MESSAGE("EngineMessages",
                            "The new %1 is in place, but its folder could not be flushed to disk: %2. The change may "
                            "not survive a power loss."),
            {path, reason}};
}

inline CoreMessage OtherNamesKeepOldContents(const std::string& path, int otherNames)
{
    // Only exactly one other name takes the singular template; 0 and 2 or more take the plural, as
    // in "F has 2 other names (hard links), which still show the old contents."
    return otherNames == 1
               ? CoreMessage(kContext,
                             CINDRAL_MESSAGE("EngineMessages",
                                             "%1 has %2 other name (hard link), which still shows the old contents."),
                             {path, std::to_string(otherNames)})
               : CoreMessage(kContext,
                             CINDRAL_MESSAGE("EngineMessages",
                                             "%1 has %2 other names (hard links), which still show the old contents."),
                             {path, std::to_string(otherNames)});
}

} // namespace EngineMessages

// Defined here rather than in EngineErrors.h because it needs kContext and kCancelled, and this
// header already includes EngineErrors.h. It is inline so that a header can hold it.
inline Viginere_Cancelled::Viginere_Cancelled() : Viginere_Errors(CoreMessage(EngineMessages::kContext, EngineMessages::kCancelled)) {}
