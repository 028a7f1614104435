// What stops a file run of cindral-cli from outside (a signal, a kill, another
// run on the same file) leaves the files exactly as they were and nothing
// beside them.
#include "CliFixture.h"

#include <algorithm>
#include <sys/file.h>

namespace fs = std::filesystem;

namespace {

// Large enough that a run lasts a good part of a second, so the test can
// stop it in the middle.
constexpr std::size_t kLarge = 32u << 20;

std::string Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const auto& name : names) listing += name + " ";
    return listing;
}

} // namespace

class CliRunStopTest : public CliTest
{
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        large_ = RandomBytes(kLarge, 11);
    }

    // Writes the run's files afresh, starts cindral-cli and pauses it while
    // the results of as many runs are still being written: it then holds that
    // many temporary files that have no name and are not yet whole. A
    // program that ends before the test sees it is tried again; null when
    // none could be caught.
    std::unique_ptr<CliChild> PausedMidRun(const std::vector<std::string>& arguments,
                                           const std::function<void()>& writeFiles, std::size_t runs = 1)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            writeFiles();
            auto child = std::make_unique<CliChild>(arguments, SettingsPath());
            const std::string folder = scratch_.Path().string();
            const auto writing = [&] {
                const auto sizes = child->UnnamedFileSizes(folder);
                return static_cast<std::size_t>(std::count_if(sizes.begin(), sizes.end(), [](std::uintmax_t size) {
                           return size > 0 && size < kLarge;
                       })) >= runs;
            };
            WaitUntil([&] { return writing() || child->Ended(); });
            if (child->Pause() && writing()) return child;
            child->Resume();
            child->Collect();
        }
        return nullptr;
    }

    std::string large_;
};

TEST_F(CliRunStopTest, ASignalStopsTheRunAtTheNextBlockAndLeavesEveryFileAsItWas)
{
    struct Case
    {
        int signal, status;
        const char* level;
        bool inPlace;
    };
    const Case cases[] = {
        {SIGINT, 130, "some", true},
        {SIGTERM, 143, "full", false},
        {SIGHUP, 129, "full", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        const std::string input = Path("large.bin");
        std::vector<std::string> arguments = {"encrypt", "--key-file", keyFile_, "--level", c.level};
        // One file after the other: the batch stops before the next one.
        if (c.inPlace) arguments.insert(arguments.end(), {"--jobs", "1", "--in-place", input, Path("next.bin")});
        else arguments.insert(arguments.end(), {input, "-o", Path("out.bin")});
        const auto writeFiles = [&] {
            WriteFile(input, large_);
            WriteFile(Path("next.bin"), "the next file of the batch");
            WriteFile(Path("out.bin"), "old output");
        };
        const auto child = PausedMidRun(arguments, writeFiles);
        ASSERT_TRUE(child) << "every run ended before the test could stop it";
        const std::string before = Listing(scratch_.Path());
        kill(child->Pid(), c.signal);
        child->Resume();
        const CliResult result = child->Collect();
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err, "cindral-cli: Interrupted; " + input + " was left as it was.\n");
        EXPECT_TRUE(ReadFile(input) == large_);
        EXPECT_EQ(ReadFile(Path("next.bin")), "the next file of the batch") << "the batch stops";
        EXPECT_EQ(ReadFile(Path("out.bin")), "old output");
        EXPECT_EQ(Listing(scratch_.Path()), before);
    }
}

