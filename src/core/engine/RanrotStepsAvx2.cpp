// Eight generator steps at once with AVX2. Only the functions below carry the
// instruction set, through their target attribute: the file itself is compiled
// for the plain processor, so nothing it shares with the rest of the program
// can reach a machine without these instructions.
#include "engine/RanrotSteps.h"

#ifdef CINDRAL_X86_ENGINE_PATHS

#include <immintrin.h>

#define CINDRAL_AVX2 __attribute__((target("avx2")))

namespace {

constexpr std::size_t kLanes = 8;

template <int Bits>
CINDRAL_AVX2 __m256i Rotl(__m256i x)
{
    return _mm256_or_si256(_mm256_slli_epi32(x, Bits), _mm256_srli_epi32(x, 32 - Bits));
}

CINDRAL_AVX2 __m256i Load(const std::uint32_t* at) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)); }

} // namespace

CINDRAL_AVX2 void RanrotRunAvx2(std::uint32_t* words, std::size_t from, std::size_t to, RanrotLags lags)
{
    const std::size_t q = static_cast<std::size_t>(lags.q);
    const std::size_t m = static_cast<std::size_t>(lags.m);
    const std::size_t n = static_cast<std::size_t>(lags.n);
    for (std::size_t w = from / kLanes * kLanes; w < to; w += kLanes) {
        const __m256i x = _mm256_add_epi32(_mm256_add_epi32(Rotl<7>(Load(words + w - q)), Rotl<13>(Load(words + w - m))),
                                           Rotl<23>(Load(words + w - n)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(words + w), x);
    }
}

#endif
