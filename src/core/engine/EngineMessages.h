#pragma once
// Every status text and error message of the cipher engine, in one place.
#include "engine/EngineErrors.h"
#include "engine/LongestKey.h"

#include <cstdint>
#include <string>

namespace EngineMessages {

inline const char* const kInitializing = "Initializing Cindral with your key...";
inline const char* const kEncrypting = "Encrypting...";
inline const char* const kDecrypting = "Decrypting...";
inline const char* const kCleaningUp = "Cleaning up...";
inline const char* const kPreparingPlain = "Preparing the plain text for encryption...";
inline const char* const kPreparingEncrypted = "Preparing the encrypted text for decryption...";
inline const char* const kPreparingDisplay = "Preparing the plain text for display...";

inline const char* const kCancelled = "The run was cancelled.";

inline std::string ReservedCharacter(char reserved)
{
    return std::string("The text cannot be encrypted because it contains a reserved character: ") + reserved +
           "\r\nPerhaps this text is already encrypted? If not, save the text in a file first\r\n"
           "and then encrypt the file instead. Files have no such limitations.";
}

inline std::string InputMissing(const std::string& path) { return "The input file " + path + " doesn't exist!"; }

inline std::string InputIsFolder(const std::string& path)
{
    return "The input file " + path + " is a folder, not a file!";
}

inline std::string InputNotReadable(const std::string& path)
{
    return "You have not permission to read the input file " + path + "!";
}

inline std::string OutputIsFolder(const std::string& path)
{
    return "The output file " + path + " is a folder, not a file!";
}

inline std::string OutputNotRegular(const std::string& path)
{
    return "The output file " + path + " is not a regular file (a device or a pipe, perhaps)!";
}

inline std::string OutputNotWritable(const std::string& path)
{
    return "You have not permission to write over the output file " + path + "!";
}

// An output that exists, or may, but cannot be looked at or opened; reason:
// the system's, or the one below.
inline std::string OutputNotOpened(const std::string& path, const std::string& reason)
{
    return "The output file " + path + " could not be opened! " + reason + ".";
}

inline const char* const kKeptMoving = "Another program kept moving or replacing it";

inline std::string OutputLinksToNothing(const std::string& path)
{
    return "The output file " + path + " is a symbolic link to a file that does not exist!";
}

// reason: the system's, or one of the reasons below.
inline std::string CannotReadInput(const std::string& path, const std::string& reason)
{
    return "Couldn't read the input file " + path + "! " + reason + ".";
}

inline const char* const kNotARegularFile = "It is not a regular file";

// output: the user's name of the output, whose temporary file could not be made.
inline std::string CannotWriteFile(const std::string& output, const std::string& reason)
{
    return "You have not permission to write to the file " + output + "! " + reason + ".";
}

// The file a pass reads back at level Full, as messages name it.
inline std::string IntermediateCopyOf(const std::string& output) { return "the intermediate copy of " + output; }

// The reason of a read that met the end of the file before the block's end.
inline const char* const kFileEndedEarly = "the file ended early (another program may have shortened it)";

inline std::string ShortRead(std::int64_t transferred, std::int64_t length)
{
    return "Could only read " + std::to_string(transferred) + " out of " + std::to_string(length) + " bytes!";
}

inline std::string ShortWrite(std::int64_t transferred, std::int64_t length)
{
    return "Could only write " + std::to_string(transferred) + " out of " + std::to_string(length) + " bytes!";
}

// The same for files, with the user's file and the reason.
inline std::string ShortRead(std::int64_t transferred, std::int64_t length, const std::string& file,
                             const std::string& reason)
{
    return ShortRead(transferred, length) + " Reading " + file + " failed: " + reason + ".";
}

inline std::string ShortWrite(std::int64_t transferred, std::int64_t length, const std::string& file,
                              const std::string& reason)
{
    return ShortWrite(transferred, length) + " Writing " + file + " failed: " + reason + ".";
}

inline std::string OutputNotReplaced(const std::string& path, const std::string& reason)
{
    return "The output file " + path + " could not be replaced! " + reason + ".";
}

inline std::string BeingProcessed(const std::string& path)
{
    return path + " is being processed by another Cindral run.";
}

inline std::string InputChanged(const std::string& path)
{
    return "The input file " + path +
           " was changed by another program during the run! Nothing was written; the file was left as that "
           "program left it.";
}

inline std::string OutputChanged(const std::string& path)
{
    return "The output file " + path +
           " was changed by another program during the run! It was left as that program left it.";
}

// A file came under the name of a new output during the run.
inline std::string OutputAppeared(const std::string& path)
{
    return "The output file " + path +
           " was created by another program (or another Cindral run) during the run! It was left as it is.";
}

inline std::string KeyTooLong(std::size_t length)
{
    return "The key is " + std::to_string(length) + " bytes long; Cindral takes keys of at most " +
           std::to_string(kLongestKey) + " bytes.";
}

// Warnings of a run that succeeded.

// Permission bits as chmod takes them ("0600").
inline std::string PermissionText(unsigned permissions)
{
    std::string text;
    for (int shift = 9; shift >= 0; shift -= 3) text += static_cast<char>('0' + ((permissions >> shift) & 7));
    return text;
}

// ownerKept, groupKept: which of the two the new file has; permissions: the
// bits it was given instead of the former ones.
inline std::string OwnerNotKept(const std::string& path, bool ownerKept, bool groupKept, const std::string& owner,
                                const std::string& group, const std::string& reason, unsigned permissions)
{
    const std::string lost = !ownerKept && !groupKept ? "owner and group (user " + owner + ", group " + group + ")"
                             : !ownerKept              ? "owner (user " + owner + ")"
                                                       : "group (group " + group + ")";
    const std::string now = !ownerKept ? "It now belongs to the user who ran Cindral, and only that user has access to it"
                                       : "It now belongs to a group of the user who ran Cindral, which has no access to it";
    return "The new " + path + " could not be given its former " + lost + ": " + reason + ". " + now +
           " (permissions " + PermissionText(permissions) + ").";
}

inline std::string AccessListNotKept(const std::string& path, const std::string& reason, unsigned permissions)
{
    return "The new " + path + " could not be given the access control list of the file it replaces: " + reason +
           ". Its group has no access to it now (permissions " + PermissionText(permissions) + ").";
}

inline std::string AttributesNotKept(const std::string& path, const std::string& reason)
{
    return "The new " + path + " could not be given the user attributes (user.*) of the file it replaces: " + reason +
           ".";
}

inline std::string FolderNotFlushed(const std::string& path, const std::string& reason)
{
    return "The new " + path + " is in place, but its folder could not be flushed to disk: " + reason +
           ". The change may not survive a power loss.";
}

inline std::string OtherNamesKeepOldContents(const std::string& path, int otherNames)
{
    return path + " has " + std::to_string(otherNames) +
           (otherNames == 1 ? " other name (hard link), which still shows" : " other names (hard links), which still show") +
           " the old contents.";
}

} // namespace EngineMessages

inline Viginere_Cancelled::Viginere_Cancelled() : Viginere_Errors(EngineMessages::kCancelled) {}
