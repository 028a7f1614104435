// The protection of the stored pairs against someone who holds a copy of the
// settings file: every value under a key of its own (Argon2id over the password
// and a random salt, then one key per value and per store of its pair), so that
// values known in the clear (the demonstration pairs are public) give away no
// other; stores of the earlier form, converted whole when every pair is stored again; the
// master key derived once.
#include "keys/KeyStore.h"

#include "charsets/ActiveSetTable.h"
#include "core/engine/ReferenceCipher.h"
#include "engine/Viginere.h"
#include "keys/DemoKeys.h"
#include "keys/PasswordKeys.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsTransaction.h"
#include "support/FailingDisk.h"
#include "support/PlainTexts.h"
#include "support/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr PasswordCosts kCheap{1, 8};
constexpr const char* kAbsent = "<absent>";

// A user's own pairs beside the demonstration pairs: what an attacker is after.
const std::vector<std::pair<std::string, std::string>> kOwnPairs = {
    {"Bank letters", "zT4#pLq9!mW2vX7@kR5$nB8^cF3&hJ6*dG1(sA0)eY-uI+oP=lK;wQ:rE,tU.yN<bV>"},
    {"Brother", std::string(300, 'q') + "and a sentence of my own that nobody else knows about, 42 times over"},
};

std::string ValueName(const char* prefix, int index) { return prefix + std::to_string(index); }

// The draws a value known in the clear gives away, position by position (-1
// where its byte lies outside the store's text set): with every option off, the
// engine moves byte j of a value by the j-th draw within the set.
class SharedDraws
{
public:
    SharedDraws()
    {
        const TCharacterSet set = BuiltInDefault(sfText);
        for (int b = 0; b < 256; ++b) {
            index_[b] = set[b] ? static_cast<int>(members_.size()) : -1;
            if (set[b]) members_.push_back(static_cast<char>(b));
        }
    }

    std::vector<int> DrawsOf(const std::string& plain, const std::string& stored) const
    {
        std::vector<int> draws(plain.size(), -1);
        for (std::size_t j = 0; j < plain.size() && j < stored.size(); ++j) {
            const int p = index_[static_cast<unsigned char>(plain[j])];
            const int c = index_[static_cast<unsigned char>(stored[j])];
            if (p >= 0 && c >= 0) draws[j] = (c - p + Size()) % Size();
        }
        return draws;
    }

    // How many bytes of the plain text the draws recover from its stored form,
    // and how many they could have tried.
    std::pair<int, int> Recovered(const std::vector<int>& draws, const std::string& stored,
                                  const std::string& plain) const
    {
        int tried = 0;
        int right = 0;
        for (std::size_t j = 0; j < stored.size() && j < draws.size(); ++j) {
            const int c = index_[static_cast<unsigned char>(stored[j])];
            if (draws[j] < 0 || c < 0) continue;
            ++tried;
            if (members_[static_cast<std::size_t>((c - draws[j] + Size()) % Size())] == plain[j]) ++right;
        }
        return {right, tried};
    }

private:
    int Size() const { return static_cast<int>(members_.size()); }
    int index_[256];
    std::vector<char> members_;
};

class StoredPairProtectionTest : public ::testing::Test
{
protected:
    void SetUp() override { saved_ = GetActiveFlags(sfText); }
    void TearDown() override { SetActiveFlags(sfText, saved_); }

    TSettingsStore Settings() const { return settings_.Store(); }
    std::string Stored(const std::string& name) const { return Settings().ReadString(TSettingsStore::Keys, name, kAbsent); }
    KeyStore NewStore() const { return KeyStore(Settings(), kCheap); }

    KeyStore Reopened(const std::string& password) const
    {
        KeyStore store = NewStore();
        store.SetEnteredPassword(KeyStore::PadPassword(password));
        store.ReloadPairs();
        return store;
    }

    // The demonstration pairs and the user's own, protected as the keys
    // dialog does it: the key list loaded, the password set, pairs added.
    void StoreProtectedPairs(const std::string& password, const std::string& path)
    {
        KeyStore store(TSettingsStore(path), kCheap);
        struct NoView : KeyListView
        {
            void ClearKeyBox() override {}
            void AppendKeyItem(const std::string&) override {}
            void SelectKeyItem(int) override {}
            void KeyBoxSelectionChanged() override {}
            void SetKeyIndex(int) override {}
            void SetCurrentKey(const SecretString&) override {}
            void SetStatusText(const std::string&) override {}
            void SetProgressPosition(int) override {}
        } view;
        store.LoadKeyList(view);
        store.ActivatePassword(SecretString(password), 1);
        for (const auto& [nickname, key] : kOwnPairs) store.AddPair(nickname, key);
    }

