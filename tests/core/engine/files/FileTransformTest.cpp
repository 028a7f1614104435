// File runs: checks and messages, temporary files beside the output, and
// that nothing is lost or left behind when a run fails.
#include "core/engine/FileRunHelpers.h"
#include "core/engine/ReferenceCipher.h"
#include "support/EnglishMessages.h"
#include "support/ScratchFolder.h"

#include "charsets/ActiveSetTable.h"

#include "engine/CancelRequest.h"
#include "engine/files/FileBlockStream.h"
#include "engine/files/FileOperations.h"
#include "engine/Viginere.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records the reads and renames of a run and fails the chosen call: a read
// with an I/O error half-way, a write on a full disk, a flush.
template <typename Files = FileOperations>
class ScriptedFilesOf : public Files
{
public:
    // Records the offset and length before delegating, so a read that later fails is still
    // recorded. The read count is checked after the push, so failingRead counts from 1, and 0
    // never matches. The failing read keeps half of what the real read got and reports EIO. For
    // example, a real read of 98304 bytes comes back as 49152 bytes.
    FileTransfer ReadAt(int descriptor, void* buffer, std::size_t length, std::int64_t offset) override
    {
        reads.push_back({offset, static_cast<std::int64_t>(length)});
        FileTransfer read = Files::ReadAt(descriptor, buffer, length, offset);
        if (static_cast<int>(reads.size()) == failingRead) read = {read.bytes / 2, EIO};
        return read;
    }
    FileTransfer Write(int descriptor, const void* buffer, std::size_t length) override
    {
        ++writes;
        // The write counter starts at 1 for the first call, so failingWrite = 2 fails the second
        // write. The failing write really writes only writtenByFailingWrite bytes, then reports
        // that real count together with ENOSPC, so the engine sees a short write on a full disk.
        if (writes == failingWrite) return {Files::Write(descriptor, buffer, writtenByFailingWrite).bytes, ENOSPC};
        return Files::Write(descriptor, buffer, length);
    }
    // Returns an errno-style code: EIO when failSync is set, otherwise whatever the real sync
    // returns.
    int Sync(int descriptor) override { return failSync ? EIO : Files::Sync(descriptor); }
    // Keeps only the source name of the latest rename, so after a run renamedFrom holds the name
    // the finished file was moved from.
    int Rename(int folder, const std::string& from, const std::string& to, bool replace) override
    {
        renamedFrom = from;
        return Files::Rename(folder, from, to, replace);
    }

    // Every read's (offset, length) pair, in call order, from every file the run reads, since the
    // descriptor is not kept.
    std::vector<std::pair<std::int64_t, std::int64_t>> reads;
    int writes = 0;
    // Index of the read or write to fail, counted from 1; 0 fails none.
    int failingRead = 0;
    int failingWrite = 0;
    // Bytes the failing write really puts on disk before it reports ENOSPC.
    std::size_t writtenByFailingWrite = 100;
    bool failSync = false;
    std::string renamedFrom;
};
using ScriptedFiles = ScriptedFilesOf<>;

} // namespace

// Gives every test a scratch folder, with input and output paths inside it.
class FileTransform : public ::testing::Test
{
protected:
    ScratchFolder folder;
    const std::string input = folder / "plain.bin";
    const std::string output = folder / "cipher.bin";
};

