#include "settings/TSettingsStore.h"

#include "settings/SettingsDatabase.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsTransaction.h"

#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

// The registry's limit for one string value; the key store's key-length test
// relies on a longer write failing.
constexpr std::size_t LargestStringBytes = 16383;
constexpr std::size_t IntegerBytes = 4;

SettingsStoreError FailedToSetData(const std::string& name)
{
    return SettingsStoreError::FailedToSetData(name);
}

SettingsStoreError FailedToGetData(const std::string& name)
{
    return SettingsStoreError::FailedToGetData(name);
}

SettingsStoreError InvalidDataType(const std::string& name)
{
    return SettingsStoreError::InvalidDataType(name);
}

// Runs one operation on the settings file: inside the transaction of a scope
// this thread holds on the file, or else in a connection and transaction of
// its own, committed when the operation succeeded.
template <typename Operation>
auto OnDatabase(const std::string& path, SettingsDatabase::Access access, const std::string& name,
                Operation operation)
{
    if (SettingsDatabase* joined = SettingsTransaction::Joined(path, name)) {
        try {
            return operation(*joined);
        } catch (const SettingsFileError&) {
            SettingsTransaction::OperationFailed(path);
            throw;
        }
    }
    SettingsDatabase database(path, access);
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
    return std::string(TSettingsStore::RootPath) + "\\" + subkey;
}

bool IsString(const StoredValue& value)
{
    return value.type == StoredValueType::String || value.type == StoredValueType::ExpandString;
}

// The value's size as the registry counts it: a string with its terminating zero.
std::size_t StoredSize(const StoredValue& value)
{
    return IsString(value) ? value.data.size() + 1 : value.data.size();
}

std::string EncodeInteger(std::int32_t number)
{
    const auto bits = static_cast<std::uint32_t>(number);
    std::string bytes(IntegerBytes, '\0');
    for (std::size_t i = 0; i < IntegerBytes; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

std::int32_t DecodeInteger(const std::string& bytes)
{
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
    } catch (const SettingsFileError&) {
        throw FailedToGetData(name);
    }
}

}  // namespace

SettingsStoreError SettingsStoreError::FailedToSetData(const std::string& name)
{
    return SettingsStoreError("Failed to set data for '" + name + "'");
}

SettingsStoreError SettingsStoreError::FailedToGetData(const std::string& name)
{
    return SettingsStoreError("Failed to get data for '" + name + "'");
}

SettingsStoreError SettingsStoreError::InvalidDataType(const std::string& name)
{
    return SettingsStoreError("Invalid data type for '" + name + "'");
}

TSettingsStore::TSettingsStore() : TSettingsStore(DefaultPath()) {}

TSettingsStore::TSettingsStore(std::string databasePath) : databasePath_(std::move(databasePath)) {}

std::string TSettingsStore::DefaultPath()
{
    return DefaultSettingsPath();
}

int TSettingsStore::ReadInteger(const std::string& subkey, const std::string& name, int defaultValue) const
{
    const std::optional<StoredValue> value = FindStored(databasePath_, subkey, name);
    if (!value) return defaultValue;
    if (StoredSize(*value) > IntegerBytes) throw FailedToGetData(name);
    if (value->type != StoredValueType::Integer) throw InvalidDataType(name);
    if (value->data.size() != IntegerBytes) throw FailedToGetData(name);
    return DecodeInteger(value->data);
}

bool TSettingsStore::ReadBool(const std::string& subkey, const std::string& name, bool defaultValue) const
{
    return ReadInteger(subkey, name, defaultValue ? 1 : 0) != 0;
}

std::string TSettingsStore::ReadString(const std::string& subkey, const std::string& name,
                                       const std::string& defaultValue) const
{
    const std::optional<StoredValue> value = FindStored(databasePath_, subkey, name);
    if (!value) return defaultValue;
    if (!IsString(*value)) throw InvalidDataType(name);
    // An expandable string is read unexpanded; any string ends at its first zero byte.
    const auto end = value->data.find('\0');
    return end == std::string::npos ? value->data : value->data.substr(0, end);
}

void TSettingsStore::WriteInteger(const std::string& subkey, const std::string& name, int value) const
{
    try {
        OnDatabase(databasePath_, SettingsDatabase::Access::Write, name, [&](SettingsDatabase& database) {
            database.PutValue(FullPath(subkey), name, StoredValue{StoredValueType::Integer, EncodeInteger(value)});
        });
    } catch (const SettingsFileError&) {
        throw FailedToSetData(name);
    }
}

void TSettingsStore::WriteBool(const std::string& subkey, const std::string& name, bool value) const
{
    WriteInteger(subkey, name, value ? 1 : 0);
}

void TSettingsStore::WriteString(const std::string& subkey, const std::string& name, const std::string& value) const
{
    if (value.size() > LargestStringBytes) throw FailedToSetData(name);
    try {
        OnDatabase(databasePath_, SettingsDatabase::Access::Write, name, [&](SettingsDatabase& database) {
            database.PutValue(FullPath(subkey), name, StoredValue{StoredValueType::String, value});
        });
    } catch (const SettingsFileError&) {
        throw FailedToSetData(name);
    }
}

void TSettingsStore::DeleteValue(const std::string& subkey, const std::string& name) const
{
    try {
        OnDatabase(databasePath_, SettingsDatabase::Access::Delete, name,
                   [&](SettingsDatabase& database) { database.RemoveValue(FullPath(subkey), name); });
    } catch (const SettingsFileError&) {
        throw FailedToSetData(name);
    }
}

void TSettingsStore::DeleteSubkey(const std::string& subkey) const
{
    try {
        OnDatabase(databasePath_, SettingsDatabase::Access::Delete, subkey,
                   [&](SettingsDatabase& database) { database.RemoveKey(FullPath(subkey)); });
    } catch (const SettingsFileError&) {
        throw FailedToSetData(subkey);
    }
}

void TSettingsStore::ResetAll() const
{
    for (const char* subkey : {Ascii, Keys, Position, Permutation, Shift}) DeleteSubkey(subkey);
}
