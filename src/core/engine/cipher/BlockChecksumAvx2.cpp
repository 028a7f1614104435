// The block checksum with AVX2 intrinsics, which the compiler turns into
// exactly the instructions written. Only the function below carries the
// instruction set, through its target attribute.
#include "engine/cipher/BlockChecksum.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

__attribute__((target("avx2"))) std::uint32_t BlockChecksumAvx2(const std::uint8_t* plain, int length)
{
    // Sixteen 16-bit lanes for each half of 32 bytes: weights, products and
    // sums wrap modulo 2^16, which keeps the low 8 bits that count.
    __m256i sumLow = _mm256_setzero_si256();
    __m256i sumHigh = _mm256_setzero_si256();
    __m256i weightLow = _mm256_setr_epi16(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    __m256i weightHigh = _mm256_setr_epi16(17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32);
    const __m256i advance = _mm256_set1_epi16(32);
    int i = 0;
    for (; i + 32 <= length; i += 32) {
        const __m256i low = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plain + i)));
        const __m256i high = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plain + i + 16)));
        sumLow = _mm256_add_epi16(sumLow, _mm256_mullo_epi16(low, weightLow));
        sumHigh = _mm256_add_epi16(sumHigh, _mm256_mullo_epi16(high, weightHigh));
        weightLow = _mm256_add_epi16(weightLow, advance);
        weightHigh = _mm256_add_epi16(weightHigh, advance);
    }
    alignas(32) std::uint16_t lanes[16];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), _mm256_add_epi16(sumLow, sumHigh));
    std::uint32_t sum = 0;
    for (const std::uint16_t lane : lanes) sum += lane;
    for (; i < length; ++i) sum += static_cast<std::uint32_t>(i + 1) * plain[i];
    return sum & 0xFF;
}

#endif