TEST_F(FileTransform, ChecksNameTheFileAndTouchNothing)
{
    WriteFile(input, "some bytes");
    // This output is made read-only below, for the permission case; the last check shows that no
    // failed run touched it.
    WriteFile(output, "old output");
    ::chmod(output.c_str(), 0444);
    ::mkfifo((folder / "pipe").c_str(), 0600);
    // The folder and the special entries below are the bad inputs: "loop" points at itself, so
    // opening it gives ELOOP, and "dangling" points at nothing.
    std::filesystem::create_directory(folder / "dir");
    ::symlink("loop", (folder / "loop").c_str());
    ::symlink("nothing", (folder / "dangling").c_str());
    // Never created, so a path inside it fails with ENOENT.
    const std::string missingFolder = folder / "missing";

    struct Case
    {
        std::string in, out, message;
    };
    // Folders are refused before the run, and every message names the file
    // the user gave, never a temporary one.
    const Case cases[] = {
        {folder / "nothing", folder / "x", "The input file " + folder / "nothing" + " doesn't exist!"},
        {folder / "dir", folder / "x", "The input file " + folder / "dir" + " is a folder, not a file!"},
        {input, folder / "dir", "The output file " + folder / "dir" + " is a folder, not a file!"},
        {input, folder / "pipe",
         "The output file " + folder / "pipe" + " is not a regular file (a device or a pipe, perhaps)!"},
        {input, output, "You have not permission to write over the output file " + output + "!"},
        {folder / "pipe", folder / "x",
         "Couldn't read the input file " + folder / "pipe" + "! It is not a regular file."},
        {input, missingFolder + "/x",
         "You have not permission to write to the file " + missingFolder + "/x! No such file or directory."},
        // A path that cannot be looked at for another reason than that it
        // does not exist is not taken for a missing one.
        {folder / "loop", folder / "x",
         "Couldn't read the input file " + folder / "loop" + "! Too many levels of symbolic links."},
        {input, folder / "loop",
         "The output file " + folder / "loop" + " could not be opened! Too many levels of symbolic links."},
        {input, input + "/x", "The output file " + input + "/x could not be opened! Not a directory."},
        {input, folder / "dangling",
         "The output file " + folder / "dangling" + " is a symbolic link to a file that does not exist!"},
    };
    // The cases are copied into a vector so that a case that depends on the user can be added.
    std::vector<Case> checks(std::begin(cases), std::end(cases));
    if (::geteuid() != 0) {   // the superuser reads every file
        // With mode 0 the file is unreadable to anyone but the superuser.
        WriteFile(folder / "secret", "x");
        ::chmod((folder / "secret").c_str(), 0);
        checks.push_back({folder / "secret", folder / "x",
                          "You have not permission to read the input file " + folder / "secret" + "!"});
    }
    // A snapshot of the folder's names before any run. Comparing against it after each refused run
    // shows that no temporary file was left and no output such as x was created.
    const std::string before = folder.Listing();
    for (const Case& c : checks) {
        // Level 0 makes one pass and level 2 makes two, so each check is tried in both shapes of
        // run.
        for (int shift : {0, 2}) {
            EXPECT_EQ(FailureOf(FileRun(c.in, c.out, shift), true), c.message);
            EXPECT_EQ(folder.Listing(), before);
        }
    }
    EXPECT_EQ(ReadFile(output), "old output");
}

// Encrypts a file over itself and then decrypts it, for each size and level. The file must
// round-trip byte for byte, keep its mode and leave only itself in the folder.
TEST_F(FileTransform, InPlaceRunsAtEveryLevelGiveTheBytesBackAndLeaveNoTemporaryFile)
{
    // Sizes are empty, one byte, a few bytes, one 32768-byte block, and 100000 bytes, which is not
    // a whole number of blocks.
    for (std::size_t size : {0, 1, 5, 32768, 100000}) {
        for (int shift : {0, 1, 2}) {
            // The seed depends on size and level, so every combination gets different bytes.
            const std::string plain = RandomBytes(size, static_cast<unsigned>(size + shift));
            WriteFile(input, plain);
            ::chmod(input.c_str(), 0640);
            CipherParameters p = FileRun(input, input, shift);
            // Dynamic mode is switched on only at level 1, and the same parameters are used for
            // both directions.
            p.fileDynamic = shift == 1;
            RunCipher(p, true);
            const std::string encrypted = ReadFile(input);
            ASSERT_EQ(encrypted.size(), size);
            // The ciphertext must differ from the plain text only when the file is longer than
            // four bytes.
            if (size > 4) {
                EXPECT_NE(encrypted, plain);
            }
            RunCipher(p, false);
            EXPECT_EQ(ReadFile(input), plain) << size << " level " << shift;
            EXPECT_EQ(ModeOf(input), 0640u);
            // Listing gives each name followed by a space. Only plain.bin here means no temporary
            // file is left after either pass.
            EXPECT_EQ(folder.Listing(), "plain.bin ");
        }
    }
}

