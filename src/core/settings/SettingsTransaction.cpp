#include "settings/SettingsTransaction.h"

#include "settings/SettingsDatabase.h"
#include "settings/SettingsMessages.h"
#include "settings/TSettingsStore.h"

#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// A settings file is known by its device and inode, so that two stores naming
// the same file differently (a relative and an absolute path, a link) share
// one scope.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

}  // namespace

struct SettingsTransaction::Shared
{
    std::string path;
    std::optional<FileIdentity> identity;  // none when the file could not be created
    std::unique_ptr<SettingsDatabase> database;  // null when the file could not be opened
    bool failed = false;
    std::string cause;  // why the file could not be opened or the first operation failed
    int depth = 0;  // scopes alive on it, the outermost included
    std::string lastValueName;

    bool Matches(const std::string& otherPath) const
    {
        if (otherPath == path) return true;
        if (!identity) return false;
        const std::optional<FileIdentity> other = IdentityOf(otherPath);
        return other && *other == *identity;
    }
    bool Usable() const { return database != nullptr && !failed; }
    void Fail(const std::string& why)
    {
        failed = true;
        if (cause.empty()) cause = why;
    }
};

namespace {

// The scopes alive on this thread, one per settings file.
thread_local std::vector<SettingsTransaction::Shared*> activeScopes;

SettingsTransaction::Shared* ScopeOn(const std::string& path)
{
    for (SettingsTransaction::Shared* shared : activeScopes)
        if (shared->Matches(path)) return shared;
    return nullptr;
}

std::string SavepointName(int level)
{
    return "nested_" + std::to_string(level);
}

}  // namespace

SettingsTransaction::SettingsTransaction(const TSettingsStore& store)
{
    const std::string& path = store.DatabasePath();
    if (Shared* outer = activeScopes.empty() ? nullptr : ScopeOn(path)) {
        shared_ = outer;
        level_ = ++outer->depth;
        if (outer->Usable()) {
            try {
                outer->database->BeginSavepoint(SavepointName(level_));
            } catch (const SettingsFileError& error) {
                outer->Fail(error.what());
            }
        }
        return;
    }

    owned_ = std::make_unique<Shared>();
    owned_->path = path;
    owned_->depth = 1;
    try {
        owned_->database = std::make_unique<SettingsDatabase>(path, SettingsDatabase::Access::Write);
    } catch (const SettingsFileError& error) {
        // Reported by the first operation in the scope, with its own message.
        owned_->cause = error.what();
    }
    owned_->identity = IdentityOf(path);
    shared_ = owned_.get();
    activeScopes.push_back(shared_);
}

SettingsTransaction::~SettingsTransaction()
{
    if (!done_ && level_ > 0 && shared_->Usable() && !shared_->database->RollBackToSavepoint(SavepointName(level_)))
        shared_->Fail(SettingsMessages::CannotWrite(shared_->path, "an earlier error cut the change short"));
    --shared_->depth;
    if (owned_ && !done_) {
        // Closing an uncommitted transaction rolls it back.
        owned_->database.reset();
        activeScopes.erase(std::remove(activeScopes.begin(), activeScopes.end(), shared_), activeScopes.end());
    }
}

void SettingsTransaction::Commit()
{
    if (done_) return;
    if (!shared_->Usable()) throw SettingsStoreError::FailedToSetData(shared_->lastValueName, shared_->cause);
    try {
        if (level_ > 0)
            shared_->database->ReleaseSavepoint(SavepointName(level_));
        else
            shared_->database->Commit();
    } catch (const SettingsFileError& error) {
        shared_->Fail(error.what());
        throw SettingsStoreError::FailedToSetData(shared_->lastValueName, shared_->cause);
    }
    done_ = true;
    if (owned_) {
        // Operations after the commit stand alone again, as outside any scope.
        owned_->database.reset();
        activeScopes.erase(std::remove(activeScopes.begin(), activeScopes.end(), shared_), activeScopes.end());
    }
}

SettingsDatabase* SettingsTransaction::Joined(const std::string& path, const std::string& valueName)
{
    if (activeScopes.empty()) return nullptr;
    Shared* shared = ScopeOn(path);
    if (shared == nullptr) return nullptr;
    shared->lastValueName = valueName;
    if (shared->database == nullptr || shared->failed) throw SettingsFileError(shared->cause);
    return shared->database.get();
}

void SettingsTransaction::OperationFailed(const std::string& path, const std::string& cause)
{
    if (Shared* shared = ScopeOn(path)) shared->Fail(cause);
}
