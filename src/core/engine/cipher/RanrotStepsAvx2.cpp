// Eight generator steps at once with AVX2. Only the functions below carry the
// instruction set, through their target attribute: the file itself is compiled
// for the plain processor, so nothing it shares with the rest of the program
// can reach a machine without these instructions.
#include "engine/cipher/RanrotSteps.h"

#ifdef CINDRAL_X86_ENGINE_PATHS

#include <immintrin.h>

#include <array>
#include <utility>

#define CINDRAL_AVX2 __attribute__((target("avx2")))

namespace {

constexpr std::size_t kLanes = 8;

// The last kRing groups made are kept in registers as well. A group that reads
// words made only a few groups before would otherwise wait for them to travel
// through memory, and with a short third or second tap every group would.
constexpr int kRing = 6;

template <int Bits>
CINDRAL_AVX2 __m256i Rotl(__m256i x)
{
    return _mm256_or_si256(_mm256_slli_epi32(x, Bits), _mm256_srli_epi32(x, 32 - Bits));
}

CINDRAL_AVX2 __m256i Load(const std::uint32_t* at) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)); }

// A tap d words back: for the group starting at w (a multiple of 8), its 8
// words lie in the two whole groups made earlier that start at w - back and
// w - back + 8. Taking them from those when they are still in registers keeps
// the group from waiting on words in flight.
struct Tap
{
    std::size_t distance;
    std::size_t back;
    __m256i place;   // for each lane, its word's place within its group
    __m256i newer;   // all ones in the lanes whose word lies in the newer group

    CINDRAL_AVX2 explicit Tap(std::int32_t d)
    {
        distance = static_cast<std::size_t>(d);
        const std::size_t offset = (kLanes - distance % kLanes) % kLanes;
        back = distance + offset;
        const __m256i lanes = _mm256_add_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7),
                                               _mm256_set1_epi32(static_cast<int>(offset)));
        place = _mm256_and_si256(lanes, _mm256_set1_epi32(7));
        newer = _mm256_cmpgt_epi32(lanes, _mm256_set1_epi32(7));
    }

    // The ring place of the older group (0 is the group just made), or 0 when
    // the two groups are not both in the ring.
    int RingPlace() const
    {
        const int at = static_cast<int>(back / kLanes) - 1;
        return at >= 1 && at < kRing ? at : 0;
    }

    // A byte blend would be shorter, but some compilers fold it into a test of
    // the mask bytes' sign, which builds with unsigned plain char get wrong;
    // the lanes are whole words, so masking them is the same and safe.
    CINDRAL_AVX2 __m256i From(__m256i olderGroup, __m256i newerGroup) const
    {
        return _mm256_or_si256(_mm256_andnot_si256(newer, _mm256_permutevar8x32_epi32(olderGroup, place)),
                               _mm256_and_si256(newer, _mm256_permutevar8x32_epi32(newerGroup, place)));
    }

    // Words far enough back have left the stores in flight: one load is
    // cheaper than two and the lane shuffle.
    CINDRAL_AVX2 __m256i FromMemory(const std::uint32_t* words, std::size_t w) const
    {
        return Load(words + w - distance);
    }
};

// The groups made last, newest first.
struct Ring
{
    __m256i group[kRing];

    CINDRAL_AVX2 void Push(__m256i made)
    {
        for (int at = kRing - 1; at > 0; --at) group[at] = group[at - 1];
        group[0] = made;
    }
};

// The third and second taps from the ring where their places are given (not
// 0), from memory otherwise; the first tap, n words back, always from memory.
template <int QPlace, int MPlace>
CINDRAL_AVX2 void Run(std::uint32_t* words, std::size_t from, std::size_t to, RanrotLags lags)
{
    const Tap q(lags.q), m(lags.m), n(lags.n);
    std::size_t w = from / kLanes * kLanes;
    Ring ring;
    for (int at = 0; at < kRing; ++at) ring.group[at] = Load(words + w - (at + 1) * kLanes);
    for (; w < to; w += kLanes) {
        const __m256i third = QPlace ? q.From(ring.group[QPlace], ring.group[QPlace - 1]) : q.FromMemory(words, w);
        const __m256i second = MPlace ? m.From(ring.group[MPlace], ring.group[MPlace - 1]) : m.FromMemory(words, w);
        // The third tap, the one made latest, is added last.
        const __m256i x = _mm256_add_epi32(_mm256_add_epi32(Rotl<13>(second), Rotl<23>(n.FromMemory(words, w))), Rotl<7>(third));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(words + w), x);
        ring.Push(x);
    }
}

using RunFunction = void (*)(std::uint32_t*, std::size_t, std::size_t, RanrotLags);

template <int... Index>
constexpr std::array<RunFunction, sizeof...(Index)> RunsByPlaces(std::integer_sequence<int, Index...>)
{
    return {&Run<Index / kRing, Index % kRing>...};
}

constexpr auto kRuns = RunsByPlaces(std::make_integer_sequence<int, kRing * kRing>{});

} // namespace

CINDRAL_AVX2 void RanrotRunAvx2(std::uint32_t* words, std::size_t from, std::size_t to, RanrotLags lags)
{
    const int qPlace = Tap(lags.q).RingPlace();
    const int mPlace = Tap(lags.m).RingPlace();
    kRuns[static_cast<std::size_t>(qPlace * kRing + mPlace)](words, from, to, lags);
}

#endif
