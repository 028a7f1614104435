/*
 * Tests the key store, which keeps nickname and key pairs under the Keys section of the settings:
 * nrKeys, KeyIndex, Password, NickName_i and RealKey_i. It stores demonstration pairs when none
 * exist, encrypts the pairs under a padded password, and fills the main window through the
 * KeyListView interface. Each test reads and writes a temporary settings file, and cheap password
 * costs keep key derivation fast. A failing disk checks that changes to several values either
 * complete or leave everything as it was.
 */
#include "keys/KeyStore.h"

#include "charsets/ActiveSetTable.h"
#include "engine/Viginere.h"
#include "keys/DemoKeys.h"
#include "settings/SettingsDatabase.h"
#include "support/FailingDisk.h"
#include "support/PlainTexts.h"
#include "support/TempSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Returned for a value that is not stored, so a missing value can be told from an empty one.
constexpr const char* kAbsent = "<absent>";
// Deriving a password's key in microseconds: the tests store many.
constexpr PasswordCosts kCheap{1, 8};

// The main window as the key store sees it; its selection handler does what the
// real key box does: records the selected index and takes that key.
class FakeKeyListView : public KeyListView
{
public:
    explicit FakeKeyListView(KeyStore& store) : store_(store) {}

    // Clearing also resets the selection, so a selection from an earlier load does not survive a
    // reload.
    void ClearKeyBox() override { items.clear(); selected = -1; }
    void AppendKeyItem(const std::string& nickname) override { items.push_back(nickname); }
    void SelectKeyItem(int index) override { selected = index; }
    // This calls back into the store while LoadKeyList is still running, so the key and KeyIndex
    // are taken through ChooseKey.
    void KeyBoxSelectionChanged() override { currentKey = store_.ChooseKey(selected); }
    void SetKeyIndex(int index) override { keyIndex = index; }
    void SetCurrentKey(const SecretString& key) override { currentKey = key; }
    void SetStatusText(const std::string& text) override { statusTexts.push_back(text); }
    void SetProgressPosition(int position) override { progress.push_back(position); }

    std::vector<std::string> items;
    int selected = -1;
    int keyIndex = -1;
    SecretString currentKey;
    std::vector<std::string> statusTexts;
    std::vector<int> progress;

private:
    // Only a reference is held, so the store must outlive the view.
    KeyStore& store_;
};

class KeyStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The active text flags are global and some tests install other sets, so they are saved
        // here and restored in TearDown.
        savedTextFlags_ = GetActiveFlags(sfText);
    }

    void TearDown() override
    {
        SetActiveFlags(sfText, savedTextFlags_);
    }

    // A fresh settings store on the same file is made for each read, so reads show what was
    // written to the file and not what the tested store holds in memory.
    TSettingsStore Settings() const { return TSettingsStore(settingsPath_); }
    std::string Stored(const std::string& name) const { return Settings().ReadString(TSettingsStore::Keys, name, kAbsent); }
    int StoredInt(const std::string& name) const { return Settings().ReadInteger(TSettingsStore::Keys, name, -99); }

    // A store whose pairs are loaded under the given password, as after the
    // start-up prompt.
    KeyStore Reopened(const std::string& password) const
    {
        // These must be the same costs the pairs were stored with. The password is padded the way
        // the start-up prompt pads it.
        KeyStore store(Settings(), kCheap);
        store.SetEnteredPassword(KeyStore::PadPassword(password));
        store.ReloadPairs();
        return store;
    }

    // Every value the key store keeps, as stored now.
    std::vector<std::string> StoredKeys() const
    {
        // A snapshot of the three counters and the first six pair slots. That covers every slot
        // the cases use, so it can be compared before and after a change that failed.
        std::vector<std::string> values = {std::to_string(StoredInt("nrKeys")), std::to_string(StoredInt("KeyIndex")),
                                           std::to_string(StoredInt("Password"))};
        for (int i = 0; i < 6; ++i)
        {
            values.push_back(Stored("NickName_" + std::to_string(i)));
            values.push_back(Stored("RealKey_" + std::to_string(i)));
        }
        return values;
    }

    static std::vector<std::string> DemoNicknames()
    {
        std::vector<std::string> names;
        for (const NicknameKeyPair& pair : DemoPairs()) names.push_back(pair.nickname);
        return names;
    }

    static std::vector<std::string> DemoKeys()
    {
        std::vector<std::string> keys;
        for (const NicknameKeyPair& pair : DemoPairs()) keys.push_back(pair.key);
        return keys;
    }

    TempSettings settings_;
    // The path is read from settings_, which is declared above it and so is initialized first.
    const std::string settingsPath_ = settings_.Path();
    TCharacterSet savedTextFlags_{};
};

