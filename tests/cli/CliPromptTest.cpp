// The key prompt on a terminal: no echo, asked twice when encrypting.
#include "CliFixture.h"

#include "charsets/Windows1252.h"

#include <pty.h>

namespace {

struct TerminalRun
{
    int status = -1;
    std::string terminal;   // everything the program showed on its terminal
    std::string out;
};

// Reads from fd until text has appeared in seen, or a few seconds have passed.
bool WaitFor(int fd, const std::string& text, std::string& seen)
{
    for (int waited = 0; seen.find(text) == std::string::npos; ++waited) {
        pollfd p{fd, POLLIN, 0};
        if (waited > 50 || poll(&p, 1, 100) < 0) return false;
        if (p.revents == 0) continue;
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// Runs cindral-cli with a terminal of its own for the prompts; standard input
// and output are pipes, as in `cindral-cli encrypt --text < in > out`. Each
// answer is typed once its prompt has appeared.
TerminalRun RunWithTerminal(const std::vector<std::string>& arguments, const std::string& input,
                            const std::vector<std::pair<std::string, std::string>>& promptsAndAnswers,
                            const std::string& settingsPath)
{
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return {};
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        close(in[1]);
        close(out[0]);
        setenv("CINDRAL_SETTINGS", settingsPath.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(CINDRAL_CLI_PATH)};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(CINDRAL_CLI_PATH, argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    if (write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) return {};
    close(in[1]);

    TerminalRun run;
    for (const auto& [prompt, answer] : promptsAndAnswers) {
        if (!WaitFor(terminal, prompt, run.terminal)) break;
        const std::string typed = answer + "\n";
        if (write(terminal, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) break;
    }
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    WaitFor(terminal, "\n\n\n", run.terminal);   // collects the rest until the terminal closes
    close(terminal);
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

TEST_F(CliTest, PromptedKeyIsNotEchoedAndIsAskedTwiceWhenEncrypting)
{
    const std::string plain = "Sample text\n";
    const std::string typedKey = "caf\u00e9 key typed";
    WriteFile(keyFile_, *Windows1252FromUtf8(typedKey));
    const std::string expected = Cli({"encrypt", "--text", "--key-file", keyFile_}, plain).out;

    const TerminalRun encrypted = RunWithTerminal({"encrypt", "--text"}, plain,
                                                  {{"Key: ", typedKey}, {"Repeat the key: ", typedKey}}, SettingsPath());
    EXPECT_EQ(encrypted.status, 0) << encrypted.terminal;
    EXPECT_EQ(encrypted.out, expected) << "a typed key is taken as Windows-1252 bytes";
    EXPECT_EQ(encrypted.terminal.find("typed"), std::string::npos) << encrypted.terminal;

    const TerminalRun decrypted = RunWithTerminal({"decrypt", "--text"}, expected, {{"Key: ", typedKey}}, SettingsPath());
    EXPECT_EQ(decrypted.status, 0) << decrypted.terminal;
    EXPECT_EQ(decrypted.out, plain);
    EXPECT_EQ(decrypted.terminal.find("Repeat"), std::string::npos);

    const TerminalRun mistyped = RunWithTerminal({"encrypt", "--text"}, plain,
                                                 {{"Key: ", typedKey}, {"Repeat the key: ", "something else"}},
                                                 SettingsPath());
    EXPECT_EQ(mistyped.status, 1);
    EXPECT_EQ(mistyped.out, "");
    EXPECT_NE(mistyped.terminal.find("The two keys differ; nothing was done."), std::string::npos);
}

TEST_F(CliTest, ATypedKeyCharacterWithoutAByteIsNamedByItsPlaceOnly)
{
    const std::string typedKey = "key \u4e2d\u6587";
    const TerminalRun refused = RunWithTerminal({"encrypt", "--text"}, "Sample text\n", {{"Key: ", typedKey}},
                                                SettingsPath());
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.terminal.find("cindral-cli: Character 5 of the key has no byte in the Windows-1252 code page; "
                                    "nothing was done."),
              std::string::npos)
        << refused.terminal;
    // Nothing of the key: neither the character nor its code point.
    EXPECT_EQ(refused.terminal.find("\u4e2d"), std::string::npos);
    EXPECT_EQ(refused.terminal.find("4E2D"), std::string::npos);
}
