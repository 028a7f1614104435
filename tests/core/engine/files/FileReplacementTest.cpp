// How a file run's result replaces the output: unnamed temporary files that a
// kill cannot leave behind, the replaced file's owner, group, permission bits,
// access control list and user attributes, its other names, and keys that are
// too long to set up.
#include "core/engine/FileRunHelpers.h"
#include "support/EnglishMessages.h"
#include "support/ScratchFolder.h"

#include "engine/Viginere.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <set>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Four blocks of 32768 bytes: a run pumps events after each.
constexpr std::size_t kFourBlocks = 4 * 32768;

// Kills the process just before the finished file would get its name.
class KilledBeforeNaming : public FileOperations
{
public:
    // Returns only in name: the process dies inside Sync, after every byte is written and before
    // the finished file is named.
    int Sync(int) override
    {
        ::raise(SIGKILL);
        return 0;
    }
};

// What a command prints to its standard output (and error).
std::string OutputOf(const std::string& command)
{
    std::string text;
    // Standard error is joined to the output, so an empty string means the command printed nothing
    // at all. A command that cannot start yields a text beginning with "cannot start".
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return "cannot start " + command;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, read);
    ::pclose(pipe);
    return text;
}

// The file's access control list as getfacl shows it, with numbers for names.
std::string AccessListOf(const std::string& path) { return OutputOf("getfacl -n -p '" + path + "'"); }

// The file's user attributes, name = value, one a line.
std::string UserAttributesOf(const std::string& path)
{
    char names[4096];
    // listxattr fills names with NUL-terminated names back to back and returns their total length.
    // On failure it returns -1, and the loop does not run.
    const ssize_t length = ::listxattr(path.c_str(), names, sizeof names);
    std::string listing;
    for (ssize_t start = 0; start < length; start += static_cast<ssize_t>(std::strlen(names + start)) + 1) {
        const std::string name = names + start;
        // Only the user namespace is listed, so security or access-list attributes do not enter
        // the comparison.
        if (name.rfind("user.", 0) != 0) continue;
        char value[4096];
        const ssize_t size = ::getxattr(path.c_str(), name.c_str(), value, sizeof value);
        // A getxattr failure returns -1, which is clamped to 0 and gives an empty value. An empty
        // attribute such as user.empty prints as the name, an equals sign and nothing.
        listing += name + " = " + std::string(value, static_cast<std::size_t>(std::max<ssize_t>(size, 0))) + "\n";
    }
    return listing;
}

// The facts an in-place run must give back: owner, group, mode, access
// control list and user attributes.
std::string LookOf(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return "missing";
    // The 07777 mask keeps the permission, set-user, set-group and sticky bits and drops the file
    // type. to_string prints the result in decimal, so 0644 appears as 420; both sides of every
    // comparison use this same form.
    return std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid) + " " + std::to_string(info.st_mode & 07777) +
           "\n" + AccessListOf(path) + UserAttributesOf(path);
}

// Fails setting the access control list, as a file system without them would.
class WithoutAccessLists : public FileOperations
{
public:
    int SetAttribute(int descriptor, const std::string& name, const std::string& value) override
    {
        // Only the access-list name fails, with EOPNOTSUPP as the result. User attributes still go
        // through to the real call, which the test's last check of them relies on.
        if (name == "system.posix_acl_access") return EOPNOTSUPP;
        return FileOperations::SetAttribute(descriptor, name, value);
    }
};

// The kernel's protection of links in shared folders switched on while this
// lives, and put back as it was; Active is false where it cannot be.
class ProtectedSymlinks
{
public:
    ProtectedSymlinks()
    {
        // before_ stays empty when the setting cannot be read, which leaves the object inactive
        // without writing anything.
        std::ifstream(kSetting) >> before_;
        active_ = !before_.empty() && Set("1");
    }
    ~ProtectedSymlinks()
    {
        // Puts back the value read at construction, and only when this object changed it.
        if (active_) Set(before_);
    }
    bool Active() const { return active_; }

private:
    static constexpr const char* kSetting = "/proc/sys/fs/protected_symlinks";
    static bool Set(const std::string& value)
    {
        std::ofstream setting(kSetting);
        setting << value << std::flush;
        // The stream's state after the flush tells whether the write was accepted, so a refused
        // write makes the object inactive.
        return static_cast<bool>(setting);
    }
    std::string before_;
    bool active_ = false;
};