// Files are read and written a buffer at a time; a file of two buffers and
// three blocks takes three reads and three writes per pass.
constexpr std::int64_t kBuffer = static_cast<std::int64_t>(kFileBufferBytes);
// With 32768-byte blocks, each pass reads kBuffer, kBuffer, and then 98304 bytes.
constexpr std::size_t kTwoBuffersAndThreeBlocks = 2 * kFileBufferBytes + 3 * 32768;

TEST_F(FileTransform, ARunFailingHalfWayLeavesInputAndOutputAsTheyWere)
{
    const std::string plain = RandomBytes(kTwoBuffersAndThreeBlocks, 1);
    WriteFile(input, plain);
    WriteFile(output, "old output");
    enum class Failing { InputRead, IntermediateRead, Write };
    // Each case picks the level, the read or write to fail (counted from 1), what that write
    // really writes, and the expected message. For a failing third read at level 1, the read
    // covers 98304 bytes and gets half, 49152. The first block is whole and the second gets 16384.
    // A first write of 3*32768+100 bytes leaves the fourth block with 100 bytes. Read 6 at level 2
    // is the backward read of [0, 98304), whose wanted block is its last. The half read stops at
    // 49152 and so holds 0 bytes of that block.
    struct Case
    {
        int shift, failingRead, failingWrite;
        std::size_t writtenByFailingWrite;
        std::string counts;
        Failing file;
    };
    // A failure is told in the numbers of the block it hit, not of the buffer,
    // and names the user's file with the system's reason.
    const Case cases[] = {
        {0, 0, 2, 100, "Could only write 100 out of 32768 bytes!", Failing::Write},
        {1, 0, 1, 3 * 32768 + 100, "Could only write 100 out of 32768 bytes!", Failing::Write},
        {1, 3, 0, 0, "Could only read 16384 out of 32768 bytes!", Failing::InputRead},
        {2, 0, 6, 100, "Could only write 100 out of 32768 bytes!", Failing::Write},   // in the second pass
        // The second pass reads backwards, its wanted block at the end of each read.
        {2, 6, 0, 0, "Could only read 0 out of 32768 bytes!", Failing::IntermediateRead},
    };
    for (const Case& c : cases) {
        for (bool encrypt : {true, false}) {
            // The run targets either a separate output or the input in place; in both cases input
            // and output must stay as written.
            for (const std::string& target : {output, input}) {
                ScriptedFiles files;
                files.failingRead = c.failingRead;
                files.failingWrite = c.failingWrite;
                files.writtenByFailingWrite = c.writtenByFailingWrite;
                // The cause names the file the failure hit. The intermediate copy is the first
                // pass's result at level 2, named after the target.
                const std::string cause =
                    c.file == Failing::Write      ? " Writing " + target + " failed: No space left on device."
                    : c.file == Failing::InputRead ? " Reading " + input + " failed: Input/output error."
                                                   : " Reading the intermediate copy of " + target +
                                                         " failed: Input/output error.";
                EXPECT_EQ(FailureOf(FileRun(input, target, c.shift), encrypt, &files), c.counts + cause);
                EXPECT_EQ(ReadFile(input), plain);
                EXPECT_EQ(ReadFile(output), "old output");
                EXPECT_EQ(folder.Listing(), "cipher.bin plain.bin ");
            }
        }
    }
}

