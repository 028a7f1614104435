// Sixteen generator steps at once with AVX-512, whose rotate instruction does
// each tap's rotation in one go. Only the functions below carry the
// instruction set, through their target attribute: the file itself is compiled
// for the plain processor, so nothing it shares with the rest of the program
// can reach a machine without these instructions.
#include "engine/cipher/RanrotSteps.h"

#ifdef CINDRAL_X86_ENGINE_PATHS

#include <immintrin.h>

#include <array>
#include <utility>

#define CINDRAL_AVX512 __attribute__((target("avx512f")))

namespace {

constexpr std::size_t kLanes = 16;
constexpr __mmask16 kAllLanes = 0xFFFF;

// The last kRing groups made are kept in registers as well. A group that reads
// words made only a few groups before would otherwise wait for them to travel
// through memory, and with a short third or second tap every group would.
constexpr int kRing = 6;

// The rotations are the zero-masked forms with every lane selected: the same
// instruction as the plain form, whose header leaves a lane source undefined
// in a way GCC 12 warns about.
template <int Bits>
CINDRAL_AVX512 __m512i Rotl(__m512i x)
{
    return _mm512_maskz_rol_epi32(kAllLanes, x, Bits);
}

CINDRAL_AVX512 __m512i Load(const std::uint32_t* at) { return _mm512_loadu_si512(at); }

// A tap d words back: for the group starting at w (a multiple of 16), its 16
// words lie in the two whole groups made earlier that start at w - back and
// w - back + 16. Taking them from those when they are still in registers keeps
// the group from waiting on words in flight.
struct Tap
{
    std::size_t distance;
    std::size_t back;
    __m512i lanes;   // for each lane, its word's place in the two groups

    CINDRAL_AVX512 explicit Tap(std::int32_t d)
    {
        distance = static_cast<std::size_t>(d);
        const std::size_t offset = (kLanes - distance % kLanes) % kLanes;
        back = distance + offset;
        lanes = _mm512_add_epi32(_mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15),
                                 _mm512_set1_epi32(static_cast<int>(offset)));
    }

    // The ring place of the older group (0 is the group just made), or 0 when
    // the two groups are not both in the ring.
    int RingPlace() const
    {
        const int place = static_cast<int>(back / kLanes) - 1;
        return place >= 1 && place < kRing ? place : 0;
    }

    CINDRAL_AVX512 __m512i From(__m512i older, __m512i newer) const
    {
        return _mm512_permutex2var_epi32(older, lanes, newer);
    }

    // Words far enough back have left the stores in flight: one load does.
    CINDRAL_AVX512 __m512i FromMemory(const std::uint32_t* words, std::size_t w) const
    {
        return Load(words + w - distance);
    }
};

// The groups made last, newest first.
struct Ring
{
    __m512i group[kRing];

    CINDRAL_AVX512 void Push(__m512i made)
    {
        for (int place = kRing - 1; place > 0; --place) group[place] = group[place - 1];
        group[0] = made;
    }
};

// The third and second taps from the ring where their places are given (not
// 0), from memory otherwise; the first tap, n words back, always from memory.
template <int QPlace, int MPlace>
CINDRAL_AVX512 void Run(std::uint32_t* words, std::size_t from, std::size_t to, RanrotLags lags)
{
    const Tap q(lags.q), m(lags.m), n(lags.n);
    std::size_t w = from / kLanes * kLanes;
    Ring ring;
    for (int place = 0; place < kRing; ++place) ring.group[place] = Load(words + w - (place + 1) * kLanes);
    for (; w < to; w += kLanes) {
        const __m512i third = QPlace ? q.From(ring.group[QPlace], ring.group[QPlace - 1]) : q.FromMemory(words, w);
        const __m512i second = MPlace ? m.From(ring.group[MPlace], ring.group[MPlace - 1]) : m.FromMemory(words, w);
        // The third tap, the one made latest, is added last.
        const __m512i x = _mm512_add_epi32(_mm512_add_epi32(Rotl<13>(second), Rotl<23>(n.FromMemory(words, w))), Rotl<7>(third));
        _mm512_storeu_si512(words + w, x);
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

CINDRAL_AVX512 void RanrotRunAvx512(std::uint32_t* words, std::size_t from, std::size_t to, RanrotLags lags)
{
    const int qPlace = Tap(lags.q).RingPlace();
    const int mPlace = Tap(lags.m).RingPlace();
    kRuns[static_cast<std::size_t>(qPlace * kRing + mPlace)](words, from, to, lags);
}

#endif