TEST_F(KeyStoreTest, FirstStartStoresTheDemoPairsAndChoosesGoodExample)
{
    KeyStore store(Settings(), kCheap);
    FakeKeyListView view(store);
    store.LoadKeyList(view);

    // An empty settings file gets the three demonstration pairs, and pair 1 is chosen.
    EXPECT_EQ(store.nrKeys(), 3);
    EXPECT_EQ(store.NicknameList(), (std::vector<std::string>{"Bad Example", "Good Example", "A Gorgeous One"}));
    EXPECT_EQ(PlainTexts(store.RealKeyList()), DemoKeys());
    EXPECT_EQ(view.items, store.NicknameList());
    // The store selects index 1 through the view, and the view's selection handler then takes that
    // key.
    EXPECT_EQ(view.selected, 1);
    EXPECT_EQ(view.keyIndex, 1);
    EXPECT_EQ(view.currentKey, DemoKeys()[1]);

    EXPECT_EQ(StoredInt("nrKeys"), 3);
    EXPECT_EQ(StoredInt("KeyIndex"), 1);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(Stored("NickName_" + std::to_string(i)), DemoNicknames()[i]);
        EXPECT_EQ(Stored("RealKey_" + std::to_string(i)), DemoKeys()[i]);
    }
    // After loading, the progress returns to 0 and the status text is cleared.
    EXPECT_EQ(view.progress.back(), 0);
    EXPECT_EQ(view.statusTexts.back(), "");
}

TEST_F(KeyStoreTest, TheLongDemoKeyIsJoinedFromFourPiecesOfDefaultTextSetCharacters)
{
    std::vector<std::size_t> lengths;
    for (std::string_view piece : GorgeousKeyPieces()) lengths.push_back(piece.size());
    // The pieces add up to 993 + 995 + 995 + 17 = 3000 bytes, the length checked below.
    EXPECT_EQ(lengths, (std::vector<std::size_t>{993, 995, 995, 17}));

    const std::string key = DemoKeys()[2];
    ASSERT_EQ(key.size(), 3000u);
    const TCharacterSet textSet = BuiltInDefault(sfText);
    for (unsigned char c : key) EXPECT_TRUE(textSet[c]) << "byte " << int(c);
}

TEST_F(KeyStoreTest, StoredKeyIndexOutsideTheListChoosesThePairAtZero)
{
    // Indexes 3 and 7 lie past the three pairs and -1 lies before them. Each one chooses pair 0,
    // whose key is the first demonstration key, and rewrites KeyIndex as 0. ReloadPairs also
    // returns 0.
    for (int stored : {3, 7, -1})
    {
        KeyStore store(Settings(), kCheap);
        FakeKeyListView view(store);
        store.LoadKeyList(view);
        Settings().WriteInteger(TSettingsStore::Keys, "KeyIndex", stored);

        store.LoadKeyList(view);
        EXPECT_EQ(view.selected, 0) << stored;
        EXPECT_EQ(view.currentKey, "Ruth") << stored;
        EXPECT_EQ(StoredInt("KeyIndex"), 0) << stored;

        Settings().WriteInteger(TSettingsStore::Keys, "KeyIndex", stored);
        EXPECT_EQ(store.ReloadPairs(), 0) << stored;
    }
}

