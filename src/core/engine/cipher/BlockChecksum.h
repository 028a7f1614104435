#pragma once
// The checksum by which level Some and Full let a block's plain bytes shift the
// random stream: Σ (i + 1) × b[i] over the block, modulo 256.
#include <cstdint>

// In the plain form, which every compiler and optimisation level gets right.
std::uint32_t BlockChecksumPlain(const std::uint8_t* plain, int length);

// With AVX2 unless the scalar path is chosen or the processor lacks it (see
// EnginePath.h); the same value.
std::uint32_t BlockChecksum(const std::uint8_t* plain, int length);

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Thirty-two bytes at a time in 16-bit lanes; needs AVX2.
std::uint32_t BlockChecksumAvx2(const std::uint8_t* plain, int length);
#endif
