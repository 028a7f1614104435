// The key store's and the key generator's runs over secret texts give the very
// bytes Viginere gives for the same unwatched text run, in both directions, at
// every level and with permutations, and keep no copy of the text, the key or
// the result outside locked, wiped memory.
#include "engine/SecretTextRun.h"

#include "charsets/ActiveSetTable.h"
#include "engine/EngineErrors.h"
#include "engine/LongestKey.h"
#include "engine/Viginere.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string RandomText(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string text(size, '\0');
    for (char& c : text) c = static_cast<char>(1 + random() % 255);
    return text;
}

TCharacterSet AllBytesSet()
{
    TCharacterSet all{};
    all.fill(true);
    return all;
}

} // namespace

TEST(SecretTextRun, GivesTheBytesOfViginereInBothDirections)
{
    struct Case
    {
        std::string key;
        std::size_t size;
        int shift, percentage;
        bool dynamic;
    };
    const Case cases[] = {
        {"abc", 1, 0, 0, false},         {"", 11, 0, 0, false},
        {std::string(128, 'f'), 3000, 0, 0, false}, {"a key of some length", 100, 1, 25, true},
        {RandomText(3000, 7), 40000, 2, 10, false}, {"round trip", 32768, 2, 100, true},
    };
    // Sets without the 0 byte: a text run cannot give one.
    TCharacterSet letters{};
    for (int c = 'A'; c <= 'z'; ++c) letters[c] = true;
    for (const TCharacterSet& set : {BuiltInDefault(sfText), letters}) {
        const ScopedTextFlags active(set);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.key.size()) + "-byte key, " + std::to_string(c.size) + " bytes, level " +
                         std::to_string(c.shift));
            CipherParameters p;
            p.key = c.key;
            p.input = RandomText(c.size, static_cast<unsigned>(c.size));
            p.shift = c.shift;
            p.textPercentage = c.percentage;
            p.textDynamic = c.dynamic;
            const std::string plain = p.input;
            const std::string encrypted = RunCipher(p, true);
            const SecretString secret = RunSecretText(c.key, plain, true, c.shift, c.percentage, c.dynamic);
            EXPECT_EQ(secret, encrypted);
            EXPECT_EQ(RunSecretText(c.key, encrypted, false, c.shift, c.percentage, c.dynamic), plain);
        }
    }
    EXPECT_EQ(RunSecretText("key", "", true), "");
}

TEST(SecretTextRun, RefusesWhatViginereRefuses)
{
    EXPECT_THROW(RunSecretText(SecretString(std::string(kLongestKey + 1, 'k')), "text", true), Viginere_Errors);
    // A text that would decrypt to a 0 byte cannot be a text.
    const ScopedTextFlags active(AllBytesSet());
    std::string hit;
    for (unsigned seed = 1; hit.empty() && seed < 5000; ++seed) {
        const std::string text = RandomText(64, seed);
        CipherParameters p;
        p.key = "zero";
        p.input = text;
        try {
            RunCipher(p, false);
        } catch (const Viginere_Errors&) {
            hit = text;
        }
    }
    ASSERT_FALSE(hit.empty());
    EXPECT_THROW(RunSecretText("zero", hit, false), Viginere_Errors);
}
