#pragma once
// The key store's and the key generator's own messages. None of them shows a
// character of a key or of the password.
#include <cstddef>
#include <string>

namespace KeyStoreMessages {

// While the master key is derived from the password (cindral-cli says so on
// standard error).
inline constexpr const char* kDerivingKey = "Deriving the key of the stored pairs from the password...";

// Causes, after the settings store's first line ("Failed to get data for ...").
inline std::string NoMemoryForDerivation(int memoryKiB)
{
    return "There is not enough memory to open the stored keys: deriving their key from the password needs " +
           std::to_string(memoryKiB / 1024) + " MiB. Close other programs and try again.";
}

inline std::string NothingStoredWithoutRandomness(const std::string& randomnessFailure)
{
    return randomnessFailure + " Nothing was stored; try again.";
}

// Details of damage (after "The settings file ... is damaged: ").
inline std::string NoSalt(const std::string& name, std::size_t bytes)
{
    return "'" + name + "' holds no salt of " + std::to_string(2 * bytes) + " hexadecimal digits";
}

inline std::string UnusableCosts(const std::string& passesName, int passes, const std::string& memoryName,
                                 int memoryKiB)
{
    return "'" + passesName + "' and '" + memoryName + "' hold " + std::to_string(passes) + " passes over " +
           std::to_string(memoryKiB) + " KiB, not the costs of a password (1 to 1000 passes, 8 KiB to 4 GiB)";
}

// The key generator.
inline std::string NoKeyWithoutRandomness(const std::string& randomnessFailure)
{
    return randomnessFailure + " No key was made; try again.";
}

} // namespace KeyStoreMessages