TEST_F(KeyStoreTest, MissingPairValuesReadAsThreeDots)
{
    // nrKeys counts 2 but only one nickname is written, so every missing value, both keys
    // included, reads as "...".
    Settings().WriteInteger(TSettingsStore::Keys, "nrKeys", 2);
    Settings().WriteString(TSettingsStore::Keys, "NickName_0", "Only");
    KeyStore store(Settings(), kCheap);
    store.ReloadPairs();
    EXPECT_EQ(store.NicknameList(), (std::vector<std::string>{"Only", "..."}));
    EXPECT_EQ(PlainTexts(store.RealKeyList()), (std::vector<std::string>{"...", "..."}));
}

// Counts and keys that no program wrote: the settings file is reported
// damaged before a single pair is loaded, instead of loading millions of
// pairs or setting up a key for hours.
TEST_F(KeyStoreTest, AnAbsurdCountOrAnOverLongStoredKeyIsReportedAsDamage)
{
    {
        KeyStore store(Settings(), kCheap);
        FakeKeyListView view(store);
        // After this load, Keys holds 8 values: nrKeys, KeyIndex and three nickname and key pairs.
        // That is the 8 the damage messages quote.
        store.LoadKeyList(view);   // the demonstration pairs
    }
    struct Case
    {
        std::function<void()> damage;
        std::string firstLine, detail;
    };
    // One byte more than the 16383 a stored text may hold.
    const std::string longKey(16384, 'k');
    const Case cases[] = {
        {[&] { Settings().WriteInteger(TSettingsStore::Keys, "nrKeys", 5000000); }, "Failed to get data for 'nrKeys'",
         "'nrKeys' counts 5000000 entries, but only 8 values are stored under Keys"},
        {[&] { Settings().WriteInteger(TSettingsStore::Keys, "nrKeys", 2147483647); }, "Failed to get data for 'nrKeys'",
         "'nrKeys' counts 2147483647 entries, but only 8 values are stored under Keys"},
        {[&] {
             // Written as a hand edit would, past the store's own limit.
             SettingsDatabase database(settingsPath_, SettingsDatabase::Access::Write);
             // This writes through the database directly, getting round the limit the settings
             // store applies when writing.
             database.PutValue(std::string(TSettingsStore::RootPath) + "\\Keys", "RealKey_1",
                               StoredValue{StoredValueType::String, longKey});
             database.Commit();
         },
         "Failed to get data for 'RealKey_1'", "'RealKey_1' holds 16384 bytes, more than the 16383 a stored text may hold"},
    };
    // Each case damages the file, then loads it both through the window and without it. Afterwards
    // the two changed values are written back so the next case starts from undamaged settings.
    for (const Case& c : cases) {
        const std::string before = Stored("RealKey_1");
        const int count = StoredInt("nrKeys");
        c.damage();
        for (bool window : {true, false}) {
            KeyStore store(Settings(), kCheap);
            FakeKeyListView view(store);
            std::string error = "(no error)";
            try {
                if (window) store.LoadKeyList(view);
                else store.ReloadPairs();
            } catch (const SettingsStoreError& failure) {
                error = failure.Message();
            }
            // The first line names the value, and a later line names the settings file and the
            // damage.
            EXPECT_EQ(error.substr(0, error.find("\r\n")), c.firstLine);
            EXPECT_NE(error.find("\r\nThe settings file " + settingsPath_ + " is damaged: " + c.detail + "."),
                      std::string::npos)
                << error;
            // The view received no pair, so the damage was reported before anything was loaded.
            EXPECT_TRUE(view.items.empty());
        }
        Settings().WriteInteger(TSettingsStore::Keys, "nrKeys", count);
        Settings().WriteString(TSettingsStore::Keys, "RealKey_1", before);
    }
}

