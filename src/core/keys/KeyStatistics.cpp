#include "keys/KeyStatistics.h"

#include <charconv>
#include <cmath>

namespace {

// Plain digits below 1000, otherwise a mantissa with the letter e, a sign and
// at least two exponent digits; trailing zeros of the mantissa dropped. Written
// without the process locale, so the decimal point is always a point.
std::string ThreeSignificantDigits(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 3);
    return std::string(text, result.ptr);
}

} // namespace

KeyStatistics KeyStatistics::ForLength(std::size_t length)
{
    KeyStatistics statistics;
    statistics.characters = std::to_string(length);
    statistics.bitLength = std::to_string(8 * length);
    statistics.possibleKeys = length >= BoundFromLength
                                  ? std::string("> 1.0e+300")
                                  : ThreeSignificantDigits(std::ldexp(1.0, static_cast<int>(8 * length)));
    return statistics;
}
