// File mode end to end: FILE -o OUT and --in-place.
#include "CliFixture.h"

#include "charsets/ActiveSetTable.h"
#include "engine/Viginere.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Returns the names of a folder's entries, not those inside subfolders, sorted so that a
// comparison does not depend on the order the folder is read in.
std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// For each level, the command-line encryption must match the engine run in this process with the
// same options, and decryption must give back the plain bytes.
TEST_F(CliTest, FileRoundTripAtEachLevelMatchesTheEngine)
{
    const std::string plain = RandomBytes(100000, 7);
    WriteFile(Path("plain.bin"), plain);
    // The engine run below reads the active set flags, so file mode's are set to their built-in
    // default, as the empty settings file leaves them for the program.
    SetActiveFlags(sfFile, BuiltInDefault(sfFile));
    for (const char* level : {"none", "some", "full"}) {
        SCOPED_TRACE(level);
        const CliResult encrypted =
            Cli({"encrypt", "--key-file", keyFile_, "--level", level, Path("plain.bin"), "-o", Path("cipher.bin")});
        ASSERT_EQ(encrypted.status, 0) << encrypted.err;
        const std::string cipher = ReadFile(Path("cipher.bin"));
        // The cipher keeps the plain text's length of 100000 bytes at every level.
        ASSERT_EQ(cipher.size(), plain.size());
        EXPECT_NE(cipher, plain);

        // The window's file run with the same stored options (Some's 10 %, static).
        CipherParameters parameters;
        parameters.key = kKey;
        parameters.input = Path("plain.bin");
        parameters.output = Path("window.bin");
        parameters.isFile = true;
        // Maps the level word to the shift value: "none" gives 0, "some" 1 and "full" 2.
        parameters.shift = std::string(level) == "none" ? 0 : std::string(level) == "some" ? 1 : 2;
        // 25 %, 10 % and a dynamic text sort are the stored defaults, which the empty settings
        // file leaves in force.
        parameters.textPercentage = 25;
        parameters.filePercentage = 10;
        parameters.textDynamic = true;
        RunCipher(parameters, true);
        // Equal bytes show that the program and the engine read the same key file text and options
        // alike.
        EXPECT_EQ(ReadFile(Path("window.bin")), cipher);

        const CliResult decrypted =
            Cli({"decrypt", "--key-file", keyFile_, "--level", level, Path("cipher.bin"), "-o", Path("back.bin")});
        ASSERT_EQ(decrypted.status, 0) << decrypted.err;
        EXPECT_EQ(ReadFile(Path("back.bin")), plain);
    }
    // Each level writes over the same three files, so five names must remain: any more would be a
    // leftover temporary file.
    EXPECT_EQ(FolderEntries(scratch_.Path()),
              (std::vector<std::string>{"back.bin", "cipher.bin", "key.txt", "plain.bin", "window.bin"}))
        << "no temporary file left behind";
}

// The middle of three files is missing, so the run must go on past it, encrypt the others, exit
// with status 1 and end with a summary naming the failed file.
TEST_F(CliTest, InPlaceRunsEveryFileAndReportsTheOneThatFailed)
{
    const std::vector<std::string> names = {"a.bin", "b.bin", "c.bin"};
    // Sizes 5000, 45000 and 85000 bytes from seeds 0, 1 and 2, so each file can be made again for
    // comparison.
    for (std::size_t i = 0; i < names.size(); ++i) WriteFile(Path(names[i]), RandomBytes(5000 + i * 40000, i));
    fs::remove(Path("b.bin"));

    const CliResult encrypted =
        Cli({"encrypt", "--key-file", keyFile_, "--in-place", Path("a.bin"), Path("b.bin"), Path("c.bin")});
    EXPECT_EQ(encrypted.status, 1);
    EXPECT_EQ(encrypted.err, "cindral-cli: The input file " + Path("b.bin") + " doesn't exist!\n"
                             "cindral-cli: 1 of 3 files failed and were left as they were:\n  " + Path("b.bin") + "\n");
    // The first and last files are compared with their own bytes made again from their seeds,
    // showing that each was changed.
    EXPECT_NE(ReadFile(Path("a.bin")), RandomBytes(5000, 0));
    EXPECT_NE(ReadFile(Path("c.bin")), RandomBytes(85000, 2));

    // Decrypting only the two files that were encrypted gives back their bytes, so the failed
    // middle file did not disturb theirs.
    const CliResult decrypted = Cli({"decrypt", "--key-file", keyFile_, "--in-place", Path("a.bin"), Path("c.bin")});
    EXPECT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(ReadFile(Path("a.bin")), RandomBytes(5000, 0));
    EXPECT_EQ(ReadFile(Path("c.bin")), RandomBytes(85000, 2));
}

