/*
 * Implements TSettingsStore on top of SettingsDatabase, storing values as a registry would:
 * integers as four little-endian bytes, strings counted with a terminating zero, every key under
 * RootPath. Each public operation builds the full key path and runs its database work through
 * OnDatabase. Any SettingsFileError is turned into a SettingsStoreError whose first line names the
 * value. Reads check the stored type and size and report anything out of shape as damage to the
 * file. Writes check the string limit before the file is touched.
 */
#include "settings/TSettingsStore.h"

#include "engine/LongestKey.h"
#include "settings/SettingsDatabase.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsMessages.h"
#include "settings/SettingsTransaction.h"

#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

// The registry's limit for one string value, which is also the longest key:
// the key store's key-length test relies on a longer write failing.
constexpr std::size_t LargestStringBytes = kLongestKey;
constexpr std::size_t IntegerBytes = 4;

// At the call sites below, the cause is either a SettingsMessages cause or the text of a caught
// SettingsFileError.
SettingsStoreError FailedToSetData(const std::string& name, const CoreMessage& cause)
{
    return SettingsStoreError(SettingsMessages::WithCause(SettingsMessages::FailedToSetData(name), cause));
}

SettingsStoreError FailedToGetData(const std::string& name, const CoreMessage& cause)
{
    return SettingsStoreError(SettingsMessages::WithCause(SettingsMessages::FailedToGetData(name), cause));
}

SettingsStoreError InvalidDataType(const std::string& name, const CoreMessage& cause)
{
    return SettingsStoreError(SettingsMessages::WithCause(SettingsMessages::InvalidDataType(name), cause));
}

// Runs one operation on the settings file: inside the transaction of a scope
// this thread holds on the file, or else in a connection and transaction of
// its own, committed when the operation succeeded.
template <typename Operation>
auto OnDatabase(const std::string& path, SettingsDatabase::Access access, const std::string& name,
                Operation operation)
{
    // Joined throws SettingsFileError itself when the scope could not open the file or already
    // failed; that throw is outside the try, so the scope is not marked again.
    if (SettingsDatabase* joined = SettingsTransaction::Joined(path, name)) {
        try {
            return operation(*joined);
        } catch (const SettingsFileError& error) {
            // Marks the scope failed so later operations in it, and its Commit, fail with this
            // cause; the rethrow lets the caller add the value's first line.
            SettingsTransaction::OperationFailed(path, error.what());
            throw;
        }
    }
    // With no scope, the operation gets a connection of its own; if it throws, Commit is skipped
    // and the connection closes uncommitted, so nothing of it is kept.
    SettingsDatabase database(path, access);
    // A void operation has no result to hold across the Commit, hence the two branches.
    if constexpr (std::is_void_v<decltype(operation(database))>) {
        operation(database);
        database.Commit();
    } else {
        auto result = operation(database);
        database.Commit();
        return result;
    }
}

std::string FullPath(const std::string& subkey)
{
    // E.g. subkey "Keys" gives "Software\Quorvane\Cindral\Keys".
    return std::string(TSettingsStore::RootPath) + "\\" + subkey;
}

bool IsString(const StoredValue& value)
{
    return value.type == StoredValueType::String || value.type == StoredValueType::ExpandString;
}

// The value's size as the registry counts it: a string with its terminating zero.
std::size_t StoredSize(const StoredValue& value)
{
    // E.g. "abc" counts 4, the same as an integer.
    return IsString(value) ? value.data.size() + 1 : value.data.size();
}

