// The shape of the command line: usage errors, key sources, help.
#include "CliFixture.h"

TEST_F(CliTest, MalformedCommandLinesExitWithUsageAndWriteNothing)
{
    WriteFile(Path("in.bin"), "data");
    const std::string in = Path("in.bin");
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"scramble", in},
        {"encrypt", "--key-file", keyFile_, in},                        // neither -o nor --in-place
        {"encrypt", "--key-file", keyFile_, in, in, "-o", Path("o")},  // -o with two files
        {"encrypt", "--key-file", keyFile_, in, "-o", Path("o"), "--in-place"},
        {"encrypt", "--key-file", keyFile_, "--text", in},
        {"encrypt", "--key-file", keyFile_},                            // neither --text nor FILE
        {"encrypt", "--key-file", keyFile_, "--text", "--level", "most"},
        {"encrypt", "--key-file", keyFile_, "--text", "--percent", "101"},
        {"encrypt", "--key-file", keyFile_, "--text", "--percent", "12abc"},
        {"encrypt", "--key-file", keyFile_, "--text", "--static", "--dynamic"},
        {"encrypt", "--key-file", keyFile_, "--text", "--set", "no such set"},
        {"encrypt", "--key-file", keyFile_, "--nickname", "x", "--text"},
        {"encrypt", "--text", "--key-file"},
        {"encrypt", "--text", "--frobnicate"},
        {"keys", "--text"},
        {"encrypt", "--key-file", keyFile_, "--jobs", "0", "--in-place", in},
        {"encrypt", "--key-file", keyFile_, "--jobs", "2x", "--in-place", in},
        {"encrypt", "--key-file", keyFile_, "--jobs", "257", "--in-place", in},
        {"encrypt", "--key-file", keyFile_, "--jobs", "2", "--jobs", "2", "--in-place", in},
        {"encrypt", "--key-file", keyFile_, "--jobs", "2", "--text"},
        {"keys", "--jobs", "2"},
    };
    for (const auto& arguments : cases) {
        std::string shown;
        for (const auto& a : arguments) shown += a + " ";
        SCOPED_TRACE(shown);
        const CliResult result = Cli(arguments, "text");
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("Usage: cindral-cli"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(Path("o")));
    EXPECT_EQ(ReadFile(Path("in.bin")), "data");
}

TEST_F(CliTest, KeysArePassedNeitherOnTheCommandLineNorShownInMessages)
{
    const std::string secret = "TopSecret-Value-42";
    WriteFile(Path("in.bin"), "data");
    const std::vector<std::vector<std::string>> cases = {
        {"encrypt", "--key", secret, Path("in.bin"), "-o", Path("o")},
        {"encrypt", "--key=" + secret, "--text"},
        {"decrypt", "-k", secret, "--text"},
        {"encrypt", "--password", secret, "--text"},
    };
    for (const auto& arguments : cases) {
        const CliResult result = Cli(arguments, "text");
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("never taken from the command line"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find(secret), std::string::npos) << result.err;
    }
    EXPECT_FALSE(std::filesystem::exists(Path("o")));
}

TEST_F(CliTest, KeyMustComeFromSomewhereAndMustNotBeEmpty)
{
    const CliResult noTerminal = Cli({"encrypt", "--text"}, "text");
    EXPECT_EQ(noTerminal.status, 1);
    EXPECT_EQ(noTerminal.err, "No terminal to ask for the key: give --key-file or --nickname.\n");

    WriteFile(keyFile_, "\n");
    const CliResult empty = Cli({"encrypt", "--text", "--key-file", keyFile_}, "text");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "The key is empty; nothing was done.\n");
    EXPECT_EQ(empty.out, "");

    const CliResult missing = Cli({"encrypt", "--text", "--key-file", Path("nowhere")}, "text");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Couldn't read the file " + Path("nowhere") + "! No such file or directory.\n");
}

TEST_F(CliTest, HelpExplainsEveryOption)
{
    const CliResult help = Cli({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--text", "-o OUT", "--in-place", "--jobs N", "--key-file", "--nickname",
                               "--password-file", "--level", "--percent", "--static", "--dynamic", "--set", "--settings",
                               "keys"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
}
