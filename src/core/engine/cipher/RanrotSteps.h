#pragma once
// The generator's steps over its words kept in the order they were made. The
// step that makes word w reads the words made q, m and n steps before it (the
// three taps: rotl(word[w - q], 7) + rotl(word[w - m], 13) + rotl(word[w - n],
// 23)), so up to q consecutive words depend on none of each other and a vector
// path makes 8 or 16 of them at once from plain loads, with no index to wrap.
#include "engine/cipher/EnginePath.h"

#include <cstddef>
#include <cstdint>

// The distances of the three taps: the buffer length n and the second and
// third tap offsets m and q (q < m < n).
struct RanrotLags
{
    std::int32_t n;
    std::int32_t m;
    std::int32_t q;
};

// Makes words[from .. to - 1], words[from - n .. from - 1] being there already.
// A vector path works in groups that start at multiples of its width: it may
// make the words from `from` rounded down to such a multiple again (with the
// values they have) and up to width - 1 words past `to` ahead of time (with the
// values they will have), and it reads up to kRanrotRunMargin words before
// from - n. So it needs those words to exist, room for the words past `to`,
// the words of the rounded-down part made by steps and not seeded, and a third
// tap of at least its width.
inline constexpr std::size_t kRanrotRunMargin = 128;

using RanrotRunFunction = void (*)(std::uint32_t* words, std::size_t from, std::size_t to, RanrotLags lags);

// The step, written plainly: every path must give its words.
inline std::uint32_t RanrotWord(const std::uint32_t* words, std::size_t w, RanrotLags lags)
{
    const auto rotl = [](std::uint32_t x, unsigned bits) { return (x << bits) | (x >> (32 - bits)); };
    return rotl(words[w - static_cast<std::size_t>(lags.q)], 7) + rotl(words[w - static_cast<std::size_t>(lags.m)], 13)
           + rotl(words[w - static_cast<std::size_t>(lags.n)], 23);
}

// One step at a time; for every processor and any tap offsets.
void RanrotRunScalar(std::uint32_t* words, std::size_t from, std::size_t to, RanrotLags lags);

// The function of a path; the scalar one for paths this build has not got.
RanrotRunFunction RanrotRunFor(EnginePath path);

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CINDRAL_X86_ENGINE_PATHS 1
void RanrotRunAvx2(std::uint32_t* words, std::size_t from, std::size_t to, RanrotLags lags);
void RanrotRunAvx512(std::uint32_t* words, std::size_t from, std::size_t to, RanrotLags lags);
#endif