// Checks a two-level run against the reference model byte for byte, then decrypts in place back to
// the plain text.
TEST_F(FileTransform, FilesLongerThanTheBuffersGiveTheModelsBytes)
{
    // Not a whole number of blocks, so the backward reads of level Full start
    // off the buffers' and the blocks' boundaries.
    const std::string plain = RandomBytes(2 * kFileBufferBytes + 100000, 4);
    WriteFile(input, plain);
    for (int shift : {1, 2}) {
        const CipherParameters p = FileRun(input, output, shift);
        RunCipher(p, true);
        // The model gets the same key, active flags, level, percentage and dynamic setting as the
        // run, so its ciphertext must equal the file's.
        reference::Cipher model(std::string(p.key.View()), GetActiveFlags(sfFile), shift, p.filePercentage, p.fileDynamic);
        const std::string expected = model.Encrypt(plain);
        ASSERT_EQ(ReadFile(output), expected) << "level " << shift;
        RunCipher(FileRun(output, output, shift), false);
        EXPECT_EQ(ReadFile(output), plain) << "level " << shift;
    }
}

TEST_F(FileTransform, TakenTemporaryNamesAreLeftAlone)
{
    WriteFile(input, RandomBytes(1000, 2));
    WriteFile(folder / "0.tmp", "zero");
    WriteFile(folder / "1.tmp", "one");
    // Without unnamed files each pass names its file; with them, only the
    // finished file takes a name, a random one of its own, and only for the
    // moment it replaces an existing output (a new output gets its own name
    // at once).
    const std::string kRandomName = R"(\.cindral-[0-9a-f]{16}\.tmp)";
    // renamedFrom[0] is expected for the first run, which creates the output, and [1] for the
    // second, which replaces it. An empty pattern matches only a run that renamed nothing.
    struct Case
    {
        bool unnamed;
        int shift;
        std::string renamedFrom[2];   // making a new output, then replacing it
    };
    const Case cases[] = {
        {false, 1, {"2.tmp", "2.tmp"}}, {false, 2, {"3.tmp", "3.tmp"}},
        {true, 1, {"", kRandomName}},   {true, 2, {"", kRandomName}},
    };
    for (const Case& c : cases) {
        // Unnamed cases run only where the folder's file system offers unnamed files.
        if (c.unnamed && !HasUnnamedFiles(folder.Path())) continue;
        // Removing the output makes the first run of each case create it and the second run
        // replace it.
        std::filesystem::remove(output);
        for (const std::string& expected : c.renamedFrom) {
            // Fresh recorders for every run, so renamedFrom shows only this run's last rename.
            // Only the one chosen by the case is passed to the run.
            ScriptedFilesOf<WithoutUnnamedFiles> named;
            ScriptedFiles unnamed;
            Viginere context(FileRun(input, output, c.shift), nullptr,
                             c.unnamed ? static_cast<FileOperations*>(&unnamed) : &named);
            context.Run(true);
            // The finished file is put in place here, so the rename is recorded by this call.
            context.Finish();
            EXPECT_THAT(c.unnamed ? unnamed.renamedFrom : named.renamedFrom, testing::MatchesRegex(expected))
                << (c.unnamed ? "unnamed" : "named") << ", level " << c.shift;
            EXPECT_EQ(ReadFile(folder / "0.tmp"), "zero");
            EXPECT_EQ(ReadFile(folder / "1.tmp"), "one");
            // Besides the untouched 0.tmp and 1.tmp, only input and output remain; the pass files
            // 2.tmp and 3.tmp are gone.
            EXPECT_EQ(folder.Listing(), "0.tmp 1.tmp cipher.bin plain.bin ");
        }
    }
}