// Moves the output's folder away and puts an empty one under its name at the
// run's first write, as another user with rights on the folder above could.
template <typename Files>
class MovingFolder : public Files
{
public:
    MovingFolder(std::string folder, std::string movedTo) : folder_(std::move(folder)), movedTo_(std::move(movedTo)) {}
    FileTransfer Write(int descriptor, const void* buffer, std::size_t length) override
    {
        // exchange lets only the first write move the folder, even when writes come from more than
        // one thread.
        if (!moved_.exchange(true)) {
            std::filesystem::rename(folder_, movedTo_);
            std::filesystem::create_directory(folder_);
        }
        return Files::Write(descriptor, buffer, length);
    }

private:
    std::string folder_, movedTo_;
    std::atomic<bool> moved_{false};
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
                // Takes a listing at the second display event, while the run is still busy.
                MidRunDisplay display(2, [&] { midRun = folder.Listing(); });
                WithoutUnnamedFiles namedOnly;
                EXPECT_EQ(FailureOf(FileRun(input, target, shift), true, unnamed ? nullptr : &namedOnly, &display),
                          "no failure");
                // Mid-run, the unnamed mode adds no name to the folder and the named mode shows
                // 0.tmp; both modes end with only the two files.
                EXPECT_EQ(midRun, unnamed ? "cipher.bin plain.bin " : "0.tmp cipher.bin plain.bin ")
                    << (unnamed ? "unnamed" : "named") << ", level " << shift;
                EXPECT_EQ(folder.Listing(), "cipher.bin plain.bin ");
                // Decrypting the target in place must restore the plain text.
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
        // At level 1 the third value is 0, which selects KilledBeforeNaming instead of a display
        // kill, so the kill falls just before naming. Level 2 instead dies at the sixth event, in
        // its second pass.
        for (int afterBlocks : {1, 4, shift == 2 ? 6 : 0}) {
            for (const std::string& target : {output, input}) {
                // The run goes in a child that dies by SIGKILL, so none of its own cleanup runs;
                // the parent then checks what is on disk.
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
                // A child that exits normally means the kill never happened; this check reports
                // that with the level and block count.
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                    << "level " << shift << " after " << afterBlocks;
                // The files are written once before the loops, so every kill must leave them
                // exactly as they were for the next case.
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
        // Owner, group and mode could all be kept here, so no warning may be raised.
        EXPECT_TRUE(context.Warnings().empty());
        struct stat info;
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, kOther);
        EXPECT_EQ(info.st_gid, kOther);
        EXPECT_EQ(info.st_mode & 07777, 02750u);
    }
}

