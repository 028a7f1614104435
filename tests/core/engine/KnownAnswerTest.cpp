// The ciphertext is a format shared with other implementations: the engine's
// fast passes must give exactly the bytes of the plain model in ReferenceCipher.h.
#include "EngineRuns.h"
#include "ReferenceCipher.h"

#include "charsets/ActiveSetTable.h"
#include "engine/cipher/Ranrot.h"

#include <gtest/gtest.h>

namespace {

// Only 'a' to 'z' are members; the empty braces start every other entry false.
TCharacterSet Letters()
{
    TCharacterSet set{};
    for (int b = 'a'; b <= 'z'; ++b) set[b] = true;
    return set;
}

TCharacterSet AllBytes()
{
    // The set includes byte 0, so RunEngine takes these cases through files rather than as text.
    TCharacterSet set;
    set.fill(true);
    return set;
}

std::string Sample(std::size_t size)
{
    std::string text;
    // Values stay between 1 and 255 and are never 0, so the sample suits both sets; for example i
    // = 7 gives 1 + (259 + 1) % 255 = 6.
    for (std::size_t i = 0; i < size; ++i) text += static_cast<char>(1 + (i * 37 + i / 7) % 255);
    return text;
}

std::string Engine(const std::string& key, const std::string& text, const TCharacterSet& set, int shift, int percentage,
                   bool dynamic, bool encrypt)
{
    // The three settings go into EngineSettings in the order shift, percentage, dynamic.
    return RunEngine(key, text, set, EngineSettings{shift, percentage, dynamic}, encrypt);
}

} // namespace

TEST(RanrotKnownAnswer, MatchesThePlainGeneratorAcrossManyIndexWraps)
{
    for (const std::string& key : {std::string("abcd"), std::string("abcde"), std::string("a longer key with \xE9\xFF high bytes"), std::string(316, 'k')}) {
        Ranrot fast(key);
        reference::Generator plain(key);
        for (int s = 0; s < 20000; ++s) {
            // n runs 1, 1001, 2001 … up to 1999001 and repeats every 2000 steps, so the draws
            // cover ranges from one value to nearly two million.
            const std::uint32_t n = 1u + static_cast<std::uint32_t>(s % 2000) * 1000u;
            ASSERT_EQ(fast.Draw(n), static_cast<std::uint32_t>(plain.Draw(static_cast<int>(n)))) << key << " step " << s;
        }
        // Skip(12345) must land where 12345 single steps land, which the next word from each
        // generator checks.
        fast.Skip(12345);
        for (int s = 0; s < 12345; ++s) plain.Step();
        EXPECT_EQ(fast.Random(), plain.Random());
    }
}

TEST(RanrotKnownAnswer, FirstWordsOfAFiveByteKey)
{
    // Pinned once from the plain generator, so that the two cannot drift apart together.
    Ranrot generator("abcde");
    EXPECT_EQ(generator.Last(), 2395909673u);   // the last word of the warm-up
    for (std::uint32_t expected : {1428966850u, 3179677744u, 2563872613u, 2095250444u, 3915274462u, 756331882u}) {
        generator.Step();
        EXPECT_EQ(generator.Last(), expected);
    }
}

// set names the set by a word: "letters", or anything else for all bytes; size is the sample
// length in bytes.
struct CipherCase
{
    const char* set;
    int shift;
    int percentage;
    bool dynamic;
    std::size_t size;
};

// Google Test prints a failing parameter through this.
void PrintTo(const CipherCase& c, std::ostream* os)
{
    *os << c.set << " level " << c.shift << " " << c.percentage << "% " << (c.dynamic ? "dynamic" : "static") << " size "
        << c.size;
}

class EngineMatchesReference : public ::testing::TestWithParam<CipherCase> {};

TEST_P(EngineMatchesReference, InBothDirections)
{
    const CipherCase c = GetParam();
    // Any name but "letters" gives the all-bytes set.
    const TCharacterSet set = std::string(c.set) == "letters" ? Letters() : AllBytes();
    const std::string plain = Sample(c.size);
    for (const std::string key : {"key", "Tr0ub4dor&3 and more"}) {
        reference::Cipher model(key, set, c.shift, c.percentage, c.dynamic);
        const std::string expected = model.Encrypt(plain);
        const std::string encrypted = Engine(key, plain, set, c.shift, c.percentage, c.dynamic, true);
        ASSERT_EQ(encrypted, expected) << key;
        // Decryption gets its own model built from the same parameters instead of reusing the one
        // that encrypted.
        reference::Cipher inverse(key, set, c.shift, c.percentage, c.dynamic);
        EXPECT_EQ(inverse.Decrypt(expected), plain);
        // The engine must also undo its own ciphertext, not just match the model's.
        EXPECT_EQ(Engine(key, encrypted, set, c.shift, c.percentage, c.dynamic, false), plain);
    }
}

// The cases cover both sets, shifts 0, 1, 2 and 7, percentages from 0 to 100, static and dynamic,
// and sizes from 5 bytes to 70000, with 65536 among them.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineMatchesReference,
    ::testing::Values(CipherCase{"letters", 0, 0, false, 11}, CipherCase{"letters", 1, 0, false, 11},
                      CipherCase{"letters", 2, 0, false, 11}, CipherCase{"letters", 0, 100, false, 100},
                      CipherCase{"letters", 1, 25, true, 1000}, CipherCase{"letters", 2, 50, false, 1000},
                      CipherCase{"all", 0, 0, false, 5}, CipherCase{"all", 1, 10, false, 100},
                      CipherCase{"all", 2, 100, true, 100}, CipherCase{"all", 2, 10, false, 70000},
                      CipherCase{"all", 1, 100, false, 65536}, CipherCase{"letters", 7, 30, true, 333}));

TEST(CipherKnownAnswer, TwoWordsUnderTheLetterSet)
{
    // Pinned from the plain model: "hello world" under the key "key" (lengthened
    // to "keyq#k?:7"), the lowercase letters as the set, no permutation. Blocks
    // of 4, 4 and 3 bytes; the blank is no member and keeps its place except
    // where level Full reorders the blocks.
    struct Pinned
    {
        int shift;
        int percentage;
        const char* encrypted;
    };
    // The first three vary only the shift; the last keeps shift 0 and sets the percentage to 100.
    for (const Pinned& pinned : {Pinned{0, 0, "wrghk hyoaz"}, Pinned{1, 0, "wrghc vopyr"}, Pinned{2, 0, "wegy hwqiww"},
                                 Pinned{0, 100, "wgvds qlztj"}}) {
        EXPECT_EQ(Engine("key", "hello world", Letters(), pinned.shift, pinned.percentage, false, true), pinned.encrypted)
            << "level " << pinned.shift << ", " << pinned.percentage << " %";
        EXPECT_EQ(Engine("key", pinned.encrypted, Letters(), pinned.shift, pinned.percentage, false, false), "hello world");
    }
}
