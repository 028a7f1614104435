#pragma once
// The engine's view of a character set: the members in ascending order, each
// byte value's position among them, and the tables that substitute a byte
// without testing whether it is a member.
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

    // Substitution by look-up, with r the byte's draw and e = lookupEntry[c]:
    // byte c becomes
    //   lookup[(e & 0xFFFF) + (r & (e >> 16))]              encrypting,
    //   lookup[(e & 0xFFFF) + ((setSize - r) & (e >> 16))]  decrypting.
    // lookup holds the members twice in a row from 0 on, so that a position
    // plus a draw finds its member without a division, and every byte value c
    // at 512 + c. A member's entry is its position with a draw mask of all
    // ones; a non-member's is 512 + c with a mask of 0, so it stays as it is.
    std::array<std::uint8_t, 768> lookup{};
    std::array<std::uint32_t, 256> lookupEntry{};

    // The same as bytes, for look-ups 64 bytes at a time, when the set lacks
    // a byte value at least: each value's position among the members or 0xFF
    // for a non-member, and the members in ascending order (0 from setSize on).
    std::array<std::uint8_t, 256> positionByte{};
    std::array<std::uint8_t, 256> memberByte{};
};
