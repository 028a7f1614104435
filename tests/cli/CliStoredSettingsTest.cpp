// The command line on the stored settings: nicknames, the password, stored sets.
#include "CliFixture.h"

#include "charsets/CharacterSetFamilies.h"
#include "charsets/Windows1252.h"
#include "keys/KeyStore.h"
#include "settings/TSettingsStore.h"

namespace {

const std::string kPlain = "Meet me at 10:45 by the old mill, bring 3 maps.";

} // namespace

class CliStoredKeysTest : public CliTest
{
protected:
    void StorePairs(const std::string& password)
    {
        KeyStore keys{TSettingsStore(SettingsPath())};
        keys.AddPair("alpha", "first key of the test");
        keys.AddPair("beta", kKey);
        if (!password.empty()) keys.ActivatePassword(password, 1);
        WriteFile(Path("password.txt"), password + "\n");
    }
};

TEST_F(CliStoredKeysTest, NicknameTakesTheStoredKeyUnderThePassword)
{
    StorePairs("pw");
    const std::string byKeyFile = Cli({"encrypt", "--text", "--key-file", keyFile_}, kPlain).out;
    const CliResult byNickname =
        Cli({"encrypt", "--text", "--nickname", "beta", "--password-file", Path("password.txt")}, kPlain);
    ASSERT_EQ(byNickname.status, 0) << byNickname.err;
    EXPECT_EQ(byNickname.out, byKeyFile);

    WriteFile(Path("wrong.txt"), "not the password");
    const CliResult wrong = Cli({"encrypt", "--text", "--nickname", "beta", "--password-file", Path("wrong.txt")}, kPlain);
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, "No stored key has the nickname \"beta\".\n");

    const CliResult noTerminal = Cli({"encrypt", "--text", "--nickname", "beta"}, kPlain);
    EXPECT_EQ(noTerminal.status, 1);
    EXPECT_NE(noTerminal.err.find("give --password-file"), std::string::npos);
}

TEST_F(CliStoredKeysTest, KeysListsNicknamesMarksTheChosenAndNeverShowsAKey)
{
    StorePairs("");
    const std::string before = ReadFile(SettingsPath());
    const CliResult listed = Cli({"keys"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_EQ(listed.out, "  0 alpha\n* 1 beta\n");
    EXPECT_EQ(ReadFile(SettingsPath()), before) << "listing changes nothing";

    const CliResult fresh = RunCli({"keys"}, "", Path("fresh.db"));
    EXPECT_EQ(fresh.status, 0);
    EXPECT_EQ(fresh.out, "");
    EXPECT_FALSE(std::filesystem::exists(Path("fresh.db"))) << "a read creates no settings file";
}

TEST_F(CliTest, StoredSetNameFileAndTheChosenSetDecideWhatChanges)
{
    EnsureDefaultSets(TSettingsStore(SettingsPath()));
    // Without permutations every byte keeps its place, so the set shows in the result.
    TSettingsStore(SettingsPath()).WriteInteger(TSettingsStore::Permutation, "TextPercentage", 0);
    // Blanks travel as a reserved byte, which is a member of every text set.
    const auto onlyDigitsAndBlanksChanged = [](const std::string& utf8Cipher) {
        const std::string cipher = Windows1252FromUtf8(utf8Cipher).value_or("");
        if (cipher.size() != kPlain.size()) return false;
        for (std::size_t i = 0; i < cipher.size(); ++i) {
            const bool member = (kPlain[i] >= '0' && kPlain[i] <= '9') || kPlain[i] == ' ';
            if (!member && cipher[i] != kPlain[i]) return false;
        }
        return cipher != kPlain;
    };

    const CliResult byName = Cli({"encrypt", "--text", "--key-file", keyFile_, "--set", "Digits"}, kPlain);
    ASSERT_EQ(byName.status, 0) << byName.err;
    EXPECT_TRUE(onlyDigitsAndBlanksChanged(byName.out)) << byName.out;

    std::string digitsSetText(256, '0');
    for (int b : {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 165, 208, 222, 254}) digitsSetText[b] = '1';
    WriteFile(Path("digits.set"), digitsSetText + "\n");
    EXPECT_EQ(Cli({"encrypt", "--text", "--key-file", keyFile_, "--set", Path("digits.set")}, kPlain).out, byName.out);

    TSettingsStore(SettingsPath()).WriteInteger(TSettingsStore::Ascii, "TextIndex", 1);
    EXPECT_EQ(Cli({"encrypt", "--text", "--key-file", keyFile_}, kPlain).out, byName.out) << "the chosen text set";

    const CliResult allInText = Cli({"encrypt", "--text", "--key-file", keyFile_, "--set", "all"}, kPlain);
    EXPECT_EQ(allInText.status, 1);
    EXPECT_EQ(allInText.err,
              "A text set must hold the bytes 165, 208, 222 and 254 and none of 0, 9, 10, 13 and 32.\n");

    TSettingsStore(SettingsPath()).WriteString(TSettingsStore::Ascii, "Text_1", "broken");
    const CliResult malformed = Cli({"encrypt", "--text", "--key-file", keyFile_}, kPlain);
    EXPECT_EQ(malformed.status, 1);
    EXPECT_NE(malformed.err.find("'Digits'"), std::string::npos) << malformed.err;
    EXPECT_EQ(malformed.out, "");
}