TEST_F(FileTransform, LevelFullReadsTheInputForwardAndItsCopyBackward)
{
    WriteFile(input, RandomBytes(kTwoBuffersAndThreeBlocks, 3));
    ScriptedFiles files;
    Viginere context(FileRun(input, output, 2), nullptr, &files);
    context.Run(true);
    context.Finish();
    const std::int64_t size = static_cast<std::int64_t>(kTwoBuffersAndThreeBlocks);
    // The first pass reads the input forward: two whole buffers, then the 98304-byte tail. The
    // second pass reads its copy backward: the last buffer, the one before it, then the 98304
    // bytes at offset 0.
    const std::vector<std::pair<std::int64_t, std::int64_t>> expected = {
        {0, kBuffer}, {kBuffer, kBuffer}, {2 * kBuffer, size - 2 * kBuffer},
        {size - kBuffer, kBuffer}, {size - 2 * kBuffer, kBuffer}, {0, size - 2 * kBuffer}};
    EXPECT_EQ(files.reads, expected);
}

TEST_F(FileTransform, TheFinishedFileTakesTheReplacedFilesPermissionBits)
{
    WriteFile(input, "plain");
    WriteFile(output, "old");
    ::chmod(output.c_str(), 0604);
    // A replaced output keeps the 0604 set above. A new output gets 0600, and its bytes must match
    // the replaced one, since both runs encrypt the same input with FileRun's parameters.
    RunCipher(FileRun(input, output), true);
    EXPECT_EQ(ModeOf(output), 0604u);
    // A new output is readable by its owner only.
    RunCipher(FileRun(input, folder / "new.bin"), true);
    EXPECT_EQ(ModeOf(folder / "new.bin"), 0600u);
    EXPECT_EQ(ReadFile(folder / "new.bin"), ReadFile(output));
}

TEST_F(FileTransform, FinishingFailuresKeepTheOldOutputAndRemoveTheTemporaryFile)
{
    WriteFile(input, "plain text");
    WriteFile(output, "old output");
    {
        // The output became read-only during the run.
        Viginere context(FileRun(input, output), nullptr);
        context.Run(true);
        ::chmod(output.c_str(), 0444);
        try {
            context.Finish();
            ADD_FAILURE() << "finished";
        } catch (const Viginere_Errors& error) {
            EXPECT_EQ(error.Message(), "You have not permission to write over the output file " + output + "!");
        }
        ::chmod(output.c_str(), 0644);
    }
    // A failed sync turns into "could not be replaced" with both kinds of files. The old output
    // stays and no temporary file remains.
    for (bool unnamed : {true, false}) {
        ScriptedFiles unsyncedUnnamed;
        ScriptedFilesOf<WithoutUnnamedFiles> unsyncedNamed;
        unsyncedUnnamed.failSync = unsyncedNamed.failSync = true;
        EXPECT_EQ(FailureOf(FileRun(input, output), true,
                            unnamed ? static_cast<FileOperations*>(&unsyncedUnnamed) : &unsyncedNamed),
                  "The output file " + output + " could not be replaced! Input/output error.");
        EXPECT_EQ(ReadFile(output), "old output");
        EXPECT_EQ(folder.Listing(), "cipher.bin plain.bin ");
    }
}

namespace {

// Fails one of the calls that put the finished file in place.
enum class Call { CreateUnnamed, Link, Rename, SyncFolder };

// Fails one call with EIO and passes every other call through. CreateUnnamed returns a descriptor,
// so its failure is the negative -EIO; the other calls return a positive errno.
template <typename Files>
class FailingCallOf : public Files
{
public:
    explicit FailingCallOf(Call failing) : failing_(failing) {}
    int CreateUnnamed(int folder, bool linkable) override
    {
        return failing_ == Call::CreateUnnamed ? -EIO : Files::CreateUnnamed(folder, linkable);
    }
    int Link(int descriptor, int folder, const std::string& name) override
    {
        return failing_ == Call::Link ? EIO : Files::Link(descriptor, folder, name);
    }
    int Rename(int folder, const std::string& from, const std::string& to, bool replace) override
    {
        return failing_ == Call::Rename ? EIO : Files::Rename(folder, from, to, replace);
    }
    int SyncFolder(int folder) override { return failing_ == Call::SyncFolder ? EIO : Files::SyncFolder(folder); }

private:
    Call failing_;
};

} // namespace