    // Pairs stored as earlier versions stored them under a password, made with
    // the plain model of the cipher: every value encrypted with the password.
    void StoreEarlierForm(const std::string& password, const std::vector<std::pair<std::string, std::string>>& pairs)
    {
        const TSettingsStore settings = Settings();
        SettingsTransaction transaction(settings);
        reference::Cipher cipher(password, BuiltInDefault(sfText), 0, 0, false);
        settings.WriteBool(TSettingsStore::Keys, "Password", true);
        settings.WriteInteger(TSettingsStore::Keys, "nrKeys", static_cast<int>(pairs.size()));
        settings.WriteInteger(TSettingsStore::Keys, "KeyIndex", 1);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            settings.WriteString(TSettingsStore::Keys, ValueName("NickName_", int(i)), cipher.Encrypt(pairs[i].first));
            settings.WriteString(TSettingsStore::Keys, ValueName("RealKey_", int(i)), cipher.Encrypt(pairs[i].second));
        }
        transaction.Commit();
    }

    static std::vector<std::pair<std::string, std::string>> AllPairs()
    {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const NicknameKeyPair& pair : DemoPairs()) pairs.emplace_back(pair.nickname, pair.key);
        pairs.insert(pairs.end(), kOwnPairs.begin(), kOwnPairs.end());
        return pairs;
    }

    std::string FileBytes() const
    {
        std::ifstream file(settings_.Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    // Every value that knowing the demonstration pairs recovers in part: for
    // each known value and each of the user's values, how much the draws of
    // the one recover of the other.
    struct Exposure
    {
        int right = 0;
        int tried = 0;
    };
    Exposure OwnValuesExposedByTheDemoPairs(const std::function<std::string(const std::string&)>& stored) const
    {
        const SharedDraws draws;
        Exposure exposure;
        const std::vector<NicknameKeyPair> demo = DemoPairs();
        for (int known = 0; known < 3; ++known) {
            for (const auto& [prefix, plain] : {std::pair{"NickName_", demo[known].nickname},
                                                std::pair{"RealKey_", demo[known].key}}) {
                const std::vector<int> given = draws.DrawsOf(plain, stored(ValueName(prefix, known)));
                for (int own = 0; own < static_cast<int>(kOwnPairs.size()); ++own) {
                    for (const auto& [ownPrefix, ownPlain] : {std::pair{"NickName_", kOwnPairs[own].first},
                                                              std::pair{"RealKey_", kOwnPairs[own].second}}) {
                        const auto [right, tried] = draws.Recovered(given, stored(ValueName(ownPrefix, 3 + own)), ownPlain);
                        exposure.right += right;
                        exposure.tried += tried;
                    }
                }
            }
        }
        return exposure;
    }

    TempSettingsFolder settings_;
    TCharacterSet saved_{};
};

// The fault itself, on a store of the earlier form: the public demonstration
// pairs give the draws that decrypt the user's own pairs whole. In the new form
// the same attack recovers no more than chance does (1 in 176 bytes).
TEST_F(StoredPairProtectionTest, AValueKnownInTheClearRevealsNoOtherStoredValue)
{
    StoreEarlierForm("a good password", AllPairs());
    const Exposure earlier = OwnValuesExposedByTheDemoPairs([this](const std::string& name) { return Stored(name); });
    ASSERT_GT(earlier.tried, 500);
    EXPECT_EQ(earlier.right, earlier.tried) << "the earlier form shares one stream of draws";

    Settings().DeleteSubkey(TSettingsStore::Keys);
    StoreProtectedPairs("a good password", settings_.Path());
    EXPECT_EQ(Reopened("a good password").NicknameList().back(), kOwnPairs.back().first);
    const Exposure salted = OwnValuesExposedByTheDemoPairs([this](const std::string& name) { return Stored(name); });
    ASSERT_GT(salted.tried, 500);
    EXPECT_LT(salted.right * 20, salted.tried) << salted.right << " of " << salted.tried << " bytes recovered";
}

// A pair stored again at the same place (deleted and added back, or modified)
// gets new keys: an old copy of the value there, from a backup of the file or
// one of the public demonstration pairs, gives no draws for the new one.
TEST_F(StoredPairProtectionTest, APairStoredAgainAtTheSamePlaceGetsNewKeys)
{
    StoreProtectedPairs("pw", settings_.Path());
    const std::string demoKey = DemoPairs()[2].key;
    const std::string backupKey = Stored("RealKey_2");   // "A Gorgeous One", public
    const std::string backupNonce = Stored("PairNonce_2");
    ASSERT_EQ(backupNonce.size(), 32u);

    KeyStore store = Reopened("pw");
    store.DeletePair(2, 0);
    const int last = store.nrKeys() - 1;
    store.DeletePair(last, 0);
    EXPECT_EQ(Stored(ValueName("PairNonce_", last)), kAbsent) << "the fresh value goes with its pair";
    store.ReloadPairs();
    const std::string secret = kOwnPairs[1].second;
    ASSERT_EQ(store.AddPair("Brother again", secret), 3);
    store.ModifyPair(2, "Brother again", secret);   // where the demonstration key was

    const SharedDraws draws;
    for (const std::string& name : {std::string("RealKey_2"), std::string("RealKey_3")}) {
        const auto [right, tried] = draws.Recovered(draws.DrawsOf(demoKey, backupKey), Stored(name), secret);
        EXPECT_GT(tried, 300) << name;
        EXPECT_LT(right * 20, tried) << name << ": " << right << " of " << tried;
    }
    EXPECT_NE(Stored("PairNonce_2"), backupNonce);
    EXPECT_NE(Stored("PairNonce_2"), Stored("PairNonce_3"));

    // Stored again unchanged, a pair still gets a new fresh value and new texts.
    const std::string before = Stored("RealKey_2");
    store.StorePair(2);
    EXPECT_NE(Stored("RealKey_2"), before);
    EXPECT_EQ(Reopened("pw").RealKeyList()[2], secret);
}

TEST_F(StoredPairProtectionTest, TheSamePasswordAndPairsStoredTwiceGiveDifferentFiles)
{
    const TempSettingsFolder other;
    StoreProtectedPairs("same password", settings_.Path());
    StoreProtectedPairs("same password", other.Path());
    const TSettingsStore second = other.Store();
    EXPECT_EQ(Stored("PasswordSalt").size(), 32u);
    EXPECT_NE(Stored("PasswordSalt"), second.ReadString(TSettingsStore::Keys, "PasswordSalt", ""));
    for (int i = 0; i < 5; ++i)
        for (const char* prefix : {"NickName_", "RealKey_", "PairNonce_"})
            EXPECT_NE(Stored(ValueName(prefix, i)), second.ReadString(TSettingsStore::Keys, ValueName(prefix, i), ""))
                << prefix << i;

    // Removing the password stores the pairs plain and leaves no salt and no
    // fresh value behind; setting it again draws a new salt.
    KeyStore store = Reopened("same password");
    const std::string firstSalt = Stored("PasswordSalt");
    store.RemovePassword(0);
    for (const char* name : {"PasswordSalt", "PasswordPasses", "PasswordMemoryKiB", "PairNonce_0", "PairNonce_4"})
        EXPECT_EQ(Stored(name), kAbsent) << name;
    EXPECT_EQ(Stored("RealKey_4"), kOwnPairs[1].second);
    store.ActivatePassword(SecretString("same password"), 0);
    EXPECT_NE(Stored("PasswordSalt"), firstSalt);
    EXPECT_EQ(PlainTexts(Reopened("same password").RealKeyList()).back(), kOwnPairs[1].second);
}

// What the file holds is pinned: a later version reads the same form. Each
// value is the engine's text run (every option off, the default text set) under
// the value's key, from Argon2id and keyed BLAKE2b.
TEST_F(StoredPairProtectionTest, EachValueIsTheEngineRunUnderItsOwnDerivedKey)
{
    StoreProtectedPairs("pw", settings_.Path());
    std::string salt;
    ASSERT_TRUE(BytesOfHex(Stored("PasswordSalt"), kPasswordSaltBytes, salt));
    const PasswordCosts costs{Settings().ReadInteger(TSettingsStore::Keys, "PasswordPasses", 0),
                              Settings().ReadInteger(TSettingsStore::Keys, "PasswordMemoryKiB", 0)};
    EXPECT_EQ(costs, kCheap);
    SecretString master;
    ASSERT_TRUE(DeriveMasterKey(KeyStore::PadPassword("pw"), salt, costs, master));

    SetActiveFlags(sfText, BuiltInDefault(sfText));
    const auto pairs = AllPairs();
    for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
        const std::string nonce = Stored(ValueName("PairNonce_", i));
        CipherParameters parameters;
        parameters.key = StoredValueKey(master, ValueName("NickName_", i), nonce);
        parameters.input = pairs[i].first;
        EXPECT_EQ(Stored(ValueName("NickName_", i)), RunCipher(parameters, true)) << i;
        parameters.key = StoredValueKey(master, ValueName("RealKey_", i), nonce);
        parameters.input = pairs[i].second;
        EXPECT_EQ(Stored(ValueName("RealKey_", i)), RunCipher(parameters, true)) << i;
    }

    // Known answers of both derivations, for a fixed salt and fresh value.
    ASSERT_TRUE(DeriveMasterKey(SecretString("password"), std::string("0123456789abcdef"), PasswordCosts{2, 64}, master));
    EXPECT_EQ(HexText(master.View()), "fb83b5711fd91df630b63677dee62ccd13ee6f0c4897d856b49542b9b1e9975b");
    EXPECT_EQ(std::string(StoredValueKey(master, "RealKey_3", "00112233445566778899aabbccddeeff").View()),
              "fded3332f4c8eccf22e7e644d09f3560257e4066d367cb35fadda06ee799161f441a9feeb684813288ea7fa4fae28fdbdea631f567bb4f6c5ee2a26864128fc7");
}

