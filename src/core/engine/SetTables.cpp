/*
 * Walks the byte values upward once, so members are listed in ascending order and each one's
 * setIndex is its place in setMembers.
 */
#include "engine/SetTables.h"

SetTables::SetTables(const TCharacterSet& flags)
{
    setMembers.fill(0);
    for (int b = 0; b < 256; ++b) {
        if (flags[static_cast<std::size_t>(b)]) {
            setIndex[b] = static_cast<std::int16_t>(setSize);
            setMembers[setSize] = static_cast<std::int16_t>(b);
            ++setSize;
        } else {
            setIndex[b] = -1;
            allBytesInSet = false;
        }
    }
    // For the members a, b, c, membersTwice holds abcabc, so position 2 plus 2 gives b.
    for (int t = 0; t < 2 * setSize; ++t)
        membersTwice[t] = static_cast<std::uint8_t>(setMembers[t % setSize]);
}