// For every call and kind of files, runs against a new output, an existing output, and the input
// itself. A failure must keep everything as it was; a success must leave a decryptable file and,
// when the folder sync failed, one warning.
TEST_F(FileTransform, AFailingCallOfTheFinishKeepsTheOldOutputOrIsToldAsAWarning)
{
    const std::string plain = RandomBytes(1000, 5);
    const std::string newOutput = folder / "new.bin";
    // Fails expects a thrown message and untouched files. Succeeds expects no message and no
    // warnings. Warns expects no message and exactly one warning.
    enum Outcome { Fails, Succeeds, Warns };
    struct Case
    {
        Call call;
        bool unnamed;
        Outcome newFile, replacing;   // making a new output; replacing one (or the input)
    };
    // Without unnamed files nothing is linked; a new unnamed file is linked
    // under its name and never renamed.
    const Case cases[] = {
        {Call::CreateUnnamed, true, Fails, Fails},
        {Call::Link, true, Fails, Fails},     {Call::Link, false, Succeeds, Succeeds},
        {Call::Rename, true, Succeeds, Fails}, {Call::Rename, false, Fails, Fails},
        {Call::SyncFolder, true, Warns, Warns}, {Call::SyncFolder, false, Warns, Warns},
    };
    for (const Case& c : cases) {
        if (c.unnamed && !HasUnnamedFiles(folder.Path())) continue;
        // A new file is created, while the existing output and the input are replaced; the case's
        // newFile or replacing outcome is chosen to match.
        for (const std::string& target : {newOutput, output, input}) {
            SCOPED_TRACE(testing::Message() << "call " << static_cast<int>(c.call) << (c.unnamed ? ", unnamed " : ", named ")
                                            << target);
            // Every iteration restores the input and the output and removes new.bin, because a
            // successful run has changed one of them.
            WriteFile(input, plain);
            WriteFile(output, "old output");
            std::filesystem::remove(newOutput);
            FailingCallOf<FileOperations> unnamedFiles(c.call);
            FailingCallOf<WithoutUnnamedFiles> namedFiles(c.call);
            Viginere context(FileRun(input, target), nullptr,
                             c.unnamed ? static_cast<FileOperations*>(&unnamedFiles) : &namedFiles);
            std::string failure = "no failure";
            try {
                context.Run(true);
                context.Finish();
            } catch (const Viginere_Errors& error) {
                failure = error.Message();
            }
            const Outcome expected = target == newOutput ? c.newFile : c.replacing;
            if (expected == Fails) {
                // A failed CreateUnnamed shows as a write permission error on the target. Every
                // other failing call shows as a replace failure, with the system's reason.
                EXPECT_EQ(failure, c.call == Call::CreateUnnamed
                                       ? "You have not permission to write to the file " + target +
                                             "! Input/output error."
                                       : "The output file " + target + " could not be replaced! Input/output error.");
                EXPECT_EQ(ReadFile(input), plain);
                EXPECT_EQ(ReadFile(output), "old output");
                EXPECT_EQ(folder.Listing(), "cipher.bin plain.bin ");
                continue;
            }
            EXPECT_EQ(failure, "no failure");
            EXPECT_EQ(EnglishOf(context.Warnings()),
                      expected == Warns ? std::vector<std::string>{"The new " + target +
                                                                   " is in place, but its folder could not be flushed "
                                                                   "to disk: Input/output error. The change may not "
                                                                   "survive a power loss."}
                                        : std::vector<std::string>{});
            // Decrypting the target in place proves that the file put in place holds the encrypted
            // plain text and not a partial copy.
            RunCipher(FileRun(target, target), false);
            EXPECT_EQ(ReadFile(target), plain);
            // Only a new output adds a name to the folder; replacing leaves the same two names.
            EXPECT_EQ(folder.Listing(), target == newOutput ? "cipher.bin new.bin plain.bin " : "cipher.bin plain.bin ");
        }
    }
}

