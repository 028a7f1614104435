// The all-bytes substitution 32 bytes at a time with AVX2. Only the functions
// below carry the instruction set, through their target attribute.
#include "engine/cipher/AllBytesSubstitution.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

#define CINDRAL_AVX2 __attribute__((target("avx2")))

namespace {

CINDRAL_AVX2 __m256i TopBytes(const std::uint32_t* words)
{
    return _mm256_srli_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(words)), 24);
}

template <int Direction>
CINDRAL_AVX2 void Substitute(const std::uint8_t* in, const std::uint32_t* words, std::uint8_t* out, int count)
{
    // Packing four groups of 8 words to bytes leaves them in the order
    // a0-3 b0-3 c0-3 d0-3 a4-7 b4-7 c4-7 d4-7, in pieces of 4; the last
    // shuffle puts those pieces in place.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    int s = 0;
    for (; s + 32 <= count; s += 32) {
        const __m256i low = _mm256_packus_epi32(TopBytes(words + s), TopBytes(words + s + 8));
        const __m256i high = _mm256_packus_epi32(TopBytes(words + s + 16), TopBytes(words + s + 24));
        const __m256i draws = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(low, high), order);
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + s));
        const __m256i result = Direction > 0 ? _mm256_add_epi8(bytes, draws) : _mm256_sub_epi8(bytes, draws);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + s), result);
    }
    SubstituteAllBytesPlain(in + s, words + s, out + s, count - s, Direction);
}

} // namespace

CINDRAL_AVX2 void SubstituteAllBytesAvx2(const std::uint8_t* in, const std::uint32_t* words, std::uint8_t* out,
                                         int count, int direction)
{
    if (direction > 0)
        Substitute<1>(in, words, out, count);
    else
        Substitute<-1>(in, words, out, count);
}

#endif
