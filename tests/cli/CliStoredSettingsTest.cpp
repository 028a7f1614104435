// The command line on the stored settings: nicknames, the password, stored sets.
#include "CliFixture.h"

#include "charsets/ActiveSetTable.h"
#include "charsets/CharacterSetFamilies.h"
#include "charsets/Windows1252.h"
#include "keys/KeyStore.h"
#include "settings/TSettingsStore.h"

namespace {

// Holds digits, blanks, letters and punctuation, so a set of only digits changes some of its bytes
// and leaves the rest as they were.
const std::string kPlain = "Meet me at 10:45 by the old mill, bring 3 maps.";

} // namespace

// Fixture whose tests first store two key pairs in the settings file that the runs read.
class CliStoredKeysTest : public CliTest
{
protected:
    // Stores the pairs alpha and beta, with beta holding kKey, and writes the password to
    // password.txt followed by a line break. With an empty password, no password is activated, but
    // password.txt is still written, holding just the line break.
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
    // The run with the key file is the reference: naming beta under the right password must give
    // exactly these bytes.
    const std::string byKeyFile = Cli({"encrypt", "--text", "--key-file", keyFile_}, kPlain).out;
    const CliResult byNickname =
        Cli({"encrypt", "--text", "--nickname", "beta", "--password-file", Path("password.txt")}, kPlain);
    ASSERT_EQ(byNickname.status, 0) << byNickname.err;
    EXPECT_EQ(byNickname.out, byKeyFile);

    // A wrong password is not reported as such. The expected message shows the derivation notice
    // and then says that no pair has the nickname "beta".
    WriteFile(Path("wrong.txt"), "not the password");
    const CliResult wrong = Cli({"encrypt", "--text", "--nickname", "beta", "--password-file", Path("wrong.txt")}, kPlain);
    EXPECT_EQ(wrong.status, 1);
    EXPECT_EQ(wrong.err, "Deriving the key of the stored pairs from the password...\n"
                         "No stored key has the nickname \"beta\".\n");

    // Without --password-file, the run must fail, and its message must point to that option.
    const CliResult noTerminal = Cli({"encrypt", "--text", "--nickname", "beta"}, kPlain);
    EXPECT_EQ(noTerminal.status, 1);
    EXPECT_NE(noTerminal.err.find("give --password-file"), std::string::npos);
}

