#pragma once
// A scratch folder with a key file, and a settings file (empty: every setting
// at its default) in a folder of its own, for end-to-end runs of cindral-cli.
#include "CliProcess.h"

#include <gtest/gtest.h>

#include <random>

class CliTest : public ::testing::Test
{
protected:
    static constexpr const char* kKey = "Molzju Sgg sza rse iyhjz";

    void SetUp() override
    {
        ASSERT_FALSE(scratch_.Path().empty());
        keyFile_ = scratch_ / "key.txt";
        WriteFile(keyFile_, std::string(kKey) + "\n");
        // A settings file the program is pointed at must exist.
        WriteFile(SettingsPath(), "");
    }

    // Runs cindral-cli with the test's settings file.
    CliResult Cli(const std::vector<std::string>& arguments, const std::string& input = {}) const
    {
        return RunCli(arguments, input, SettingsPath());
    }

    std::string SettingsPath() const { return settingsFolder_ / "settings.db"; }
    std::string Path(const std::string& name) const { return scratch_ / name; }

    static std::string RandomBytes(std::size_t size, unsigned seed)
    {
        std::mt19937 generator(seed);
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
        return bytes;
    }

    ScratchFolder scratch_;
    ScratchFolder settingsFolder_;
    std::string keyFile_;
};
