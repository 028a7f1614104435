#include "settings/SettingsDatabase.h"

#include "engine/SystemErrorText.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsMessages.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace {

// Marks a database as a settings file of this program ("CIND"), so that no
// other SQLite database is ever mistaken for one and written to.
constexpr std::int32_t SettingsApplicationId = 0x43494E44;
constexpr int SchemaVersion = 1;

// How long an operation waits for another process's lock before it fails.
constexpr int LockWaitMilliseconds = 5000;

constexpr const char* CreateSchemaSql =
    "CREATE TABLE settings_keys("
    " id INTEGER PRIMARY KEY,"
    " parent_id INTEGER REFERENCES settings_keys(id),"
    " folded_path BLOB NOT NULL UNIQUE,"
    " path BLOB NOT NULL);"
    "CREATE TABLE settings_values("
    " key_id INTEGER NOT NULL REFERENCES settings_keys(id),"
    " folded_name BLOB NOT NULL,"
    " name BLOB NOT NULL,"
    " type INTEGER NOT NULL,"
    " data BLOB NOT NULL,"
    " PRIMARY KEY(key_id, folded_name)) WITHOUT ROWID;";

// Names are matched as the registry matches them: without regard to the case
// of the letters A to Z. Other bytes are compared as they are.
std::string Folded(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// What went wrong with the file, for the user, from SQLite's report of the
// last call on db.
std::string CauseOf(sqlite3* db, const std::string& path)
{
    if (db == nullptr) return SettingsMessages::CannotUse(path, SystemErrorText(ENOMEM));
    const int code = sqlite3_extended_errcode(db) & 0xFF;
    const int system = sqlite3_system_errno(db);
    const std::string detail = sqlite3_errmsg(db);
    // SQLite keeps the last failed system call's error number, which may be
    // left over from a harmless probe for a file that does not exist.
    const bool systemReason = system != 0 && system != ENOENT;
    const std::string reason = systemReason ? SystemErrorText(system) : detail;
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SettingsMessages::Locked(path);
    case SQLITE_NOTADB:
        return SettingsMessages::Damaged(path, "its contents are not a settings database (" + detail + ")");
    case SQLITE_CORRUPT:
        return SettingsMessages::Damaged(path, detail);
    case SQLITE_FULL:
        return SettingsMessages::CannotWrite(path, SystemErrorText(ENOSPC));
    case SQLITE_READONLY:
        return SettingsMessages::CannotWrite(path, systemReason ? reason : "the file or its folder is read-only");
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return SettingsMessages::CannotOpen(path, reason);
    case SQLITE_IOERR:
        return SettingsMessages::CannotUse(path, systemReason ? detail + " (" + reason + ")" : detail);
    default:
        return SettingsMessages::CannotUse(path, reason);
    }
}

[[noreturn]] void Fail(sqlite3* db, const std::string& path)
{
    throw SettingsFileError(CauseOf(db, path));
}

// A prepared statement that is finalized when it goes out of scope.
class Statement
{
public:
    Statement(sqlite3* db, const std::string& path, const char* sql) : db_(db), path_(path)
    {
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(db_, path_);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& bytes)
    {
        // A non-null pointer even for no bytes: an empty value is a
        // zero-length blob, never NULL.
        static const char noBytes = 0;
        const char* data = bytes.empty() ? &noBytes : bytes.data();
        if (sqlite3_bind_blob(stmt_, index, data, static_cast<int>(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            Fail(db_, path_);
        return *this;
    }
    // A stored value's bytes, which may be a key: SQLite reads them in place
    // (they outlive the statement's step) rather than making a copy of its own.
    Statement& BindValue(int index, const SecretString& bytes)
    {
        static const char noBytes = 0;
        const char* data = bytes.empty() ? &noBytes : bytes.data();
        if (sqlite3_bind_blob(stmt_, index, data, static_cast<int>(bytes.size()), SQLITE_STATIC) != SQLITE_OK)
            Fail(db_, path_);
        return *this;
    }
    Statement& Bind(int index, long long number)
    {
        if (sqlite3_bind_int64(stmt_, index, number) != SQLITE_OK) Fail(db_, path_);
        return *this;
    }
    Statement& BindNull(int index)
    {
        if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) Fail(db_, path_);
        return *this;
    }

    // True while a row is available.
    bool Step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail(db_, path_);
    }

    long long Integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    SecretString Bytes(int column) const
    {
        const void* data = sqlite3_column_blob(stmt_, column);
        const int size = sqlite3_column_bytes(stmt_, column);
        return data != nullptr ? SecretString(std::string_view(static_cast<const char*>(data), static_cast<std::size_t>(size)))
                               : SecretString();
    }

private:
    sqlite3* db_;
    const std::string& path_;
    sqlite3_stmt* stmt_ = nullptr;
};

long long QueryInteger(sqlite3* db, const std::string& path, const char* sql)
{
    Statement statement(db, path, sql);
    return statement.Step() ? statement.Integer(0) : 0;
}

}  // namespace