// Loading a store of the earlier form reads it as before and writes nothing,
// whatever the password. A single pair stored keeps the earlier form (after a
// wrong password at start it spoils that pair only); storing every pair again
// converts them all.
TEST_F(StoredPairProtectionTest, AStoreOfTheEarlierFormLoadsAndIsConvertedWholeWhenEveryPairIsStoredAgain)
{
    const auto pairs = AllPairs();
    StoreEarlierForm("old password", pairs);
    const std::string before = FileBytes();

    KeyStore wrong = Reopened("not it");
    ASSERT_EQ(wrong.nrKeys(), 5);
    EXPECT_NE(wrong.NicknameList()[0], pairs[0].first);
    EXPECT_EQ(wrong.NicknameList()[0].size(), pairs[0].first.size());
    KeyStore store = Reopened("old password");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(store.NicknameList()[i], pairs[i].first);
        EXPECT_EQ(store.RealKeyList()[i], pairs[i].second);
    }
    EXPECT_EQ(FileBytes(), before) << "loading never writes";
    EXPECT_EQ(store.Derivations(), 0);

    wrong.ModifyPair(2, "changed", "a key changed under the wrong password");
    store.ModifyPair(1, "Good Example", "a key of my own now");
    EXPECT_EQ(Stored("PasswordSalt"), kAbsent);
    EXPECT_EQ(Stored(ValueName("PairNonce_", 1)), kAbsent);
    KeyStore reread = Reopened("old password");
    for (int i = 0; i < 5; ++i) {
        if (i == 2) continue;   // spoilt by the store under the wrong password, as ever
        EXPECT_EQ(reread.NicknameList()[i], pairs[i].first) << i;
        EXPECT_EQ(reread.RealKeyList()[i], i == 1 ? std::string("a key of my own now") : pairs[i].second) << i;
    }
    EXPECT_NE(reread.RealKeyList()[2], pairs[2].second);
    EXPECT_NE(reread.RealKeyList()[2], std::string("a key changed under the wrong password"));

    std::vector<std::string> earlier;
    for (int i = 0; i < 5; ++i) earlier.push_back(Stored(ValueName("RealKey_", i)));
    reread.StoreAllPairs(3);
    EXPECT_EQ(Stored("PasswordSalt").size(), 32u);
    EXPECT_EQ(reread.Derivations(), 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Stored(ValueName("PairNonce_", i)).size(), 32u) << i;
        EXPECT_NE(Stored(ValueName("RealKey_", i)), earlier[i]) << i;
    }
    KeyStore converted = Reopened("old password");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(converted.NicknameList()[i], reread.NicknameList()[i]) << i;
        EXPECT_EQ(converted.RealKeyList()[i], reread.RealKeyList()[i]) << i;
    }
}

