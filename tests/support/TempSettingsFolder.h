#pragma once
// A fresh temporary folder for one test's settings file, removed with
// everything in it when the test ends. Tests never touch the user's settings.
#include "settings/TSettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

class TempSettingsFolder
{
public:
    TempSettingsFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cindral-settings-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
    }
    ~TempSettingsFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempSettingsFolder(const TempSettingsFolder&) = delete;
    TempSettingsFolder& operator=(const TempSettingsFolder&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    std::string Path() const { return (folder_ / "settings.db").string(); }
    TSettingsStore Store() const { return TSettingsStore(Path()); }

private:
    std::filesystem::path folder_;
};

inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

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
