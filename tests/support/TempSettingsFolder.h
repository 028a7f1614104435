#pragma once
// A fresh temporary folder for one test's settings file, removed with
// everything in it when the test ends. Tests never touch the user's settings.
#include "settings/TSettingsStore.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <functional>
#include <string>

class TempSettingsFolder
{
public:
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    std::string Path() const { return folder_ / "settings.db"; }
    TSettingsStore Store() const { return TSettingsStore(Path()); }

private:
    ScratchFolder folder_;
};

// The message of the settings-store failure an operation raises, or
// "(no error)" when it raises none.
inline std::string ErrorOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const SettingsStoreError& error) {
        return error.Message();
    }
    return "(no error)";
}

// The parts of a settings-store failure's message: its first line ("Failed to
// get data for 'mainTop'") and the cause on the line after it.
inline std::string FirstLineOf(const std::string& message)
{
    return message.substr(0, message.find("\r\n"));
}

inline std::string CauseOf(const std::string& message)
{
    const std::size_t lineBreak = message.find("\r\n");
    return lineBreak == std::string::npos ? std::string() : message.substr(lineBreak + 2);
}
