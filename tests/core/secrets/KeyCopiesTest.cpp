// The engine and the key store give no copy of a key or of the password back to
// the heap unwiped: not the key as given, not its lengthened form, not the
// generator's copy, not the texts of the key store's runs. After a run that
// succeeded and after one stopped half-way alike.
#include "FreedMemoryScan.h"

#include "charsets/ActiveSetTable.h"
#include "engine/CancelRequest.h"
#include "engine/EngineErrors.h"
#include "engine/SecretTextRun.h"
#include "engine/Viginere.h"
#include "engine/cipher/CipherPasses.h"
#include "engine/cipher/SetTables.h"
#include "keys/KeyStore.h"
#include "keys/PasswordKeys.h"
#include "support/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Long enough that every std::string copy of them lives on the heap; the key
// store's runs take the key in blocks of 16 bytes, all of them whole.
constexpr const char* kKey = "Kq7#xv!2Lp@9zR$4mW^8nB&3jT*6 - a key of 64 bytes in four blocks.";
constexpr const char* kPassword = "pW9!qL2@zX7#eY5% - the password of the pairs";

// Several blocks of text, so that a stopped run stops inside its passes.
std::string Text() { return std::string(2000, 'a') + "The quick brown fox jumps over the lazy dog"; }

class KeyCopiesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!FreedMemoryScan::Available()) GTEST_SKIP() << "the sanitizer's allocator keeps freed memory to itself";
    }
};

} // namespace

// The scan itself: a plain copy given back unwiped is found.
TEST_F(KeyCopiesTest, AnUnwipedCopyIsFound)
{
    FreedMemoryScan::Arm(kKey);
    {
        const std::string copy(kKey);
        EXPECT_EQ(copy.size(), std::strlen(kKey));
    }
    EXPECT_EQ(FreedMemoryScan::Disarm(), 1);
}

TEST_F(KeyCopiesTest, TextRunsGiveNoCopyOfTheKeyBackUnwiped)
{
    struct Case
    {
        int shift;
        int percentage;
        bool dynamic;
        bool display;
    };
    const Case cases[] = {{0, 0, false, false}, {1, 25, true, false}, {2, 100, false, true}, {2, 10, true, true}};
    for (const Case& c : cases) {
        for (bool encrypt : {true, false}) {
            CipherParameters p;
            p.key = SecretString(kKey);
            p.input = Text();
            p.display = c.display;
            p.shift = c.shift;
            p.textPercentage = c.percentage;
            p.textDynamic = c.dynamic;
            FreedMemoryScan::Arm(kKey);
            const std::string result = RunCipher(p, encrypt);
            EXPECT_EQ(FreedMemoryScan::Disarm(), 0)
                << (encrypt ? "encrypting" : "decrypting") << " at level " << c.shift << ", " << c.percentage << "%";
            EXPECT_FALSE(result.empty());
        }
    }
}

TEST_F(KeyCopiesTest, ARunStoppedHalfWayGivesNoCopyOfTheKeyBackUnwiped)
{
    for (int shift : {0, 2}) {
        CipherParameters p;
        p.key = SecretString(kKey);
        p.input = Text();
        p.shift = shift;
        CancelRequest cancel;
        cancel.Request();
        FreedMemoryScan::Arm(kKey);
        {
            Viginere engine(p);
            engine.SetCancelRequest(&cancel);
            EXPECT_THROW(engine.Run(true), Viginere_Cancelled);
        }
        EXPECT_EQ(FreedMemoryScan::Disarm(), 0) << "level " << shift;
    }
}

// Memory running out at any allocation of a run's set-up or of its passes:
// the key given, its lengthened form and the passes' own copy are wiped all the
// same.
TEST_F(KeyCopiesTest, AllocationsFailingAnywhereGiveNoCopyOfTheKeyBackUnwiped)
{
    const SecretString key(kKey);
    const std::string text = Text();
    const SetTables sets(BuiltInDefault(sfText));
    for (const char* what : {"passes", "text run", "secret text run"}) {
        bool completed = false;
        for (int allowed = 0; !completed; ++allowed) {
            ASSERT_LT(allowed, 10000) << what;
            FreedMemoryScan::Arm(kKey);
            FailingAllocations::FailAfter(allowed);
            try {
                if (what == std::string("passes")) {
                    CipherPasses passes(key, sets, 5000, 2, 25, true);
                } else if (what == std::string("text run")) {
                    CipherParameters p;
                    p.key = key;
                    p.input = text;
                    p.shift = 2;
                    p.textPercentage = 25;
                    RunCipher(p, true);
                } else {
                    RunSecretText(key, SecretString(text), true, 2, 25, true);
                }
                completed = true;
            } catch (...) {
            }
            const int refused = FailingAllocations::Heal();
            EXPECT_EQ(FreedMemoryScan::Disarm(), 0) << what << ", memory out after " << allowed << " allocations";
            if (completed) {
                EXPECT_EQ(refused, 0) << what;
            }
        }
    }
}

TEST_F(KeyCopiesTest, TheKeyStoreGivesNoCopyOfAKeyOrOfThePasswordBackUnwiped)
{
    const TempSettingsFolder settings;
    FreedMemoryScan::Arm(kKey, kPassword);
    {
        KeyStore store(settings.Store(), PasswordCosts{1, 8});
        store.ActivatePassword(SecretString(kPassword), 0);
        store.AddPair("mine", SecretString(kKey));
        store.StoreAllPairs(0);

        KeyStore reopened(settings.Store());
        reopened.SetEnteredPassword(KeyStore::PadPassword(SecretString(kPassword)));
        reopened.ReloadPairs();
        ASSERT_EQ(reopened.nrKeys(), 1);
        EXPECT_EQ(reopened.RealKeyList()[0], kKey);
        EXPECT_EQ(reopened.ChooseKey(0), kKey);
    }
    EXPECT_EQ(FreedMemoryScan::Disarm(), 0);
}

// Nor the keys derived from the password: the engine key of a stored value
// (here computed again from what the file holds) is wiped wherever it went.
TEST_F(KeyCopiesTest, TheKeyStoreGivesNoCopyOfAValuesKeyBackUnwiped)
{
    const TempSettingsFolder settings;
    const TSettingsStore store = settings.Store();
    {
        KeyStore keys(store, PasswordCosts{1, 8});
        keys.AddPair("mine", SecretString(kKey));
        keys.ActivatePassword(SecretString(kPassword), 0);
    }
    std::string salt;
    ASSERT_TRUE(BytesOfHex(store.ReadString(TSettingsStore::Keys, "PasswordSalt", ""), kPasswordSaltBytes, salt));
    SecretString master;
    ASSERT_TRUE(DeriveMasterKey(KeyStore::PadPassword(SecretString(kPassword)), salt, PasswordCosts{1, 8}, master));
    const SecretString valueKey =
        StoredValueKey(master, "RealKey_0", store.ReadString(TSettingsStore::Keys, "PairNonce_0", ""));
    const std::string valueKeyText(valueKey.View());

    FreedMemoryScan::Arm(valueKeyText.c_str(), kKey);
    {
        KeyStore reopened(store);
        reopened.SetEnteredPassword(KeyStore::PadPassword(SecretString(kPassword)));
        reopened.ReloadPairs();
        EXPECT_EQ(reopened.RealKeyList()[0], kKey);
        reopened.ModifyPair(0, "mine", SecretString(kKey));
    }
    EXPECT_EQ(FreedMemoryScan::Disarm(), 0);
}
