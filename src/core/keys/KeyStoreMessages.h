#pragma once
// The key store's and the key generator's own messages. None of them shows a
// character of a key or of the password.
#include "messages/CoreMessage.h"

#include <cstddef>
#include <string>

namespace KeyStoreMessages {

inline constexpr const char* kContext = "KeyStoreMessages";

// While the master key is derived from the password (cindral-cli says so on
// standard error).
inline constexpr const char* kDerivingKey = "Deriving the key of the stored pairs from the password...";

// Causes, after the settings store's first line ("Failed to get data for ...").
inline CoreMessage NoMemoryForDerivation(int memoryKiB)
{
    return {kContext, CINDRAL_MESSAGE("KeyStoreMessages", "There is not enough memory to open the stored keys: deriving their key from the password needs %1 MiB. Close other programs and try again."),
            {std::to_string(memoryKiB / 1024)}};
}

inline CoreMessage NothingStoredWithoutRandomness(const CoreMessage& randomnessFailure)
{
    return {kContext, CINDRAL_MESSAGE("KeyStoreMessages", "%1 Nothing was stored; try again."),
            {randomnessFailure}};
}

// Details of damage (after "The settings file ... is damaged: ").
inline CoreMessage NoSalt(const std::string& name, std::size_t bytes)
{
    return {kContext, CINDRAL_MESSAGE("KeyStoreMessages", "'%1' holds no salt of %2 hexadecimal digits"),
            {name, std::to_string(2 * bytes)}};
}

inline CoreMessage UnusableCosts(const std::string& passesName, int passes, const std::string& memoryName,
                                 int memoryKiB)
{
    return {kContext, CINDRAL_MESSAGE("KeyStoreMessages", "'%1' and '%2' hold %3 passes over %4 KiB, not the costs of a password (1 to 1000 passes, 8 KiB to 4 GiB)"),
            {passesName, memoryName, std::to_string(passes), std::to_string(memoryKiB)}};
}

// The key generator.
inline CoreMessage NoKeyWithoutRandomness(const CoreMessage& randomnessFailure)
{
    return {kContext, CINDRAL_MESSAGE("KeyStoreMessages", "%1 No key was made; try again."),
            {randomnessFailure}};
}

} // namespace KeyStoreMessages
