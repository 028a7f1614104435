#pragma once
// The engine's view of a character set: the members in ascending order and
// each byte value's position among them.
#include "charsets/TCharacterSet.h"

#include <array>
#include <cstdint>

struct SetTables
{
    explicit SetTables(const TCharacterSet& flags);

    int setSize = 0;                          // members, 0..256
    std::array<std::int16_t, 256> setIndex;   // position among the members, or -1
    std::array<std::int16_t, 256> setMembers; // members in ascending order; from setSize on unused
    bool allBytesInSet = true;

    // The members twice in a row, so that a position plus or minus a draw
    // finds its member without a division.
    std::array<std::uint8_t, 512> membersTwice{};
};
