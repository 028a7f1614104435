#pragma once
// The settings file as a tree of keys holding typed values, kept in one SQLite
// database. Key paths ("Software\Quorvane\Cindral\Keys") and value names are
// matched without regard to case and keep the spelling of their first write.
// Names are bytes from outside the program: they only ever travel as bound
// parameters.
#include "secrets/SecretString.h"

#include <optional>
#include <stdexcept>
#include <string>

struct sqlite3;

// The value types the tree holds, numbered as the registry numbers them.
namespace StoredValueType {
constexpr int String = 1;
constexpr int ExpandString = 2;
constexpr int Integer = 4;
}

struct StoredValue
{
    int type = StoredValueType::String;
    // A string's bytes (without a terminating zero), or an integer as four
    // bytes, least significant first. A stored string may be a key, so the
    // store's own copy is locked and wiped like one.
    SecretString data;
};

// The settings file itself failed: it cannot be opened or created, it is
// damaged, another process held its lock too long, or it is not a settings
// file. The text is the cause for the user: the file, what is wrong with it and
// what to do; the store puts its own first line before it.
class SettingsFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One connection to the settings file holding one transaction for its whole
// lifetime. The destructor rolls back what was not committed and closes the
// file, so a failure half-way leaves neither a change nor a handle behind.
class SettingsDatabase
{
public:
    enum class Access {
        Read,    // a missing file is not created and holds no values
        Write,   // creates the file and its folders if missing; takes the write lock at once
        Delete,  // takes the write lock at once, but a missing file is left missing
    };

    SettingsDatabase(const std::string& path, Access access);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    std::optional<StoredValue> FindValue(const std::string& keyPath, const std::string& name);
    // How many values the key holds (0 when it does not exist).
    long long CountValues(const std::string& keyPath);
    // Creates the key and every missing key above it, then writes or replaces the value.
    void PutValue(const std::string& keyPath, const std::string& name, const StoredValue& value);
    // Nothing happens when the key or the value does not exist.
    void RemoveValue(const std::string& keyPath, const std::string& name);
    // Removes the key, its values and every key below it, with their values.
    void RemoveKey(const std::string& keyPath);
    // Makes the changes durable; they are on disk when it returns. Fails when
    // the transaction is no longer open: SQLite ends it on its own after some
    // I/O errors, and committing then would make later writes stand alone.
    void Commit();

    // Nested parts of the transaction, by name: released into the enclosing
    // transaction, or rolled back to where they began. The rollback never
    // throws; it returns false when it failed, and the transaction is then
    // no longer to be trusted.
    void BeginSavepoint(const std::string& name);
    void ReleaseSavepoint(const std::string& name);
    bool RollBackToSavepoint(const std::string& name) noexcept;

    const std::string& Path() const { return path_; }

private:
    void Execute(const char* sql);
    std::string CutShort() const;
    void AdoptOrCreateSchema(Access access);
    long long EnsureKey(const std::string& keyPath);

    std::string path_;
    sqlite3* db_ = nullptr;
    bool inTransaction_ = false;
    bool hasSchema_ = false;  // false: a missing or empty file, which holds no values
};
