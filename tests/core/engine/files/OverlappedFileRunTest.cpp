// A file run reads ahead and writes behind on threads of its own: every pass
// reads its file once, in its own direction, and ahead of its need; the run
// computes on while a write is under way, and a cancel then still leaves
// nothing behind.
#include "core/engine/FileRunHelpers.h"
#include "core/engine/ReferenceCipher.h"
#include "support/ScratchFolder.h"

#include "charsets/ActiveSetTable.h"
#include "engine/CancelRequest.h"
#include "engine/files/FileBlockStream.h"
#include "engine/Viginere.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace {

constexpr std::int64_t kWindow = static_cast<std::int64_t>(kFileBufferBytes);
constexpr int kBlock = 32768;
// Long enough for a test that waits for the other thread never to be the one
// that fails by waiting too little, even on a busy machine.
constexpr auto kPatience = std::chrono::seconds(10);

// Records each read with the file it was made on, from whichever thread.
class RecordedReads : public FileOperations
{
public:
    struct Read
    {
        std::int64_t offset, length;
    };

    FileTransfer ReadAt(int descriptor, void* buffer, std::size_t length, std::int64_t offset) override
    {
        {
            const std::lock_guard lock(mutex_);
            if (!files_.count(descriptor)) order_.push_back(descriptor);
            files_[descriptor].push_back({offset, static_cast<std::int64_t>(length)});
        }
        return FileOperations::ReadAt(descriptor, buffer, length, offset);
    }

    // The reads of each file, in the order the files were first read.
    std::vector<std::vector<Read>> ByFile() const
    {
        std::vector<std::vector<Read>> reads;
        for (int descriptor : order_) reads.push_back(files_.at(descriptor));
        return reads;
    }

private:
    std::mutex mutex_;
    std::vector<int> order_;
    std::map<int, std::vector<Read>> files_;
};

// Whether reads cover [0, size) once, one after the other from the start
// (forwards) or from the end.
bool ReadOnceInOrder(const std::vector<RecordedReads::Read>& reads, std::int64_t size, bool forwards)
{
    std::int64_t next = forwards ? 0 : size;
    for (const auto& read : reads) {
        if (forwards ? read.offset != next : read.offset + read.length != next) return false;
        next = forwards ? read.offset + read.length : read.offset;
    }
    return next == (forwards ? size : 0);
}

} // namespace

class OverlappedFileRun : public ::testing::Test
{
protected:
    ScratchFolder folder;
    const std::string input = folder / "plain.bin";
    const std::string output = folder / "cipher.bin";
};

TEST_F(OverlappedFileRun, EveryPassReadsEachByteOfItsFileOnceInItsOwnDirection)
{
    // One block; one window; more windows than the run holds, ending off a
    // window's boundary (so that level Full's backward windows do not line up
    // with the blocks); and a whole number of windows.
    for (std::int64_t size : {std::int64_t{1}, std::int64_t{100000}, 7 * kWindow + 100000, 8 * kWindow}) {
        const std::string plain = RandomBytes(static_cast<std::size_t>(size), static_cast<unsigned>(size));
        for (int shift : {0, 2}) {
            SCOPED_TRACE(testing::Message() << size << " bytes, level " << shift);
            WriteFile(input, plain);
            RecordedReads encrypting;
            const CipherParameters p = FileRun(input, output, shift);
            ASSERT_EQ(FailureOf(p, true, &encrypting), "no failure");
            reference::Cipher model(std::string(p.key.View()), GetActiveFlags(sfFile), shift, p.filePercentage, p.fileDynamic);
            EXPECT_TRUE(ReadFile(output) == model.Encrypt(plain));

            RecordedReads decrypting;
            ASSERT_EQ(FailureOf(FileRun(output, output, shift), false, &decrypting), "no failure");
            EXPECT_TRUE(ReadFile(output) == plain);

            // Level Full's second pass reads the first one's result from its end.
            for (RecordedReads* files : {&encrypting, &decrypting}) {
                const auto reads = files->ByFile();
                ASSERT_EQ(reads.size(), shift == 2 ? 2u : 1u);
                EXPECT_TRUE(ReadOnceInOrder(reads[0], size, true));
                if (shift == 2) {
                    EXPECT_TRUE(ReadOnceInOrder(reads[1], size, false));
                }
            }
        }
    }
}