TEST_F(CliTest, FilesRunAtOnceGiveTheFilesAndMessagesOfOneAfterTheOther)
{
    // Sizes from one block to several read windows, so that the runs end in
    // another order than they were given. The first and longest file has a
    // second name, so its run ends with a warning after the files behind it
    // have failed at once: a missing file and a folder.
    const std::vector<std::size_t> sizes = {3 << 20, 10, 700000, 0, 1 << 20, 40000};
    std::vector<std::string> files;
    for (std::size_t i = 0; i < sizes.size(); ++i) files.push_back(Path("f" + std::to_string(i) + ".bin"));
    // After both insertions the list is f0, missing, f1, f2, folder, f3, f4, f5: eight names, two
    // of which fail.
    files.insert(files.begin() + 1, Path("missing.bin"));
    files.insert(files.begin() + 4, Path("folder"));
    fs::create_directory(Path("folder"));
    // Makes every file again from its seed and links "f0 other name.bin" to the new f0.bin, since
    // the run before left that second name on the old contents.
    const auto writeFiles = [&] {
        for (std::size_t i = 0; i < sizes.size(); ++i)
            WriteFile(Path("f" + std::to_string(i) + ".bin"), RandomBytes(sizes[i], static_cast<unsigned>(i)));
        fs::remove(Path("f0 other name.bin"));
        fs::create_hard_link(Path("f0.bin"), Path("f0 other name.bin"));
    };
    const auto contents = [&] {
        std::vector<std::string> all;
        for (std::size_t i = 0; i < sizes.size(); ++i) all.push_back(ReadFile(Path("f" + std::to_string(i) + ".bin")));
        return all;
    };
    // An empty jobs value leaves out --jobs, so the program picks how many files run at once.
    const auto run = [&](const std::string& jobs) {
        std::vector<std::string> arguments = {"encrypt", "--key-file", keyFile_, "--level", "full"};
        if (!jobs.empty()) arguments.insert(arguments.end(), {"--jobs", jobs});
        arguments.push_back("--in-place");
        arguments.insert(arguments.end(), files.begin(), files.end());
        return Cli(arguments);
    };

    writeFiles();
    const CliResult oneAfterTheOther = run("1");
    // The baseline with one file at a time gives the order that every later run must keep: f0's
    // warning first, then the two failures as given, then the summary.
    EXPECT_EQ(oneAfterTheOther.status, 1);
    EXPECT_EQ(oneAfterTheOther.err,
              "cindral-cli: warning: " + Path("f0.bin") +
                  " has 1 other name (hard link), which still shows the old contents.\n"
              "cindral-cli: The input file " + Path("missing.bin") + " doesn't exist!\n"
              "cindral-cli: The input file " + Path("folder") + " is a folder, not a file!\n"
              "cindral-cli: 2 of 8 files failed and were left as they were:\n  " + Path("missing.bin") + "\n  " +
                  Path("folder") + "\n");
    // Encryption of the same bytes with the same key and options is repeatable, so every later run
    // must give exactly these contents.
    const std::vector<std::string> encrypted = contents();
    // Without --jobs, as many run at once as there are processors.
    for (const std::string& jobs : {std::string("2"), std::string("5"), std::string()}) {
        SCOPED_TRACE("--jobs " + jobs);
        writeFiles();
        const CliResult atOnce = run(jobs);
        // Equal error text with --jobs 2, 5 or none shows that messages come out in the given
        // order, whichever run ends first.
        EXPECT_EQ(atOnce.status, oneAfterTheOther.status);
        EXPECT_EQ(atOnce.err, oneAfterTheOther.err);
        EXPECT_TRUE(contents() == encrypted);
    }
    // The second name and the folder remain, but no temporary file from the runs.
    EXPECT_EQ(FolderEntries(scratch_.Path()),
              (std::vector<std::string>{"f0 other name.bin", "f0.bin", "f1.bin", "f2.bin", "f3.bin", "f4.bin", "f5.bin",
                                        "folder", "key.txt"}))
        << "no temporary file left behind";
}