TEST_F(FileReplacement, PermissionsFollowTheOwnershipThatCouldBeKeptAndTheRunSaysSo)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make a file that belongs to another user";
    // Never gives a file away; hands it to another group only when allowed.
    class RefusingOwners : public FileOperations
    {
    public:
        bool refuseGroup = false;
        int ChangeOwner(int descriptor, uid_t owner, gid_t group) override
        {
            // Any change of user fails. A change of group alone, with owner left as -1, goes
            // through unless refuseGroup is set.
            if (owner != static_cast<uid_t>(-1) || refuseGroup) return EPERM;
            return FileOperations::ChangeOwner(descriptor, owner, group);
        }
    };
    constexpr uid_t kOther = 65534;
    const passwd* user = ::getpwuid(kOther);
    const group* users = ::getgrgid(kOther);
    ASSERT_TRUE(user && users);
    const std::string userName = user->pw_name, groupName = users->gr_name;
    struct Case
    {
        uid_t owner;        // the replaced file's; its group is kOther's
        bool refuseGroup;
        mode_t before, after;
        gid_t groupAfter;
        std::string warning;   // after the file's name
    };
    // In the first case, 06775 with the group kept loses set-user, set-group and every right but
    // the owner's, giving 0700. In the third, 02775 of the runner's own file with the group
    // refused keeps the owner's and others' bits but loses the group's and set-group, giving 0705.
    const Case cases[] = {
        // Another user's file: the new one is the runner's, open to nobody else.
        {kOther, false, 06775, 0700, kOther,
         " could not be given its former owner (user " + userName +
             "): Operation not permitted. It now belongs to the user who ran Cindral, and only that user has access "
             "to it (permissions 0700)."},
        {kOther, true, 0666, 0600, 0,
         " could not be given its former owner and group (user " + userName + ", group " + groupName +
             "): Operation not permitted. It now belongs to the user who ran Cindral, and only that user has access "
             "to it (permissions 0600)."},
        // The runner's own file of another group: the group's rights go with it.
        {0, true, 02775, 0705, 0,
         " could not be given its former group (group " + groupName +
             "): Operation not permitted. It now belongs to a group of the user who ran Cindral, which has no access "
             "to it (permissions 0705)."},
    };
    const std::string plain = RandomBytes(1000, 4);
    for (const Case& c : cases) {
        for (const std::string& target : {output, input}) {
            SCOPED_TRACE(testing::Message() << std::oct << c.before << (target == input ? ", in place" : ""));
            WriteFile(input, plain);
            WriteFile(output, "old output");
            // The replaced file belongs to c.owner and group kOther; chmod comes after chown so
            // that the set-user and set-group bits survive.
            ASSERT_EQ(::chown(target.c_str(), c.owner, kOther), 0);
            ASSERT_EQ(::chmod(target.c_str(), c.before), 0);
            RefusingOwners refusing;
            refusing.refuseGroup = c.refuseGroup;
            Viginere context(FileRun(input, target), nullptr, &refusing);
            context.Run(true);
            context.Finish();
            // Exactly one warning is expected, naming the new file and what could not be kept.
            EXPECT_EQ(EnglishOf(context.Warnings()), std::vector<std::string>{"The new " + target + c.warning});
            struct stat info;
            ASSERT_EQ(::stat(target.c_str(), &info), 0);
            EXPECT_EQ(info.st_uid, 0u);
            // The group stays kOther when the group change was allowed; otherwise it is the
            // runner's group 0.
            EXPECT_EQ(info.st_gid, c.groupAfter);
            EXPECT_EQ(info.st_mode & 07777, c.after);
            // Decrypting in place must still give the plain text, whatever the ownership.
            RunCipher(FileRun(target, target), false);
            EXPECT_EQ(ReadFile(target), plain);
        }
    }
}

TEST_F(FileReplacement, AnInPlaceRunOnAnotherUsersOpenFileLeavesNothingOthersCanRead)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a file of another user is made by the superuser";
    // The superuser's file, open to everyone, in a folder everyone may write
    // in; the run is made by an ordinary user.
    constexpr uid_t kNobody = 65534;
    const std::string plain = RandomBytes(kFourBlocks, 5);
    for (int shift : {1, 2}) {
        WriteFile(input, plain);
        ASSERT_EQ(::chown(input.c_str(), 0, 0), 0);
        ASSERT_EQ(::chmod(input.c_str(), 0666), 0);
        // The folder is writable by all, so the unprivileged child can create its new file next to
        // the input.
        ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // setgroups and setgid must come before setuid, which gives up the right to make them.
            // Exit code 3 marks a failed drop of privileges, and 4 a wrong count of warnings.
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
            Viginere context(FileRun(input, input, shift), nullptr);
            context.Run(true);
            context.Finish();
            ::_exit(context.Warnings().size() == 1 ? 0 : 4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run as an ordinary user failed";
        EXPECT_EQ(folder.Listing(), "plain.bin ");
        struct stat info;
        ASSERT_EQ(::stat(input.c_str(), &info), 0);
        // The result belongs to the runner, with mode 0600 instead of the former 0666, so no other
        // user can read the encrypted file.
        EXPECT_EQ(info.st_uid, kNobody);
        EXPECT_EQ(info.st_mode & 07777, 0600u) << "level " << shift;
        RunCipher(FileRun(input, input, shift), false);
        EXPECT_EQ(ReadFile(input), plain);
    }
}

