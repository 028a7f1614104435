// The all-bytes substitution 16 bytes at a time with AVX-512, which narrows 16
// words to their low bytes in one instruction. Only the functions below carry
// the instruction set, through their target attribute.
#include "engine/cipher/AllBytesSubstitution.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

#define CINDRAL_AVX512 __attribute__((target("avx512f")))

namespace {

constexpr __mmask16 kAllLanes = 0xFFFF;

// The zero-masked forms with every lane selected: the same instructions as the
// plain forms, whose headers leave a lane source undefined in a way GCC 12
// warns about.
CINDRAL_AVX512 __m128i TopBytes(const std::uint32_t* words)
{
    return _mm512_maskz_cvtepi32_epi8(kAllLanes, _mm512_maskz_srli_epi32(kAllLanes, _mm512_loadu_si512(words), 24));
}

template <int Direction>
CINDRAL_AVX512 void Substitute(const std::uint8_t* in, const std::uint32_t* words, std::uint8_t* out, int count)
{
    int s = 0;
    for (; s + 16 <= count; s += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + s));
        const __m128i draws = TopBytes(words + s);
        const __m128i result = Direction > 0 ? _mm_add_epi8(bytes, draws) : _mm_sub_epi8(bytes, draws);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + s), result);
    }
    SubstituteAllBytesPlain(in + s, words + s, out + s, count - s, Direction);
}

} // namespace

CINDRAL_AVX512 void SubstituteAllBytesAvx512(const std::uint8_t* in, const std::uint32_t* words, std::uint8_t* out,
                                             int count, int direction)
{
    if (direction > 0)
        Substitute<1>(in, words, out, count);
    else
        Substitute<-1>(in, words, out, count);
}

#endif
