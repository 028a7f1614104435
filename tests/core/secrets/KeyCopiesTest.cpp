// The engine and the key store give no copy of a key or of the password back to
// the heap unwiped: not the key as given, not its lengthened form, not the
// generator's copy, not the texts of the key store's runs. After a run that
// succeeded and after one stopped half-way alike.
#include "FreedMemoryScan.h"

#include "engine/CancelRequest.h"
#include "engine/EngineErrors.h"
#include "engine/Viginere.h"
#include "keys/KeyStore.h"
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

TEST_F(KeyCopiesTest, TheKeyStoreGivesNoCopyOfAKeyOrOfThePasswordBackUnwiped)
{
    const TempSettingsFolder settings;
    FreedMemoryScan::Arm(kKey, kPassword);
    {
        KeyStore store(settings.Store());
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