SettingsDatabase::SettingsDatabase(const std::string& path, Access access) : path_(path)
{
    if (access != Access::Write && !SettingsFileExists(path)) return;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) throw SettingsFileError(SettingsMessages::IsAFolder(path));
    // The file is created here, with its private mode, rather than by SQLite,
    // which would create it with the process's default mode.
    if (access == Access::Write) {
        if (const int error = CreateSettingsFile(path)) {
            const bool exists = ::stat(path.c_str(), &info) == 0;
            throw SettingsFileError(exists ? SettingsMessages::CannotWrite(path, SystemErrorText(error))
                                           : SettingsMessages::CannotCreate(path, SystemErrorText(error)));
        }
        // The file holds the stored keys: it is the user's alone.
        KeepSettingsPrivate(path);
    }

    // Never SQLITE_OPEN_CREATE: a file that vanished meanwhile is a failure.
    // A relative name is anchored with "./" so that a name beginning with
    // "file:" is always a file name and never read as an SQLite URI with options.
    const std::string fileName = path.starts_with('/') ? path : "./" + path;
    const int rc = sqlite3_open_v2(fileName.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string cause = CauseOf(db_, path_);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw SettingsFileError(cause);
    }
    try {
        sqlite3_busy_timeout(db_, LockWaitMilliseconds);
        // A written value must survive a crash right after the write returns.
        // The journal stays in the default rollback mode (DELETE) on purpose:
        // the journal is removed after every commit, so at rest the settings
        // are one complete file that can be copied on its own, no side file
        // keeps old copies of deleted keys (as a write-ahead log or a
        // persistent journal would), it works on every file system a home
        // folder may live on, and nothing persistent changes in the file.
        Execute("PRAGMA synchronous=FULL");
        // Deleted and replaced values are overwritten in the file, not merely
        // unlinked: the pages a stored pair leaves keep nothing of it.
        Execute("PRAGMA secure_delete=ON");
        // Temporary tables and the journals of savepoints stay in memory; a
        // file in the system's temporary folder would outlive a crash.
        Execute("PRAGMA temp_store=MEMORY");
        // Writers take the lock before they read, so two processes writing at
        // once queue up instead of failing each other's transactions.
        Execute(access == Access::Read ? "BEGIN" : "BEGIN IMMEDIATE");
        inTransaction_ = true;
        AdoptOrCreateSchema(access);
    } catch (...) {
        if (inTransaction_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
}

SettingsDatabase::~SettingsDatabase()
{
    if (db_ == nullptr) return;
    if (inTransaction_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
}

void SettingsDatabase::Execute(const char* sql)
{
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db_, path_);
}

void SettingsDatabase::AdoptOrCreateSchema(Access access)
{
    const long long applicationId = QueryInteger(db_, path_, "PRAGMA application_id");
    if (applicationId == SettingsApplicationId) {
        const long long version = QueryInteger(db_, path_, "PRAGMA user_version");
        if (version > SchemaVersion) throw SettingsFileError(SettingsMessages::WrittenByNewerVersion(path_));
        if (version != SchemaVersion)
            throw SettingsFileError(
                SettingsMessages::Damaged(path_, "its version number " + std::to_string(version) + " is unknown"));
        hasSchema_ = true;
        return;
    }
    // Only a database without a single table of its own is taken over; any
    // other database belongs to someone else and stays untouched.
    if (applicationId != 0 || QueryInteger(db_, path_, "SELECT count(*) FROM sqlite_master") != 0)
        throw SettingsFileError(SettingsMessages::NotASettingsFile(path_));
    if (access != Access::Write) return;
    Execute(CreateSchemaSql);
    Execute(("PRAGMA application_id=" + std::to_string(SettingsApplicationId)).c_str());
    Execute(("PRAGMA user_version=" + std::to_string(SchemaVersion)).c_str());
    hasSchema_ = true;
}

std::optional<StoredValue> SettingsDatabase::FindValue(const std::string& keyPath, const std::string& name)
{
    if (!hasSchema_) return std::nullopt;
    Statement query(db_, path_,
                    "SELECT v.type, v.data FROM settings_values v JOIN settings_keys k ON k.id = v.key_id"
                    " WHERE k.folded_path = ?1 AND v.folded_name = ?2");
    query.Bind(1, Folded(keyPath)).Bind(2, Folded(name));
    if (!query.Step()) return std::nullopt;
    return StoredValue{static_cast<int>(query.Integer(0)), query.Bytes(1)};
}

long long SettingsDatabase::EnsureKey(const std::string& keyPath)
{
    Statement find(db_, path_, "SELECT id FROM settings_keys WHERE folded_path = ?1");
    find.Bind(1, Folded(keyPath));
    if (find.Step()) return find.Integer(0);

    Statement insert(db_, path_, "INSERT INTO settings_keys(parent_id, folded_path, path) VALUES(?1, ?2, ?3)");
    const auto separator = keyPath.find_last_of('\\');
    if (separator != std::string::npos && separator > 0)
        insert.Bind(1, EnsureKey(keyPath.substr(0, separator)));
    else
        insert.BindNull(1);
    insert.Bind(2, Folded(keyPath)).Bind(3, keyPath);
    insert.Step();
    return sqlite3_last_insert_rowid(db_);
}

void SettingsDatabase::PutValue(const std::string& keyPath, const std::string& name, const StoredValue& value)
{
    if (!hasSchema_) throw std::logic_error("A value is written through a connection opened for reading");
    const long long keyId = EnsureKey(keyPath);
    Statement upsert(db_, path_,
                     "INSERT INTO settings_values(key_id, folded_name, name, type, data) VALUES(?1, ?2, ?3, ?4, ?5)"
                     " ON CONFLICT(key_id, folded_name) DO UPDATE SET type = excluded.type, data = excluded.data");
    upsert.Bind(1, keyId).Bind(2, Folded(name)).Bind(3, name).Bind(4, static_cast<long long>(value.type));
    upsert.BindValue(5, value.data);
    upsert.Step();
}

void SettingsDatabase::RemoveValue(const std::string& keyPath, const std::string& name)
{
    if (!hasSchema_) return;
    Statement remove(db_, path_,
                     "DELETE FROM settings_values WHERE folded_name = ?2"
                     " AND key_id = (SELECT id FROM settings_keys WHERE folded_path = ?1)");
    remove.Bind(1, Folded(keyPath)).Bind(2, Folded(name));
    remove.Step();
}

void SettingsDatabase::RemoveKey(const std::string& keyPath)
{
    if (!hasSchema_) return;
    // The key itself and every path below it: those that start with the key's
    // path and a backslash, which sort between "<path>\" and "<path>]".
    const std::string folded = Folded(keyPath);
    const std::string below = folded + '\\';
    const std::string beyond = folded + ']';
    Statement values(db_, path_,
                     "DELETE FROM settings_values WHERE key_id IN (SELECT id FROM settings_keys"
                     " WHERE folded_path = ?1 OR (folded_path >= ?2 AND folded_path < ?3))");
    values.Bind(1, folded).Bind(2, below).Bind(3, beyond);
    values.Step();
    Statement keys(db_, path_,
                   "DELETE FROM settings_keys WHERE folded_path = ?1 OR (folded_path >= ?2 AND folded_path < ?3)");
    keys.Bind(1, folded).Bind(2, below).Bind(3, beyond);
    keys.Step();
}

std::string SettingsDatabase::CutShort() const
{
    return SettingsMessages::CannotWrite(path_, "an earlier error cut the change short");
}

long long SettingsDatabase::CountValues(const std::string& keyPath)
{
    if (!hasSchema_) return 0;
    Statement count(db_, path_,
                    "SELECT count(*) FROM settings_values v JOIN settings_keys k ON k.id = v.key_id"
                    " WHERE k.folded_path = ?1");
    count.Bind(1, Folded(keyPath));
    return count.Step() ? count.Integer(0) : 0;
}

void SettingsDatabase::Commit()
{
    if (db_ == nullptr || !inTransaction_) return;
    if (sqlite3_get_autocommit(db_) != 0) throw SettingsFileError(CutShort());
    // A commit that could not get the lock leaves the transaction open; the
    // destructor then rolls it back.
    Execute("COMMIT");
    inTransaction_ = false;
}

namespace {

// Savepoint names come from the program, never from outside; quoting them
// keeps any name a name all the same.
std::string Quoted(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

void SettingsDatabase::BeginSavepoint(const std::string& name)
{
    if (db_ == nullptr || !inTransaction_ || sqlite3_get_autocommit(db_) != 0) throw SettingsFileError(CutShort());
    Execute(("SAVEPOINT " + Quoted(name)).c_str());
}

void SettingsDatabase::ReleaseSavepoint(const std::string& name)
{
    if (db_ == nullptr || sqlite3_get_autocommit(db_) != 0) throw SettingsFileError(CutShort());
    Execute(("RELEASE " + Quoted(name)).c_str());
}

bool SettingsDatabase::RollBackToSavepoint(const std::string& name) noexcept
{
    if (db_ == nullptr || sqlite3_get_autocommit(db_) != 0) return false;
    try {
        const std::string quoted = Quoted(name);
        return sqlite3_exec(db_, ("ROLLBACK TO " + quoted + "; RELEASE " + quoted).c_str(), nullptr, nullptr,
                            nullptr) == SQLITE_OK;
    } catch (...) {
        return false;
    }
}
