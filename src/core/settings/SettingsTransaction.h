#pragma once
// All-or-nothing changes of several stored values. While a SettingsTransaction
// is alive, every operation of every TSettingsStore on the same settings file,
// on this thread, runs in the scope's one connection and one transaction, which
// holds the file's write lock from the start. Commit makes all of it durable at
// once; a scope left without Commit (a failure half-way, an exception) rolls
// everything back, so the file never holds half of a change.
//
// A scope opened while another one on the same file is alive joins it: its
// changes become part of the outer transaction when it commits and are undone
// alone when it does not; they reach the disk when the outermost scope commits.
// Scopes end in the reverse order of their start, as objects on the stack do.
//
// Opening the file may fail (locked by another process beyond the wait, not a
// settings file, cannot be created). The scope does not throw for that: every
// store operation in it then fails with its own message, as it would have
// alone, and so does Commit. After any failed operation inside the scope the
// transaction is not to be trusted (SQLite may already have rolled it back), so
// every later operation in the scope fails too and nothing can be committed.
#include <memory>
#include <string>

class SettingsDatabase;
class TSettingsStore;

class SettingsTransaction
{
public:
    explicit SettingsTransaction(const TSettingsStore& store);
    ~SettingsTransaction();
    SettingsTransaction(const SettingsTransaction&) = delete;
    SettingsTransaction& operator=(const SettingsTransaction&) = delete;

    // Commits the scope's changes (into the outer scope when nested). Throws
    // SettingsStoreError "Failed to set data for '<name>'", with the name of the
    // scope's last value and the cause of the first failure, when they cannot
    // be committed; the destructor then rolls them back. A second Commit does
    // nothing.
    void Commit();

    // For TSettingsStore: the database of the scope this thread holds on the
    // file at path, or nullptr when there is none. Throws SettingsFileError
    // when that scope could not open the file or an operation in it failed.
    // The value name is kept for the message of a failed commit.
    static SettingsDatabase* Joined(const std::string& path, const std::string& valueName);
    // For TSettingsStore: an operation inside the scope on the file failed;
    // cause is its message's cause, which the scope's later failures repeat.
    static void OperationFailed(const std::string& path, const std::string& cause);

    struct Shared;

private:
    Shared* shared_ = nullptr;
    std::unique_ptr<Shared> owned_;  // set in the outermost scope only
    int level_ = 0;                  // 0 for the outermost scope
    bool done_ = false;
};
