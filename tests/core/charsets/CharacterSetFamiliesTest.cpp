/*
 * Tests how named text and file character sets are kept in the settings store as 256-character
 * texts of '0' and '1'. Covered are the conversion both ways, the six first-start sets of each
 * family, loading the chosen sets into the active table, adding, storing, choosing and deleting
 * sets with their index rules, and changes cut short by a failing disk, which must leave the
 * stored values untouched. Each fixture test works on a fresh temporary settings folder, and
 * TearDown resets both active families to the built-in sets, because that table is shared.
 */
#include "charsets/ActiveSetTable.h"
#include "charsets/CharacterSetFamilies.h"
#include "support/FailingDisk.h"
#include "settings/TSettingsStore.h"
#include "support/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using S = TSettingsStore;

// Builds a set from inclusive byte ranges; {{48, 57}} gives the ten digits, and an empty list
// gives an empty set.
TCharacterSet Members(std::initializer_list<std::pair<int, int>> ranges)
{
    TCharacterSet set{};
    for (auto [first, last] : ranges)
        for (int b = first; b <= last; ++b) set[static_cast<std::size_t>(b)] = true;
    return set;
}

// The four reserved bytes as one-byte ranges; WithReserved uses only the first value of each pair.
const std::initializer_list<std::pair<int, int>> Reserved = {{165, 165}, {208, 208}, {222, 222}, {254, 254}};

TCharacterSet WithReserved(TCharacterSet set)
{
    for (auto [b, ignored] : Reserved) set[static_cast<std::size_t>(b)] = true;
    return set;
}

class CharacterSetFamiliesTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Restores both active families, which LoadActiveSets and ChooseSet change for the whole
        // process.
        SetActiveFlags(sfText, BuiltInDefault(sfText));
        SetActiveFlags(sfFile, BuiltInDefault(sfFile));
    }

    // Names of the family's sets, as stored.
    std::vector<std::string> Names(TSetFamily family) const
    {
        std::vector<std::string> names;
        for (int n = 0; n < SetCount(store, family); ++n) names.push_back(SetName(store, family, n));
        return names;
    }

    // A text family of the given names: the first-start sets cut down or
    // extended, each set i holding bytes 48 to 48 + i and the reserved bytes.
    void MakeTextFamily(const std::vector<std::string>& names)
    {
        // Writes the first-start sets and then sets NrTextIndex to 1, which leaves only the
        // default. AddSet appends each further name, and StoreSet gives set n the bytes 48 to 48 +
        // n, so "Set 2" holds '0' to '2' plus the reserved bytes.
        EnsureDefaultSets(store);
        store.WriteInteger(S::Ascii, "NrTextIndex", 1);
        for (std::size_t i = 1; i < names.size(); ++i) {
            const int n = AddSet(store, sfText, names[i]);
            StoreSet(store, sfText, n, WithReserved(Members({{48, 48 + n}})));
        }
    }

    // Declared before store, because members are initialized in order and the store is made from
    // this folder.
    TempSettingsFolder temp;
    TSettingsStore store = temp.Store();
};

TEST(SetTextTest, ConvertsBothWaysAndReadsAnyNonZeroDigitAsMember)
{
    const TCharacterSet set = Members({{0, 0}, {48, 57}, {255, 255}});
    const std::string text = FlagsToSetText(set);
    ASSERT_EQ(text.size(), 256u);
    // Bytes 47 to 58: '/' is not a member, '0' to '9' are, and ':' is not, which gives
    // "011111111110".
    EXPECT_EQ(text.substr(47, 12), "011111111110");
    EXPECT_EQ(SetTextToFlags(text), set);

    std::string loose = std::string(256, '0') + "111";  // characters after the 256th are ignored
    // '9' and '2' both count as members, so only bytes 7 and 8 are set.
    loose[7] = '9';
    loose[8] = '2';
    EXPECT_EQ(SetTextToFlags(loose), Members({{7, 8}}));
}