TEST_F(FileReplacement, TheNewFileKeepsTheAccessControlListAndUserAttributes)
{
    const std::string plain = RandomBytes(1000, 6);
    WriteFile(input, plain);
    // If setfacl prints anything, an error included, access lists cannot be set here. The entries
    // give one user read access, empty the owning group's rights and set the mask to read.
    if (OutputOf("setfacl -m u:65534:r--,g::---,m::r-- '" + input + "'") != "")
        GTEST_SKIP() << "the scratch folder's file system has no access control lists";
    for (const std::string& target : {output, input}) {
        SCOPED_TRACE(target == input ? "in place" : "over another file");
        WriteFile(output, "old output");
        ASSERT_EQ(OutputOf("setfacl -m u:65534:r--,g::---,m::r-- '" + target + "'"), "");
        // As the superuser, another user's file.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
        }
        // Two user attributes, one of them empty, show that an empty value is copied too.
        ASSERT_EQ(::setxattr(target.c_str(), "user.comment", "kept", 4, 0), 0);
        ASSERT_EQ(::setxattr(target.c_str(), "user.empty", "", 0, 0), 0);
        const std::string before = LookOf(target);
        // Makes sure the list took before comparing; users appear by number because getfacl runs
        // with -n.
        ASSERT_NE(before.find("user:65534:r--"), std::string::npos) << before;
        // An encrypting run and then a decrypting run, each replacing the file, must both leave
        // owner, group, mode, access list and attributes as recorded.
        for (bool encrypt : {true, false}) {
            // Each run reads and writes the same path, target.
            Viginere context(FileRun(target == input ? input : output, target), nullptr);
            context.Run(encrypt);
            context.Finish();
            EXPECT_TRUE(context.Warnings().empty());
            EXPECT_EQ(LookOf(target), before);
        }
        if (target == input) {
            EXPECT_EQ(ReadFile(input), plain);
        }
    }

    // A list that cannot be copied: the owning group would otherwise gain
    // the mask's rights.
    WithoutAccessLists withoutLists;
    // The input still carries the list set in the loop above, so stat's group bits show the mask's
    // read right, a 4. The owning group's own entry is empty, so without the list the run sets the
    // group bits to 0, giving 0604.
    Viginere context(FileRun(input, input), nullptr, &withoutLists);
    context.Run(true);
    context.Finish();
    EXPECT_EQ(EnglishOf(context.Warnings()), std::vector<std::string>{"The new " + input +
                                                          " could not be given the access control list of the file it "
                                                          "replaces: Operation not supported. Its group has no access to "
                                                          "it now (permissions 0604)."});
    EXPECT_EQ(ModeOf(input), 0604u);
    // The named user's entry is gone, since no list was copied.
    EXPECT_EQ(AccessListOf(input).find("user:65534"), std::string::npos);
    // User attributes are still copied, the empty one included, in the order listxattr gives them.
    EXPECT_EQ(UserAttributesOf(input), "user.comment = kept\nuser.empty = \n");
}

TEST_F(FileReplacement, ALinkPlantedInASharedStickyFolderIsNotFollowed)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a link of another user is made by the superuser";
    const ProtectedSymlinks protectedLinks;
    // The test is skipped where the kernel setting cannot be read or written, such as without the
    // right to change it.
    if (!protectedLinks.Active()) GTEST_SKIP() << "the protection of links cannot be switched on here";
    // Another user plants a link to a file of the runner's under a name the
    // runner is about to write.
    const std::string shared = folder / "shared";
    std::filesystem::create_directory(shared);
    // A world-writable folder with the sticky bit, like a shared temporary folder.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string victim = folder / "victim.bin";
    WriteFile(victim, "the runner's own file");
    const std::string planted = shared + "/out.bin";
    ASSERT_EQ(::symlink(victim.c_str(), planted.c_str()), 0);
    // lchown makes the link itself another user's, and neither the runner nor the folder's owner
    // owns it. With the setting on, the kernel then refuses to follow it for the runner.
    ASSERT_EQ(::lchown(planted.c_str(), 65534, 65534), 0);
    WriteFile(input, "plain text");
    for (int shift : {1, 2}) {
        // The run must fail on opening rather than write through the link or put a file in its
        // place.
        EXPECT_EQ(FailureOf(FileRun(input, planted, shift), true),
                  "The output file " + planted + " could not be opened! Permission denied.");
        EXPECT_EQ(ReadFile(victim), "the runner's own file");
        EXPECT_TRUE(std::filesystem::is_symlink(planted));
    }
}

