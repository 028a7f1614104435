// What cindral-cli refuses before it reads a key or touches a file, because
// it would harm the user's files without a word.
#include "CliFixture.h"

namespace fs = std::filesystem;

TEST_F(CliTest, AFileNamedTwiceUnderAnyNameIsRefusedAndLeftAsItWas)
{
    const std::string file = Path("d.bin");
    const std::string contents = RandomBytes(3000, 1);
    WriteFile(file, contents);
    fs::create_symlink(file, Path("link.bin"));
    fs::create_hard_link(file, Path("other name.bin"));
    const struct
    {
        const char* command;
        std::string second;
        std::string message;
    } cases[] = {
        {"encrypt", file, file + " is named twice, which would be encrypted twice"},
        {"encrypt", scratch_.Path().string() + "/./d.bin", file + " and " + scratch_.Path().string() +
                                                                "/./d.bin are the same file, which would be encrypted twice"},
        {"decrypt", Path("link.bin"), file + " and " + Path("link.bin") + " are the same file, which would be decrypted twice"},
        {"encrypt", Path("other name.bin"),
         file + " and " + Path("other name.bin") + " are the same file, which would be encrypted twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        const CliResult result = Cli({c.command, "--key-file", keyFile_, "--in-place", file, Path("x.bin"), c.second});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "cindral-cli: " + c.message + "; name each file once. Nothing was done.\n");
        EXPECT_TRUE(ReadFile(file) == contents);
    }
}

TEST_F(CliTest, AnOutputThatTheRunReadsIsRefusedAndLeftAsItWas)
{
    WriteFile(Path("in.bin"), "plain bytes");
    WriteFile(Path("password.txt"), "pw\n");
    WriteFile(Path("set.txt"), std::string(256, '1'));
    fs::create_symlink(keyFile_, Path("key link"));
    const std::string key = ReadFile(keyFile_);
    const struct
    {
        std::vector<std::string> arguments;
        std::string output, what;
    } cases[] = {
        {{"-o", keyFile_, Path("in.bin")}, keyFile_, "the key file"},
        {{"-o", Path("key link"), Path("in.bin")}, Path("key link"), "the key file"},
        {{"--in-place", Path("in.bin"), keyFile_}, keyFile_, "the key file"},
        {{"--password-file", Path("password.txt"), Path("in.bin"), "-o", Path("password.txt")}, Path("password.txt"),
         "the password file"},
        {{"--set", Path("set.txt"), "--in-place", Path("set.txt")}, Path("set.txt"), "the set file"},
        {{"--in-place", SettingsPath()}, SettingsPath(), "the settings file"},
        {{"--settings", SettingsPath(), Path("in.bin"), "-o", SettingsPath()}, SettingsPath(), "the settings file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const std::string before = ReadFile(c.output);
        std::vector<std::string> arguments = {"encrypt", "--key-file", keyFile_};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliResult result = Cli(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "cindral-cli: the output " + c.output + " is " + c.what +
                                  ", which the result would write over. Nothing was done.\n");
        EXPECT_EQ(ReadFile(c.output), before);
    }
    EXPECT_EQ(ReadFile(keyFile_), key);
    EXPECT_EQ(ReadFile(Path("in.bin")), "plain bytes");
}

TEST_F(CliTest, StandardInputFeedsOneReaderOnly)
{
    WriteFile(Path("in.bin"), "plain bytes");
    const std::string twice = "cindral-cli: standard input can give only one of a text (--text), a FILE, the key file "
                              "and the password file\n";
    // A key file on /dev/stdin would take the text that --text reads.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"encrypt", "--text", "--key-file", "/dev/stdin"},
          std::vector<std::string>{"encrypt", "--key-file", "/dev/stdin", "/dev/fd/0", "-o", Path("out.bin")}}) {
        const CliResult result = Cli(arguments, "the text\n");
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, twice);
        EXPECT_EQ(result.out, "");
    }
    EXPECT_FALSE(fs::exists(Path("out.bin")));
    // On its own, it is what it names.
    const CliResult keyOnly = Cli({"encrypt", "--key-file", "/dev/stdin", Path("in.bin"), "-o", Path("out.bin")},
                                  std::string(kKey) + "\n");
    EXPECT_EQ(keyOnly.status, 0) << keyOnly.err;
    EXPECT_EQ(Cli({"decrypt", "--key-file", keyFile_, Path("out.bin"), "-o", "-"}).out, "plain bytes");
}