// Storing every pair again converts the whole store, or, when the disk fails
// half-way, leaves it exactly in the earlier form.
TEST_F(StoredPairProtectionTest, AConversionIsAllOrNothing)
{
    FailingDisk disk;
    for (int allowed = 0;; ++allowed) {
        ASSERT_LT(allowed, 500);
        Settings().DeleteSubkey(TSettingsStore::Keys);
        StoreEarlierForm("pw", AllPairs());
        KeyStore store = Reopened("pw");
        disk.FailAfter(allowed);
        bool completed = false;
        try {
            store.StoreAllPairs(1);
            completed = true;
        } catch (const SettingsStoreError&) {
        }
        disk.Heal();
        if (!completed) {
            // The journal goes with the next change; the pairs are as they were.
            ASSERT_TRUE(store.CanStoreKey("k"));
            EXPECT_EQ(Stored("PasswordSalt"), kAbsent) << "after " << allowed;
            for (int i = 0; i < 5; ++i) EXPECT_EQ(Stored(ValueName("PairNonce_", i)), kAbsent);
            const KeyStore reloaded = Reopened("pw");
            ASSERT_EQ(reloaded.nrKeys(), 5);
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(reloaded.NicknameList()[i], AllPairs()[i].first) << i;
                EXPECT_EQ(reloaded.RealKeyList()[i], AllPairs()[i].second) << i;
            }
            continue;
        }
        EXPECT_EQ(Stored("PasswordSalt").size(), 32u);
        KeyStore after = Reopened("pw");
        ASSERT_EQ(after.nrKeys(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Stored(ValueName("PairNonce_", i)).size(), 32u) << i;
            EXPECT_EQ(after.RealKeyList()[i], AllPairs()[i].second) << i;
        }
        break;
    }
}

