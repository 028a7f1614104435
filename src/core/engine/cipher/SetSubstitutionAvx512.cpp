// The substitution under a set that lacks some byte values, 64 bytes at a
// time: AVX-512 draws 16 at a time from the words, and its byte permutes look
// up a byte's position and a position's member in tables held in registers.
// Only the functions below carry the instruction sets, through their target
// attribute; they run only where the processor has all three.
#include "engine/cipher/SetSubstitution.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

#define CINDRAL_AVX512_BYTES __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace {

constexpr __mmask16 kAllWords = 0xFFFF;
constexpr __mmask8 kAllPairs = 0xFF;

// A table of 256 bytes in four registers, looked up 64 bytes at a time: the
// permutes take the low 7 bits of each index and the top bit picks the half.
struct ByteTable
{
    __m512i part[4];

    CINDRAL_AVX512_BYTES explicit ByteTable(const std::uint8_t* table)
    {
        for (int i = 0; i < 4; ++i) part[i] = _mm512_loadu_si512(table + 64 * i);
    }

    CINDRAL_AVX512_BYTES __m512i operator[](__m512i index) const
    {
        const __m512i low = _mm512_permutex2var_epi8(part[0], index, part[1]);
        const __m512i high = _mm512_permutex2var_epi8(part[2], index, part[3]);
        return _mm512_mask_blend_epi8(_mm512_movepi8_mask(index), low, high);
    }
};

// Draw(size) of 16 words, (word × size) >> 32, as 16 bytes: the products of
// the even and of the odd words, whose high halves are the draws. Masked
// forms with every lane selected, whose headers GCC 12 does not warn about.
CINDRAL_AVX512_BYTES __m128i Draws(const std::uint32_t* words, __m512i size)
{
    const __m512i word = _mm512_loadu_si512(words);
    const __m512i even = _mm512_maskz_mul_epu32(kAllPairs, word, size);
    const __m512i odd = _mm512_maskz_mul_epu32(kAllPairs, _mm512_maskz_srli_epi64(kAllPairs, word, 32), size);
    const __m512i draws = _mm512_mask_blend_epi32(0xAAAA, _mm512_maskz_srli_epi64(kAllPairs, even, 32), odd);
    return _mm512_maskz_cvtepi32_epi8(kAllWords, draws);
}

template <int Direction>
CINDRAL_AVX512_BYTES void Substitute(const SetTables& sets, const std::uint8_t* in, const std::uint32_t* words,
                                     std::uint8_t* out, int count)
{
    const ByteTable positions(sets.positionByte.data());
    const ByteTable members(sets.memberByte.data());
    const __m512i size32 = _mm512_set1_epi32(sets.setSize);
    const __m512i size8 = _mm512_set1_epi8(static_cast<char>(sets.setSize));
    const __m512i none = _mm512_set1_epi8(static_cast<char>(0xFF));
    int s = 0;
    for (; s + 64 <= count; s += 64) {
        const __m512i bytes = _mm512_loadu_si512(in + s);
        __m512i draws = _mm512_castsi128_si512(Draws(words + s, size32));
        draws = _mm512_inserti32x4(draws, Draws(words + s + 16, size32), 1);
        draws = _mm512_inserti32x4(draws, Draws(words + s + 32, size32), 2);
        draws = _mm512_inserti32x4(draws, Draws(words + s + 48, size32), 3);
        // The position moves by `step` places, wrapping at the set's size:
        // where it lies at `back` or beyond, `back` is taken off instead, so
        // no sum passes 255.
        const __m512i step = Direction > 0 ? draws : _mm512_sub_epi8(size8, draws);
        const __m512i back = Direction > 0 ? _mm512_sub_epi8(size8, draws) : draws;
        const __m512i position = positions[bytes];
        const __mmask64 wraps = _mm512_cmpge_epu8_mask(position, back);
        const __m512i moved = _mm512_mask_sub_epi8(_mm512_add_epi8(position, step), wraps, position, back);
        const __mmask64 member = _mm512_cmpneq_epi8_mask(position, none);
        _mm512_storeu_si512(out + s, _mm512_mask_blend_epi8(member, bytes, members[moved]));
    }
    SubstituteInSetPlain(sets, in + s, words + s, out + s, count - s, Direction);
}

} // namespace

CINDRAL_AVX512_BYTES void SubstituteInSetAvx512(const SetTables& sets, const std::uint8_t* in,
                                                const std::uint32_t* words, std::uint8_t* out, int count,
                                                int direction)
{
    if (direction > 0)
        Substitute<1>(sets, in, words, out, count);
    else
        Substitute<-1>(sets, in, words, out, count);
}

#endif
