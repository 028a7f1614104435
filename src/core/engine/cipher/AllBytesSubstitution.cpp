/*
 * Chooses the all-bytes substitution for an engine path and holds the plain loop that the vector
 * forms finish their leftover bytes with.
 */
#include "engine/cipher/AllBytesSubstitution.h"

void SubstituteAllBytesPlain(const std::uint8_t* in, const std::uint32_t* words, std::uint8_t* out, int count,
                             int direction)
{
    for (int s = 0; s < count; ++s)
        out[s] = static_cast<std::uint8_t>(in[s] + direction * static_cast<int>(words[s] >> 24));
}

AllBytesSubstitutionFunction AllBytesSubstitutionFor(EnginePath path)
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    switch (path) {
    case EnginePath::Scalar: return SubstituteAllBytesPlain;
    case EnginePath::Avx2: return SubstituteAllBytesAvx2;
    case EnginePath::Avx512: return SubstituteAllBytesAvx512;
    }
#else
    (void)path;
#endif
    return SubstituteAllBytesPlain;
}
