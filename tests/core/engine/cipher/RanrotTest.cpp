/*
 * Checks the Ranrot generator from outside. It covers PrimeBelow's results, the buffer length and
 * taps that a key's length yields, and Ranrot_InitError for keys under four bytes. It also checks
 * that a key always gives the same output, and how Random, Last, Draw and DrawFrom relate. The
 * last test keeps two generators on one key in lockstep, so each Draw is checked against the value
 * Random gave at the same step.
 */
#include "engine/cipher/Ranrot.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PrimeBelow, GivesTheLargestOddPrimeBelowItsArgumentOrOne)
{
    // Pairs of argument and expected result. The result is always below the argument, so a prime
    // such as 5 or 157 gives 3 or 151, and arguments up to 3 give 1.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 1},   {3, 1},   {4, 3},     {5, 3},    {8, 7},
                                         {16, 13}, {24, 23}, {32, 31}, {316, 313}, {16383, 16381}, {157, 151}};
    for (const auto& [argument, expected] : cases) EXPECT_EQ(PrimeBelow(argument), expected) << argument;
}

TEST(Ranrot, DerivesBufferAndTapsFromTheKeyLength)
{
    struct Case
    {
        std::string key;
        int n, m, q;
    };
    // The expectations equal PrimeBelow of the key length, of half of it and of a quarter of it:
    // 316 bytes give 313, PrimeBelow(158) = 157 and PrimeBelow(79) = 73.
    for (const Case& c : {Case{"abcd", 3, 1, 1}, Case{"abcde", 3, 1, 1}, Case{std::string(316, 'x'), 313, 157, 73}}) {
        Ranrot generator(c.key);
        EXPECT_EQ(generator.BufferLength(), c.n) << c.key.size();
        EXPECT_EQ(generator.SecondTap(), c.m) << c.key.size();
        EXPECT_EQ(generator.ThirdTap(), c.q) << c.key.size();
    }
}

TEST(Ranrot, RefusesKeysShorterThanFourBytes)
{
    for (const char* key : {"", "a", "abc"}) {
        try {
            Ranrot generator(key);
            ADD_FAILURE() << "accepted \"" << key << "\"";
        } catch (const Ranrot_InitError& error) {
            EXPECT_EQ(error.Message(), "The random generator could not be inialized!");
        }
    }
}

TEST(Ranrot, SameKeySameSequenceAndHighBytesCount)
{
    Ranrot first("key \x80\xFF"), second("key \x80\xFF"), other("key \x81\xFF");
    bool differs = false;
    for (int s = 0; s < 1000; ++s) {
        const std::uint32_t a = first.Draw(1u << 21);
        EXPECT_EQ(a, second.Draw(1u << 21));
        differs |= a != other.Draw(1u << 21);
    }
    EXPECT_TRUE(differs);
}

TEST(Ranrot, RandomIsTheWordOverTwoToThe32AndDrawItsTruncatedProduct)
{
    Ranrot byRandom("a key of some length"), byDraw("a key of some length");
    for (int s = 0; s < 5000; ++s) {
        const double value = byRandom.Random();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        ASSERT_EQ(value, std::ldexp(static_cast<double>(byRandom.Last()), -32));
        const std::uint32_t n = 1u + static_cast<std::uint32_t>(s) * 419u % (1u << 21);
        ASSERT_EQ(byDraw.Draw(n), static_cast<std::uint32_t>(value * n)) << n;
    }
    // The largest word gives the largest value below 1.
    EXPECT_EQ(Ranrot::DrawFrom(0xFFFFFFFFu, 256), 255u);
}
