// Standard input, standard output and pipes as the FILE and OUT of a file run,
// and the standard streams closed or full.
#include "CliFixture.h"
#include "CliRedirectedRun.h"

#include "keys/KeyStore.h"
#include "settings/TSettingsStore.h"

#include <algorithm>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// TMPDIR for the programs a test starts, put back when the test ends.
class TemporaryFolderSetting
{
public:
    // Keeps the current TMPDIR, if there is one, before setting the given folder.
    explicit TemporaryFolderSetting(const std::string& folder)
    {
        if (const char* previous = std::getenv("TMPDIR")) previous_ = previous;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    // Restores the kept value, or removes TMPDIR when none was set before.
    ~TemporaryFolderSetting()
    {
        if (previous_) setenv("TMPDIR", previous_->c_str(), 1);
        else unsetenv("TMPDIR");
    }
    // Copying is deleted, so the restore in the destructor runs only once.
    TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
    TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;

private:
    // Empty when TMPDIR was not set before the constructor ran.
    std::optional<std::string> previous_;
};

} // namespace

class CliStreamTest : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        // Each test gets an empty tmp folder, which lets the tests check at their end that no run
        // left a file in it.
        fs::create_directory(TemporaryFiles());
    }

    // The temporary folder of the runs: what they keep of a stream never has
    // a name there.
    std::string TemporaryFiles() const { return Path("tmp"); }

    // The environment of a redirected run: the test's settings file, with TMPDIR pointed at the
    // tmp folder. The caller fills in the streams.
    Redirection Streams() const
    {
        Redirection redirection;
        redirection.set = {{"CINDRAL_SETTINGS", SettingsPath()}, {"TMPDIR", TemporaryFiles()}};
        return redirection;
    }
};

TEST_F(CliStreamTest, StandardInputAndOutputGiveTheBytesOfANamedFileRun)
{
    // Sets TMPDIR in this process for the runs started through Cli, which are not given Streams().
    const TemporaryFolderSetting temporary(TemporaryFiles());
    // Sizes: empty, one byte, exactly 32768, and 70000, which is not a multiple of 32768. Each
    // size seeds its own random bytes.
    for (const std::size_t size : {0u, 1u, 32768u, 70000u}) {
        const std::string plain = RandomBytes(size, static_cast<unsigned>(size));
        WriteFile(Path("in.bin"), plain);
        for (const char* level : {"none", "some", "full"}) {
            SCOPED_TRACE(std::to_string(size) + " bytes, level " + level);
            const CliResult named = Cli({"encrypt", "--key-file", keyFile_, "--level", level, Path("in.bin"), "-o",
                                         Path("named.bin")});
            ASSERT_EQ(named.status, 0) << named.err;
            // The named-file run is the reference that every stream form below must match byte for
            // byte.
            const std::string reference = ReadFile(Path("named.bin"));

            // cindral-cli encrypt --key-file k - -o - < in > out
            Redirection files = Streams();
            files.inputFile = Path("in.bin");
            files.outputFile = Path("streamed.bin");
            const CliResult streamed =
                RunCliRedirected({"encrypt", "--key-file", keyFile_, "--level", level, "-", "-o", "-"}, files);
            EXPECT_EQ(streamed.status, 0) << streamed.err;
            EXPECT_EQ(streamed.err, "");
            // The comparison uses == inside EXPECT_TRUE, so a failure does not print up to 70000
            // binary bytes.
            EXPECT_TRUE(ReadFile(Path("streamed.bin")) == reference);

            // Through pipes, both ways.
            const CliResult piped = Cli({"encrypt", "--key-file", keyFile_, "--level", level, "-", "-o", "-"}, plain);
            EXPECT_EQ(piped.status, 0) << piped.err;
            EXPECT_TRUE(piped.out == reference);
            const CliResult back = Cli({"decrypt", "--key-file", keyFile_, "--level", level, "-", "-o", "-"}, reference);
            EXPECT_EQ(back.status, 0) << back.err;
            EXPECT_TRUE(back.out == plain);
            // Runs may keep a stream in the tmp folder, but only without a name, so the folder
            // must be empty after each level.
            EXPECT_TRUE(fs::is_empty(TemporaryFiles())) << "nothing named is left";
        }
    }
}

