#pragma once
// The longest key the program takes, in bytes, however the key comes in (a key
// file, a prompt, a stored pair, the key generator). It is what one stored
// value of the settings store holds, so every key that can be used can be
// stored and the other way round; and it keeps setting up the generator, whose
// cost grows with the square of the key's length, to a fraction of a second.
#include <cstddef>

inline constexpr std::size_t kLongestKey = 16383;
