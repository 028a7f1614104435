// A cindral-cli started with a stopping signal ignored (nohup, a shell's
// background job) keeps it ignored: the batch goes on to its end.
#include "CliFixture.h"

namespace {

constexpr std::size_t kLarge = 8u << 20;

// Runs cindral-cli with signal ignored, as nohup or a shell starts it, and
// sends it that signal again and again until it ends. Returns its exit
// status (-1 when a signal ended it) and how many signals it was sent.
std::pair<int, int> RunIgnoring(int signalNumber, const std::vector<std::string>& arguments,
                                const std::string& settingsPath)
{
    // Ignored across the fork, so that the program never has it otherwise.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(signalNumber, &ignore, &previous);
    const pid_t child = fork();
    if (child != 0) sigaction(signalNumber, &previous, nullptr);
    if (child == 0) {
        setsid();
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, 0);
        dup2(nothing, 1);
        dup2(nothing, 2);
        setenv("CINDRAL_SETTINGS", settingsPath.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(CINDRAL_CLI_PATH)};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(CINDRAL_CLI_PATH, argv.data());
        _exit(127);
    }
    int sent = 0;
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child || ended < 0) break;
        if (kill(child, signalNumber) == 0) ++sent;
        usleep(2000);
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, sent};
}

} // namespace

TEST_F(CliTest, ASignalIgnoredAtTheStartStaysIgnoredAndTheBatchRunsToItsEnd)
{
    const std::vector<std::string> files = {Path("one.bin"), Path("two.bin")};
    const std::string plain = RandomBytes(kLarge, 21);
    for (int signalNumber : {SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signalNumber));
        for (const auto& file : files) WriteFile(file, plain);
        std::vector<std::string> arguments = {"encrypt", "--key-file", keyFile_, "--in-place"};
        arguments.insert(arguments.end(), files.begin(), files.end());
        const auto [status, sent] = RunIgnoring(signalNumber, arguments, SettingsPath());
        EXPECT_EQ(status, 0);
        EXPECT_GT(sent, 5) << "the run ended before it could be sent the signal";
        for (const auto& file : files) {
            EXPECT_TRUE(ReadFile(file) != plain) << file << " was not encrypted";
        }
        arguments[0] = "decrypt";
        ASSERT_EQ(Cli(arguments).status, 0);
        for (const auto& file : files) {
            EXPECT_TRUE(ReadFile(file) == plain) << file;
        }
    }
}