TEST_F(FileReplacement, AFolderMovedDuringTheRunGetsTheResultInIt)
{
    const std::string plain = RandomBytes(kFourBlocks, 7);
    const std::string sub = folder / "sub";
    const std::string moved = folder / "moved";
    for (bool unnamed : {true, false}) {
        for (int shift : {1, 2}) {
            // The targets are a new name, an existing other file and the input itself.
            for (const char* target : {"new.bin", "old.bin", "plain.bin"}) {
                SCOPED_TRACE(testing::Message() << (unnamed ? "unnamed" : "named") << ", level " << shift << ", "
                                                << target);
                // Both folders are removed and the original remade each round, since the previous
                // round moved it.
                std::filesystem::remove_all(sub);
                std::filesystem::remove_all(moved);
                std::filesystem::create_directory(sub);
                WriteFile(sub + "/plain.bin", plain);
                WriteFile(sub + "/old.bin", "old output");
                // Fresh objects are made each round so that the move happens again; only the one
                // the mode picks is used.
                MovingFolder<FileOperations> movingUnnamed(sub, moved);
                MovingFolder<WithoutUnnamedFiles> movingNamed(sub, moved);
                EXPECT_EQ(FailureOf(FileRun(sub + "/plain.bin", sub + "/" + target, shift), true,
                                    unnamed ? static_cast<FileOperations*>(&movingUnnamed) : &movingNamed),
                          "no failure");
                // The empty folder now at the old path receives nothing, so the run kept working
                // in the folder it started in.
                EXPECT_TRUE(std::filesystem::is_empty(sub));
                const std::string result = moved + "/" + target;
                RunCipher(FileRun(result, result, shift), false);
                EXPECT_EQ(ReadFile(result), plain);
                std::set<std::string> names;
                for (const auto& entry : std::filesystem::directory_iterator(moved))
                    names.insert(entry.path().filename().string());
                // The moved folder holds the two old files and the target; for plain.bin the set
                // has only two names.
                EXPECT_EQ(names, (std::set<std::string>{"old.bin", "plain.bin", target}));
            }
        }
    }
}

TEST_F(FileReplacement, AFileWithOtherNamesIsReplacedWithAWarningThatTheyKeepTheOldContents)
{
    struct Case
    {
        std::vector<std::string> otherNames;
        std::string warning;
    };
    // Warning texts for zero, one and two other names, singular and plural; no other names means
    // no warning.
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
                // Names from the previous case are removed first, since link fails on an existing
                // name.
                std::filesystem::remove(folder / name);
                ASSERT_EQ(::link(target.c_str(), (folder / name).c_str()), 0);
            }
            Viginere context(FileRun(input, target), nullptr);
            context.Run(true);
            context.Finish();
            EXPECT_EQ(EnglishOf(context.Warnings()),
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
    // 16383 bytes, the longest key accepted, must still round-trip.
    text.key = std::string(16383, 'k');
    const std::string encrypted = RunCipher(text, true);
    text.input = encrypted;
    EXPECT_EQ(RunCipher(text, false), "some text");

    // A file that does not exist is not even looked at.
    for (CipherParameters p : {text, FileRun("/nonexistent/input", "/nonexistent/output")}) {
        // p is a copy, so the longer key does not reach text. The missing files must not be
        // reported, because the key check comes first.
        p.key = std::string(16384, 'k');
        EXPECT_EQ(FailureOf(p, true), "The key is 16384 bytes long; Cindral takes keys of at most 16383 bytes.");
    }
}
