#pragma once
// The substitution under a set that lacks some byte values (the text sets):
// every byte takes its draw, Draw(setSize) of its word; a member moves that
// many places along the members, forward when encrypting and back when
// decrypting, and a non-member stays as it is.
#include "engine/cipher/EnginePath.h"
#include "engine/cipher/SetTables.h"

#include <cstdint>

using SetSubstitutionFunction = void (*)(const SetTables& sets, const std::uint8_t* in, const std::uint32_t* words,
                                         std::uint8_t* out, int count, int direction);

// In the plain form, by the look-up tables of SetTables and without a test per byte.
void SubstituteInSetPlain(const SetTables& sets, const std::uint8_t* in, const std::uint32_t* words, std::uint8_t* out,
                          int count, int direction);

// The function for a path: the plain one unless the path is AVX-512 and the
// processor also has its byte instructions (AVX512BW and AVX512VBMI), which
// look up 64 bytes at once.
SetSubstitutionFunction SetSubstitutionFor(EnginePath path);

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
void SubstituteInSetAvx512(const SetTables& sets, const std::uint8_t* in, const std::uint32_t* words,
                           std::uint8_t* out, int count, int direction);
#endif
