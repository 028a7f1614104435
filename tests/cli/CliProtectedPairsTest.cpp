// cindral-cli on protected stored pairs: the pairs under the right password,
// nonsense of the same lengths under a wrong one, a store of the earlier form
// read as it is and never written; and the notice when memory cannot be locked.
#include "CliFixture.h"

#include "charsets/ActiveSetTable.h"
#include "charsets/Windows1252.h"
#include "core/engine/ReferenceCipher.h"
#include "keys/KeyStore.h"
#include "settings/TSettingsStore.h"

#include <cstdlib>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

constexpr const char* kMayBeWrong = "cindral-cli: The stored keys are protected by a password; nicknames that look "
                                    "like nonsense mean that the password was wrong.\n";

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLockingIsReal = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLockingIsReal = false;
#else
constexpr bool kLockingIsReal = true;
#endif
#else
constexpr bool kLockingIsReal = true;
#endif

} // namespace

class CliProtectedPairsTest : public CliTest
{
protected:
    void Protect(const std::string& password)
    {
        KeyStore keys(TSettingsStore(SettingsPath()), PasswordCosts{1, 8});
        keys.AddPair("alpha", "first key of the test");
        keys.AddPair("beta", kKey);
        keys.ActivatePassword(SecretString(password), 1);
        WriteFile(Path("password.txt"), password + "\n");
    }
};

TEST_F(CliProtectedPairsTest, KeysListsThePairsUnderTheRightPasswordAndNonsenseUnderAWrongOne)
{
    Protect("the password");
    const std::string before = ReadFile(SettingsPath());
    const CliResult right = Cli({"keys", "--password-file", Path("password.txt")});
    EXPECT_EQ(right.status, 0) << right.err;
    EXPECT_EQ(right.out, "  0 alpha\n* 1 beta\n");
    EXPECT_EQ(right.err, kMayBeWrong) << "the note on the derivation shows on a terminal only";

    WriteFile(Path("wrong.txt"), "the passworD\n");
    const CliResult wrong = Cli({"keys", "--password-file", Path("wrong.txt")});
    EXPECT_EQ(wrong.status, 0);
    EXPECT_EQ(wrong.err, kMayBeWrong) << "a wrong password is not detected; the hint is all there is";
    // The same lengths, counted in the program's 8-bit characters.
    const std::optional<std::string> wrongText = Windows1252FromUtf8(wrong.out);
    ASSERT_TRUE(wrongText.has_value());
    EXPECT_EQ(wrongText->size(), right.out.size()) << wrong.out;
    EXPECT_EQ(wrongText->substr(0, 4), "  0 ");
    EXPECT_EQ(wrongText->find("\n* 1 "), 9u);
    EXPECT_NE(wrong.out, right.out);
    EXPECT_EQ(ReadFile(SettingsPath()), before) << "listing changes nothing";
}

// A store of the earlier form is read as it is: no key to derive, nothing
// converted (only the keys dialog converts it, when it stores every pair again).
TEST_F(CliProtectedPairsTest, AStoreOfTheEarlierFormIsReadAndLeftAsItIs)
{
    const TSettingsStore settings(SettingsPath());
    reference::Cipher cipher("old password", BuiltInDefault(sfText), 0, 0, false);
    settings.WriteBool(TSettingsStore::Keys, "Password", true);
    settings.WriteInteger(TSettingsStore::Keys, "nrKeys", 2);
    settings.WriteInteger(TSettingsStore::Keys, "KeyIndex", 0);
    settings.WriteString(TSettingsStore::Keys, "NickName_0", cipher.Encrypt("alpha"));
    settings.WriteString(TSettingsStore::Keys, "RealKey_0", cipher.Encrypt("first key"));
    settings.WriteString(TSettingsStore::Keys, "NickName_1", cipher.Encrypt("beta"));
    settings.WriteString(TSettingsStore::Keys, "RealKey_1", cipher.Encrypt(kKey));
    WriteFile(Path("password.txt"), "old password\n");
    const std::string before = ReadFile(SettingsPath());

    const CliResult listed = Cli({"keys", "--password-file", Path("password.txt")});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, "* 0 alpha\n  1 beta\n");
    EXPECT_EQ(listed.err, kMayBeWrong);
    const CliResult byKeyFile = Cli({"encrypt", "--text", "--key-file", keyFile_}, "text");
    const CliResult byNickname =
        Cli({"encrypt", "--text", "--nickname", "beta", "--password-file", Path("password.txt")}, "text");
    EXPECT_EQ(byNickname.status, 0) << byNickname.err;
    EXPECT_EQ(byNickname.out, byKeyFile.out);
    EXPECT_EQ(ReadFile(SettingsPath()), before);
}

namespace {

// In a child: cindral-cli without the right to lock memory beyond a limit of 0.
[[noreturn]] void ListWithoutLockedMemory(const std::string& settingsPath)
{
    prctl(PR_CAPBSET_DROP, CAP_IPC_LOCK, 0, 0, 0);   // a test may run as root
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_MEMLOCK, &none) != 0) std::_Exit(2);
    const CliResult listed = RunCli({"keys"}, "", settingsPath);
    const std::string notice = "cindral-cli: Keys and passwords cannot be kept out of the swap space: the system refused to lock "
                               "memory (Operation not permitted). Cindral goes on; raise the limit of locked memory "
                               "(ulimit -l) to keep them out of it.\n";
    if (listed.status != 0) std::_Exit(3);
    if (listed.out != "  0 alpha\n* 1 beta\n") std::_Exit(4);
    std::_Exit(listed.err == notice ? 0 : 5);
}

} // namespace

TEST_F(CliProtectedPairsTest, MemoryThatCannotBeLockedIsToldOnceOnStandardError)
{
    if (!kLockingIsReal) GTEST_SKIP() << "the address sanitizer makes mlock do nothing";
    {
        KeyStore keys{TSettingsStore(SettingsPath())};
        keys.AddPair("alpha", "first key of the test");
        keys.AddPair("beta", kKey);
    }
    EXPECT_EXIT(ListWithoutLockedMemory(SettingsPath()), ::testing::ExitedWithCode(0), "");
}
