#pragma once
// Typed access to everything the program remembers: one per-user settings file
// holding a tree of keys (paths matched without regard to case) and typed values.
// No value is cached; every operation opens the file anew, unless a
// SettingsTransaction on the same file is alive on this thread: then it runs
// in that scope's connection and transaction.
#include "messages/CoreMessage.h"
#include "secrets/SecretString.h"

#include <optional>
#include <stdexcept>
#include <string>

// A settings-store failure. Its message is a first line, "Failed to set data
// for '<name>'", "Failed to get data for '<name>'" or "Invalid data type for
// '<name>'", and the cause on the next: the settings file, what is wrong with
// it and what the user can do.
class SettingsStoreError : public std::runtime_error
{
public:
    explicit SettingsStoreError(const CoreMessage& message) : std::runtime_error(message.English()), text_(message) {}
    std::string Message() const { return what(); }
    // The message as a template the window shows in the user's language.
    const CoreMessage& Text() const { return text_; }

    static SettingsStoreError FailedToSetData(const std::string& name, const std::string& cause);
    static SettingsStoreError FailedToGetData(const std::string& name, const std::string& cause);

private:
    CoreMessage text_;
};

class TSettingsStore
{
public:
    // The subkeys below the root path.
    static constexpr const char* Position = "Position";
    static constexpr const char* Permutation = "Permutation";
    static constexpr const char* Keys = "Keys";
    static constexpr const char* Ascii = "Ascii";
    static constexpr const char* Shift = "Shift";
    static constexpr const char* RootPath = "Software\\Quorvane\\Cindral";

    // The settings file: $CINDRAL_SETTINGS if set, else
    // $XDG_CONFIG_HOME/Quorvane/Cindral/settings.db (~/.config when unset).
    TSettingsStore();
    explicit TSettingsStore(std::string databasePath);

    static std::string DefaultPath();
    const std::string& DatabasePath() const { return databasePath_; }

    int ReadInteger(const std::string& subkey, const std::string& name, int defaultValue) const;
    bool ReadBool(const std::string& subkey, const std::string& name, bool defaultValue) const;
    std::string ReadString(const std::string& subkey, const std::string& name, const std::string& defaultValue) const;
    // ReadString and WriteString for a text that may be a key: no copy of it
    // is made outside locked, wiped memory (SQLite's own buffers aside).
    SecretString ReadSecret(const std::string& subkey, const std::string& name, const SecretString& defaultValue) const;
    // Reads the count of a numbered family of values (nrKeys, NrTextIndex, ...)
    // as ReadInteger does. A count beyond the number of values the subkey
    // holds cannot be right, and nothing may loop over it: it fails as damage
    // of the settings file.
    int ReadCount(const std::string& subkey, const std::string& name, int defaultValue) const;

    void WriteInteger(const std::string& subkey, const std::string& name, int value) const;
    void WriteBool(const std::string& subkey, const std::string& name, bool value) const;
    void WriteString(const std::string& subkey, const std::string& name, const std::string& value) const;
    void WriteSecret(const std::string& subkey, const std::string& name, const SecretString& value) const;

    void DeleteValue(const std::string& subkey, const std::string& name) const;
    void DeleteSubkey(const std::string& subkey) const;
    // Deletes Ascii, Keys, Position, Permutation and Shift, in this order.
    void ResetAll() const;

private:
    // The stored string, up to its first zero byte; nothing when it is missing.
    std::optional<SecretString> ReadStoredText(const std::string& subkey, const std::string& name) const;

    std::string databasePath_;
};
