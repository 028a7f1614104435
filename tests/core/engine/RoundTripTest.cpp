// Decrypting with the settings of the encryption gives the input back, for
// sizes around the block-size steps, every level, percentage and static or
// dynamic permutations.
#include "engine/Viginere.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

namespace {

std::string RandomText(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string text(size, '\0');
    for (char& c : text) c = static_cast<char>(1 + random() % 255);   // texts carry no 0 byte
    return text;
}

using RoundTrip = std::tuple<std::size_t, int, int, bool>;

} // namespace

class TextRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(TextRoundTrip, GivesTheInputBack)
{
    const auto [size, shift, percentage, dynamic] = GetParam();
    CipherParameters p;
    p.key = "round trip key";
    p.input = RandomText(size, static_cast<unsigned>(size));
    p.shift = shift;
    p.textPercentage = percentage;
    p.textDynamic = dynamic;
    const std::string plain = p.input;
    const std::string encrypted = RunCipher(p, true);
    ASSERT_EQ(encrypted.size(), plain.size());
    if (size >= 9) {
        EXPECT_NE(encrypted, plain);
    }
    p.input = encrypted;
    EXPECT_EQ(RunCipher(p, false), plain);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextRoundTrip,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 4, 5, 9, 100, 32768, 32769, 100000),
                                            ::testing::Values(0, 1, 2), ::testing::Values(0, 10, 50, 100),
                                            ::testing::Bool()));

TEST(TextRoundTripOddSettings, PercentagesOutsideTheRangeAndUnknownLevels)
{
    // Percentages are brought into 0..100; an unknown level acts like Some.
    struct Case
    {
        int shift, percentage, sameAsShift, sameAsPercentage;
    };
    for (const Case& c : {Case{1, 250, 1, 100}, Case{0, -40, 0, 0}, Case{9, 10, 1, 10}, Case{-1, 10, 1, 10}}) {
        CipherParameters p;
        p.key = "odd";
        p.input = RandomText(1000, 7);
        p.shift = c.shift;
        p.textPercentage = c.percentage;
        const std::string encrypted = RunCipher(p, true);
        CipherParameters same = p;
        same.shift = c.sameAsShift;
        same.textPercentage = c.sameAsPercentage;
        EXPECT_EQ(encrypted, RunCipher(same, true)) << c.shift << " " << c.percentage;
        p.input = encrypted;
        EXPECT_EQ(RunCipher(p, false), same.input);
    }
}

TEST(CipherContext, ShortKeysAreLengthenedBeforeUse)
{
    auto encrypt = [](const std::string& key) {
        CipherParameters p;
        p.key = key;
        p.input = "The same plain text for every key";
        return RunCipher(p, true);
    };
    EXPECT_EQ(encrypt("abcd"), encrypt("abcdq#k?:7"));
    EXPECT_EQ(encrypt(""), encrypt("q#k?:7"));
    EXPECT_NE(encrypt("abcde"), encrypt("abcdeq#k?:7"));
}

TEST(CipherContext, ATextWhoseBlockWouldEndAtAZeroByteIsRefused)
{
    // The 0 byte is no member of the text set, so it passes unchanged and the
    // second 2-byte block cannot be appended whole.
    CipherParameters p;
    p.key = "zero";
    p.input = std::string("ab\0cd", 5);
    try {
        RunCipher(p, true);
        ADD_FAILURE() << "accepted";
    } catch (const Viginere_Errors& error) {
        EXPECT_EQ(error.Message(), "Could only write 0 out of 2 bytes!");
    }
}
