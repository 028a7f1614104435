#pragma once
// A character set: which of the 256 byte values the cipher may change.
#include <array>
#include <cstddef>

using TCharacterSet = std::array<bool, 256>;

enum TSetFamily { sfText, sfFile };

// Number of byte values that are members of the set.
inline std::size_t MemberCount(const TCharacterSet& set)
{
    std::size_t count = 0;
    for (bool member : set) count += member ? 1 : 0;
    return count;
}