// The master key is derived once and kept while the password and the salt
// stay; loads and stores of any number of pairs reuse it.
TEST_F(StoredPairProtectionTest, TheMasterKeyIsDerivedOncePerPasswordAndSalt)
{
    StoreProtectedPairs("pw", settings_.Path());
    KeyStore store = NewStore();
    store.SetEnteredPassword(KeyStore::PadPassword("pw"));
    EXPECT_TRUE(store.MasterKeyPending());
    store.PrepareMasterKey();
    EXPECT_FALSE(store.MasterKeyPending());
    store.ReloadPairs();
    store.ReloadPairs();
    store.AddPair("one more", "its key");
    store.ModifyPair(0, "first", "first key");
    store.DeletePair(1, 0);
    store.ReloadPairs();
    EXPECT_EQ(store.Derivations(), 1);

    store.SetEnteredPassword(KeyStore::PadPassword("other"));
    store.ReloadPairs();
    EXPECT_EQ(store.Derivations(), 2);
    store.SetEnteredPassword(KeyStore::PadPassword("pw"));
    store.ActivatePassword(SecretString("pw"), 0);   // a new salt
    EXPECT_EQ(store.Derivations(), 3);
    store.ReloadPairs();
    EXPECT_EQ(store.Derivations(), 3);

    // Without a password, or in the earlier form, nothing is derived.
    store.RemovePassword(0);
    EXPECT_FALSE(store.MasterKeyPending());
    store.PrepareMasterKey();
    EXPECT_EQ(store.Derivations(), 3);
}

// A closed prompt leaves the password empty: the same pairs as an empty
// password confirmed, as the engine lengthens both alike.
TEST_F(StoredPairProtectionTest, AnEmptyPasswordOpensWhatAnEmptyPasswordStored)
{
    KeyStore store = NewStore();
    store.ActivatePassword(SecretString(""), 0);
    store.AddPair("mine", "my key");
    KeyStore closedPrompt = NewStore();
    closedPrompt.SetEnteredPassword(SecretString());
    closedPrompt.ReloadPairs();
    EXPECT_EQ(closedPrompt.NicknameList(), std::vector<std::string>{"mine"});
}

