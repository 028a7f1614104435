// How a file run's result replaces the output: unnamed temporary files that a
// kill cannot leave behind, the replaced file's owner, group and permission
// bits, its other names, and keys that are too long to set up.
#include "core/engine/FileRunHelpers.h"
#include "support/ScratchFolder.h"

#include "engine/Viginere.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Four blocks of 32768 bytes: a run pumps events after each.
constexpr std::size_t kFourBlocks = 4 * 32768;

// Kills the process just before the finished file would get its name.
class KilledBeforeNaming : public FileOperations
{
public:
    int Sync(int) override
    {
        ::raise(SIGKILL);
        return 0;
    }
};

} // namespace

class FileReplacement : public ::testing::Test
{
protected:
    ScratchFolder folder;
    const std::string input = folder / "plain.bin";
    const std::string output = folder / "cipher.bin";
};

TEST_F(FileReplacement, TemporaryFilesHaveNoNameWhereTheFileSystemAllowsIt)
{
    if (!HasUnnamedFiles(folder.Path())) GTEST_SKIP() << "the scratch folder's file system has no unnamed files";
    const std::string plain = RandomBytes(kFourBlocks, 1);
    for (bool unnamed : {true, false}) {
        for (int shift : {1, 2}) {
            for (const std::string& target : {output, input}) {
                WriteFile(input, plain);
                WriteFile(output, "old output");
                std::string midRun;
                MidRunDisplay display(2, [&] { midRun = folder.Listing(); });
                WithoutUnnamedFiles namedOnly;
                EXPECT_EQ(FailureOf(FileRun(input, target, shift), true, unnamed ? nullptr : &namedOnly, &display),
                          "no failure");
                EXPECT_EQ(midRun, unnamed ? "cipher.bin plain.bin " : "0.tmp cipher.bin plain.bin ")
                    << (unnamed ? "unnamed" : "named") << ", level " << shift;
                EXPECT_EQ(folder.Listing(), "cipher.bin plain.bin ");
                EXPECT_EQ(RunCipher(FileRun(target, target, shift), false), "");
                EXPECT_EQ(ReadFile(target), plain);
            }
        }
    }
}

TEST_F(FileReplacement, AKilledRunLeavesTheFilesAsTheyWereAndNothingBehind)
{
    if (!HasUnnamedFiles(folder.Path())) GTEST_SKIP() << "the scratch folder's file system has no unnamed files";
    const std::string plain = RandomBytes(kFourBlocks, 2);
    WriteFile(input, plain);
    WriteFile(output, "old output");
    // After the first block, after the first pass's last, in the second pass,
    // and just before the finished file is named.
    for (int shift : {1, 2}) {
        for (int afterBlocks : {1, 4, shift == 2 ? 6 : 0}) {
            for (const std::string& target : {output, input}) {
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    MidRunDisplay display(afterBlocks, [] { ::raise(SIGKILL); });
                    KilledBeforeNaming killedBeforeNaming;
                    FailureOf(FileRun(input, target, shift), true, afterBlocks == 0 ? &killedBeforeNaming : nullptr,
                              &display);
                    ::_exit(0);
                }
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                    << "level " << shift << " after " << afterBlocks;
                EXPECT_EQ(ReadFile(input), plain);
                EXPECT_EQ(ReadFile(output), "old output");
                EXPECT_EQ(folder.Listing(), "cipher.bin plain.bin ");
            }
        }
    }
}

TEST_F(FileReplacement, TheNewFileTakesTheReplacedFilesOwnerGroupAndPermissions)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
    constexpr uid_t kOther = 65534;
    WriteFile(input, RandomBytes(1000, 3));
    for (const std::string& target : {output, input}) {
        WriteFile(target, "old contents");
        ASSERT_EQ(::chown(target.c_str(), kOther, kOther), 0);
        // The set-group bit survives only when it is set after the owner.
        ASSERT_EQ(::chmod(target.c_str(), 02750), 0);
        Viginere context(FileRun(input, target), nullptr);
        context.Run(true);
        context.Finish();
        EXPECT_TRUE(context.Warnings().empty());
        struct stat info;
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, kOther);
        EXPECT_EQ(info.st_gid, kOther);
        EXPECT_EQ(info.st_mode & 07777, 02750u);
    }
}

TEST_F(FileReplacement, AnOwnerThatCannotBeKeptIsToldAndTheRunStillSucceeds)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make a file that belongs to another user";
    class RefusingOwners : public FileOperations
    {
    public:
        int ChangeOwner(int, uid_t, gid_t) override { return EPERM; }
    } refusing;
    constexpr uid_t kOther = 65534;
    const std::string plain = RandomBytes(1000, 4);
    WriteFile(input, plain);
    ASSERT_EQ(::chown(input.c_str(), kOther, kOther), 0);
    ASSERT_EQ(::chmod(input.c_str(), 0644), 0);
    Viginere context(FileRun(input, input), nullptr, &refusing);
    context.Run(true);
    context.Finish();
    const passwd* user = ::getpwuid(kOther);
    const group* users = ::getgrgid(kOther);
    ASSERT_TRUE(user && users);
    EXPECT_EQ(context.Warnings(),
              std::vector<std::string>{"The new " + input + " could not be given its former owner and group (user " +
                                       user->pw_name + ", group " + users->gr_name +
                                       "): Operation not permitted. It now belongs to the user who ran Cindral."});
    struct stat info;
    ASSERT_EQ(::stat(input.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    RunCipher(FileRun(input, input), false);
    EXPECT_EQ(ReadFile(input), plain);
}

TEST_F(FileReplacement, AFileWithOtherNamesIsReplacedWithAWarningThatTheyKeepTheOldContents)
{
    struct Case
    {
        std::vector<std::string> otherNames;
        std::string warning;
    };
    const Case cases[] = {
        {{}, ""},
        {{"second"}, " has 1 other name (hard link), which still shows the old contents."},
        {{"second", "third"}, " has 2 other names (hard links), which still show the old contents."},
    };
    for (const Case& c : cases) {
        for (const std::string& target : {output, input}) {
            WriteFile(input, "plain text");
            WriteFile(output, "old output");
            for (const std::string& name : c.otherNames) {
                std::filesystem::remove(folder / name);
                ASSERT_EQ(::link(target.c_str(), (folder / name).c_str()), 0);
            }
            Viginere context(FileRun(input, target), nullptr);
            context.Run(true);
            context.Finish();
            EXPECT_EQ(context.Warnings(),
                      c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{target + c.warning});
            for (const std::string& name : c.otherNames)
                EXPECT_EQ(ReadFile(folder / name), target == input ? "plain text" : "old output");
            EXPECT_NE(ReadFile(target), "plain text");
        }
    }
}

TEST(KeyLength, AKeyLongerThanAStoredValueIsRefusedBeforeAnyWork)
{
    CipherParameters text;
    text.input = "some text";
    text.key = std::string(16383, 'k');
    const std::string encrypted = RunCipher(text, true);
    text.input = encrypted;
    EXPECT_EQ(RunCipher(text, false), "some text");

    // A file that does not exist is not even looked at.
    for (CipherParameters p : {text, FileRun("/nonexistent/input", "/nonexistent/output")}) {
        p.key = std::string(16384, 'k');
        EXPECT_EQ(FailureOf(p, true), "The key is 16384 bytes long; Cindral takes keys of at most 16383 bytes.");
    }
}
