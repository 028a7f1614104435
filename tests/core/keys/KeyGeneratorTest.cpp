/*
 * Tests the key generator: reading the key-length entry, choosing the allowed members of a stored
 * set, collecting mouse movements into pools, and turning those pools into a key through a
 * cipher-engine pass. The chosen set is installed as the active text set while a collection runs.
 * The tests check that it is put back after a stop, after the generator is destroyed, after an
 * engine failure and after a seeding failure. A seed function and an engine function can be
 * injected through the constructor, so runs can be repeated or made to fail.
 */
#include "keys/KeyGenerator.h"

#include "charsets/ActiveSetTable.h"
#include "charsets/CharacterSetFamilies.h"
#include "engine/EngineErrors.h"
#include "engine/Viginere.h"
#include "settings/TSettingsStore.h"
#include "support/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

namespace {

// SetUp writes the default sets into a temporary settings folder and resets the active text flags.
// TearDown resets them again, because the active flags are global and a test that leaves a set
// installed would affect the tests after it.
class KeyGeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureDefaultSets(store);
        SetActiveFlags(sfText, BuiltInDefault(sfText));
    }
    void TearDown() override
    {
        SetActiveFlags(sfText, BuiltInDefault(sfText));
    }

    // Reads the stored text of set n under "Text_n", or "" when that value is absent.
    std::string StoredSetText(int n) const
    {
        return store.ReadString(TSettingsStore::Ascii, "Text_" + std::to_string(n), "");
    }

    // Feeds moves positions that differ from movement to movement.
    static void Feed(KeyGenerator& generator, int moves, int offset = 0)
    {
        // Positions stay inside 400 by 250, and steps of 37 and 11 make successive moves differ.
        // For example, m = 1 with offset 0 gives (37, 11). A different offset shifts the whole
        // sequence, so it gives different movements.
        for (int m = 0; m < moves; ++m) generator.Move((m * 37 + offset) % 400, (m * 11 + offset) % 250);
    }

    // The settings folder is declared before the store because the store is built from it, and
    // members are initialized in declaration order.
    TempSettingsFolder settings;
    TSettingsStore store = settings.Store();
};

// Stands in for the clock and random seed, so two generators fed the same moves give the same key.
std::string FixedSeed()
{
    return "Sat Dec 12 22:22:14 2026 0123456789abcdef";
}