TEST_F(KeyStoreTest, PasswordProtectedPairsAreStoredEncryptedAndDecryptBack)
{
    KeyStore store(Settings(), kCheap);
    FakeKeyListView view(store);
    store.LoadKeyList(view);
    // The second argument becomes the stored KeyIndex.
    store.ActivatePassword("secret", 1);

    EXPECT_TRUE(store.PasswordProtected());
    EXPECT_EQ(store.EnteredPassword(), "secret");
    EXPECT_EQ(StoredInt("KeyIndex"), 1);
    for (int i = 0; i < 3; ++i)
    {
        const std::string nickname = Stored("NickName_" + std::to_string(i));
        const std::string key = Stored("RealKey_" + std::to_string(i));
        // Encryption keeps each value's length but changes its bytes. The first demonstration
        // nickname is 11 bytes long.
        EXPECT_EQ(nickname.size(), DemoNicknames()[i].size());
        EXPECT_NE(nickname, DemoNicknames()[i]);
        EXPECT_EQ(key.size(), DemoKeys()[i].size());
        EXPECT_NE(key, DemoKeys()[i]);
    }
    EXPECT_EQ(Stored("NickName_0").size(), 11u);

    KeyStore right = Reopened("secret");
    EXPECT_EQ(right.NicknameList(), DemoNicknames());
    EXPECT_EQ(PlainTexts(right.RealKeyList()), DemoKeys());

    // A wrong password is not detected: the texts come out different, of the
    // same lengths, and nothing is raised.
    KeyStore wrong = Reopened("secreT");
    ASSERT_EQ(wrong.nrKeys(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NE(wrong.NicknameList()[i], DemoNicknames()[i]);
        EXPECT_EQ(wrong.NicknameList()[i].size(), DemoNicknames()[i].size());
        EXPECT_NE(wrong.RealKeyList()[i], DemoKeys()[i]);
        EXPECT_EQ(wrong.RealKeyList()[i].size(), DemoKeys()[i].size());
    }
    FakeKeyListView wrongView(wrong);
    wrong.LoadKeyList(wrongView);
    EXPECT_EQ(wrongView.items, wrong.NicknameList());
    // A wrong password fills the list without any error showing in the status texts.
    for (const std::string& text : wrongView.statusTexts) EXPECT_EQ(text, "");
}

TEST_F(KeyStoreTest, ShortPasswordIsPaddedBeforeItEncryptsThePairs)
{
    KeyStore store(Settings(), kCheap);
    FakeKeyListView view(store);
    store.LoadKeyList(view);
    store.ActivatePassword("abc", 1);
    // A password shorter than five characters gets the fixed suffix. The padded form is what stays
    // entered.
    EXPECT_EQ(store.EnteredPassword(), "abcq#k?:7");

    // The start-up prompt pads the same way, so the same short password opens the pairs.
    EXPECT_EQ(Reopened("abc").NicknameList(), DemoNicknames());
}

TEST_F(KeyStoreTest, RemovingThePasswordStoresThePairsAsShown)
{
    KeyStore store(Settings(), kCheap);
    FakeKeyListView view(store);
    store.LoadKeyList(view);
    store.ActivatePassword("secret", 1);
    store.ModifyPair(0, "Mine", "my own key");
    // Removing the password rewrites every pair as plain text, including the one just modified,
    // and stores the given index as KeyIndex.
    store.RemovePassword(2);

    EXPECT_FALSE(store.PasswordProtected());
    // The entered password is still held in memory after protection is removed.
    EXPECT_EQ(store.EnteredPassword(), "secret");
    EXPECT_EQ(Stored("NickName_0"), "Mine");
    EXPECT_EQ(Stored("RealKey_0"), "my own key");
    EXPECT_EQ(Stored("NickName_2"), "A Gorgeous One");
    EXPECT_EQ(StoredInt("KeyIndex"), 2);
}

TEST_F(KeyStoreTest, PairsAreEncryptedWithTheDefaultTextSetWhateverSetIsActive)
{
    // A user's text set of lower-case letters only (and the reserved bytes).
    TCharacterSet lowerCase{};
    for (int c = 'a'; c <= 'z'; ++c) lowerCase[c] = true;
    // These are the four reserved bytes, written in decimal.
    for (int c : {165, 208, 222, 254}) lowerCase[c] = true;
    const TCharacterSet fileFlags = GetActiveFlags(sfFile);

    KeyStore store(Settings(), kCheap);
    store.ActivatePassword("secret", 0);
    SetActiveFlags(sfText, lowerCase);
    store.AddPair("Bad Example", "Ruth Rendell");
    // Adding and loading a pair leave the user's text set and the file set as they were.
    EXPECT_EQ(GetActiveFlags(sfText), lowerCase);
    store.LoadPair(0);
    EXPECT_EQ(GetActiveFlags(sfText), lowerCase);
    EXPECT_EQ(GetActiveFlags(sfFile), fileFlags);
    EXPECT_EQ(store.NicknameList()[0], "Bad Example");

    // Every byte of the default text set may change; the blank, outside it, stays.
    const std::string stored = Stored("NickName_0");
    ASSERT_EQ(stored.size(), 11u);
    // Position 3 of the first demonstration nickname is its blank, which is not a member of the
    // default text set.
    EXPECT_EQ(stored[3], ' ');
    // Under the user's set the capitals would have stayed.
    EXPECT_TRUE(stored[0] != 'B' || stored[4] != 'E') << stored;
    const TCharacterSet defaultSet = BuiltInDefault(sfText);
    for (unsigned char c : stored) EXPECT_TRUE(c == ' ' || defaultSet[c]) << int(c);
}

TEST_F(KeyStoreTest, StoringAPairRecordsItAsTheChosenOne)
{
    KeyStore store(Settings(), kCheap);
    FakeKeyListView view(store);
    store.LoadKeyList(view);
    // Each StorePair records its own index as KeyIndex.
    for (int i : {2, 0, 1})
    {
        store.StorePair(i);
        EXPECT_EQ(StoredInt("KeyIndex"), i);
    }
    // AddPair returns the new pair's index, records it and raises the count.
    EXPECT_EQ(store.AddPair("Fourth", "key four"), 3);
    EXPECT_EQ(StoredInt("KeyIndex"), 3);
    EXPECT_EQ(StoredInt("nrKeys"), 4);
    EXPECT_EQ(store.ChooseKey(2), DemoKeys()[2]);
    EXPECT_EQ(StoredInt("KeyIndex"), 2);
    // Choosing past the end gives "" and leaves KeyIndex as it was.
    EXPECT_EQ(store.ChooseKey(4), "");
    EXPECT_EQ(StoredInt("KeyIndex"), 2);
}

TEST_F(KeyStoreTest, ANicknameTheStoreRefusesAddsNoPair)
{
    KeyStore store(Settings(), kCheap);
    FakeKeyListView view(store);
    store.LoadKeyList(view);
    // A nickname one byte over the limit is refused with an error, and neither memory nor the file
    // changes, so the next AddPair still gets index 3.
    EXPECT_THROW(store.AddPair(std::string(16384, 'n'), "key"), SettingsStoreError);
    EXPECT_EQ(store.nrKeys(), 3);
    EXPECT_EQ(store.NicknameList(), DemoNicknames());
    EXPECT_EQ(StoredInt("nrKeys"), 3);
    EXPECT_EQ(store.AddPair("Next", "key"), 3);
}

struct DeleteCase
{
    int deleted;
    // The index the caller holds as current when it asks for the deletion.
    int callerKeyIndex;
    int expectedReturn;
    int expectedStoredKeyIndex;
    std::vector<std::string> remaining;
};

TEST_F(KeyStoreTest, DeletingAPairMovesTheLaterOnesDownAndCorrectsTheKeyIndex)
{
    // The returned index is the caller's index kept within the four pairs that remain, so 4
    // becomes 3. The stored KeyIndex is the index of the last pair moved down when any pair moves,
    // and otherwise the returned index.
    const std::vector<DeleteCase> cases = {
        {0, 1, 1, 3, {"n1", "n2", "n3", "n4"}},   // the last pair re-stored leaves 3
        {4, 4, 3, 3, {"n0", "n1", "n2", "n3"}},
        {4, 2, 2, 2, {"n0", "n1", "n2", "n3"}},
        {2, 4, 3, 3, {"n0", "n1", "n3", "n4"}},
    };
    for (const DeleteCase& c : cases)
    {
        // Clearing Keys means each case starts from exactly five pairs rather than the
        // demonstration pairs.
        Settings().DeleteSubkey(TSettingsStore::Keys);
        KeyStore store(Settings(), kCheap);
        for (int i = 0; i < 5; ++i) store.AddPair("n" + std::to_string(i), "k" + std::to_string(i));
        Settings().WriteInteger(TSettingsStore::Keys, "KeyIndex", c.callerKeyIndex);

        EXPECT_EQ(store.DeletePair(c.deleted, c.callerKeyIndex), c.expectedReturn) << c.deleted;
        EXPECT_EQ(StoredInt("KeyIndex"), c.expectedStoredKeyIndex) << c.deleted;
        EXPECT_EQ(StoredInt("nrKeys"), 4);
        // Slot 4 is removed entirely, not left holding stale values.
        EXPECT_EQ(Stored("NickName_4"), kAbsent);
        EXPECT_EQ(Stored("RealKey_4"), kAbsent);
        EXPECT_EQ(store.NicknameList(), c.remaining);

        KeyStore reloaded(Settings(), kCheap);
        reloaded.ReloadPairs();
        EXPECT_EQ(reloaded.NicknameList(), c.remaining) << c.deleted;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(reloaded.RealKeyList()[i], "k" + c.remaining[i].substr(1));
    }
}

TEST_F(KeyStoreTest, DeletingTheOnlyPairBringsBackTheDemoPairsChoosingBadExample)
{
    KeyStore store(Settings(), kCheap);
    store.ActivatePassword("secret", 0);
    store.AddPair("Lonely", "single key");
    // Deleting the only pair leaves a count of 0 and KeyIndex 0.
    EXPECT_EQ(store.DeletePair(0, 0), 0);
    EXPECT_EQ(StoredInt("nrKeys"), 0);
    EXPECT_EQ(StoredInt("KeyIndex"), 0);
    EXPECT_EQ(Stored("NickName_0"), kAbsent);

    FakeKeyListView view(store);
    // The next load finds no pairs, so it stores the demonstration pairs again, this time choosing
    // pair 0 where a first start chooses pair 1.
    store.LoadKeyList(view);
    EXPECT_EQ(store.NicknameList(), DemoNicknames());
    EXPECT_EQ(view.selected, 0);
    EXPECT_EQ(view.currentKey, "Ruth");
    EXPECT_EQ(StoredInt("KeyIndex"), 0);

    // Still under the password, so the new demo pairs are stored encrypted.
    EXPECT_NE(Stored("NickName_0"), "Bad Example");
    EXPECT_EQ(Reopened("secret").NicknameList(), DemoNicknames());
}

// A disk that fails after any number of changes during one of the operations
// that change several stored values: the operation either completes or leaves
// the stored values and the lists in memory exactly as they were, and the
// pairs still load under the password that was in force.
TEST_F(KeyStoreTest, AChangeCutShortByTheDiskLeavesTheStoredPairsAndTheListsAsTheyWere)
{
    struct Case
    {
        const char* what;
        int pairs;                         // stored before, n0/k0 ... under the password below
        std::string passwordBefore;        // empty: not protected
        std::function<void(KeyStore&)> change;
        std::string passwordAfter;
        std::vector<std::string> nicknamesAfter;
    };
    const std::vector<std::string> four = {"n0", "n1", "n2", "n3"};
    const std::vector<Case> cases = {
        {"setting the password", 4, "", [](KeyStore& s) { s.ActivatePassword("secret", 1); }, "secret", four},
        {"removing the password", 4, "old one", [](KeyStore& s) { s.RemovePassword(1); }, "", four},
        {"deleting a pair", 4, "old one", [](KeyStore& s) { s.DeletePair(0, 3); }, "old one", {"n1", "n2", "n3"}},
        {"storing the demonstration pairs", 0, "",
         [](KeyStore& s) {
             // Only the demonstration pairs: the key box's own choice of a
             // pair is a write of its own, after them.
             struct NoChoiceView : FakeKeyListView
             {
                 using FakeKeyListView::FakeKeyListView;
                 void KeyBoxSelectionChanged() override {}
             } view(s);
             s.LoadKeyList(view);
         },
         "", DemoNicknames()},
    };
    FailingDisk disk;
    for (const Case& c : cases)
    {
        bool completed = false;
        // The disk allows the given number of changes and then refuses. The loop stops at the
        // first allowance under which the change completes, and the cap of 500 stops a change that
        // never completes.
        for (int allowed = 0; !completed; ++allowed)
        {
            ASSERT_LT(allowed, 500) << c.what;
            // Every round rebuilds the starting state from nothing, so an earlier refused round
            // cannot affect it.
            Settings().DeleteSubkey(TSettingsStore::Keys);
            KeyStore store(Settings(), kCheap);
            if (!c.passwordBefore.empty()) store.ActivatePassword(c.passwordBefore, 0);
            for (int i = 0; i < c.pairs; ++i) store.AddPair("n" + std::to_string(i), "k" + std::to_string(i));
            const std::vector<std::string> stored = StoredKeys();
            const std::vector<std::string> nicknames = store.NicknameList();
            const std::vector<std::string> keys = PlainTexts(store.RealKeyList());
            const SecretString entered = store.EnteredPassword();

            disk.FailAfter(allowed);
            try
            {
                c.change(store);
                completed = true;
            }
            catch (const SettingsStoreError&)
            {
            }
            // The refusal count is read before Heal.
            const int refused = disk.Refused();
            disk.Heal();

            if (completed)
            {
                // A change that reports success must not have had any of its writes refused.
                EXPECT_EQ(refused, 0) << c.what << ": a refused change reported as success";
                EXPECT_EQ(Reopened(c.passwordAfter).NicknameList(), c.nicknamesAfter) << c.what;
                continue;
            }
            EXPECT_EQ(StoredKeys(), stored) << c.what << " after " << allowed << " changes";
            EXPECT_EQ(store.NicknameList(), nicknames) << c.what;
            EXPECT_EQ(PlainTexts(store.RealKeyList()), keys) << c.what;
            EXPECT_EQ(store.nrKeys(), c.pairs) << c.what;
            EXPECT_EQ(store.EnteredPassword(), entered) << c.what;
            // Reopening under the earlier password gives the earlier nicknames, so the stored
            // values still fit together.
            EXPECT_EQ(Reopened(c.passwordBefore).NicknameList(), nicknames) << c.what;
            // A journal the refused disk kept goes with the next change.
            EXPECT_TRUE(store.CanStoreKey("k")) << c.what;
            // After that change, the settings folder holds only the settings file and no journal
            // is left next to it.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(settings_.Folder()), std::filesystem::directory_iterator()), 1)
                << c.what;
        }
    }
}

TEST_F(KeyStoreTest, ShortPasswordsGetTheFixedSuffix)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "q#k?:7"},
        {"abcd", "abcdq#k?:7"},
        {"abcde", "abcde"},
        {"a much longer password", "a much longer password"},
    };
    // Passwords of up to four characters get the fixed suffix, and those of five or more stay as
    // they are.
    for (const auto& [password, padded] : cases) EXPECT_EQ(KeyStore::PadPassword(password), padded) << password;
}

TEST_F(KeyStoreTest, CanStoreKeyTellsWhetherTheKeyFitsAndLeavesNoScratchValue)
{
    KeyStore store(Settings(), kCheap);
    // An empty key and a key of 16383 bytes fit, but one of 16384 does not. The RealKey_? value
    // used as a scratch value during the check is gone afterwards in both cases.
    EXPECT_TRUE(store.CanStoreKey(""));
    EXPECT_TRUE(store.CanStoreKey(std::string(16383, 'k')));
    EXPECT_EQ(Stored("RealKey_?"), kAbsent);
    EXPECT_FALSE(store.CanStoreKey(std::string(16384, 'k')));
    EXPECT_EQ(Stored("RealKey_?"), kAbsent);
}

} // namespace
