// The shape of the command line: usage errors, key sources, help.
#include "CliFixture.h"
#include "CliRedirectedRun.h"
#include "ProgramVersion.h"

// Every case is a command line the parser must refuse with the usage status 2, an empty standard
// output and the usage text on standard error; the checks after the loop prove that no case, even
// one refused late, created "o" or touched the input.
TEST_F(CliTest, MalformedCommandLinesExitWithUsageAndWriteNothing)
{
    WriteFile(Path("in.bin"), "data");
    const std::string in = Path("in.bin");
    // The cases cover missing or conflicting modes, values the parser must refuse (--percent 101
    // above the 0 to 100 range, "12abc", --jobs 0, "2x" and 257, a repeated --jobs, --jobs with
    // --text), empty or unwanted values, key sources given together, and standard input asked to
    // feed two readers or to be written in place.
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
        // Empty values, values where none belongs, ambiguous abbreviations.
        {"encrypt", "--key-file=", "--text"},
        {"encrypt", "--key-file", keyFile_, in, "-o", ""},
        {"encrypt", "--key-file", keyFile_, "--settings", "", "--text"},
        {"encrypt", "--key-file", keyFile_, "--in-place", ""},
        {"encrypt", "--key-file", keyFile_, "--text=yes"},
        {"encrypt", "--key-file", keyFile_, "--s", "x", "--text"},
        // Key sources exclude each other; an index is a number.
        {"encrypt", "--key-file", keyFile_, "--key-index", "0", "--text"},
        {"encrypt", "--nickname", "x", "--key-index", "0", "--text"},
        {"encrypt", "--key-index", "-1", "--text"},
        {"encrypt", "--key-index", "one", "--text"},
        // Standard input feeds one reader, and cannot be written in place.
        {"encrypt", "--key-file", "-", "-", "-o", Path("o")},
        {"encrypt", "--key-file", "-", "--text"},
        {"encrypt", "--key-file", keyFile_, "--password-file", "-", "-", "-o", Path("o")},
        {"encrypt", "--key-file", keyFile_, "--in-place", "-"},
    };
    // The cases share one scratch folder, so a case that wrongly wrote "o" would also fail the
    // checks after the loop.
    for (const auto& arguments : cases) {
        std::string shown;
        // Joins the arguments with a space after each, so a failure names its case; the empty case
        // shows as an empty trace.
        for (const auto& a : arguments) shown += a + " ";
        SCOPED_TRACE(shown);
        // "text" is offered on standard input, so a case that reads standard input has data and is
        // refused for its syntax alone.
        const CliResult result = Cli(arguments, "text");
        // Status 2 marks a usage error, apart from the status 1 that the key and file failures
        // below expect.
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // Only the presence of the usage line is checked, not where it sits in the error text.
        EXPECT_NE(result.err.find("Usage: cindral-cli"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(Path("o")));
    EXPECT_EQ(ReadFile(Path("in.bin")), "data");
}

// Each case puts a key or password on the command line: long and short forms, attached values,
// abbreviations of --key-file and --password-file, an unknown longer name, "--" given as the value
// of -o, and an option before the command. All must be refused with status 2, a message on where
// keys come from, and no copy of the secret in the error output.
TEST_F(CliTest, KeysArePassedNeitherOnTheCommandLineNorShownInMessages)
{
    const std::string secret = "TopSecret-Value-42";
    WriteFile(Path("in.bin"), "data");
    const std::vector<std::vector<std::string>> cases = {
        {"encrypt", "--key", secret, Path("in.bin"), "-o", Path("o")},
        {"encrypt", "--key=" + secret, "--text"},
        {"decrypt", "-k", secret, "--text"},
        {"encrypt", "--password", secret, "--text"},
        // Abbreviations that getopt_long would take for --key-file or
        // --password-file, turning the secret into a file name.
        {"encrypt", "--ke", secret, "--text"},
        {"encrypt", "--k=" + secret, "--text"},
        {"encrypt", "--key-", secret, "--text"},
        {"encrypt", "--pass", secret, "--text"},
        {"encrypt", "--passw=" + secret, "--text"},
        {"encrypt", "--password-", secret, "--text"},
        {"encrypt", "-k" + secret, "--text"},
        {"encrypt", "-p" + secret, "--text"},
        {"encrypt", "--passphrase=" + secret, "--text"},
        // "--" as the value of -o ends no options.
        {"encrypt", "-o", "--", "--key", secret, Path("in.bin")},
        {"--key=" + secret, "encrypt", "--text"},
    };
    for (const auto& arguments : cases) {
        const CliResult result = Cli(arguments, "text");
        EXPECT_EQ(result.status, 2);
        // The error text is shown on failure so the wrong message can be read; the secret it must
        // not hold is checked next.
        EXPECT_NE(result.err.find("never taken from the command line"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find(secret), std::string::npos) << result.err;
    }
    // The first case named "o" as its output, so its absence shows that the refusal came before
    // any file work.
    EXPECT_FALSE(std::filesystem::exists(Path("o")));
}

// The key failures here exit with status 1 and print one exact message line each, unlike the usage
// errors' status 2.
TEST_F(CliTest, KeyMustComeFromSomewhereAndMustNotBeEmpty)
{
    // RunCli calls setsid in the child, which leaves it without a controlling terminal, so with no
    // key source given there is nobody to ask and the run fails.
    const CliResult noTerminal = Cli({"encrypt", "--text"}, "text");
    EXPECT_EQ(noTerminal.status, 1);
    EXPECT_EQ(noTerminal.err, "cindral-cli: No terminal to ask for the key: give --key-file, --nickname or --key-index.\n");

    // The key file holds only a line break; the fixture's own key file ends with one that is not
    // part of the key, so this key is empty and nothing is written to standard output.
    WriteFile(keyFile_, "\n");
    const CliResult empty = Cli({"encrypt", "--text", "--key-file", keyFile_}, "text");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "cindral-cli: The key is empty; nothing was done.\n");
    EXPECT_EQ(empty.out, "");

    // The message names the path and ends with the system's error text, here for a file that does
    // not exist.
    const CliResult missing = Cli({"encrypt", "--text", "--key-file", Path("nowhere")}, "text");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "cindral-cli: Couldn't read the key file " + Path("nowhere") + "! No such file or directory.\n");

    // Reading a folder as the key file gives the system's "Is a directory" text in the same
    // message.
    std::filesystem::create_directory(Path("folder"));
    const CliResult folder = Cli({"encrypt", "--text", "--key-file", Path("folder")}, "text");
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "cindral-cli: Couldn't read the key file " + Path("folder") + "! Is a directory.\n");
}