TEST(KeyGeneratorLength, FollowsTheLengthRules)
{
    struct Case
    {
        const char* text;
        std::optional<int> length;
        bool corrected;
    };
    // Lengths from 1 to 16383 are accepted as they are. Larger ones become 16383, and zero or
    // negative ones become 100, both marked corrected. Text that is not wholly a number, including
    // an empty entry, a bare sign or trailing letters, gives no value.
    const Case cases[] = {
        {"100", 100, false},   {"1", 1, false},          {"16383", 16383, false},
        {"20000", 16383, true}, {"99999", 16383, true},  {"0", 100, true},
        {"-3", 100, true},      {"abc", std::nullopt, false}, {"", std::nullopt, false},
        {"12a", std::nullopt, false}, {"-", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto entry = KeyGenerator::ReadLength(c.text);
        // This is an assertion, so the dereference below is reached only when both sides hold a
        // value.
        ASSERT_EQ(entry.has_value(), c.length.has_value());
        if (!entry) continue;
        EXPECT_EQ(entry->length, *c.length);
        EXPECT_EQ(entry->corrected, c.corrected);
    }
}

TEST(KeyGeneratorKeySet, LeavesOutTheReservedBytes)
{
    // The default set keeps 176 members once the four reserved bytes are left out, and the members
    // come back in ascending order.
    const std::string defaultSet = FlagsToSetText(BuiltInDefault(sfText));
    const std::vector<unsigned char> members = KeyGenerator::KeySetMembers(defaultSet);
    EXPECT_EQ(members.size(), 176u);
    for (unsigned char reserved : {0xDE, 0xA5, 0xFE, 0xD0})
        EXPECT_EQ(std::count(members.begin(), members.end(), reserved), 0) << int(reserved);
    EXPECT_TRUE(std::is_sorted(members.begin(), members.end()));

    // A set made only of reserved bytes gives no members, and neither does the set text "...".
    TCharacterSet reservedOnly{};
    for (unsigned char reserved : {0xDE, 0xA5, 0xFE, 0xD0}) reservedOnly[reserved] = true;
    EXPECT_TRUE(KeyGenerator::KeySetMembers(FlagsToSetText(reservedOnly)).empty());
    EXPECT_TRUE(KeyGenerator::KeySetMembers("...").empty());
}

// Keys of length 3 (shorter than the engine's key-lengthening limit) and 1000
// (longer than the second pool) from the digits, the letters and the default set.
TEST_F(KeyGeneratorTest, GeneratedKeysHaveTheLengthAndOnlyMembersOfTheChosenSet)
{
    // Sets 0, 1 and 3, each with a key of 3 and a key of 1000 characters.
    for (int setIndex : {0, 1, 3}) {
        for (int length : {3, 1000}) {
            SCOPED_TRACE("set " + std::to_string(setIndex) + ", length " + std::to_string(length));
            // The active flags are remembered here so the test can check that they come back once
            // the key is taken.
            const TCharacterSet before = GetActiveFlags(sfText);
            const std::vector<unsigned char> allowed = KeyGenerator::KeySetMembers(StoredSetText(setIndex));

            KeyGenerator generator(store);
            // Start installs exactly the allowed members as the active text set while it collects.
            ASSERT_TRUE(generator.Start(setIndex, length));
            const TCharacterSet during = GetActiveFlags(sfText);
            EXPECT_EQ(MemberCount(during), allowed.size());
            for (unsigned char c : allowed) EXPECT_TRUE(during[c]);

            // After length - 1 moves the pool is still short. The length-th move completes it and
            // Move returns true. The moves after that leave the percentage at 100.
            Feed(generator, length - 1);
            EXPECT_LT(generator.Percentage(), 100);
            EXPECT_TRUE(generator.Move(5, 7)) << "the pool is complete after keyLength movements";
            EXPECT_EQ(generator.Percentage(), 100);
            Feed(generator, length / 2);

            // Taking the key ends the collection: after it, nothing is collecting, no set is
            // installed and the earlier flags are back.
            const SecretString key = generator.GetKey();
            ASSERT_EQ(key.size(), static_cast<std::size_t>(length));
            const std::set<unsigned char> members(allowed.begin(), allowed.end());
            for (char c : key.View()) EXPECT_TRUE(members.count(static_cast<unsigned char>(c))) << int(static_cast<unsigned char>(c));

            EXPECT_FALSE(generator.Collecting());
            EXPECT_FALSE(generator.SetInstalled());
            EXPECT_EQ(GetActiveFlags(sfText), before);
        }
    }
}

// The engine pass gets the first pool as its text and at most 800 characters
// of the second as its key, both of key-set characters.
TEST_F(KeyGeneratorTest, PassesBothPoolsToTheEngine)
{
    for (int length : {3, 1000}) {
        SCOPED_TRACE(length);
        std::string seenKey, seenText;
        // The fake engine records its key and text and returns the text unchanged, so the key that
        // comes out is the first pool itself.
        KeyGenerator generator(store, &FixedSeed, [&](const SecretString& key, const SecretString& text) {
            seenKey = key.View();
            seenText = text.View();
            return text;
        });
        ASSERT_TRUE(generator.Start(1, length));
        Feed(generator, length);
        EXPECT_EQ(generator.GetKey(), seenText);
        EXPECT_EQ(seenText.size(), static_cast<std::size_t>(length));
        // The key handed to the engine is capped at 800 characters: 3 for a length of 3, but 800
        // for a length of 1000.
        EXPECT_EQ(seenKey.size(), static_cast<std::size_t>(std::min(length, 800)));
        // Both pools are digits only, because set 1 here yields only digits.
        for (char c : seenText + seenKey) EXPECT_TRUE(c >= '0' && c <= '9') << int(c);
    }
}

// The pass is an unwatched text run with every option off, in the key set:
// the bytes Viginere gives for the same key and text.
TEST_F(KeyGeneratorTest, TheEnginePassIsATextRunWithEveryOptionOff)
{
    // The cases cover a key shorter than the text, a key longer than the text, and an
    // 800-character key.
    TCharacterSet digits{};
    for (int c = '0'; c <= '9'; ++c) digits[c] = true;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"123", "4567"}, {"9081726354", std::string(1000, '7')}, {std::string(800, '3'), "0123456789"}};
    for (const auto& [key, text] : cases) {
        const ScopedTextFlags keySet(digits);
        CipherParameters parameters;
        parameters.key = key;
        parameters.input = text;
        // EncryptText must give the same bytes as RunCipher with default parameters under the same
        // active set.
        EXPECT_EQ(KeyGenerator::EncryptText(key, text), RunCipher(parameters, true)) << key.size() << " " << text.size();
    }
}