TEST_F(CliRunStopTest, ASignalStopsEveryFileRunningAtOnceAndStartsNoOther)
{
    const std::vector<std::string> files = {Path("first.bin"), Path("second.bin"), Path("third.bin")};
    const auto writeFiles = [&] {
        WriteFile(files[0], large_);
        WriteFile(files[1], large_);
        WriteFile(files[2], "the file after them");
    };
    std::vector<std::string> arguments = {"encrypt", "--key-file", keyFile_, "--jobs", "2", "--in-place"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    const auto child = PausedMidRun(arguments, writeFiles, 2);
    ASSERT_TRUE(child) << "the two runs were never caught writing at once";
    const std::string before = Listing(scratch_.Path());
    kill(child->Pid(), SIGTERM);
    child->Resume();
    const CliResult result = child->Collect();
    EXPECT_EQ(result.status, 143);
    EXPECT_EQ(result.err, "cindral-cli: Interrupted; " + files[0] + " was left as it was.\ncindral-cli: Interrupted; " +
                              files[1] + " was left as it was.\n");
    EXPECT_TRUE(ReadFile(files[0]) == large_);
    EXPECT_TRUE(ReadFile(files[1]) == large_);
    EXPECT_EQ(ReadFile(files[2]), "the file after them") << "not started";
    EXPECT_EQ(Listing(scratch_.Path()), before);
}

TEST_F(CliRunStopTest, AKillInTheMiddleOfARunLeavesNothingBehind)
{
    for (const char* level : {"some", "full"}) {
        SCOPED_TRACE(level);
        const auto writeFiles = [&] {
            WriteFile(Path("large.bin"), large_);
            WriteFile(Path("out.bin"), "old output");
        };
        for (const std::string& output : {Path("large.bin"), Path("out.bin")}) {
            const auto child = PausedMidRun(
                {"decrypt", "--key-file", keyFile_, "--level", level, Path("large.bin"), "-o", output}, writeFiles);
            ASSERT_TRUE(child) << "every run ended before the test could stop it";
            kill(child->Pid(), SIGKILL);
            const CliResult result = child->Collect();
            EXPECT_EQ(result.signal, SIGKILL);
            EXPECT_TRUE(ReadFile(Path("large.bin")) == large_) << "no plain text takes its place";
            EXPECT_EQ(ReadFile(Path("out.bin")), "old output");
            EXPECT_EQ(Listing(scratch_.Path()), "key.txt large.bin out.bin ");
        }
    }
}

TEST_F(CliRunStopTest, OfTwoRunsOnOneFileTheSecondWaitsAMomentAndFails)
{
    const std::string file = Path("large.bin");
    const auto writeFiles = [&] { WriteFile(file, large_); };
    const auto first = PausedMidRun({"encrypt", "--key-file", keyFile_, "--in-place", file}, writeFiles);
    ASSERT_TRUE(first) << "every run ended before the test could stop it";

    const CliResult second = Cli({"decrypt", "--key-file", keyFile_, "--in-place", file});
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err, "cindral-cli: " + file + " is being processed by another Cindral run.\n");

    first->Resume();
    const CliResult firstResult = first->Collect();
    EXPECT_EQ(firstResult.status, 0) << firstResult.err;
    EXPECT_EQ(Cli({"decrypt", "--key-file", keyFile_, "--in-place", file}).status, 0);
    EXPECT_TRUE(ReadFile(file) == large_) << "the first run's work is kept";
}

TEST_F(CliRunStopTest, ARunWaitingForAnotherRunsFileStopsAtASignal)
{
    const std::string file = Path("plain.bin");
    WriteFile(file, "plain text");
    // What another run holds while it works on the file.
    const int other = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    CliChild waiting({"encrypt", "--key-file", keyFile_, "--in-place", file}, SettingsPath());
    const auto hasOpened = [&] {
        const auto files = waiting.OpenFiles();
        return std::find(files.begin(), files.end(), file) != files.end();
    };
    ASSERT_TRUE(WaitUntil(hasOpened));
    kill(waiting.Pid(), SIGINT);
    const CliResult result = waiting.Collect();
    close(other);
    EXPECT_EQ(result.status, 130);
    EXPECT_EQ(result.err, "cindral-cli: Interrupted; " + file + " was left as it was.\n");
    EXPECT_EQ(ReadFile(file), "plain text");
}
