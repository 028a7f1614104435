// Sixteen generator steps at once with AVX-512, whose rotate instruction does
// each tap's rotation in one go. Only the functions below carry the
// instruction set, through their target attribute: the file itself is compiled
// for the plain processor, so nothing it shares with the rest of the program
// can reach a machine without these instructions.
#include "engine/RanrotSteps.h"

#ifdef CINDRAL_X86_ENGINE_PATHS

#include <immintrin.h>

#define CINDRAL_AVX512 __attribute__((target("avx512f")))

namespace {

constexpr std::size_t kLanes = 16;
constexpr __mmask16 kAllLanes = 0xFFFF;

// The rotations are the zero-masked forms with every lane selected: the same
// instruction as the plain form, whose header leaves a lane source undefined
// in a way GCC 12 warns about.
template <int Bits>
CINDRAL_AVX512 __m512i Rotl(__m512i x)
{
    return _mm512_maskz_rol_epi32(kAllLanes, x, Bits);
}

CINDRAL_AVX512 __m512i Load(const std::uint32_t* at) { return _mm512_loadu_si512(at); }

// The 16 words that a tap d words back reads for the group starting at w (a
// multiple of 16), taken from the two whole groups made earlier that hold
// them: loads that match earlier stores exactly are served from those stores
// at once, while a load that straddles two of them would wait until both have
// reached the cache.
struct Tap
{
    std::size_t back;   // from w to the first of the two groups
    __m512i lanes;      // for each lane, its word's place in the two groups

    CINDRAL_AVX512 Tap(std::size_t d)
    {
        const std::size_t offset = (kLanes - d % kLanes) % kLanes;
        back = d + offset;
        lanes = _mm512_add_epi32(_mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                                 _mm512_set1_epi32(static_cast<int>(offset)));
    }

    CINDRAL_AVX512 __m512i Words(const std::uint32_t* words, std::size_t w) const
    {
        const std::uint32_t* first = words + w - back;
        return _mm512_permutex2var_epi32(Load(first), lanes, Load(first + kLanes));
    }
};

} // namespace

CINDRAL_AVX512 void RanrotRunAvx512(std::uint32_t* words, std::size_t from, std::size_t to, RanrotLags lags)
{
    const Tap q(static_cast<std::size_t>(lags.q)), m(static_cast<std::size_t>(lags.m)), n(static_cast<std::size_t>(lags.n));
    for (std::size_t w = from / kLanes * kLanes; w < to; w += kLanes) {
        const __m512i x = _mm512_add_epi32(_mm512_add_epi32(Rotl<7>(q.Words(words, w)), Rotl<13>(m.Words(words, w))),
                                           Rotl<23>(n.Words(words, w)));
        _mm512_storeu_si512(words + w, x);
    }
}

#endif