std::string EncodeInteger(std::int32_t number)
{
    // Least significant byte first, through the unsigned bits, so 0x12345678 gives 78 56 34 12 and
    // -2 gives FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(number);
    std::string bytes(IntegerBytes, '\0');
    for (std::size_t i = 0; i < IntegerBytes; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

std::int32_t DecodeInteger(std::string_view bytes)
{
    // Reads exactly four bytes; ReadInteger's checks ensure the data holds that many before it
    // calls this.
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < IntegerBytes; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// The stored value, or nothing when the subkey or the value is missing; an
// unusable file is a failure to get the value.
std::optional<StoredValue> FindStored(const std::string& path, const std::string& subkey, const std::string& name)
{
    try {
        return OnDatabase(path, SettingsDatabase::Access::Read, name,
                          [&](SettingsDatabase& database) { return database.FindValue(FullPath(subkey), name); });
    } catch (const SettingsFileError& error) {
        throw FailedToGetData(name, error.what());
    }
}

}  // namespace

SettingsStoreError SettingsStoreError::FailedToSetData(const std::string& name, const std::string& cause)
{
    return ::FailedToSetData(name, cause);
}

SettingsStoreError SettingsStoreError::FailedToGetData(const std::string& name, const std::string& cause)
{
    return ::FailedToGetData(name, cause);
}

TSettingsStore::TSettingsStore() : TSettingsStore(DefaultPath()) {}

TSettingsStore::TSettingsStore(std::string databasePath) : databasePath_(std::move(databasePath)) {}

std::string TSettingsStore::DefaultPath()
{
    return DefaultSettingsPath();
}

int TSettingsStore::ReadInteger(const std::string& subkey, const std::string& name, int defaultValue) const
{
    using namespace SettingsMessages;
    const std::optional<StoredValue> value = FindStored(databasePath_, subkey, name);
    if (!value) return defaultValue;
    // A string counts its zero, so text of four or more bytes fails here ("abcd" counts 5); an
    // integer must hold exactly four bytes, and one holding 2 fails as a wrong size.
    if (StoredSize(*value) > IntegerBytes || (value->type == StoredValueType::Integer && value->data.size() != IntegerBytes))
        throw FailedToGetData(name, Damaged(databasePath_, IsString(*value) ? TextWhereNumberBelongs(name)
                                                                              : WrongNumberSize(name, value->data.size())));
    // Reached by a string of at most three bytes, which passed the size test but is still no
    // number.
    if (value->type != StoredValueType::Integer)
        throw InvalidDataType(name, Damaged(databasePath_, TextWhereNumberBelongs(name)));
    return DecodeInteger(value->data.View());
}

bool TSettingsStore::ReadBool(const std::string& subkey, const std::string& name, bool defaultValue) const
{
    // Any nonzero stored number, such as 2 or -1, reads as true.
    return ReadInteger(subkey, name, defaultValue ? 1 : 0) != 0;
}

std::string TSettingsStore::ReadString(const std::string& subkey, const std::string& name,
                                       const std::string& defaultValue) const
{
    std::optional<SecretString> text = ReadStoredText(subkey, name);
    return text ? std::string(text->View()) : defaultValue;
}

SecretString TSettingsStore::ReadSecret(const std::string& subkey, const std::string& name,
                                        const SecretString& defaultValue) const
{
    std::optional<SecretString> text = ReadStoredText(subkey, name);
    return text ? std::move(*text) : defaultValue;
}

std::optional<SecretString> TSettingsStore::ReadStoredText(const std::string& subkey, const std::string& name) const
{
    using namespace SettingsMessages;
    std::optional<StoredValue> value = FindStored(databasePath_, subkey, name);
    if (!value) return std::nullopt;
    if (!IsString(*value)) throw InvalidDataType(name, Damaged(databasePath_, NumberWhereTextBelongs(name)));
    // An expandable string is read unexpanded; any string ends at its first zero byte.
    SecretString text = std::move(value->data);
    // E.g. stored "ab\0cd" reads as "ab"; the length limit below is tested after this cut, so only
    // the part before the zero counts.
    if (const auto end = text.View().find('\0'); end != std::string_view::npos) text.resize(end);
    // No write stores a longer one; only a damaged or edited file holds it.
    if (text.size() > LargestStringBytes)
        throw FailedToGetData(name, Damaged(databasePath_, TextTooLong(name, text.size(), LargestStringBytes)));
    return text;
}

int TSettingsStore::ReadCount(const std::string& subkey, const std::string& name, int defaultValue) const
{
    const int count = ReadInteger(subkey, name, defaultValue);
    // A zero or negative count needs no values behind it; a positive one, stored or default, is
    // checked against the values under the subkey.
    if (count <= 0) return count;
    long long values = 0;
    try {
        values = OnDatabase(databasePath_, SettingsDatabase::Access::Read, name,
                            [&](SettingsDatabase& database) { return database.CountValues(FullPath(subkey)); });
    } catch (const SettingsFileError& error) {
        throw FailedToGetData(name, error.what());
    }
    // E.g. a count of 3 with only 2 values under Keys fails as damage instead of being returned.
    if (count > values)
        throw FailedToGetData(name, SettingsMessages::Damaged(databasePath_, SettingsMessages::CountBeyondValues(
                                                                                  name, count, values, subkey)));
    return count;
}

void TSettingsStore::WriteInteger(const std::string& subkey, const std::string& name, int value) const
{
    try {
        OnDatabase(databasePath_, SettingsDatabase::Access::Write, name, [&](SettingsDatabase& database) {
            // Always stored as an Integer of four bytes, exactly what ReadInteger accepts.
            database.PutValue(FullPath(subkey), name, StoredValue{StoredValueType::Integer, EncodeInteger(value)});
        });
    } catch (const SettingsFileError& error) {
        throw FailedToSetData(name, error.what());
    }
}

void TSettingsStore::WriteBool(const std::string& subkey, const std::string& name, bool value) const
{
    WriteInteger(subkey, name, value ? 1 : 0);
}

void TSettingsStore::WriteString(const std::string& subkey, const std::string& name, const std::string& value) const
{
    // Going through WriteSecret gives plain strings the same length limit and String type.
    WriteSecret(subkey, name, SecretString(value));
}

void TSettingsStore::WriteSecret(const std::string& subkey, const std::string& name, const SecretString& value) const
{
    // Tested before the file is opened, on the length without the terminating zero: a value of
    // exactly LargestStringBytes bytes is written, and one byte more fails, whatever the file's
    // state.
    if (value.size() > LargestStringBytes)
        throw FailedToSetData(name, SettingsMessages::ValueTooLong(value.size(), LargestStringBytes));
    try {
        OnDatabase(databasePath_, SettingsDatabase::Access::Write, name, [&](SettingsDatabase& database) {
            database.PutValue(FullPath(subkey), name, StoredValue{StoredValueType::String, value});
        });
    } catch (const SettingsFileError& error) {
        throw FailedToSetData(name, error.what());
    }
}

void TSettingsStore::DeleteValue(const std::string& subkey, const std::string& name) const
{
    try {
        OnDatabase(databasePath_, SettingsDatabase::Access::Delete, name,
                   [&](SettingsDatabase& database) { database.RemoveValue(FullPath(subkey), name); });
    } catch (const SettingsFileError& error) {
        throw FailedToSetData(name, error.what());
    }
}

void TSettingsStore::DeleteSubkey(const std::string& subkey) const
{
    try {
        // The subkey is the name shown in the error's first line and kept as the scope's last
        // value name.
        OnDatabase(databasePath_, SettingsDatabase::Access::Delete, subkey,
                   [&](SettingsDatabase& database) { database.RemoveKey(FullPath(subkey)); });
    } catch (const SettingsFileError& error) {
        throw FailedToSetData(subkey, error.what());
    }
}

void TSettingsStore::ResetAll() const
{
    // Each deletion is a separate operation: outside a SettingsTransaction a failure part-way
    // leaves earlier subkeys deleted and stops the rest, while inside one they commit or roll back
    // together.
    for (const char* subkey : {Ascii, Keys, Position, Permutation, Shift}) DeleteSubkey(subkey);
}