// Cancels the run once it has seen a given number of blocks.
class CancellingDisplay : public RecordingDisplay
{
public:
    CancellingDisplay(CancelRequest& cancel, int afterBlocks) : cancel_(cancel), afterBlocks_(afterBlocks) {}
    // Lets the recording base count the round first. Then, when the count equals afterBlocks, it
    // requests the cancel, so the run may not process another block.
    void ProcessPendingEvents() override
    {
        RecordingDisplay::ProcessPendingEvents();
        if (eventRounds == afterBlocks_) cancel_.Request();
    }

private:
    CancelRequest& cancel_;
    int afterBlocks_;
};

TEST_F(FileTransform, ACancelledRunStopsAfterItsBlockAndChangesNothing)
{
    const std::string plain = RandomBytes(kTwoBuffersAndThreeBlocks, 2);
    WriteFile(input, plain);
    WriteFile(output, "old output");
    // Blocks in one pass at 32768 bytes each, rounded down.
    const int blocks = static_cast<int>(kTwoBuffersAndThreeBlocks / 32768);
    for (int shift : {0, 1, 2}) {
        // At Full the run has twice the blocks; the last ones fall in its second pass.
        for (int afterBlocks : {1, blocks - 1, shift == 2 ? 2 * blocks - 1 : blocks}) {
            for (const std::string& target : {output, input}) {
                for (bool encrypt : {true, false}) {
                    CancelRequest cancel;
                    CancellingDisplay display(cancel, afterBlocks);
                    CipherParameters p = FileRun(input, target, shift);
                    // The display must be on for the run to call ProcessPendingEvents, where the
                    // cancel is requested.
                    p.display = true;
                    Viginere context(p, &display);
                    context.SetCancelRequest(&cancel);
                    // Either Run or Finish may throw the cancel; both are inside the check.
                    EXPECT_THROW(
                        {
                            context.Run(encrypt);
                            context.Finish();
                        },
                        Viginere_Cancelled)
                        << "level " << shift << " after " << afterBlocks;
                    // The count must equal afterBlocks exactly: no block is processed after the
                    // cancel.
                    EXPECT_EQ(display.eventRounds, afterBlocks);
                    // Finish after a cancel must not throw and must not put anything in place.
                    context.Finish();
                    EXPECT_EQ(ReadFile(input), plain);
                    EXPECT_EQ(ReadFile(output), "old output");
                    EXPECT_EQ(folder.Listing(), "cipher.bin plain.bin ");
                }
            }
        }
    }
}

// Each context is destroyed after Run without Finish; the input must stay unchanged and no
// temporary file may remain.
TEST_F(FileTransform, AnUnfinishedRunChangesNothing)
{
    WriteFile(input, "plain text");
    for (int shift : {1, 2}) {
        Viginere context(FileRun(input, input, shift), nullptr);
        context.Run(true);
    }
    EXPECT_EQ(ReadFile(input), "plain text");
    EXPECT_EQ(folder.Listing(), "plain.bin ");
}

TEST_F(FileTransform, ALinkedOutputReplacesTheFileItPointsTo)
{
    WriteFile(input, "plain text");
    ::symlink("plain.bin", (folder / "link").c_str());
    // The symlink is both input and output, so the run works through it in place.
    RunCipher(FileRun(folder / "link", folder / "link"), true);
    // The link itself stays a symlink; only plain.bin, the file it points to, gets the new bytes.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
    EXPECT_NE(ReadFile(input), "plain text");
    RunCipher(FileRun(folder / "link", folder / "link"), false);
    EXPECT_EQ(ReadFile(input), "plain text");
}
