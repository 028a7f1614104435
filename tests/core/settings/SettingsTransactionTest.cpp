/*
 * Tests that a SettingsTransaction scope groups the operations of every TSettingsStore on the same
 * file. Writes made inside the scope are visible at once, are dropped when the scope ends without
 * Commit, and stay after Commit. SetUp seeds three values, State reads them together with one
 * absent value into a single string, and ChangeEverything alters all four, so each check compares
 * one whole string against `before` or `after`. The tests cover a second name for the file, nested
 * scopes, a second process reading through pipes, a disk that starts refusing writes, and a file
 * that is not a database.
 */
#include "support/FailingDisk.h"
#include "settings/SettingsTransaction.h"
#include "settings/TSettingsStore.h"
#include "support/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using S = TSettingsStore;

class SettingsTransactionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Seeds the three stored fields of State; the fourth, RealKey_0, stays absent so its
        // default shows.
        store.WriteString(S::Keys, "NickName_0", "before");
        store.WriteInteger(S::Keys, "nrKeys", 1);
        store.WriteString(S::Ascii, "TextName_1", "Digits");
    }

    // The values SetUp wrote, as they read now.
    std::string State() const
    {
        // Missing values show their defaults, "..." for texts and -1 for the count. Right after
        // SetUp this gives "before|1|Digits|...", which is `before`.
        return store.ReadString(S::Keys, "NickName_0", "...") + "|" +
               std::to_string(store.ReadInteger(S::Keys, "nrKeys", -1)) + "|" +
               store.ReadString(S::Ascii, "TextName_1", "...") + "|" + store.ReadString(S::Keys, "RealKey_0", "...");
    }

    // Changes every value of State through the given store.
    static void ChangeEverything(const TSettingsStore& through)
    {
        through.WriteString(S::Keys, "NickName_0", "after");
        through.WriteInteger(S::Keys, "nrKeys", 2);
        // Removing the whole Ascii subkey makes TextName_1 read as "...", the third field of
        // `after`.
        through.DeleteSubkey(S::Ascii);
        // RealKey_0 was absent, so the fourth field turns from "..." into "new key".
        through.WriteString(S::Keys, "RealKey_0", "new key");
    }

    // Members are initialized in declaration order, so temp must come first: store is built from
    // it.
    TempSettingsFolder temp;
    TSettingsStore store = temp.Store();
    const std::string before = "before|1|Digits|...";
    const std::string after = "after|2|...|new key";
};

TEST_F(SettingsTransactionTest, EveryStoreOnTheFileSeesTheScopesWritesWhichVanishWithoutCommit)
{
    ASSERT_EQ(State(), before);
    const fs::path link = temp.Folder() / "link.db";
    fs::create_symlink(temp.Path(), link);
    {
        SettingsTransaction transaction(store);
        ChangeEverything(TSettingsStore(link.string()));  // the same file under another name
        // The writes went through the other store, yet `store` sees them while the scope is open.
        EXPECT_EQ(State(), after);
    }
    // Ending the scope without Commit drops the writes made through the other name as well.
    EXPECT_EQ(State(), before);
    fs::remove(link);
    // Once the link is gone, only the settings file may remain in the folder; the scope must leave
    // no other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Folder()), fs::directory_iterator()), 1);
}

TEST_F(SettingsTransactionTest, CommitStoresEverythingAndLaterOperationsStandAlone)
{
    {
        SettingsTransaction transaction(store);
        ChangeEverything(store);
        transaction.Commit();
        store.WriteString(S::Keys, "TempKey", "after the commit");
    }
    EXPECT_EQ(State(), after);
    EXPECT_EQ(store.ReadString(S::Keys, "TempKey", "..."), "after the commit");
}

TEST_F(SettingsTransactionTest, NestedScopesJoinTheOuterOne)
{
    {  // the inner one committed, the outer not: nothing stays
        SettingsTransaction outer(store);
        {
            // The inner scope joins the outer one, so its Commit alone stores nothing.
            SettingsTransaction inner(store);
            ChangeEverything(store);
            inner.Commit();
        }
        EXPECT_EQ(State(), after);
    }
    // The outer scope ended without Commit, so the inner scope's committed changes are dropped
    // too.
    EXPECT_EQ(State(), before);

    {  // the inner one not committed: only its own changes go
        SettingsTransaction outer(store);
        store.WriteString(S::Keys, "NickName_0", "outer");
        {
            SettingsTransaction inner(store);
            ChangeEverything(store);
        }
        EXPECT_EQ(State(), "outer|1|Digits|...");
        outer.Commit();
    }
    EXPECT_EQ(State(), "outer|1|Digits|...");
}

