// Runs that meet other runs or other programs on their files: the second of
// two runs on one file waits a moment and fails, two runs that make one new
// output leave one of them whole, and a file that another program changes
// during a run makes the run fail and stays as that program left it.
#include "core/engine/FileRunHelpers.h"
#include "support/ScratchFolder.h"

#include "engine/CancelRequest.h"
#include "engine/files/FileBlockStream.h"
#include "engine/Viginere.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::size_t kFourBlocks = 4 * 32768;

// Holds the lock every run takes, as another run would.
class HeldLock
{
public:
    // Opens the file read-only and asks for an exclusive flock without blocking. A lock already
    // taken elsewhere makes Held false at once instead of hanging the test, and a failed open also
    // leaves Held false.
    explicit HeldLock(const std::string& path) : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        held_ = descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldLock() { Release(); }
    bool Held() const { return held_; }
    // Closing the descriptor drops the flock and lets a waiting run go on; setting it to -1 keeps
    // the destructor from closing it again. Held still reports true afterwards.
    void Release()
    {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_;
    bool held_ = false;
};

void AppendTo(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

// Sets a file's modification time far back, so that any later write shows.
void Age(const std::string& path)
{
    const timespec old[2] = {{946684800, 0}, {946684800, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), old, 0);
}

// Two runs that each wait, just before their finished file gets its name,
// until the other one has got there too.
template <typename Files>
class MeetingBeforeNaming : public Files
{
public:
    // Each call counts itself in and waits, up to ten seconds, for a second arrival. arrived_
    // never goes back to zero, so one object serves one pair of runs. The timeout lets a run go on
    // when its partner failed as busy and never reached Sync.
    int Sync(int descriptor) override
    {
        {
            std::unique_lock lock(mutex_);
            ++arrived_;
            met_.notify_all();
            met_.wait_for(lock, std::chrono::seconds(10), [&] { return arrived_ >= 2; });
        }
        // The real Sync runs after the mutex is released, so both runs can flush and name their
        // files at the same moment.
        return Files::Sync(descriptor);
    }

private:
    std::mutex mutex_;
    std::condition_variable met_;
    int arrived_ = 0;
};

} // namespace

class ConcurrentFileRun : public ::testing::Test
{
protected:
    ScratchFolder folder;
    const std::string input = folder / "plain.bin";
    const std::string output = folder / "cipher.bin";
};

TEST_F(ConcurrentFileRun, AFileAnotherRunHoldsIsLeftAloneAfterAMomentsWait)
{
    const std::string plain = RandomBytes(kFourBlocks, 1);
    struct Case
    {
        std::string target, locked;
    };
    // The three cases are an in-place run on a held input, a run from a held input to another
    // output, and a run onto a held output. Each must name the held path and leave both files and
    // the folder listing as they were.
    const Case cases[] = {{input, input}, {output, input}, {output, output}};
    for (const Case& c : cases) {
        WriteFile(input, plain);
        WriteFile(output, "old output");
        HeldLock other(c.locked);
        ASSERT_TRUE(other.Held());
        EXPECT_EQ(FailureOf(FileRun(input, c.target), true), c.locked + " is being processed by another Cindral run.");
        EXPECT_EQ(ReadFile(input), plain);
        EXPECT_EQ(ReadFile(output), "old output");
        EXPECT_EQ(folder.Listing(), "cipher.bin plain.bin ");
    }
}

TEST_F(ConcurrentFileRun, OfTwoRunsOnOneFileTheSecondFailsAndTheFirstIsKept)
{
    const std::string plain = RandomBytes(kFourBlocks, 2);
    for (int shift : {1, 2}) {
        WriteFile(input, plain);
        std::string second;
        // The second run starts while the first one is half-way.
        MidRunDisplay display(2, [&] { second = FailureOf(FileRun(input, input, shift), false); });
        // The second run starts from inside the first, at its second display event, while the
        // first still holds the lock. It must give up as busy after its short wait, and the first
        // must still end without failure.
        EXPECT_EQ(FailureOf(FileRun(input, input, shift), true, nullptr, &display), "no failure");
        EXPECT_EQ(second, input + " is being processed by another Cindral run.");
        // Decrypting in place must give the plain text back, which fails if the second run wrote
        // anything into the file.
        RunCipher(FileRun(input, input, shift), false);
        EXPECT_EQ(ReadFile(input), plain) << "level " << shift;
        EXPECT_EQ(folder.Listing(), "plain.bin ");
    }
}

TEST_F(ConcurrentFileRun, TwoRunsMakingOneNewOutputAtOnceLeaveOneWholeResultAndNoTemporaryName)
{
    const std::string plain = RandomBytes(kFourBlocks, 4);
    WriteFile(input, plain);
    const std::string other = folder / "other.bin";
    WriteFile(other, RandomBytes(kFourBlocks, 5));
    // What each run alone makes of its input.
    RunCipher(FileRun(input, folder / "expected1"), true);
    RunCipher(FileRun(other, folder / "expected2"), true);
    const std::string results[] = {ReadFile(folder / "expected1"), ReadFile(folder / "expected2")};
    std::filesystem::remove(folder / "expected1");
    std::filesystem::remove(folder / "expected2");
    const std::string busy = output + " is being processed by another Cindral run.";
    const std::string appeared = "The output file " + output +
                                 " was created by another program (or another Cindral run) during the run! It was "
                                 "left as it is.";
    for (bool unnamed : {true, false}) {
        for (int round = 0; round < 10; ++round) {
            SCOPED_TRACE(testing::Message() << (unnamed ? "unnamed" : "named") << ", round " << round);
            std::filesystem::remove(output);
            // Fresh objects are made each round, because their arrival count never resets; only
            // the one chosen below is used.
            MeetingBeforeNaming<FileOperations> unnamedFiles;
            MeetingBeforeNaming<WithoutUnnamedFiles> namedFiles;
            FileOperations* files = unnamed ? static_cast<FileOperations*>(&unnamedFiles) : &namedFiles;
            std::string failures[2];
            // Both runs share one files object, so each waits in Sync for the other. Either may
            // then find the other's lock or the other's new output.
            std::thread second([&] { failures[1] = FailureOf(FileRun(other, output), true, files); });
            failures[0] = FailureOf(FileRun(input, output), true, files);
            second.join();
            // At least one run must succeed, and the output must be one run's full result, never a
            // mixture of both.
            EXPECT_TRUE(failures[0] == "no failure" || failures[1] == "no failure");
            for (const std::string& failure : failures)
                EXPECT_THAT(failure, testing::AnyOf("no failure", busy, appeared));
            const std::string result = ReadFile(output);
            EXPECT_TRUE(result == results[0] || result == results[1]) << "the output is not one run's whole result";
            EXPECT_EQ(folder.Listing(), "cipher.bin other.bin plain.bin ");
        }
    }
}

TEST_F(ConcurrentFileRun, ARunThatWaitedWorksOnTheFileTheOtherRunLeft)
{
    WriteFile(input, "the first contents");
    HeldLock other(input);
    ASSERT_TRUE(other.Held());
    // The other run puts its result in place while this one waits, then lets go.
    std::thread finishing([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // After 300 ms the helper thread swaps in a new input by rename and only then lets the
        // lock go, as a finishing run would.
        WriteFile(folder / "result", "what the other run left");
        std::filesystem::rename(folder / "result", input);
        other.Release();
    });
    const std::string failure = FailureOf(FileRun(input, input), true);
    finishing.join();
    EXPECT_EQ(failure, "no failure");
    // Decrypting must give the helper's contents, which shows that the waiting run worked on the
    // file found after the rename, not on the first contents.
    RunCipher(FileRun(input, input), false);
    EXPECT_EQ(ReadFile(input), "what the other run left");
}

TEST_F(ConcurrentFileRun, AWaitingRunStopsWhenItIsCancelled)
{
    WriteFile(input, "plain text");
    HeldLock other(input);
    ASSERT_TRUE(other.Held());
    CancelRequest cancel;
    // Cancellation is asked for before the run starts, so the run, waiting on the held lock, must
    // throw Viginere_Cancelled. Finish is still called afterwards, and the input stays untouched.
    cancel.Request();
    Viginere context(FileRun(input, input), nullptr);
    context.SetCancelRequest(&cancel);
    EXPECT_THROW(context.Run(true), Viginere_Cancelled);
    context.Finish();
    EXPECT_EQ(ReadFile(input), "plain text");
}

TEST_F(ConcurrentFileRun, AFileAnotherProgramChangesDuringTheRunFailsItAndStaysAsThatProgramLeftIt)
{
    // Longer than the read window, so that a shortened input is read short.
    const std::size_t size = 2 * kFileBufferBytes + 3 * 32768;
    const int blocks = static_cast<int>(size / 32768);
    const std::string plain = RandomBytes(size, 3);
    struct Case
    {
        std::string target, changed;
        std::function<void(const std::string&)> change;
        bool inSecondPass;   // at level Full; at Some the change comes after the first block
        std::string changedContents, message;
    };
    const auto append = [](const std::string& path) { AppendTo(path, "appended"); };
    // Same size, another byte: only the modification time tells.
    const auto rewrite = [](const std::string& path) {
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(0);
        file.put('#');
    };
    // Cuts the file to 1000 bytes. The run, already past that point, then reads 0 bytes of its
    // next block, as the expected message says.
    const auto shorten = [](const std::string& path) { ::truncate(path.c_str(), 1000); };
    std::string rewritten = plain;
    rewritten[0] = '#';
    const std::string inputChanged =
        "The input file " + input +
        " was changed by another program during the run! Nothing was written; the file was left as that program "
        "left it.";
    const Case cases[] = {
        {input, input, append, true, plain + "appended", inputChanged},
        {output, input, rewrite, true, rewritten, inputChanged},
        {output, output, append, true, "old outputappended",
         "The output file " + output +
             " was changed by another program during the run! It was left as that program left it."},
        {input, input, shorten, false, plain.substr(0, 1000),
         "Could only read 0 out of 32768 bytes! Reading " + input +
             " failed: the file ended early (another program may have shortened it)."},
    };
    for (const Case& c : cases) {
        for (int shift : {1, 2}) {
            WriteFile(input, plain);
            WriteFile(output, "old output");
            // Both files are aged so that a change keeping the size is still seen through the
            // modification time.
            Age(input);
            Age(output);
            // A second-pass case at level 2 acts at event blocks + 2, after the first pass over
            // every block; every other run acts at the first event.
            MidRunDisplay display(c.inSecondPass && shift == 2 ? blocks + 2 : 1, [&] { c.change(c.changed); });
            EXPECT_EQ(FailureOf(FileRun(input, c.target, shift), true, nullptr, &display), c.message)
                << "level " << shift;
            // The changed file keeps exactly what the other program left, and the file it did not
            // touch keeps its old contents.
            EXPECT_EQ(ReadFile(c.changed), c.changedContents);
            if (c.changed != input) {
                EXPECT_EQ(ReadFile(input), plain);
            }
            if (c.changed != output) {
                EXPECT_EQ(ReadFile(output), "old output");
            }
            EXPECT_EQ(folder.Listing(), "cipher.bin plain.bin ");
        }
    }
}
