#include "engine/cipher/BlockChecksum.h"

#include "engine/cipher/EnginePath.h"

std::uint32_t BlockChecksumPlain(const std::uint8_t* plain, int length)
{
    // Unsigned 32-bit arithmetic wraps modulo 2^32, which keeps the low 8 bits
    // that count. Hand-made narrow lanes in plain code were once vectorised
    // wrongly by an optimising compiler and gave another ciphertext than other
    // builds, so this loop stays in the form every compiler gets right.
    std::uint32_t sum = 0;
    for (int i = 0; i < length; ++i) sum += static_cast<std::uint32_t>(i + 1) * plain[i];
    return sum & 0xFF;
}

std::uint32_t BlockChecksum(const std::uint8_t* plain, int length)
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (PreferredEnginePath() != EnginePath::Scalar && EnginePathAvailable(EnginePath::Avx2))
        return BlockChecksumAvx2(plain, length);
#endif
    return BlockChecksumPlain(plain, length);
}
