#pragma once
// Every status text and error message of the cipher engine, in one place.
#include "engine/EngineErrors.h"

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

inline std::string InputNotReadable(const std::string& path)
{
    return "You have not permission to read the input file " + path + "!";
}

inline std::string OutputNotWritable(const std::string& path)
{
    return "You have not permission to write over the output file " + path + "!";
}

inline std::string CannotReadInput(const std::string& path) { return "Couldn't read the input file " + path + "!"; }

inline std::string CannotWriteFile(const std::string& path)
{
    return "You have not permission to write to the file " + path + "!";
}

inline std::string ShortRead(std::int64_t transferred, std::int64_t length)
{
    return "Could only read " + std::to_string(transferred) + " out of " + std::to_string(length) + " bytes!";
}

inline std::string ShortWrite(std::int64_t transferred, std::int64_t length)
{
    return "Could only write " + std::to_string(transferred) + " out of " + std::to_string(length) + " bytes!";
}

inline std::string OutputNotReplaced(const std::string& path)
{
    return "The output file " + path + " could not be replaced!";
}

} // namespace EngineMessages

inline Viginere_Cancelled::Viginere_Cancelled() : Viginere_Errors(EngineMessages::kCancelled) {}