TEST_F(KeyGeneratorTest, AnEngineFailurePutsTheTextSetBack)
{
    const TCharacterSet before = GetActiveFlags(sfText);
    // The engine throws. GetKey passes the error on, but the collection still ends and the text
    // set is put back.
    KeyGenerator generator(store, &FixedSeed, [](const SecretString&, const SecretString&) -> SecretString {
        throw Viginere_Errors("engine failed");
    });
    ASSERT_TRUE(generator.Start(4, 20));
    Feed(generator, 20);
    EXPECT_THROW(generator.GetKey(), Viginere_Errors);
    EXPECT_FALSE(generator.Collecting());
    EXPECT_FALSE(generator.SetInstalled());
    EXPECT_EQ(GetActiveFlags(sfText), before);
}

// Without the system's randomness the clock alone would seed the pools: no key
// is made, the collection does not start, and the text set stays as it was.
TEST_F(KeyGeneratorTest, NoKeyIsMadeWhenTheSystemGivesNoRandomBytes)
{
    // The fill reports a system randomness failure. SeedTextFrom must raise a KeyGeneratorError
    // whose message is the failure's text followed by a sentence saying no key was made.
    const RandomFill failing = [](unsigned char*, std::size_t) {
        throw SystemRandomnessFailure("The system's source of random numbers failed: Function not implemented.");
    };
    try {
        KeyGenerator::SeedTextFrom(failing);
        ADD_FAILURE() << "a seed without random bytes";
    } catch (const KeyGeneratorError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The system's source of random numbers failed: Function not implemented. No key was made; try again.");
    }

    const TCharacterSet before = GetActiveFlags(sfText);
    // When seeding fails, Start throws before installing any set, and GetKey then gives "".
    KeyGenerator generator(store, [&] { return KeyGenerator::SeedTextFrom(failing); });
    EXPECT_THROW(generator.Start(1, 100), KeyGeneratorError);
    EXPECT_FALSE(generator.Collecting());
    EXPECT_FALSE(generator.SetInstalled());
    EXPECT_EQ(GetActiveFlags(sfText), before);
    EXPECT_EQ(generator.GetKey(), "");
}

TEST_F(KeyGeneratorTest, TheKeyDependsOnTheMouseMovements)
{
    // Every call uses the same fixed seed, set 3, a length of 100 and 150 moves. The same offset
    // must give the same key and offset 1 a different one, so the movements change the key even
    // when the seed is held fixed.
    auto keyFrom = [this](int offset) {
        KeyGenerator generator(store, &FixedSeed);
        EXPECT_TRUE(generator.Start(3, 100));
        Feed(generator, 150, offset);
        return generator.GetKey();
    };
    const SecretString key = keyFrom(0);
    EXPECT_EQ(keyFrom(0), key);
    EXPECT_NE(keyFrom(1), key);
}

TEST_F(KeyGeneratorTest, AnEmptySetStartsNothing)
{
    // Set 5 ("Empty") holds only the reserved bytes.
    const TCharacterSet before = GetActiveFlags(sfText);
    KeyGenerator generator(store);
    // A set with no members makes Start return false. Move then returns false and GetKey gives "".
    EXPECT_FALSE(generator.Start(5, 100));
    EXPECT_FALSE(generator.Collecting());
    EXPECT_FALSE(generator.SetInstalled());
    EXPECT_EQ(GetActiveFlags(sfText), before);
    EXPECT_FALSE(generator.Move(1, 1));
    EXPECT_EQ(generator.GetKey(), "");
}

TEST_F(KeyGeneratorTest, StoppingOrDroppingACollectionPutsTheTextSetBack)
{
    TCharacterSet chosen = BuiltInDefault(sfText);
    // The chosen set differs from the default by 'A', so putting back the default instead of this
    // set would be caught.
    chosen['A'] = false;
    SetActiveFlags(sfText, chosen);
    {
        KeyGenerator generator(store);
        ASSERT_TRUE(generator.Start(1, 10));
        EXPECT_NE(GetActiveFlags(sfText), chosen);
        // Stop puts the chosen set back. The next Start installs another set, and leaving the
        // scope destroys the generator, which must put the set back again.
        generator.Stop();
        EXPECT_EQ(GetActiveFlags(sfText), chosen);
        ASSERT_TRUE(generator.Start(2, 10));
        EXPECT_NE(GetActiveFlags(sfText), chosen);
    }
    EXPECT_EQ(GetActiveFlags(sfText), chosen);
}

TEST(KeyGeneratorSeed, HoldsTheClockAndFreshRandomBytes)
{
    const SecretString first = KeyGenerator::SeedText();
    const SecretString second = KeyGenerator::SeedText();
    // Two seeds taken one after the other must differ, and each must be at least as long as
    // checked here.
    EXPECT_GE(first.size(), 4u + 32u);
    EXPECT_NE(first, second);
}

} // namespace
