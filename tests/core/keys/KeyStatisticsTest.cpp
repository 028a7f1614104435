/*
 * Tests the display texts of key statistics, which show the character count, eight bits per
 * character and 256 raised to the length with three significant digits. Also tests the search that
 * LongestStorablePrefix makes for the longest length that still fits, with a bound on how many
 * probes it may use.
 */
#include "keys/KeyStatistics.h"
#include "keys/LongestStorablePrefix.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyStatistics, ShowsCountBitsAndPossibleKeysWithThreeSignificantDigits)
{
    struct Case
    {
        std::size_t length;
        const char* characters;
        const char* bits;
        const char* possibleKeys;
    };
    // Length 2 gives 256 squared, which is 65536, shown as "6.55e+04". Length 127 still prints its
    // value although it is above 1e300. From 128 characters on, the fixed text "> 1.0e+300" is
    // shown instead.
    const Case cases[] = {
        {0, "0", "0", "1"},
        {1, "1", "8", "256"},
        {2, "2", "16", "6.55e+04"},
        {5, "5", "40", "1.1e+12"},  // 1.0995e+12: the mantissa's trailing zero goes
        {20, "20", "160", "1.46e+48"},
        {127, "127", "1016", "7.02e+305"},
        {128, "128", "1024", "> 1.0e+300"},
        {16383, "16383", "131064", "> 1.0e+300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const KeyStatistics statistics = KeyStatistics::ForLength(c.length);
        EXPECT_EQ(statistics.characters, c.characters);
        EXPECT_EQ(statistics.bitLength, c.bits);
        EXPECT_EQ(statistics.possibleKeys, c.possibleKeys);
    }
}

TEST(LongestStorablePrefix, FindsTheLimitWithAFewProbes)
{
    struct Case
    {
        std::size_t tooLong;
        std::size_t limit;  // the longest length that fits
        std::size_t maximumProbes;
    };
    // The budgets lie near the base-2 logarithm of the range searched. With tooLong 1 nothing is
    // probed and 0 is returned. With tooLong 2 only length 1 is probed.
    const Case cases[] = {
        {1'000'000, 16383, 20},
        {16384, 16383, 14},
        {20000, 0, 15},   // nothing fits, not even one character
        {1, 0, 0},
        {2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tooLong);
        std::size_t probes = 0;
        const std::size_t found = LongestStorablePrefix(c.tooLong, [&](std::size_t length) {
            ++probes;
            // Every probed length must be shorter than the length already known not to fit.
            EXPECT_LT(length, c.tooLong);
            return length <= c.limit;
        });
        EXPECT_EQ(found, c.limit);
        EXPECT_LE(probes, c.maximumProbes);
    }
}

} // namespace