TEST_F(CliStoredKeysTest, KeysListsNicknamesMarksTheChosenAndNeverShowsAKey)
{
    StorePairs("");
    // A copy of the settings file, taken before listing, to prove that the listing writes nothing.
    const std::string before = ReadFile(SettingsPath());
    const CliResult listed = Cli({"keys"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    // Each line holds a two-character mark, the index and the nickname. Beta carries the "* "
    // mark, and no key text appears.
    EXPECT_EQ(listed.out, "  0 alpha\n* 1 beta\n");
    EXPECT_EQ(ReadFile(SettingsPath()), before) << "listing changes nothing";

    // A run pointed at a settings file that does not exist lists nothing, succeeds and must not
    // create that file.
    const CliResult fresh = RunCli({"keys"}, "", Path("fresh.db"));
    EXPECT_EQ(fresh.status, 0);
    EXPECT_EQ(fresh.out, "");
    EXPECT_FALSE(std::filesystem::exists(Path("fresh.db"))) << "a read creates no settings file";
}

TEST_F(CliTest, StoredSetNameFileAndTheChosenSetDecideWhatChanges)
{
    // Writes the first-start sets, so the stored set "Digits" can be named with --set.
    EnsureDefaultSets(TSettingsStore(SettingsPath()));
    // Without permutations every byte keeps its place, so the set shows in the result.
    TSettingsStore(SettingsPath()).WriteInteger(TSettingsStore::Permutation, "TextPercentage", 0);
    // Blanks travel as a reserved byte, which is a member of every text set.
    const auto onlyDigitsAndBlanksChanged = [](const std::string& utf8Cipher) {
        // A result that is not Windows-1252 text turns into an empty string and so fails the
        // length check that follows.
        const std::string cipher = Windows1252FromUtf8(utf8Cipher).value_or("");
        if (cipher.size() != kPlain.size()) return false;
        for (std::size_t i = 0; i < cipher.size(); ++i) {
            // Only digits and blanks may change; every other byte must come out as it went in.
            const bool member = (kPlain[i] >= '0' && kPlain[i] <= '9') || kPlain[i] == ' ';
            if (!member && cipher[i] != kPlain[i]) return false;
        }
        // The result must also differ from the plain text, so a run that changed nothing does not
        // pass.
        return cipher != kPlain;
    };

    const CliResult byName = Cli({"encrypt", "--text", "--key-file", keyFile_, "--set", "Digits"}, kPlain);
    ASSERT_EQ(byName.status, 0) << byName.err;
    EXPECT_TRUE(onlyDigitsAndBlanksChanged(byName.out)) << byName.out;

    std::string digitsSetText(256, '0');
    // The set text written by hand holds the digits 48 to 57 and the four reserved bytes that the
    // error message below demands. Given as a file, it must give the same result as the stored
    // name "Digits".
    for (int b : {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 165, 208, 222, 254}) digitsSetText[b] = '1';
    WriteFile(Path("digits.set"), digitsSetText + "\n");
    EXPECT_EQ(Cli({"encrypt", "--text", "--key-file", keyFile_, "--set", Path("digits.set")}, kPlain).out, byName.out);

    // With TextIndex 1, "Digits" becomes the chosen text set, so a run without --set must also
    // match.
    TSettingsStore(SettingsPath()).WriteInteger(TSettingsStore::Ascii, "TextIndex", 1);
    EXPECT_EQ(Cli({"encrypt", "--text", "--key-file", keyFile_}, kPlain).out, byName.out) << "the chosen text set";

    // The set "all" breaks the text-set rule quoted in the expected message, so the run is
    // refused.
    const CliResult allInText = Cli({"encrypt", "--text", "--key-file", keyFile_, "--set", "all"}, kPlain);
    EXPECT_EQ(allInText.status, 1);
    EXPECT_EQ(allInText.err,
              "A text set must hold the bytes 165, 208, 222 and 254 and none of 0, 9, 10, 13 and 32.\n");

    // A malformed chosen set makes the run fail, with a message naming the set 'Digits', and
    // nothing reaches standard output.
    TSettingsStore(SettingsPath()).WriteString(TSettingsStore::Ascii, "Text_1", "broken");
    const CliResult malformed = Cli({"encrypt", "--text", "--key-file", keyFile_}, kPlain);
    EXPECT_EQ(malformed.status, 1);
    EXPECT_NE(malformed.err.find("'Digits'"), std::string::npos) << malformed.err;
    EXPECT_EQ(malformed.out, "");
}

TEST_F(CliTest, ASetFileMustHoldExactly256ZerosAndOnes)
{
    // The built-in text set written as 256 characters '0' and '1', the form that --set reads from
    // a file.
    const std::string set = FlagsToSetText(BuiltInDefault(sfText));
    const std::string wrong = "The file " + Path("set.txt") + " does not hold a set text of 256 characters '0' and '1'.";
    std::string two = set;
    // Index 9 is character 10 in the message, because the message counts characters from 1.
    two[9] = '2';
    struct Case
    {
        std::string text, error;
    };
    // One trailing LF or CR LF is accepted. A second line break counts as character 257, and a
    // leading blank is reported as character 1.
    const Case cases[] = {
        {set, ""},
        {set + "\n", ""},
        {set + "\r\n", ""},
        {set.substr(0, 255), wrong + " It holds only 255 characters.\n"},
        {set + "1", wrong + " Character 257 is one too many.\n"},
        {set + "\n\n", wrong + " Character 257 is one too many.\n"},
        {two, wrong + " Character 10 is neither '0' nor '1'.\n"},
        {" " + set, wrong + " Character 1 is neither '0' nor '1'.\n"},
    };
    // The same built-in set given by the name "default" is what every accepted file must
    // reproduce.
    const std::string expected = Cli({"encrypt", "--text", "--key-file", keyFile_, "--set", "default"}, kPlain).out;
    for (const Case& c : cases) {
        WriteFile(Path("set.txt"), c.text);
        const CliResult result = Cli({"encrypt", "--text", "--key-file", keyFile_, "--set", Path("set.txt")}, kPlain);
        EXPECT_EQ(result.err, c.error);
        // Each accepted file gives status 0 and the default's output. Each refused one gives
        // status 1, its message and no output.
        EXPECT_EQ(result.status, c.error.empty() ? 0 : 1);
        EXPECT_EQ(result.out, c.error.empty() ? expected : "");
    }
}

TEST_F(CliStoredKeysTest, ADamagedSettingsFileIsNamedWithTheCauseAndNothingRuns)
{
    StorePairs("");
    // A key count far above the values actually stored marks the file as damaged. Both the listing
    // and a nickname run must then stop with the same message, which names the file.
    TSettingsStore(SettingsPath()).WriteInteger(TSettingsStore::Keys, "nrKeys", 5000000);
    const std::string damaged = "Failed to get data for 'nrKeys'\nThe settings file " + SettingsPath() +
                                " is damaged: 'nrKeys' counts 5000000 entries, but only 6 values are stored under "
                                "Keys. Restore it from a backup, or move it away so that Cindral starts with new "
                                "settings (the stored keys are then lost).\n";
    const CliResult keys = Cli({"keys"});
    EXPECT_EQ(keys.status, 1);
    EXPECT_EQ(keys.err, damaged);
    const CliResult nickname = Cli({"encrypt", "--text", "--nickname", "alpha"}, kPlain);
    EXPECT_EQ(nickname.status, 1);
    EXPECT_EQ(nickname.err, damaged);
    EXPECT_EQ(nickname.out, "");

    // A file that is not a database at all fails already when 'Password' is read, and the message
    // carries the database layer's cause.
    WriteFile(SettingsPath(), "no settings in here");
    const CliResult foreign = Cli({"keys"});
    EXPECT_EQ(foreign.status, 1);
    EXPECT_EQ(foreign.err, "Failed to get data for 'Password'\nThe settings file " + SettingsPath() +
                               " is damaged: its contents are not a settings database (file is not a database). "
                               "Restore it from a backup, or move it away so that Cindral starts with new settings "
                               "(the stored keys are then lost).\n");
}