TEST(SetTextTest, RefusesMalformedTexts)
{
    std::string letter(256, '1');
    letter[200] = 'x';
    std::string blank(256, '0');
    blank[0] = ' ';
    // Too short, 255 characters, empty, a letter, and a blank: each one must throw
    // MalformedSetError.
    for (const std::string& text : {std::string("..."), std::string(255, '1'), std::string(), letter, blank})
        EXPECT_THROW(SetTextToFlags(text), MalformedSetError) << text;
}

TEST(SetTextTest, DeriveFileSetClearsOnlyTheReservedBytes)
{
    const std::string text = FlagsToSetText(BuiltInDefault(sfText));
    // The file set derived from the default text set equals the text set without the four reserved
    // bytes.
    const TCharacterSet file = SetTextToFlags(DeriveFileSet(text));
    TCharacterSet expected = BuiltInDefault(sfText);
    for (auto [b, ignored] : Reserved) expected[static_cast<std::size_t>(b)] = false;
    EXPECT_EQ(file, expected);
}

TEST_F(CharacterSetFamiliesTest, FirstStartWritesSixSetsOfEachFamilyAndChoosesTheDefaults)
{
    EnsureDefaultSets(store);

    const std::vector<std::string> common = {"Digits", "Capital Letters", "Digits & Letters", "Standard English Text",
                                             "Empty"};
    std::vector<std::string> textNames = {"All normal characters (default)"};
    std::vector<std::string> fileNames = {"Every single byte (default)"};
    textNames.insert(textNames.end(), common.begin(), common.end());
    fileNames.insert(fileNames.end(), common.begin(), common.end());
    EXPECT_EQ(Names(sfText), textNames);
    EXPECT_EQ(Names(sfFile), fileNames);
    EXPECT_EQ(ChosenIndex(store, sfText), 0);
    EXPECT_EQ(ChosenIndex(store, sfFile), 0);

    const std::vector<TCharacterSet> fileSets = {
        Members({{0, 255}}),
        Members({{48, 57}}),
        Members({{65, 90}}),
        Members({{48, 57}, {65, 90}, {97, 122}}),
        Members({{33, 126}}),
        Members({}),
    };
    // For sets 1 to 5, the text version is the file version plus the reserved bytes.
    for (int n = 1; n < 6; ++n) {
        EXPECT_EQ(SetTextToFlags(store.ReadString(S::Ascii, "Text_" + std::to_string(n), "...")),
                  WithReserved(fileSets[static_cast<std::size_t>(n)]))
            << n;
        EXPECT_EQ(SetTextToFlags(store.ReadString(S::Ascii, "File_" + std::to_string(n), "...")),
                  fileSets[static_cast<std::size_t>(n)])
            << n;
    }
    // Digits: 10 digit bytes plus 4 reserved bytes make 14 members in the text family, and 10 in
    // the file family.
    EXPECT_EQ(MemberCount(SetMembership(store, sfText, 1)), 14u);
    EXPECT_EQ(MemberCount(SetMembership(store, sfFile, 1)), 10u);
    // Entry 0 is stored too, for the key generator, which reads Text_0 itself.
    EXPECT_EQ(store.ReadString(S::Ascii, "Text_0", "..."), FlagsToSetText(BuiltInDefault(sfText)));
    EXPECT_EQ(store.ReadString(S::Ascii, "File_0", "..."), std::string(256, '1'));

    // A later start leaves the user's sets alone.
    store.WriteString(S::Ascii, "TextName_1", "My digits");
    EnsureDefaultSets(store);
    EXPECT_EQ(SetName(store, sfText, 1), "My digits");
}

