#pragma once
// The three figures the keys dialog shows for the key being edited.
#include <cstddef>
#include <string>

struct KeyStatistics
{
    std::string characters;    // the number of characters
    std::string bitLength;     // eight bits per character
    std::string possibleKeys;  // 2 to the power of the bit length, three significant digits

    static KeyStatistics ForLength(std::size_t length);

    // From this length on the number of possible keys leaves the range of a
    // double and is shown as a bound.
    static constexpr std::size_t BoundFromLength = 128;
};