// Help must mention every option and a few key phrases, keep each line under 80 columns, and read
// the same through --help, the help command and -h given after other options.
TEST_F(CliTest, HelpExplainsEveryOptionWithinEightyColumns)
{
    const CliResult help = Cli({"--help"});
    EXPECT_EQ(help.status, 0);
    // The words as they read, wherever the lines break.
    std::string words;
    // Turns every run of white space into one space and drops any leading white space, so a phrase
    // is found wherever a line breaks; for example "--jobs", a line break, indentation and "N"
    // become "--jobs N".
    for (const char c : help.out) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (!blank) words += c;
        else if (!words.empty() && words.back() != ' ') words += ' ';
    }
    // Options with values are looked up with their argument names, such as "-o OUT" and "--jobs
    // N", so help must print them together.
    for (const char* option : {"--text", "-o OUT", "--in-place", "--jobs N", "--key-file", "--nickname", "--key-index",
                               "--password-file", "--level", "--percent", "--static", "--dynamic", "--set", "--settings",
                               "keys", "LF line breaks", "nonsense with exit status 0"}) {
        EXPECT_NE(words.find(option), std::string::npos) << option;
    }
    std::size_t start = 0;
    // end - start is a line's length without its line break, so each line may have at most 79
    // characters; only lines ended by a line break are measured.
    for (std::size_t end; (end = help.out.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LT(end - start, 80u) << help.out.substr(start, end - start);
    EXPECT_EQ(Cli({"help"}).out, help.out);
    // -h after a command and an option still prints the full help with nothing else before it.
    EXPECT_EQ(Cli({"encrypt", "--text", "-h"}).out, help.out);
}

TEST_F(CliTest, VersionTellsProgramProductVersionAndLicence)
{
    const CliResult version = Cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.substr(0, version.out.find('\n')), std::string("cindral-cli (Cindral) ") + kProgramVersion);
    EXPECT_NE(version.out.find("\nCopyright (C) 2026 Quorvane\n"), std::string::npos) << version.out;
    EXPECT_NE(version.out.find("GPLv3+"), std::string::npos) << version.out;
}