TEST_F(CharacterSetFamiliesTest, LoadActiveSetsInstallsTheChosenSetsAndEntryZeroFromTheBuiltInConstant)
{
    EnsureDefaultSets(store);
    SetActiveFlags(sfText, TCharacterSet{});
    SetActiveFlags(sfFile, TCharacterSet{});
    store.WriteString(S::Ascii, "Text_0", std::string(256, '1'));  // changed by hand: not used

    // An empty message list means that both chosen sets were loaded without a fault.
    EXPECT_TRUE(LoadActiveSets(store).empty());
    EXPECT_EQ(GetActiveFlags(sfText), BuiltInDefault(sfText));
    EXPECT_EQ(GetActiveFlags(sfFile), BuiltInDefault(sfFile));

    // Index 2 is "Capital Letters" (65 to 90, with the reserved bytes in the text family), and
    // index 3 is "Digits & Letters".
    store.WriteInteger(S::Ascii, "TextIndex", 2);
    store.WriteInteger(S::Ascii, "FileIndex", 3);
    EXPECT_TRUE(LoadActiveSets(store).empty());
    EXPECT_EQ(GetActiveFlags(sfText), WithReserved(Members({{65, 90}})));
    EXPECT_EQ(GetActiveFlags(sfFile), Members({{48, 57}, {65, 90}, {97, 122}}));
}

TEST_F(CharacterSetFamiliesTest, AMalformedChosenSetFallsBackToTheDefaultAndIsReportedByName)
{
    EnsureDefaultSets(store);
    // "0101" is far short of 256 characters, so the chosen text set 3 is malformed.
    store.WriteString(S::Ascii, "Text_3", "0101");
    store.WriteInteger(S::Ascii, "TextIndex", 3);
    store.WriteInteger(S::Ascii, "FileIndex", 1);
    SetActiveFlags(sfText, TCharacterSet{});

    const std::vector<std::string> messages = LoadActiveSets(store);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("'Digits & Letters'"), std::string::npos) << messages[0];
    EXPECT_EQ(GetActiveFlags(sfText), BuiltInDefault(sfText));
    EXPECT_EQ(GetActiveFlags(sfFile), Members({{48, 57}}));  // the other family still loads
    EXPECT_EQ(store.ReadString(S::Ascii, "Text_3", "..."), "0101");  // nothing written back

    try {
        // Reading the malformed set directly throws, and the message names the set.
        SetMembership(store, sfText, 3);
        ADD_FAILURE() << "a malformed set was converted";
    } catch (const MalformedSetError& error) {
        EXPECT_NE(error.Message().find("'Digits & Letters'"), std::string::npos) << error.Message();
    }

    // A chosen index beyond the stored sets reads the missing text "...".
    store.WriteInteger(S::Ascii, "FileIndex", 9);
    // Two messages: the text set is still malformed, and the file index 9 reads a missing text.
    EXPECT_EQ(LoadActiveSets(store).size(), 2u);
    EXPECT_EQ(GetActiveFlags(sfFile), BuiltInDefault(sfFile));
}

TEST_F(CharacterSetFamiliesTest, AddSetAppendsACopyOfTheDefault)
{
    EnsureDefaultSets(store);
    // The new set gets index 6, right after the six first-start sets, and only its own family
    // grows.
    EXPECT_EQ(AddSet(store, sfFile, "Mine"), 6);
    EXPECT_EQ(SetCount(store, sfFile), 7);
    EXPECT_EQ(SetCount(store, sfText), 6);
    EXPECT_EQ(SetName(store, sfFile, 6), "Mine");
    EXPECT_EQ(SetMembership(store, sfFile, 6), BuiltInDefault(sfFile));
    EXPECT_EQ(AddSet(store, sfText, "Also mine"), 6);
    EXPECT_EQ(SetMembership(store, sfText, 6), BuiltInDefault(sfText));
}

TEST_F(CharacterSetFamiliesTest, StoreAndChooseSet)
{
    EnsureDefaultSets(store);
    const TCharacterSet edited = WithReserved(Members({{97, 99}}));
    // StoreSet changes only the membership: the name, the chosen index and the active table stay
    // as they were.
    StoreSet(store, sfText, 4, edited);
    EXPECT_EQ(SetMembership(store, sfText, 4), edited);
    EXPECT_EQ(SetName(store, sfText, 4), "Standard English Text");
    EXPECT_EQ(ChosenIndex(store, sfText), 0);
    EXPECT_EQ(GetActiveFlags(sfText), BuiltInDefault(sfText));

    // ChooseSet both records the index and installs the set in the active table, for its own
    // family only.
    ChooseSet(store, sfText, 4, edited);
    EXPECT_EQ(ChosenIndex(store, sfText), 4);
    EXPECT_EQ(GetActiveFlags(sfText), edited);
    EXPECT_EQ(GetActiveFlags(sfFile), BuiltInDefault(sfFile));
}