namespace {

// Holds the run's thread at a given block until a given read has begun: a run
// that read only when it needed a window would never begin it there.
class ReadAwaited : public FileOperations
{
public:
    explicit ReadAwaited(std::int64_t offset) : offset_(offset) {}

    FileTransfer ReadAt(int descriptor, void* buffer, std::size_t length, std::int64_t offset) override
    {
        if (offset == offset_) {
            const std::lock_guard lock(mutex_);
            begun_ = true;
            changed_.notify_all();
        }
        return FileOperations::ReadAt(descriptor, buffer, length, offset);
    }

    // False when the read did not begin within the test's patience.
    bool AwaitRead()
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kPatience, [&] { return begun_; });
    }

private:
    std::int64_t offset_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool begun_ = false;
};

} // namespace

TEST_F(OverlappedFileRun, TheNextWindowIsReadWhileTheRunComputesTheCurrentOne)
{
    const std::int64_t size = 8 * kWindow + 100000;
    const int blocks = static_cast<int>(size / kBlock) + 1;
    WriteFile(input, RandomBytes(static_cast<std::size_t>(size), 5));
    struct Case
    {
        int shift;
        int atBlock;           // where the run waits
        std::int64_t awaited;  // the read it waits for: its next window's
    };
    const Case cases[] = {
        {1, 2, kWindow},
        // Level Full's second pass goes backwards: its next window lies before.
        {2, blocks + 2, size - 2 * kWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.shift);
        ReadAwaited files(c.awaited);
        bool begun = false;
        MidRunDisplay display(c.atBlock, [&] { begun = files.AwaitRead(); });
        EXPECT_EQ(FailureOf(FileRun(input, output, c.shift), true, &files, &display), "no failure");
        EXPECT_TRUE(begun) << "the window was not read before the run needed it";
    }
}

namespace {

// A disk whose first write does not end before the run is cancelled.
class StuckFirstWrite : public FileOperations
{
public:
    explicit StuckFirstWrite(const CancelRequest& cancel) : cancel_(cancel) {}

    FileTransfer Write(int descriptor, const void* buffer, std::size_t length) override
    {
        if (++writes_ == 1) {
            const auto deadline = std::chrono::steady_clock::now() + kPatience;
            while (!cancel_.Requested()) {
                if (std::chrono::steady_clock::now() > deadline) {
                    gaveUp = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return FileOperations::Write(descriptor, buffer, length);
    }

    std::atomic<bool> gaveUp{false};   // the run never came to cancel

private:
    const CancelRequest& cancel_;
    std::atomic<int> writes_{0};
};

} // namespace

TEST_F(OverlappedFileRun, TheRunComputesOnWhileAWriteIsUnderWayAndACancelThenLeavesNothing)
{
    const std::string plain = RandomBytes(4 << 20, 6);
    // Far more blocks than one piece holds, fewer than all the pieces.
    constexpr int kCancelAfter = 40;
    for (int shift : {1, 2}) {
        for (const std::string& target : {output, input}) {
            SCOPED_TRACE(testing::Message() << "level " << shift << (target == input ? ", in place" : ""));
            WriteFile(input, plain);
            WriteFile(output, "old output");
            CancelRequest cancel;
            StuckFirstWrite files(cancel);
            MidRunDisplay display(kCancelAfter, [&] { cancel.Request(); });
            CipherParameters p = FileRun(input, target, shift);
            p.display = true;
            Viginere context(p, &display, &files);
            context.SetCancelRequest(&cancel);
            EXPECT_THROW(context.Run(true), Viginere_Cancelled);
            context.Finish();
            EXPECT_EQ(display.eventRounds, kCancelAfter);
            EXPECT_FALSE(files.gaveUp) << "the run waited for the write";
            EXPECT_TRUE(ReadFile(input) == plain);
            EXPECT_EQ(ReadFile(output), "old output");
            EXPECT_EQ(folder.Listing(), "cipher.bin plain.bin ");
        }
    }
}
