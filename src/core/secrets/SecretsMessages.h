#pragma once
// The messages about how the program keeps its secrets: the memory it could not
// lock, the system's randomness failing. None of them ever holds a secret.
#include <string>

namespace SecretsMessages {

inline std::string MemoryNotLocked(const std::string& reason)
{
    return "Keys and passwords cannot be kept out of the swap space: the system refused to lock memory (" + reason +
           "). Cindral goes on; raise the limit of locked memory (ulimit -l) to keep them out of it.";
}

inline std::string RandomnessFailed(const std::string& reason)
{
    return "The system's source of random numbers failed: " + reason + ".";
}

} // namespace SecretsMessages