// Number of sets, chosen index before the deletion, deleted index, and chosen index expected
// afterwards.
struct DeleteCase
{
    int sets;
    int chosen;
    int deleted;
    int chosenAfter;
};

class DeleteSetTest : public CharacterSetFamiliesTest, public ::testing::WithParamInterface<DeleteCase>
{
};

TEST_P(DeleteSetTest, MovesTheLaterSetsDownAndKeepsTheChosenIndexOnlyWhileBelowTheCount)
{
    const DeleteCase c = GetParam();
    std::vector<std::string> names = {"All normal characters (default)"};
    for (int n = 1; n < c.sets; ++n) names.push_back("Set " + std::to_string(n));
    MakeTextFamily(names);
    store.WriteInteger(S::Ascii, "TextIndex", c.chosen);
    // Deleting a set never changes the active table, even when the chosen set is deleted.
    const TCharacterSet active = GetActiveFlags(sfText);

    // DeleteSet returns the name of the set it removed.
    EXPECT_EQ(DeleteSet(store, sfText, c.deleted), "Set " + std::to_string(c.deleted));

    std::vector<std::string> expected = names;
    expected.erase(expected.begin() + c.deleted);
    EXPECT_EQ(Names(sfText), expected);
    EXPECT_EQ(ChosenIndex(store, sfText), c.chosenAfter);
    for (int i = c.deleted; i < c.sets - 1; ++i)  // each set moved with its name
        EXPECT_EQ(SetMembership(store, sfText, i), WithReserved(Members({{48, 48 + i + 1}})));
    const std::string last = std::to_string(c.sets - 1);
    // The former last slot is removed from the store, so both reads fall back to "...".
    EXPECT_EQ(store.ReadString(S::Ascii, "Text_" + last, "..."), "...");
    EXPECT_EQ(store.ReadString(S::Ascii, "TextName_" + last, "..."), "...");
    EXPECT_EQ(GetActiveFlags(sfText), active);
    EXPECT_EQ(SetCount(store, sfFile), 6);
}

// The chosen index stays only while it is below the new count, and becomes 0 otherwise. Of 3 sets,
// with 2 chosen and 1 deleted, the count becomes 2; 2 is not below 2, so the index becomes 0. Of
// 4, the same deletion leaves 3 sets, and index 2 stays but now holds the former set 3.
INSTANTIATE_TEST_SUITE_P(IndexRules, DeleteSetTest,
                         ::testing::Values(DeleteCase{3, 2, 1, 0},   // chosen no longer below the count
                                           DeleteCase{4, 2, 1, 2},   // kept: now the former set 3
                                           DeleteCase{4, 1, 1, 1},   // the chosen set itself, not last
                                           DeleteCase{4, 3, 3, 0},   // the chosen last set
                                           DeleteCase{5, 1, 4, 1}),  // the last set, chosen below it
                         [](const auto& info) {
                             // Gives names such as "Of4Chosen2Delete1".
                             const DeleteCase& c = info.param;
                             return "Of" + std::to_string(c.sets) + "Chosen" + std::to_string(c.chosen) + "Delete" +
                                    std::to_string(c.deleted);
                         });

TEST_F(CharacterSetFamiliesTest, ADeletionThatFailsHalfWayLosesNoSet)
{
    MakeTextFamily({"All normal characters (default)", "Set 1", "Set 2", "Set 3"});
    // A name stored as an integer cannot be read as a string. Deleting set 1 has to move that name
    // down, so the deletion throws part of the way through, and set 3 must still be there, whole.
    store.WriteInteger(S::Ascii, "TextName_3", 3);  // a damaged name: reading it fails
    EXPECT_THROW(DeleteSet(store, sfText, 1), SettingsStoreError);
    ASSERT_EQ(SetCount(store, sfText), 4);
    EXPECT_EQ(SetMembership(store, sfText, 3), WithReserved(Members({{48, 51}})));
}