// The real costs, as the programs use them: stored beside the salt.
TEST_F(StoredPairProtectionTest, TheStandardCostsAreStoredAndOpenThePairs)
{
    EXPECT_TRUE(PasswordCosts::Standard().Acceptable());
    EXPECT_GE(PasswordCosts::Standard().memoryKiB, 64 * 1024);
    KeyStore store(Settings());
    store.AddPair("mine", "my own key");
    store.ActivatePassword(SecretString("a real password"), 0);
    EXPECT_EQ(Settings().ReadInteger(TSettingsStore::Keys, "PasswordPasses", 0), PasswordCosts::Standard().passes);
    EXPECT_EQ(Settings().ReadInteger(TSettingsStore::Keys, "PasswordMemoryKiB", 0), PasswordCosts::Standard().memoryKiB);
    KeyStore reopened = Reopened("a real password");
    EXPECT_EQ(reopened.RealKeyList(), std::vector<SecretString>{SecretString("my own key")});
}

// A salt or costs no program writes are damage of the file; they are never
// taken as they are (a huge memory would stall the program).
TEST_F(StoredPairProtectionTest, ASaltOrCostsNoProgramWritesAreReportedAsDamage)
{
    struct Case
    {
        const char* name;
        std::function<void(const TSettingsStore&)> damage;
        std::string detail;
    };
    const std::vector<Case> cases = {
        {"PasswordSalt", [](const TSettingsStore& s) { s.WriteString(TSettingsStore::Keys, "PasswordSalt", "12ab"); },
         "'PasswordSalt' holds no salt of 32 hexadecimal digits"},
        {"PasswordSalt",
         [](const TSettingsStore& s) { s.WriteString(TSettingsStore::Keys, "PasswordSalt", std::string(32, 'g')); },
         "'PasswordSalt' holds no salt of 32 hexadecimal digits"},
        {"PasswordPasses", [](const TSettingsStore& s) { s.DeleteValue(TSettingsStore::Keys, "PasswordPasses"); },
         "'PasswordPasses' and 'PasswordMemoryKiB' hold 0 passes over 8 KiB, not the costs of a password (1 to "
         "1000 passes, 8 KiB to 4 GiB)"},
        {"PasswordPasses",
         [](const TSettingsStore& s) { s.WriteInteger(TSettingsStore::Keys, "PasswordMemoryKiB", 2147483647); },
         "'PasswordPasses' and 'PasswordMemoryKiB' hold 1 passes over 2147483647 KiB, not the costs of a password (1 "
         "to 1000 passes, 8 KiB to 4 GiB)"},
    };
    for (const Case& c : cases) {
        Settings().DeleteSubkey(TSettingsStore::Keys);
        StoreProtectedPairs("pw", settings_.Path());
        c.damage(Settings());
        std::string error = "(no error)";
        try {
            Reopened("pw");
        } catch (const SettingsStoreError& failure) {
            error = failure.Message();
        }
        EXPECT_EQ(error, "Failed to get data for '" + std::string(c.name) + "'\r\nThe settings file " +
                             settings_.Path() + " is damaged: " + c.detail +
                             ". Restore it from a backup, or move it away so that Cindral starts with new settings "
                             "(the stored keys are then lost).");
    }
}

// Without the system's randomness no salt and no fresh value can be drawn:
// nothing is stored, and the lists stay as they were.
TEST_F(StoredPairProtectionTest, NothingIsStoredWhenTheSystemGivesNoRandomBytes)
{
    StoreProtectedPairs("pw", settings_.Path());
    const std::string before = FileBytes();
    KeyStore store(Settings(), kCheap, [](unsigned char*, std::size_t) {
        throw SystemRandomnessFailure("The system's source of random numbers failed: Function not implemented.");
    });
    store.SetEnteredPassword(KeyStore::PadPassword("pw"));
    store.ReloadPairs();
    const std::vector<std::string> nicknames = store.NicknameList();
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { store.AddPair("new", "key"); }, [&] { store.ModifyPair(0, "x", "y"); },
             [&] { store.ActivatePassword(SecretString("other"), 0); }}) {
        std::string error;
        try {
            change();
        } catch (const SettingsStoreError& failure) {
            error = failure.Message();
        }
        EXPECT_NE(error.find("\r\nThe system's source of random numbers failed: Function not implemented. Nothing "
                             "was stored; try again."),
                  std::string::npos)
            << error;
        EXPECT_EQ(store.NicknameList(), nicknames);
        EXPECT_EQ(store.EnteredPassword(), KeyStore::PadPassword("pw"));
    }
    EXPECT_EQ(FileBytes(), before);
}

} // namespace