// A second process reads the file while this one holds a scope open.
TEST_F(SettingsTransactionTest, AnotherProcessSeesNothingUntilTheCommit)
{
    // toChild carries one-byte requests and toParent carries fixed 16-byte answers.
    int toChild[2];
    int toParent[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(toParent), 0);
    const std::string path = temp.Path();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // In the child, the unused pipe ends are closed so that reads see end-of-file once the parent
    // closes its writing end.
    if (child == 0) {
        // Reports the value it reads each time the parent asks, until the
        // parent closes its end.
        close(toChild[1]);
        close(toParent[0]);
        char request = 0;
        while (read(toChild[0], &request, 1) == 1) {
            std::string seen;
            try {
                // A new store for each request, so every answer reflects what another process can
                // read from the file at that moment.
                seen = TSettingsStore(path).ReadString(S::Keys, "NickName_0", "...");
            } catch (...) {
                seen = "(failed)";
            }
            // Pads the answer to exactly 16 bytes, for example "before" plus ten spaces, so the
            // parent always reads one fixed-size answer.
            seen.resize(16, ' ');
            if (write(toParent[1], seen.data(), seen.size()) != 16) _exit(1);
        }
        // _exit ends the child without running exit handlers or static destructors that belong to
        // the parent's test run.
        _exit(0);
    }
    close(toChild[0]);
    close(toParent[1]);
    auto childReads = [&] {
        char buffer[16];
        // A short write or read yields "(no answer)", so a broken child fails the comparison
        // instead of hanging the test.
        if (write(toChild[1], "?", 1) != 1 || read(toParent[0], buffer, 16) != 16) return std::string("(no answer)");
        std::string seen(buffer, 16);
        // Trims the padding. If every byte is a space, npos + 1 wraps to 0 and the result is
        // empty.
        return seen.substr(0, seen.find_last_not_of(' ') + 1);
    };

    {
        SettingsTransaction transaction(store);
        store.WriteString(S::Keys, "NickName_0", "after");
        // The write is not committed yet, so the other process still reads the old value.
        EXPECT_EQ(childReads(), "before");
        transaction.Commit();
    }
    EXPECT_EQ(childReads(), "after");

    close(toChild[1]);
    int status = 0;
    waitpid(child, &status, 0);
    close(toParent[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// After a failed operation the transaction may already be gone; nothing more
// may run in it, or later writes would be stored alone.
TEST_F(SettingsTransactionTest, AfterAFailedOperationNothingMoreRunsInTheScopeAndNothingIsStored)
{
    FailingDisk disk;
    {
        SettingsTransaction transaction(store);
        store.WriteString(S::Keys, "NickName_0", "after");
        disk.FailAfter(0);
        // A value large enough to need more pages than the cache can hold.
        std::string error = "(no error)";
        for (int i = 0; i < 400 && disk.Refused() == 0; ++i) {
            const std::string name = "Filler_" + std::to_string(i);
            error = ErrorOf([&] { store.WriteString(S::Keys, name, std::string(16000, 'f')); });
            if (disk.Refused() > 0) {
                EXPECT_EQ(FirstLineOf(error), "Failed to set data for '" + name + "'");
            }
        }
        ASSERT_GT(disk.Refused(), 0);
        // Every later failure in the scope gives the first one's cause.
        const std::string cause = CauseOf(error);
        EXPECT_EQ(cause, "The settings file " + temp.Path() + " could not be used: disk I/O error. Check its disk and try again.");
        // The disk works again, but the scope is already broken, so the next operations must still
        // fail with the first cause.
        disk.Heal();
        EXPECT_EQ(ErrorOf([&] { store.WriteInteger(S::Keys, "nrKeys", 5); }), "Failed to set data for 'nrKeys'\r\n" + cause);
        EXPECT_EQ(ErrorOf([&] { store.ReadInteger(S::Keys, "nrKeys", 0); }), "Failed to get data for 'nrKeys'\r\n" + cause);
        // Commit also fails; its first line names 'nrKeys', the value of the last operation in the
        // scope.
        EXPECT_EQ(ErrorOf([&] { transaction.Commit(); }), "Failed to set data for 'nrKeys'\r\n" + cause);
    }
    // Nothing from the scope is stored: neither the first write nor any filler value.
    EXPECT_EQ(State(), before);
    EXPECT_EQ(store.ReadString(S::Keys, "Filler_0", "..."), "...");
}

TEST_F(SettingsTransactionTest, AFileThatCannotBeOpenedFailsEachOperationWithItsOwnMessage)
{
    WriteFile(temp.Path(), "not a settings file");
    // Opening the transaction on a file that is not a database does not throw; each later
    // operation fails on its own.
    SettingsTransaction transaction(store);
    const std::string cause = "\r\nThe settings file " + temp.Path() +
                              " is damaged: its contents are not a settings database (file is not a database). "
                              "Restore it from a backup, or move it away so that Cindral starts with new settings "
                              "(the stored keys are then lost).";
    EXPECT_EQ(ErrorOf([&] { store.ReadString(S::Keys, "NickName_0", "..."); }), "Failed to get data for 'NickName_0'" + cause);
    EXPECT_EQ(ErrorOf([&] { store.WriteInteger(S::Keys, "nrKeys", 5); }), "Failed to set data for 'nrKeys'" + cause);
    EXPECT_EQ(ErrorOf([&] { transaction.Commit(); }), "Failed to set data for 'nrKeys'" + cause);
    // The failed operations leave the file's bytes exactly as they were.
    EXPECT_EQ(ReadFile(temp.Path()), "not a settings file");
}

}  // namespace