// Every value of the subkey Ascii the families use, as stored now.
std::vector<std::string> StoredAscii(const TSettingsStore& store)
{
    // The four counters and indices, with -1 when missing, then slots 0 to 7 of every prefix, with
    // "<absent>" when missing. This covers slot 6, which adding a set creates.
    std::vector<std::string> values;
    for (const char* name : {"NrTextIndex", "NrFileIndex", "TextIndex", "FileIndex"})
        values.push_back(std::to_string(store.ReadInteger(S::Ascii, name, -1)));
    for (int n = 0; n < 8; ++n)
        for (const char* prefix : {"Text_", "TextName_", "File_", "FileName_"})
            values.push_back(store.ReadString(S::Ascii, prefix + std::to_string(n), "<absent>"));
    return values;
}

// A disk that fails after any number of changes: the first start, adding and
// deleting a set either complete or leave every stored value as it was.
TEST_F(CharacterSetFamiliesTest, AChangeCutShortByTheDiskLeavesEveryStoredSetAsItWas)
{
    // Whether the first-start sets are written before the change, the change itself, and the text
    // names expected once it completes.
    struct Case
    {
        const char* what;
        bool firstStartBefore;
        std::function<void(const TSettingsStore&)> change;
        std::vector<std::string> textNamesAfter;
    };
    const std::vector<std::string> defaults = {"All normal characters (default)", "Digits", "Capital Letters",
                                               "Digits & Letters", "Standard English Text", "Empty"};
    std::vector<std::string> added = defaults;
    added.push_back("Mine");
    std::vector<std::string> deleted = defaults;
    deleted.erase(deleted.begin() + 2);
    const std::vector<Case> cases = {
        {"the first start", false, [](const TSettingsStore& s) { EnsureDefaultSets(s); }, defaults},
        {"adding a set", true, [](const TSettingsStore& s) { AddSet(s, sfText, "Mine"); }, added},
        {"deleting a set", true, [](const TSettingsStore& s) { DeleteSet(s, sfText, 2); }, deleted},
    };
    FailingDisk disk;
    for (const Case& c : cases) {
        bool completed = false;
        // The number of changes the disk allows grows from 0 until the change completes. Each
        // round starts from a reset store, and the limit of 500 stops a change that never
        // completes.
        for (int allowed = 0; !completed; ++allowed) {
            ASSERT_LT(allowed, 500) << c.what;
            store.ResetAll();
            if (c.firstStartBefore) {
                EnsureDefaultSets(store);
                // With TextIndex 5, deleting set 2 leaves 5 sets, so the index must also fall to
                // 0, and that write is part of the change.
                store.WriteInteger(S::Ascii, "TextIndex", 5);
            }
            const std::vector<std::string> before = StoredAscii(store);

            disk.FailAfter(allowed);
            try {
                c.change(store);
                completed = true;
            } catch (const SettingsStoreError&) {
            }
            const int refused = disk.Refused();
            disk.Heal();

            if (completed) {
                // A change that completed must have had no write refused by the disk.
                EXPECT_EQ(refused, 0) << c.what << ": a refused change reported as success";
                EXPECT_EQ(Names(sfText), c.textNamesAfter) << c.what;
            } else {
                // A change that failed must leave every value read by StoredAscii as it was
                // before.
                EXPECT_EQ(StoredAscii(store), before) << c.what << " after " << allowed << " changes";
            }
        }
    }
}

TEST_F(CharacterSetFamiliesTest, DeleteSetRefusesTheDefaultAndIndicesBeyondTheList)
{
    EnsureDefaultSets(store);
    // Index 0 is the default, and 6 lies past the six sets. Both are refused, and the count stays
    // at 6.
    EXPECT_THROW(DeleteSet(store, sfText, 0), std::out_of_range);
    EXPECT_THROW(DeleteSet(store, sfText, 6), std::out_of_range);
    EXPECT_EQ(SetCount(store, sfText), 6);
}

}  // namespace