// The existing output is made read-only; the run must fail with status 1 and the permission
// message, keep the output's bytes and leave no other file.
TEST_F(CliTest, FailedFileRunLeavesTheOutputAsItWas)
{
    WriteFile(Path("plain.bin"), "some plain bytes");
    WriteFile(Path("out.bin"), "precious");
    // Only the owner may read, so nobody may write.
    fs::permissions(Path("out.bin"), fs::perms::owner_read);
    const CliResult result = Cli({"encrypt", "--key-file", keyFile_, Path("plain.bin"), "-o", Path("out.bin")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "cindral-cli: You have not permission to write over the output file " + Path("out.bin") + "!\n");
    EXPECT_EQ(ReadFile(Path("out.bin")), "precious");
    EXPECT_EQ(FolderEntries(scratch_.Path()), (std::vector<std::string>{"key.txt", "out.bin", "plain.bin"}));
}

// A folder given as input or output, or an output folder that does not exist, is refused with
// status 1 before the run, so no file appears and nothing is put inside "folder".
TEST_F(CliTest, FoldersAreRefusedBeforeTheRunAndNothingIsCreated)
{
    fs::create_directory(Path("folder"));
    WriteFile(Path("plain.bin"), "some plain bytes");
    struct Case
    {
        std::vector<std::string> files;
        std::string message;
    };
    const Case cases[] = {
        {{Path("folder"), "-o", Path("out.bin")},
         "cindral-cli: The input file " + Path("folder") + " is a folder, not a file!\n"},
        {{Path("plain.bin"), "-o", Path("folder")},
         "cindral-cli: The output file " + Path("folder") + " is a folder, not a file!\n"},
        // In the window's words.
        {{Path("plain.bin"), "-o", Path("no folder") + "/out.bin"},
         "cindral-cli: The output folder " + Path("no folder") + " does not exist!\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"encrypt", "--key-file", keyFile_};
        arguments.insert(arguments.end(), c.files.begin(), c.files.end());
        const CliResult result = Cli(arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.message);
        // Checked after each case, so any case that left a file is caught.
        EXPECT_EQ(FolderEntries(scratch_.Path()), (std::vector<std::string>{"folder", "key.txt", "plain.bin"}));
        EXPECT_TRUE(fs::is_empty(Path("folder")));
    }
}

// In-place encryption of a file with a second name succeeds with a warning; the second name keeps
// the plain bytes, so the new contents reach only the name that was given.
TEST_F(CliTest, AFileWithOtherNamesIsEncryptedInPlaceWithAWarning)
{
    WriteFile(Path("plain.bin"), "some plain bytes");
    fs::create_hard_link(Path("plain.bin"), Path("other name.bin"));
    const CliResult result = Cli({"encrypt", "--key-file", keyFile_, "--in-place", Path("plain.bin")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "cindral-cli: warning: " + Path("plain.bin") +
                              " has 1 other name (hard link), which still shows the old contents.\n");
    EXPECT_NE(ReadFile(Path("plain.bin")), "some plain bytes");
    EXPECT_EQ(ReadFile(Path("other name.bin")), "some plain bytes");
}

// An in-place run as the superuser on another user's file must keep its owner, its group and mode
// 0640 after encryption and after decryption.
TEST_F(CliTest, AFileOfAnotherUserKeepsItsOwnerGroupAndPermissions)
{
    // Giving a file to another owner with chown needs the superuser, so other users skip the test.
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
    constexpr uid_t kNobody = 65534;
    WriteFile(Path("theirs.bin"), RandomBytes(5000, 9));
    ASSERT_EQ(chown(Path("theirs.bin").c_str(), kNobody, kNobody), 0);
    // Owner read and write with group read is mode 0640.
    fs::permissions(Path("theirs.bin"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    for (const char* command : {"encrypt", "decrypt"}) {
        const CliResult result = Cli({command, "--key-file", keyFile_, "--in-place", Path("theirs.bin")});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        struct stat info {};
        ASSERT_EQ(stat(Path("theirs.bin").c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, kNobody);
        EXPECT_EQ(info.st_gid, kNobody);
        // The mask 07777 keeps the permission bits and the set-user, set-group and sticky bits,
        // and drops the file type.
        EXPECT_EQ(info.st_mode & 07777, 0640u);
    }
    // Encrypting and then decrypting in place gives back the bytes made from seed 9.
    EXPECT_EQ(ReadFile(Path("theirs.bin")), RandomBytes(5000, 9));
}
