#pragma once
// The messages about how the program keeps its secrets: the memory it could not
// lock, the system's randomness failing. None of them ever holds a secret.
#include "messages/CoreMessage.h"

#include <string>

namespace SecretsMessages {

inline constexpr const char* kContext = "SecretsMessages";

inline CoreMessage MemoryNotLocked(const CoreMessage& reason)
{
    return {kContext, CINDRAL_MESSAGE("SecretsMessages", "Keys and passwords cannot be kept out of the swap space: the system refused to lock memory (%1). Cindral goes on; raise the limit of locked memory (ulimit -l) to keep them out of it."),
            {reason}};
}

inline CoreMessage RandomnessFailed(const CoreMessage& reason)
{
    return {kContext, CINDRAL_MESSAGE("SecretsMessages", "The system's source of random numbers failed: %1."),
            {reason}};
}

} // namespace SecretsMessages
