/*
 * Builds a character set's tables in one ascending pass over the 256 byte values, then writes the
 * members twice over at the start of lookup.
 */
#include "engine/cipher/SetTables.h"

namespace {
constexpr int kSelfEntries = 512;   // where lookup holds each byte value as itself
}

SetTables::SetTables(const TCharacterSet& flags)
{
    setMembers.fill(0);
    for (int b = 0; b < 256; ++b) {
        if (flags[static_cast<std::size_t>(b)]) {
            setIndex[b] = static_cast<std::int16_t>(setSize);
            setMembers[setSize] = static_cast<std::int16_t>(b);
            lookupEntry[b] = static_cast<std::uint32_t>(setSize) | 0xFFFF0000u;
            positionByte[b] = static_cast<std::uint8_t>(setSize);
            memberByte[static_cast<std::size_t>(setSize)] = static_cast<std::uint8_t>(b);
            ++setSize;
        } else {
            setIndex[b] = -1;
            allBytesInSet = false;
            lookupEntry[b] = static_cast<std::uint32_t>(kSelfEntries + b);
            positionByte[b] = 0xFF;
        }
        lookup[kSelfEntries + b] = static_cast<std::uint8_t>(b);
    }
    // An empty set runs this zero times, so t % setSize never divides by zero; members {a,b,c}
    // give lookup entries 0..5 as a b c a b c.
    for (int t = 0; t < 2 * setSize; ++t) lookup[t] = static_cast<std::uint8_t>(setMembers[t % setSize]);
}