TEST_F(CliStreamTest, PipesAndDevicesByNameWorkLikeStandardInputAndOutput)
{
    const TemporaryFolderSetting temporary(TemporaryFiles());
    const std::string plain = RandomBytes(50000, 4);
    WriteFile(Path("in.bin"), plain);
    ASSERT_EQ(Cli({"encrypt", "--key-file", keyFile_, Path("in.bin"), "-o", Path("named.bin")}).status, 0);
    const std::string reference = ReadFile(Path("named.bin"));

    // /dev/stdin and /dev/stdout named as files are pipes here, and must work like "-".
    const CliResult devices = Cli({"encrypt", "--key-file", keyFile_, "/dev/stdin", "-o", "/dev/stdout"}, plain);
    EXPECT_EQ(devices.status, 0) << devices.err;
    EXPECT_TRUE(devices.out == reference);
    // Standard input into a named file, a named file to standard output.
    EXPECT_EQ(Cli({"encrypt", "--key-file", keyFile_, "-", "-o", Path("from pipe.bin")}, plain).status, 0);
    EXPECT_TRUE(ReadFile(Path("from pipe.bin")) == reference);
    EXPECT_TRUE(Cli({"encrypt", "--key-file", keyFile_, Path("in.bin"), "-o", "-"}).out == reference);
    // A key from standard input.
    const CliResult keyPiped = Cli({"encrypt", "--key-file", "-", Path("in.bin"), "-o", "-"}, std::string(kKey) + "\n");
    EXPECT_EQ(keyPiped.status, 0) << keyPiped.err;
    EXPECT_TRUE(keyPiped.out == reference);

    // A named pipe, written to while the run reads it.
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    std::thread writer([&] { WriteFile(Path("fifo"), plain); });
    const CliResult fromFifo = Cli({"encrypt", "--key-file", keyFile_, Path("fifo"), "-o", "-"});
    // A writer still waiting for a reader (after a failed run) is let go.
    const int reader = open(Path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    close(reader);
    EXPECT_EQ(fromFifo.status, 0) << fromFifo.err;
    EXPECT_TRUE(fromFifo.out == reference);
    EXPECT_TRUE(fs::is_empty(TemporaryFiles()));
}

TEST_F(CliStreamTest, AFailedRunWritesNothingToStandardOutput)
{
    WriteFile(Path("in.bin"), RandomBytes(40000, 5));
    fs::create_directory(Path("folder"));
    struct Case
    {
        std::vector<std::string> arguments;
        std::string temporaryFolder;
        std::string message;
    };
    // A TMPDIR that does not exist makes every attempt to create a temporary file fail.
    const std::string missingFolder = Path("no such folder");
    // From the messages, standard input is kept in a temporary file, and a result for standard
    // output is first written to one. When either cannot be made, the run fails before writing any
    // output.
    const Case cases[] = {
        {{"--key-file", Path("no key"), "-", "-o", "-"}, TemporaryFiles(),
         "cindral-cli: Couldn't read the key file " + Path("no key") + "! No such file or directory.\n"},
        {{"--key-file", keyFile_, Path("folder"), "-o", "-"}, TemporaryFiles(),
         "cindral-cli: The input file " + Path("folder") + " is a folder, not a file!\n"},
        {{"--key-file", keyFile_, "-", "-o", "-"}, missingFolder,
         "cindral-cli: Couldn't keep standard input in a temporary file in " + missingFolder +
             "! No such file or directory.\n"},
        {{"--key-file", keyFile_, Path("in.bin"), "-o", "-"}, missingFolder,
         "cindral-cli: Couldn't make a temporary file in " + missingFolder +
             " for the result to standard output! No such file or directory.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const TemporaryFolderSetting temporary(c.temporaryFolder);
        std::vector<std::string> arguments = {"encrypt"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // Every run is given 1000 bytes on standard input, even a run that reads a named file.
        const CliResult result = Cli(arguments, RandomBytes(1000, 6));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message);
    }
    // The cases that used the tmp folder left nothing in it.
    EXPECT_TRUE(fs::is_empty(TemporaryFiles()));
}

TEST_F(CliStreamTest, AnInterruptedRunWritesNothingToStandardOutput)
{
    const TemporaryFolderSetting temporary(TemporaryFiles());
    // 32 MiB, so the run is still writing when the test stops it.
    constexpr std::size_t kLarge = 32u << 20;
    WriteFile(Path("large.bin"), RandomBytes(kLarge, 8));
    // An attempt is retried when the run ends first, or when pausing lands before anything is
    // written. Three failed attempts fail the test.
    for (int attempt = 0; attempt < 3; ++attempt) {
        CliChild child({"encrypt", "--key-file", keyFile_, "--level", "full", Path("large.bin"), "-o", "-"},
                       SettingsPath());
        // True once any size returned by UnnamedFileSizes for the tmp folder is above zero.
        const auto writing = [&] {
            const auto sizes = child.UnnamedFileSizes(TemporaryFiles());
            return std::any_of(sizes.begin(), sizes.end(), [](std::uintmax_t size) { return size > 0; });
        };
        WaitUntil([&] { return writing() || child.Ended(); });
        // If pausing failed or nothing is being written any more, the child is resumed and
        // collected, and the next attempt starts.
        if (!child.Pause() || !writing()) {
            child.Resume();
            child.Collect();
            continue;
        }
        // SIGTERM is sent while the child is paused, and the child is then resumed so that it
        // handles the signal.
        kill(child.Pid(), SIGTERM);
        child.Resume();
        const CliResult result = child.Collect();
        // 143 is 128 plus 15, the number of SIGTERM. The run reports the interruption and leaves
        // the input file untouched.
        EXPECT_EQ(result.status, 143);
        EXPECT_EQ(result.out, "") << "not a byte of a result that was not finished";
        EXPECT_EQ(result.err, "cindral-cli: Interrupted; " + Path("large.bin") + " was left as it was.\n");
        EXPECT_TRUE(fs::is_empty(TemporaryFiles()));
        return;
    }
    FAIL() << "every run ended before the test could stop it";
}

TEST_F(CliStreamTest, AClosedOrFullStandardStreamIsAFailure)
{
    {
        // The braces end the store's lifetime before any run opens the settings file. The stored
        // pair gives "keys" something to write.
        KeyStore keys{TSettingsStore(SettingsPath())};
        keys.AddPair("alpha", "a stored key");
    }
    WriteFile(Path("in.bin"), "some plain bytes");
    WriteFile(Path("text.txt"), "a text\n");
    // /dev/full fails every write with "No space left on device"; a closed descriptor gives "Bad
    // file descriptor" instead.
    const std::string full = "cindral-cli: Couldn't write the standard output! No space left on device.\n";
    const std::string closedOutput = "cindral-cli: Couldn't write the standard output! Bad file descriptor.\n";
    const std::string closedInput = "cindral-cli: Couldn't read the standard input! Bad file descriptor.\n";
    struct Case
    {
        std::vector<std::string> arguments;
        bool closeInput, closeOutput;
        std::string message;
    };
    // Help, version and the key listing must also report a failed write, not only the cipher runs.
    const Case cases[] = {
        {{"--help"}, false, false, full},
        {{"--version"}, false, false, full},
        {{"keys"}, false, false, full},
        {{"encrypt", "--text", "--key-file", keyFile_}, false, false, full},
        {{"encrypt", "--key-file", keyFile_, Path("in.bin"), "-o", "-"}, false, false, full},
        {{"encrypt", "--text", "--key-file", keyFile_}, false, true, closedOutput},
        {{"encrypt", "--key-file", keyFile_, Path("in.bin"), "-o", "-"}, false, true, closedOutput},
        {{"encrypt", "--text", "--key-file", keyFile_}, true, false, closedInput},
        {{"encrypt", "--key-file", keyFile_, "-", "-o", Path("out.bin")}, true, false, closedInput},
        {{"encrypt", "--key-file", "-", Path("in.bin"), "-o", Path("out.bin")}, true, false, closedInput},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0] + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
        Redirection redirection = Streams();
        redirection.inputFile = Path("text.txt");
        redirection.closeInput = c.closeInput;
        // Output that is not closed goes to /dev/full. Input comes from text.txt unless the case
        // closes it.
        if (!c.closeOutput) redirection.outputFile = "/dev/full";
        redirection.closeOutput = c.closeOutput;
        const CliResult result = RunCliRedirected(c.arguments, redirection);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.message);
    }
    // The runs that name out.bin all have standard input closed and must fail before creating it.
    EXPECT_FALSE(fs::exists(Path("out.bin")));
}