// One run with options and values spelled apart is the reference, and every other spelling of the
// same request must give byte-identical output.
TEST_F(CliTest, OrdinaryOptionSyntaxIsUnderstood)
{
    WriteFile(Path("in.bin"), RandomBytes(5000, 3));
    ASSERT_EQ(Cli({"encrypt", "--key-file", keyFile_, "--level", "full", Path("in.bin"), "-o", Path("ref.bin")}).status, 0);
    const std::string reference = ReadFile(Path("ref.bin"));
    // A file whose name starts with a dash holds the same bytes as in.bin, so it can reach the
    // same output only as an operand after "--".
    WriteFile(Path("-dash.bin"), RandomBytes(5000, 3));
    struct Case
    {
        std::vector<std::string> arguments;
        std::vector<std::pair<std::string, std::string>> environment;
    };
    const std::string in = Path("in.bin"), out = Path("out.bin");
    // The spellings are "=" values and "-o" joined to its path, options after the operand with
    // level "2" standing for "full" and "-j1", the same under POSIXLY_CORRECT, unique
    // abbreviations such as "--key-f", "--lev" and "--out", and "--" ahead of "-dash.bin".
    const Case cases[] = {
        {{"encrypt", "--key-file=" + keyFile_, "--level=full", in, "-o" + out}, {}},
        {{"encrypt", in, "-o", out, "--key-file", keyFile_, "--level", "2", "-j1"}, {}},
        {{"encrypt", in, "-o", out, "--key-file", keyFile_, "--level", "full"}, {{"POSIXLY_CORRECT", "1"}}},
        {{"encrypt", "--key-f", keyFile_, "--lev=full", "--out", out, in}, {}},
        {{"encrypt", "--key-file", keyFile_, "--level", "full", "-o", out, "--", "-dash.bin"}, {}},
    };
    for (const Case& c : cases) {
        // The third and fourth arguments differ from case to case, for example "--level=full" and
        // the input path in the first.
        SCOPED_TRACE(c.arguments[2] + " " + c.arguments[3]);
        // Removing the output first keeps a case that writes nothing from passing on the file of
        // the case before it.
        std::filesystem::remove(out);
        Redirection redirection;
        redirection.set = c.environment;
        // The settings file goes in through the environment, as Cli does for RunCli, so every run
        // reads the same empty settings.
        redirection.set.emplace_back("CINDRAL_SETTINGS", SettingsPath());
        // In the scratch folder, where "-dash.bin" is.
        redirection.workingFolder = scratch_.Path();
        const CliResult result = RunCliRedirected(c.arguments, redirection);
        EXPECT_EQ(result.status, 0) << result.err;
        // EXPECT_TRUE on a comparison keeps a failure from printing 5000 random bytes twice.
        EXPECT_TRUE(ReadFile(out) == reference);
    }
}

// A close misspelling of a command or option gets a "did you mean" suggestion; a word with none
// close gets the list of commands or no suggestion, and an abbreviation that fits several options
// lists them all.
TEST_F(CliTest, MistypedWordsGetTheClosestOneAndNameTheWrongWord)
{
    // The cases also cover an option before the command, a single dash on a long name, a missing
    // value, an empty value and a value given to a flag.
    const struct
    {
        std::vector<std::string> arguments;
        std::string firstLine;
    } cases[] = {
        {{"encrpyt", "--text"}, "cindral-cli: unknown command 'encrpyt'; did you mean 'encrypt'?"},
        {{"kyes"}, "cindral-cli: unknown command 'kyes'; did you mean 'keys'?"},
        {{"scramble"}, "cindral-cli: unknown command 'scramble'; the commands are encrypt, decrypt, keys and help"},
        {{"--text", "encrypt"}, "cindral-cli: the command (encrypt, decrypt, keys or help) comes first, before '--text'"},
        {{"encrypt", "--keyfile", "k", "--text"}, "cindral-cli: unknown option '--keyfile'; did you mean '--key-file'?"},
        {{"encrypt", "--nicknmae=x", "--text"}, "cindral-cli: unknown option '--nicknmae'; did you mean '--nickname'?"},
        {{"encrypt", "-key-file", "k", "--text"}, "cindral-cli: unknown option '-key-file'; did you mean '--key-file'?"},
        {{"encrypt", "--frobnicate", "--text"}, "cindral-cli: unknown option '--frobnicate'"},
        {{"encrypt", "-x", "--text"}, "cindral-cli: unknown option '-x'"},
        {{"encrypt", "--s", "x", "--text"}, "cindral-cli: option '--s' is ambiguous; it may be --static, --set or --settings"},
        {{"encrypt", "--text", "--key-file"}, "cindral-cli: --key-file needs a value"},
        {{"encrypt", "--text", "--key-file="}, "cindral-cli: the value of --key-file is empty"},
        {{"encrypt", "--text", "--dynamic=1"}, "cindral-cli: --dynamic takes no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const CliResult result = Cli(c.arguments, "text");
        EXPECT_EQ(result.status, 2);
        // find gives npos when there is no line break, and substr then keeps the whole error text,
        // so only the first line is compared.
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.firstLine);
        EXPECT_EQ(result.out, "");
    }
}
