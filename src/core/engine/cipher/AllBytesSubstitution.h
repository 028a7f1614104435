#pragma once
// The substitution when every byte value is in the set: each byte moves by
// Draw(256) of its word, the word's top byte, forward when encrypting and back
// when decrypting.
#include "engine/cipher/EnginePath.h"

#include <cstdint>

// out[s] = in[s] + direction × (words[s] >> 24), modulo 256, for s = 0 .. count - 1.
using AllBytesSubstitutionFunction = void (*)(const std::uint8_t* in, const std::uint32_t* words, std::uint8_t* out,
                                              int count, int direction);

// In the plain form.
void SubstituteAllBytesPlain(const std::uint8_t* in, const std::uint32_t* words, std::uint8_t* out, int count,
                             int direction);

// The function of a path; the plain one for paths this build has not got.
AllBytesSubstitutionFunction AllBytesSubstitutionFor(EnginePath path);

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
void SubstituteAllBytesAvx2(const std::uint8_t* in, const std::uint32_t* words, std::uint8_t* out, int count,
                            int direction);
void SubstituteAllBytesAvx512(const std::uint8_t* in, const std::uint32_t* words, std::uint8_t* out, int count,
                              int direction);
#endif
